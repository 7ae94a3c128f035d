// Texas hold'em's room and seat records: plain value classes with one virtual getter and setter per
// field (getter first, in field order) and a resetData for the round's fields, no base class and
// no virtual destructor. The delegate owns them; the scene reads copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/texas/DZTypes.h"

class DZRoomInfo {
public:
    static constexpr int kBoardCards = 5;

    DZRoomInfo() { resetData(); }

    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    // The pot shown on the table, kept by the client.
    virtual float getTotalChip() const { return totalChip_; }
    virtual void setTotalChip(float v) { totalChip_ = v; }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    // Never set by a message.
    virtual std::string getNoticeInfo() const { return noticeInfo_; }
    virtual void setNoticeInfo(std::string v) { noticeInfo_ = std::move(v); }
    // Seats in play: server seats 0 to count - 1.
    virtual int getPlayerCount() const { return playerCount_; }
    virtual void setPlayerCount(int v) { playerCount_ = v; }
    // The raise panel's step; the preflop puts three of it into the pot.
    virtual float getBetBottomPrice() const { return betBottomPrice_; }
    virtual void setBetBottomPrice(float v) { betBottomPrice_ = v; }
    virtual int getOnlineNums() const { return onlineNums_; }
    virtual void setOnlineNums(int v) { onlineNums_ = v; }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    // The own server seat 0 to 4.
    virtual int getSeatid() const { return seatid_; }
    virtual void setSeatid(int v) { seatid_ = v; }
    // The own result of the last settlement: 1 won, -1 lost; an own amount of 0 leaves it.
    virtual int getIsWin() const { return isWin_; }
    virtual void setIsWin(int v) { isWin_ = v; }
    // Dealer button and blinds: a server seat, or -1 for none.
    virtual int getBanker() const { return banker_; }
    virtual void setBanker(int v) { banker_ = v; }
    virtual int getSmaller() const { return smaller_; }
    virtual void setSmaller(int v) { smaller_ = v; }
    virtual int getBigger() const { return bigger_; }
    virtual void setBigger(int v) { bigger_ = v; }
    // The turn (MsgDZBetChoice): its seconds, its seat, the amount to call (0: it may check), the
    // minimum bet, the chips the seat still has, the first-bet flag.
    virtual float getBetime() const { return betime_; }
    virtual void setBetime(float v) { betime_ = v; }
    virtual int getBetSeatID() const { return betSeatID_; }
    virtual void setBetSeatID(int v) { betSeatID_ = v; }
    virtual float getBetFollow() const { return betFollow_; }
    virtual void setBetFollow(float v) { betFollow_ = v; }
    virtual float getBetMin() const { return betMin_; }
    virtual void setBetMin(float v) { betMin_ = v; }
    virtual float getHandChip() const { return handChip_; }
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual bool getFirstBet() const { return firstBet_; }
    virtual void setFirstBet(bool v) { firstBet_ = v; }
    // The last reported action (MsgDZBetResult): what, by which seat, what it put in (0 for a
    // fold), and the seat's total of this betting round.
    virtual DZ_BetResult getBetResult() const { return betResult_; }
    virtual void setBetResult(DZ_BetResult v) { betResult_ = v; }
    virtual int getRBetSeatID() const { return rBetSeatID_; }
    virtual void setRBetSeatID(int v) { rBetSeatID_ = v; }
    virtual float getRTurnBet() const { return rTurnBet_; }
    virtual void setRTurnBet(float v) { rTurnBet_ = v; }
    virtual float getRTurnTotalBet() const { return rTurnTotalBet_; }
    virtual void setRTurnTotalBet(float v) { rTurnTotalBet_ = v; }
    virtual float getRHandChip() const { return rHandChip_; }
    virtual void setRHandChip(float v) { rHandChip_ = v; }
    virtual float getRTotalBet() const { return rTotalBet_; }
    virtual void setRTotalBet(float v) { rTotalBet_ = v; }
    // The winning hand's type at the show-down.
    virtual DZ_CardType getMaxPaixing() const { return maxPaixing_; }
    virtual void setMaxPaixing(DZ_CardType v) { maxPaixing_ = v; }

    // Board slot 0 to 4: its card code (0: none), its highlight, whether it has been dealt. A card
    // other than 0 marks its slot dealt until resetData. Slots outside 0 to 4 read as 0 and false
    // and take nothing.
    int getPubCard(int slot) const { return onBoard(slot) ? pubCards_[slot] : 0; }
    void setPubCard(int slot, int card) {
        if (!onBoard(slot)) return;
        pubCards_[slot] = card;
        if (card != 0) pubShown_[slot] = true;
    }
    bool getPubCardIsSelected(int slot) const { return onBoard(slot) && pubSelected_[slot]; }
    void setPubCardIsSelected(int slot, bool flag) {
        if (onBoard(slot)) pubSelected_[slot] = flag;
    }
    bool getPubCardIsShow(int slot) const { return onBoard(slot) && pubShown_[slot]; }

    // The pot 0, an empty board, no dealer and no blinds, no result; the other fields keep theirs.
    void resetData() {
        totalChip_ = 0;
        for (int i = 0; i < kBoardCards; ++i) {
            pubCards_[i] = 0;
            pubSelected_[i] = false;
            pubShown_[i] = false;
        }
        banker_ = -1;
        smaller_ = -1;
        bigger_ = -1;
        isWin_ = 0;
    }

private:
    static bool onBoard(int slot) { return slot >= 0 && slot < kBoardCards; }

    float commision_ = 0;
    float totalChip_ = 0;
    std::string roomName_;
    std::string noticeInfo_;
    int playerCount_ = 0;
    float betBottomPrice_ = 0;
    int onlineNums_ = 0;
    std::string nickName_;
    float gold_ = 0;
    int seatid_ = 0;
    int isWin_ = 0;
    int banker_ = -1;
    int smaller_ = -1;
    int bigger_ = -1;
    float betime_ = 0;
    int betSeatID_ = 0;
    float betFollow_ = 0;
    float betMin_ = 0;
    float handChip_ = 0;
    bool firstBet_ = false;
    DZ_BetResult betResult_ = DZ_BetResult_Fold;
    int rBetSeatID_ = 0;
    float rTurnBet_ = 0;
    float rTurnTotalBet_ = 0;
    float rHandChip_ = 0;
    float rTotalBet_ = 0;
    DZ_CardType maxPaixing_ = DZ_CardType_HighCard;
    int pubCards_[kBoardCards] = {};
    bool pubSelected_[kBoardCards] = {};
    bool pubShown_[kBoardCards] = {};
};

class DZPlayerInfo {
public:
    static constexpr int kHoleCards = 2;

    DZPlayerInfo() { resetData(); }

    virtual DZ_PlayerState getPlayerState() const { return playerState_; }
    virtual void setPlayerState(DZ_PlayerState v) { playerState_ = v; }
    virtual DZ_CardState getCardState() const { return cardState_; }
    virtual void setCardState(DZ_CardState v) { cardState_ = v; }
    // Chips still at the table.
    virtual float getHandChip() const { return handChip_; }
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual float getOutChip() const { return outChip_; }
    virtual void setOutChip(float v) { outChip_ = v; }
    // The seat's total bet of the current betting round.
    virtual float getTotalOutChip() const { return totalOutChip_; }
    virtual void setTotalOutChip(float v) { totalOutChip_ = v; }
    // The player's gold as shown, kept by the client.
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    // Never set by a message.
    virtual int getSeatNo() const { return seatNo_; }
    virtual void setSeatNo(int v) { seatNo_ = v; }
    // "0" or empty for an empty seat.
    virtual std::string getSerialNo() const { return serialNo_; }
    virtual void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual std::string getStrAddress() const { return strAddress_; }
    virtual void setStrAddress(std::string v) { strAddress_ = std::move(v); }
    // Never set by a message.
    virtual float getWinOrLost() const { return winOrLost_; }
    virtual void setWinOrLost(float v) { winOrLost_ = v; }
    // Set for the own seat by a snapshot; nothing else reads it.
    virtual bool getIsSelf() const { return isSelf_; }
    virtual void setIsSelf(bool v) { isSelf_ = v; }
    // The seat's hand type at the show-down.
    virtual int getMaxPaixing() const { return maxPaixing_; }
    virtual void setMaxPaixing(int v) { maxPaixing_ = v; }
    // What the seat wins at the show-down or as the single winner.
    virtual float getGetCaijin() const { return getCaijin_; }
    virtual void setGetCaijin(float v) { getCaijin_ = v; }

    // Hole card i (0 or 1): its card code (0: the back) and its highlight. Other indexes read as
    // 0 and false and take nothing.
    int getHandCard(int i) const { return inHand(i) ? handCards_[i] : 0; }
    void setHandCard(int i, int card) {
        if (inHand(i)) handCards_[i] = card;
    }
    bool getCardIsSelected(int i) const { return inHand(i) && cardSelected_[i]; }
    void setCardIsSelected(int i, bool flag) {
        if (inHand(i)) cardSelected_[i] = flag;
    }

    // The round's fields to their start values. HandChip, Gold, WinOrLost, MaxPaixing, GetCaijin
    // and IsSelf keep theirs.
    void resetData() {
        playerState_ = DZ_PlayerState(0);
        cardState_ = DZ_CardState_Empty;
        outChip_ = 0;
        totalOutChip_ = 0;
        seatNo_ = 0;
        serialNo_.clear();
        nickName_.clear();
        strAddress_.clear();
        for (int i = 0; i < kHoleCards; ++i) {
            handCards_[i] = 0;
            cardSelected_[i] = false;
        }
    }

private:
    static bool inHand(int i) { return i >= 0 && i < kHoleCards; }

    DZ_PlayerState playerState_ = DZ_PlayerState(0);
    DZ_CardState cardState_ = DZ_CardState_Empty;
    float handChip_ = 0;
    float outChip_ = 0;
    float totalOutChip_ = 0;
    float gold_ = 0;
    int seatNo_ = 0;
    std::string serialNo_;
    std::string nickName_;
    std::string strAddress_;
    float winOrLost_ = 0;
    bool isSelf_ = false;
    int maxPaixing_ = 0;
    float getCaijin_ = 0;
    int handCards_[kHoleCards] = {};
    bool cardSelected_[kHoleCards] = {};
};
