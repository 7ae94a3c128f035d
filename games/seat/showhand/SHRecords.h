// Show hand's room and seat records: plain value records with one virtual getter and setter per
// field (getter first, in field order), a resetData for the round's fields and no virtual
// destructor. The room record's shared fields are in games/seat/ (SeatBettingRoomInfo.h); the seat
// record has no base class. The delegate owns them; the table scene and the action widgets read
// copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/SeatBettingRoomInfo.h"
#include "games/seat/showhand/SHTypes.h"

// The room record: the seat tables' room fields and the betting tables' turn, action and board
// (SeatBettingRoomInfo; show hand deals no board card, the record keeps the slots as the other
// betting table does), and show hand's own. The bottom price is the base stake; the acting seat's
// chips (HandChip) are the show-hand amount; the banker and the blinds are set by a reset only.
class SHRoomInfo : public SeatBettingRoomInfo<SH_BetResult, SH_CardType> {
public:
    static_assert(ShowHandGame::kBoardCards == kBoardCards, "show hand keeps five board slots");

    SHRoomInfo() { resetData(); }

    virtual float getBottonBet() const { return bottonBet_; }
    virtual void setBottonBet(float v) { bottonBet_ = v; }
    virtual float getTopBet() const { return topBet_; }  // table limit
    virtual void setTopBet(float v) { topBet_ = v; }
    // The index of the highest card dealt: 1 after the first deal, 4 on the last street.
    virtual int getGameTurn() const { return gameTurn_; }
    virtual void setGameTurn(int v) { gameTurn_ = v; }
    // The seat where the street's dealing starts, 0 to 4.
    virtual int getFapaiPos() const { return fapaiPos_; }
    virtual void setFapaiPos(int v) { fapaiPos_ = v; }
    // The most the player may put in on this turn (beside the turn prompt's fields).
    virtual float getBetAddMax() const { return betAddMax_; }
    virtual void setBetAddMax(float v) { betAddMax_ = v; }

    // The pot 0, the board slots empty, no banker and no blinds, the first deal's turn; every
    // other field keeps its value.
    void resetData() {
        SeatBettingRoomInfo::resetData();
        gameTurn_ = 1;
    }

private:
    float bottonBet_ = 0;
    float topBet_ = 0;
    int gameTurn_ = 1;
    int fapaiPos_ = 0;
    float betAddMax_ = 0;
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
