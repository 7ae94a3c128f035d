// Show hand's room and seat records: plain value records with one virtual getter and setter per
// field (getter first, in field order), a resetData for the round's fields and no base class. The
// delegate owns them; the table scene and the action widgets read copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/showhand/SHTypes.h"

class SHRoomInfo {
public:
    static constexpr int kBoardCards = ShowHandGame::kBoardCards;

    SHRoomInfo() { resetData(); }

    virtual float getCommision() const { return commision_; }  // house-cut rate
    virtual void setCommision(float v) { commision_ = v; }
    virtual float getTotalChip() const { return totalChip_; }  // the pot
    virtual void setTotalChip(float v) { totalChip_ = v; }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    virtual std::string getNoticeInfo() const { return noticeInfo_; }
    virtual void setNoticeInfo(std::string v) { noticeInfo_ = std::move(v); }
    // The seats in play, 0 to 5: the bound of every per-seat loop.
    virtual int getPlayerCount() const { return playerCount_; }
    virtual void setPlayerCount(int v) { playerCount_ = v; }
    virtual float getBetBottomPrice() const { return betBottomPrice_; }  // base stake
    virtual void setBetBottomPrice(float v) { betBottomPrice_ = v; }
    virtual int getOnlineNums() const { return onlineNums_; }
    virtual void setOnlineNums(int v) { onlineNums_ = v; }
    virtual float getBottonBet() const { return bottonBet_; }
    virtual void setBottonBet(float v) { bottonBet_ = v; }
    virtual float getTopBet() const { return topBet_; }  // table limit
    virtual void setTopBet(float v) { topBet_ = v; }
    virtual std::string getNickName() const { return nickName_; }  // own name
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual float getGold() const { return gold_; }  // own coins
    virtual void setGold(float v) { gold_ = v; }
    virtual int getSeatid() const { return seatid_; }  // own server seat
    virtual void setSeatid(int v) { seatid_ = v; }
    virtual int getBanker() const { return banker_; }
    virtual void setBanker(int v) { banker_ = v; }
    virtual int getSmaller() const { return smaller_; }
    virtual void setSmaller(int v) { smaller_ = v; }
    virtual int getBigger() const { return bigger_; }
    virtual void setBigger(int v) { bigger_ = v; }
    // The index of the highest card dealt: 1 after the first deal, 4 on the last street.
    virtual int getGameTurn() const { return gameTurn_; }
    virtual void setGameTurn(int v) { gameTurn_ = v; }
    // The seat where the street's dealing starts, 0 to 4.
    virtual int getFapaiPos() const { return fapaiPos_; }
    virtual void setFapaiPos(int v) { fapaiPos_ = v; }
    // The turn prompt: time, seat to act, amount to call, minimum, most the player may put in,
    // the acting player's chips (the show-hand amount), first bet of the street.
    virtual float getBetime() const { return betime_; }
    virtual void setBetime(float v) { betime_ = v; }
    virtual int getBetSeatID() const { return betSeatID_; }
    virtual void setBetSeatID(int v) { betSeatID_ = v; }
    virtual float getBetFollow() const { return betFollow_; }
    virtual void setBetFollow(float v) { betFollow_ = v; }
    virtual float getBetMin() const { return betMin_; }
    virtual void setBetMin(float v) { betMin_ = v; }
    virtual float getBetAddMax() const { return betAddMax_; }
    virtual void setBetAddMax(float v) { betAddMax_ = v; }
    virtual float getHandChip() const { return handChip_; }
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual bool getFirstBet() const { return firstBet_; }
    virtual void setFirstBet(bool v) { firstBet_ = v; }
    // The last action result: action, seat, chips of the action (0 for a fold), and what the
    // server reports beside them.
    virtual SH_BetResult getBetResult() const { return betResult_; }
    virtual void setBetResult(SH_BetResult v) { betResult_ = v; }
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
    // The type picture of the show-down, 0 to 9.
    virtual SH_CardType getMaxPaixing() const { return maxPaixing_; }
    virtual void setMaxPaixing(SH_CardType v) { maxPaixing_ = v; }

    // Five board-card slots with a selected and a shown flag each (show hand deals none; the
    // record keeps them as the other betting table does). Slot i from 0 to 4: 0 and false, and no
    // change, outside.
    int getPubCard(int i) const { return inBoard(i) ? pubCards_[i] : 0; }
    // Also marks the slot shown when the card is not 0.
    void setPubCard(int i, int code) {
        if (!inBoard(i)) return;
        pubCards_[i] = code;
        if (code != 0) pubCardShown_[i] = true;
    }
    bool getPubCardIsSelected(int i) const { return inBoard(i) && pubCardSelected_[i]; }
    void setPubCardIsSelected(int i, bool selected) {
        if (inBoard(i)) pubCardSelected_[i] = selected;
    }
    bool getPubCardIsShow(int i) const { return inBoard(i) && pubCardShown_[i]; }

    // The pot 0, the board slots empty, no banker and no blinds, the first deal's turn; every
    // other field keeps its value.
    void resetData() {
        totalChip_ = 0;
        for (int i = 0; i < kBoardCards; ++i) {
            pubCards_[i] = 0;
            pubCardSelected_[i] = false;
            pubCardShown_[i] = false;
        }
        banker_ = -1;
        smaller_ = -1;
        bigger_ = -1;
        gameTurn_ = 1;
    }

private:
    static bool inBoard(int i) { return i >= 0 && i < kBoardCards; }

    float commision_ = 0;
    float totalChip_ = 0;
    std::string roomName_;
    std::string noticeInfo_;
    int playerCount_ = 0;
    float betBottomPrice_ = 0;
    int onlineNums_ = 0;
    float bottonBet_ = 0;
    float topBet_ = 0;
    std::string nickName_;
    float gold_ = 0;
    int seatid_ = 0;
    int banker_ = -1;
    int smaller_ = -1;
    int bigger_ = -1;
    int gameTurn_ = 1;
    int fapaiPos_ = 0;
    float betime_ = 0;
    int betSeatID_ = 0;
    float betFollow_ = 0;
    float betMin_ = 0;
    float betAddMax_ = 0;
    float handChip_ = 0;
    bool firstBet_ = false;
    SH_BetResult betResult_ = SH_BetResult_Fold;
    int rBetSeatID_ = 0;
    float rTurnBet_ = 0;
    float rTurnTotalBet_ = 0;
    float rHandChip_ = 0;
    float rTotalBet_ = 0;
    SH_CardType maxPaixing_ = SH_CardType(0);
    int pubCards_[kBoardCards] = {};
    bool pubCardSelected_[kBoardCards] = {};
    bool pubCardShown_[kBoardCards] = {};
};

class SHPlayerInfo {
public:
    static constexpr int kHandCards = ShowHandGame::kHandCards;

    SHPlayerInfo() { resetData(); }

    virtual int getCardNum() const { return cardNum_; }  // cards in the hand, 0 to 5
    virtual void setCardNum(int v) { cardNum_ = v; }
    virtual SH_PlayerState getPlayerState() const { return playerState_; }
    virtual void setPlayerState(SH_PlayerState v) { playerState_ = v; }
    virtual SH_CardState getCardState() const { return cardState_; }
    virtual void setCardState(SH_CardState v) { cardState_ = v; }
    virtual float getHandChip() const { return handChip_; }  // chips on the table
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual float getOutChip() const { return outChip_; }  // put in on this street
    virtual void setOutChip(float v) { outChip_ = v; }
    virtual float getTotalOutChip() const { return totalOutChip_; }  // put in this round
    virtual void setTotalOutChip(float v) { totalOutChip_ = v; }
    virtual float getGold() const { return gold_; }  // coins; kept for the own seat only
    virtual void setGold(float v) { gold_ = v; }
    virtual int getSeatNo() const { return seatNo_; }
    virtual void setSeatNo(int v) { seatNo_ = v; }
    virtual std::string getSerialNo() const { return serialNo_; }
    virtual void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual std::string getStrAddress() const { return strAddress_; }
    virtual void setStrAddress(std::string v) { strAddress_ = std::move(v); }
    // The settlement amount of the last round: positive won, negative lost.
    virtual float getWinOrLost() const { return winOrLost_; }
    virtual void setWinOrLost(float v) { winOrLost_ = v; }
    virtual bool getIsSelf() const { return isSelf_; }
    virtual void setIsSelf(bool v) { isSelf_ = v; }
    // The hand type at the show-down, 0 to 9.
    virtual int getMaxPaixing() const { return maxPaixing_; }
    virtual void setMaxPaixing(int v) { maxPaixing_ = v; }
    virtual int getIsExsit() const { return isExsit_; }
    virtual void setIsExsit(int v) { isExsit_ = v; }
    // The bonus won; winners have a value above 0.
    virtual float getGetCaijin() const { return getCaijin_; }
    virtual void setGetCaijin(float v) { getCaijin_ = v; }

    // Card i of the hand, i from 0 (the hole card) to 4 (0, the back, and no change outside).
    int getHandCard(int i) const { return inHand(i) ? handCards_[i] : 0; }
    void setHandCard(int i, int code) {
        if (inHand(i)) handCards_[i] = code;
    }

    // The round's fields to their start values. The last result (WinOrLost, MaxPaixing, IsExsit,
    // GetCaijin) keeps its values.
    void resetData() {
        cardNum_ = 0;
        playerState_ = SH_PlayerState(0);
        cardState_ = SH_CardState_NotInRound;
        seatNo_ = 0;
        handChip_ = 0;
        outChip_ = 0;
        totalOutChip_ = 0;
        gold_ = 0;
        isSelf_ = false;
        serialNo_.clear();
        nickName_.clear();
        strAddress_.clear();
        for (int& c : handCards_) c = 0;
    }

private:
    static bool inHand(int i) { return i >= 0 && i < kHandCards; }

    int cardNum_ = 0;
    SH_PlayerState playerState_ = SH_PlayerState(0);
    SH_CardState cardState_ = SH_CardState_NotInRound;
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
    int isExsit_ = 0;
    float getCaijin_ = 0;
    int handCards_[kHandCards] = {};
};
