// What the room records of the two betting-round tables, Texas hold'em and show hand, share on
// top of SeatRoomInfo: the pot, the blinds, the turn, the last reported action, the winning hand's
// type and the five board slots. The game gives its enumerations of an action (`BetResult`) and of
// a hand type (`CardType`); DZRoomInfo and SHRoomInfo derive from it and add their own fields.
#pragma once

#include "games/seat/SeatRoomInfo.h"

template <class BetResult, class CardType>
class SeatBettingRoomInfo : public SeatRoomInfo {
public:
    static constexpr int kBoardCards = 5;

    // The pot shown on the table, kept by the client.
    virtual float getTotalChip() const { return totalChip_; }
    virtual void setTotalChip(float v) { totalChip_ = v; }
    // The blinds: a server seat, or -1 for none.
    virtual int getSmaller() const { return smaller_; }
    virtual void setSmaller(int v) { smaller_ = v; }
    virtual int getBigger() const { return bigger_; }
    virtual void setBigger(int v) { bigger_ = v; }
    // The turn prompt: its seconds, its seat, the amount to call (0: it may check), the minimum
    // bet, the chips the acting seat still has (the most it can put in), the first-bet flag.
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
    // The last reported action: what, by which seat, what it put in (0 for a fold), and what the
    // server reports beside them (the seat's total of this betting round last).
    virtual BetResult getBetResult() const { return betResult_; }
    virtual void setBetResult(BetResult v) { betResult_ = v; }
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
    // The winning hand's type at the show-down (the type picture).
    virtual CardType getMaxPaixing() const { return maxPaixing_; }
    virtual void setMaxPaixing(CardType v) { maxPaixing_ = v; }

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

protected:
    SeatBettingRoomInfo() = default;

    // The part of a record's resetData that both tables share: the pot 0, an empty board, no
    // banker and no blinds.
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
    }

private:
    static bool onBoard(int slot) { return slot >= 0 && slot < kBoardCards; }

    float totalChip_ = 0;
    int smaller_ = -1;
    int bigger_ = -1;
    float betime_ = 0;
    int betSeatID_ = 0;
    float betFollow_ = 0;
    float betMin_ = 0;
    float handChip_ = 0;
    bool firstBet_ = false;
    BetResult betResult_ = BetResult(0);
    int rBetSeatID_ = 0;
    float rTurnBet_ = 0;
    float rTurnTotalBet_ = 0;
    float rHandChip_ = 0;
    float rTotalBet_ = 0;
    CardType maxPaixing_ = CardType(0);
    int pubCards_[kBoardCards] = {};
    bool pubSelected_[kBoardCards] = {};
    bool pubShown_[kBoardCards] = {};
};
