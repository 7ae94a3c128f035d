// Texas hold'em's room and seat records: plain value classes with one virtual getter and setter per
// field (getter first, in field order) and a resetData for the round's fields, no virtual
// destructor. The room record's shared fields are in games/seat/ (SeatBettingRoomInfo.h); the seat
// record has no base class. The delegate owns them; the scene reads copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/SeatBettingRoomInfo.h"
#include "games/seat/texas/DZTypes.h"

// The room record: the seat tables' room fields and the betting tables' turn, action and board
// (SeatBettingRoomInfo) and Texas hold'em's own result. The bottom price is the raise panel's step;
// the preflop puts three of it into the pot. The banker is the dealer button.
class DZRoomInfo : public SeatBettingRoomInfo<DZ_BetResult, DZ_CardType> {
public:
    DZRoomInfo() { resetData(); }

    // The own result of the last settlement: 1 won, -1 lost; an own amount of 0 leaves it.
    virtual int getIsWin() const { return isWin_; }
    virtual void setIsWin(int v) { isWin_ = v; }

    // The pot 0, an empty board, no dealer and no blinds, no result; the other fields keep theirs.
    void resetData() {
        SeatBettingRoomInfo::resetData();
        isWin_ = 0;
    }

private:
    int isWin_ = 0;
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
