// The room and seat records of the grab-the-bank seat games (niuniu, three-card points): the seats
// grab the banker's place, the others stake one of five values, every seat shows its hand and the
// server settles against the banker. The games differ only in their tables (hand size, hand types,
// names, and how the delegate reads a stake list), which the parameter `Game` gives:
//   Game::kHandCards     cards of a hand
//   Game::CardType, Game::CardState, Game::PlayerState   the game's enumerations
//
// Plain value records: one virtual getter and setter per field (getter first, in field order), a
// resetData for the round's fields, no virtual destructor. The room record's fields are the seat
// tables' shared ones (games/seat/SeatRoomInfo.h); the seat record has no base class. The delegate
// owns them; the scene reads copies.
#pragma once

#include <string>
#include <utility>

#include "games/seat/SeatRoomInfo.h"

// The room record: the seat tables' room fields (SeatRoomInfo; the banker is the seat that
// grabbed the bank, the own name finds the own entry of the settlement list) and the five stakes.
template <class Game>
class GrabTableRoomInfo : public SeatRoomInfo {
public:
    static constexpr int kStakeCount = 5;

    GrabTableRoomInfo() { resetData(); }

    // The amounts of the five stake buttons, i from 0 to 4 (0 and no change outside).
    float getChipsValue(int i) const { return inStakes(i) ? chipsValue_[i] : 0.0f; }
    void setChipsValue(int i, float v) {
        if (inStakes(i)) chipsValue_[i] = v;
    }

    // Commission 0.1, no banker, every stake 1.0; the other fields keep their values.
    void resetData() {
        commision_ = 0.1f;
        banker_ = -1;
        for (float& v : chipsValue_) v = 1.0f;
    }

private:
    static bool inStakes(int i) { return i >= 0 && i < kStakeCount; }

    float chipsValue_[kStakeCount] = {};
};

template <class Game>
class GrabTablePlayerInfo {
public:
    using CardType = typename Game::CardType;
    using CardState = typename Game::CardState;
    using PlayerState = typename Game::PlayerState;
    static constexpr int kHandCards = Game::kHandCards;

    GrabTablePlayerInfo() { resetData(); }

    virtual PlayerState getPlayerState() const { return playerState_; }
    virtual void setPlayerState(PlayerState v) { playerState_ = v; }
    virtual CardState getCardState() const { return cardState_; }
    virtual void setCardState(CardState v) { cardState_ = v; }
    virtual float getHandChip() const { return handChip_; }
    virtual void setHandChip(float v) { handChip_ = v; }
    virtual float getOutChip() const { return outChip_; }
    virtual void setOutChip(float v) { outChip_ = v; }
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    virtual int getSeatNo() const { return seatNo_; }
    virtual void setSeatNo(int v) { seatNo_ = v; }
    virtual std::string getSerialNo() const { return serialNo_; }
    virtual void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual std::string getStrAddress() const { return strAddress_; }
    virtual void setStrAddress(std::string v) { strAddress_ = std::move(v); }
    virtual bool getWinOrLost() const { return winOrLost_; }
    virtual void setWinOrLost(bool v) { winOrLost_ = v; }
    virtual bool getIsSelf() const { return isSelf_; }
    virtual void setIsSelf(bool v) { isSelf_ = v; }
    virtual bool getHasBainiu() const { return hasBainiu_; }
    virtual void setHasBainiu(bool v) { hasBainiu_ = v; }
    virtual bool getCanChip() const { return canChip_; }
    virtual void setCanChip(bool v) { canChip_ = v; }
    virtual float getGetCaijin() const { return getCaijin_; }
    virtual void setGetCaijin(float v) { getCaijin_ = v; }
    virtual CardType getPlayerCardType() const { return playerCardType_; }
    virtual void setPlayerCardType(CardType v) { playerCardType_ = v; }
    virtual int getMaxCard() const { return maxCard_; }
    virtual void setMaxCard(int v) { maxCard_ = v; }

    // Card i of the hand, i from 0 to kHandCards - 1 (0, the back, and no change outside).
    int getHandCard(int i) const { return inHand(i) ? handCards_[i] : 0; }
    void setHandCard(int i, int code) {
        if (inHand(i)) handCards_[i] = code;
    }

    // The round's fields to their start values. The last result (WinOrLost, GetCaijin,
    // PlayerCardType, MaxCard) and CanChip keep theirs.
    void resetData() {
        playerState_ = PlayerState(0);
        cardState_ = CardState(0);
        seatNo_ = 0;
        handChip_ = 0;
        outChip_ = 0;
        gold_ = 0;
        isSelf_ = false;
        hasBainiu_ = false;
        serialNo_.clear();
        nickName_.clear();
        strAddress_.clear();
        for (int& c : handCards_) c = 0;
    }

private:
    static bool inHand(int i) { return i >= 0 && i < kHandCards; }

    PlayerState playerState_ = PlayerState(0);
    CardState cardState_ = CardState(0);
    float handChip_ = 0;
    float outChip_ = 0;
    float gold_ = 0;
    int seatNo_ = 0;
    std::string serialNo_;
    std::string nickName_;
    std::string strAddress_;
    bool winOrLost_ = false;
    bool isSelf_ = false;
    bool hasBainiu_ = false;
    bool canChip_ = false;
    float getCaijin_ = 0;
    CardType playerCardType_ = CardType(0);
    int maxCard_ = 0;
    int handCards_[kHandCards] = {};
};
