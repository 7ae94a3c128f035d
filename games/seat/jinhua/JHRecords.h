// Jinhua's room and seat records: plain value classes with one virtual getter and setter per field
// (getter first, in field order) and a resetData for the round's fields, no virtual destructor.
// The room record's shared fields are in games/seat/SeatRoomInfo.h; the seat record has no base
// class. The delegate owns them; the table scene and the action bar read copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/SeatRoomInfo.h"
#include "games/seat/jinhua/JHTypes.h"

// One comparison as MsgJHCompareResult reported it: the seat that asked, the seat it was compared
// with, and whether the asking seat won. A copy taken when the result arrives stays the same while
// later comparisons change the room record, so the end of the compare show marks the loser of its
// own comparison.
struct JHCompare {
    int asking = 0;
    int compared = 0;
    bool askingWon = false;

    int winner() const { return askingWon ? asking : compared; }
    int loser() const { return askingWon ? compared : asking; }
};

// The room record: the seat tables' room fields (SeatRoomInfo; the bottom price is the raise
// step, the banker the dealer of this game, whose deal runs from PlayerCount - 1 down while there
// is none) and jinhua's own.
class JHRoomInfo : public SeatRoomInfo {
public:
    JHRoomInfo() { resetData(); }

    // The room's upper limit and top stake, shown only.
    virtual float getTopLimit() const { return topLimit_; }
    virtual void setTopLimit(float v) { topLimit_ = v; }
    virtual float getBetTopPrice() const { return betTopPrice_; }
    virtual void setBetTopPrice(float v) { betTopPrice_ = v; }
    // The unit stake of a player who has not looked (the follow amount), the highest unit stake
    // allowed now, and the pot.
    virtual float getGenzhuNum() const { return genzhuNum_; }
    virtual void setGenzhuNum(float v) { genzhuNum_ = v; }
    virtual float getMaxJiazhu() const { return maxJiazhu_; }
    virtual void setMaxJiazhu(float v) { maxJiazhu_ = v; }
    virtual float getTotalChipin() const { return totalChipin_; }
    virtual void setTotalChipin(float v) { totalChipin_ = v; }
    // The last comparison: the asking seat, the compared seat, true when the asking seat won
    // (getCompare gives the three as one value).
    virtual int getBipaiSeatid() const { return bipaiSeatid_; }
    virtual void setBipaiSeatid(int v) { bipaiSeatid_ = v; }
    virtual int getBeiBipaiSeatid() const { return beiBipaiSeatid_; }
    virtual void setBeiBipaiSeatid(int v) { beiBipaiSeatid_ = v; }
    virtual bool getBipaiResult() const { return bipaiResult_; }
    virtual void setBipaiResult(bool v) { bipaiResult_ = v; }
    // The seat that looked last.
    virtual int getKanpaiSeatid() const { return kanpaiSeatid_; }
    virtual void setKanpaiSeatid(int v) { kanpaiSeatid_ = v; }
    // The turn (MsgJHBetChoice): its seconds and its seat.
    virtual float getBetTime() const { return betTime_; }
    virtual void setBetTime(float v) { betTime_ = v; }
    virtual int getBetSeatID() const { return betSeatID_; }
    virtual void setBetSeatID(int v) { betSeatID_ = v; }
    // The last action (MsgJHBetResult) and its seat.
    virtual JH_BetResult getBetResult() const { return betResult_; }
    virtual void setBetResult(JH_BetResult v) { betResult_ = v; }
    virtual int getRBetSeatID() const { return rBetSeatID_; }
    virtual void setRBetSeatID(int v) { rBetSeatID_ = v; }

    JHCompare getCompare() const { return JHCompare{bipaiSeatid_, beiBipaiSeatid_, bipaiResult_}; }

    // No banker, the stakes and the pot 0; every other field keeps its value.
    void resetData() {
        banker_ = -1;
        genzhuNum_ = 0;
        maxJiazhu_ = 0;
        totalChipin_ = 0;
    }

private:
    float topLimit_ = 0;
    float betTopPrice_ = 0;
    float genzhuNum_ = 0;
    float maxJiazhu_ = 0;
    float totalChipin_ = 0;
    int bipaiSeatid_ = 0;
    int beiBipaiSeatid_ = 0;
    bool bipaiResult_ = false;
    int kanpaiSeatid_ = 0;
    float betTime_ = 0;
    int betSeatID_ = 0;
    JH_BetResult betResult_ = JH_BetResult_GiveUp;
    int rBetSeatID_ = 0;
};

class JHPlayerInfo {
public:
    static constexpr int kHandCards = JinhuaGame::kHandCards;

    JHPlayerInfo() { resetData(); }

    virtual JH_PlayerState getPlayerState() const { return playerState_; }
    virtual void setPlayerState(JH_PlayerState v) { playerState_ = v; }
    virtual JH_CardState getCardState() const { return cardState_; }
    virtual void setCardState(JH_CardState v) { cardState_ = v; }
    // Chip figures the server reports for the seat; stored, not shown.
    virtual float getHandChip() const { return handChip_; }
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual float getOutChip() const { return outChip_; }
    virtual void setOutChip(float v) { outChip_ = v; }
    // Everything the seat put into the pot in this game; shown beside the seat.
    virtual float getTotalOutChip() const { return totalOutChip_; }
    virtual void setTotalOutChip(float v) { totalOutChip_ = v; }
    // The seat's coins as the delegate keeps them from the server's reports; the table shows the
    // own seat's.
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    // Never set by a message (counted by the player count all the same).
    virtual int getSeatNo() const { return seatNo_; }
    virtual void setSeatNo(int v) { seatNo_ = v; }
    virtual std::string getSerialNo() const { return serialNo_; }
    virtual void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual std::string getStrAddress() const { return strAddress_; }
    virtual void setStrAddress(std::string v) { strAddress_ = std::move(v); }
    // The seat's amount in the latest settlement list that named it: positive won, negative lost.
    // A settlement that leaves the seat out keeps the earlier value (the delegate's getOwnResult
    // looks at one list only).
    virtual float getWinOrLost() const { return winOrLost_; }
    virtual void setWinOrLost(float v) { winOrLost_ = v; }
    virtual bool getIsSelf() const { return isSelf_; }
    virtual void setIsSelf(bool v) { isSelf_ = v; }
    // The seat's player has looked (his stakes are doubled); may look now; may ask for a
    // comparison now.
    virtual bool getIsKanPai() const { return isKanPai_; }
    virtual void setIsKanPai(bool v) { isKanPai_ = v; }
    virtual bool getIsCanKanpai() const { return isCanKanpai_; }
    virtual void setIsCanKanpai(bool v) { isCanKanpai_ = v; }
    virtual bool getIsCanBipai() const { return isCanBipai_; }
    virtual void setIsCanBipai(bool v) { isCanBipai_ = v; }
    // The seat takes part in this game (MsgGameBegin); stored.
    virtual bool getIsExist() const { return isExist_; }
    virtual void setIsExist(bool v) { isExist_ = v; }
    // The amount of the seat's last action or comparison.
    virtual float getBenCiBetNum() const { return benCiBetNum_; }
    virtual void setBenCiBetNum(float v) { benCiBetNum_ = v; }
    // The hand type: 0 to 5 or 99, or JH_Paixing_None (jhPaixingSlot gives its picture).
    virtual JH_Paixing getPaixing() const { return paixing_; }
    virtual void setPaixing(JH_Paixing v) { paixing_ = v; }
    // The winnings of the show of hands; above 0 for a winner.
    virtual float getGetCaijin() const { return getCaijin_; }
    virtual void setGetCaijin(float v) { getCaijin_ = v; }

    // Card i, i from 0 to 2 (0 is a face-down card; 0 and no change outside).
    int getHandCard(int i) const { return inHand(i) ? handCards_[i] : 0; }
    void setHandCard(int i, int code) {
        if (inHand(i)) handCards_[i] = code;
    }

    // The round's fields to their start values and the cards face down. The last result
    // (WinOrLost, IsKanPai, BenCiBetNum, Paixing, GetCaijin) keeps its values.
    void resetData() {
        playerState_ = JH_PlayerState(0);
        cardState_ = JH_CardState_NoPlayer;
        handChip_ = 0;
        outChip_ = 0;
        totalOutChip_ = 0;
        gold_ = 0;
        seatNo_ = 0;
        serialNo_.clear();
        nickName_.clear();
        strAddress_.clear();
        isSelf_ = false;
        isCanKanpai_ = false;
        isCanBipai_ = false;
        isExist_ = false;
        for (int& c : handCards_) c = 0;
    }

private:
    static bool inHand(int i) { return i >= 0 && i < kHandCards; }

    JH_PlayerState playerState_ = JH_PlayerState(0);
    JH_CardState cardState_ = JH_CardState_NoPlayer;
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
    bool isKanPai_ = false;
    bool isCanKanpai_ = false;
    bool isCanBipai_ = false;
    bool isExist_ = false;
    float benCiBetNum_ = 0;
    JH_Paixing paixing_ = JH_Paixing(0);
    float getCaijin_ = 0;
    int handCards_[kHandCards] = {};
};
