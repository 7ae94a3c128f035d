// Dou dizhu's records: the table (DDZRoomInfo), one record per seat (DDZPlayerInfo, three, by
// view), the cards now on the table (LastOutCardInfo) and the figures of a settlement
// (DDZResultData). The delegate owns the first three for the life of the table and resets them on
// every table reset; the scene and the table's nodes read them.
//
// Views: view 0 is the player, 1 and 2 the others (view = seat - own seat, plus 3 when negative).
// Every seat a record holds is a view unless said otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "games/dizhu/logic/DDZGameLogic.h"

namespace DDZ {

constexpr int kSeats = 3;
constexpr int kHandBytes = 54;    // a record's card array: one deck
constexpr int kBottomCards = 3;   // the landlord's three cards
constexpr int kNoView = -1;

// Per-seat states the server defines; the client stores them.
using DDZ_GAME_STATE = int;
using DDZ_CARD_STATE = int;

class DDZRoomInfo {
public:
    DDZRoomInfo() { reset(); }

    // The three bottom cards once revealed; index 0 to 2 (0x00 for any other index).
    BYTE getDipaiData(int index) const { return index >= 0 && index < kBottomCards ? dipai_[index] : BYTE(0); }
    void setDipaiData(int index, BYTE card) {
        if (index >= 0 && index < kBottomCards) dipai_[index] = card;
    }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual int getID() const { return id_; }
    virtual void setID(int v) { id_ = v; }
    virtual float getFengding() const { return fengding_; }  // the room's cap
    virtual void setFengding(float v) { fengding_ = v; }
    virtual std::string getSerialNumber() const { return serialNumber_; }
    virtual void setSerialNumber(std::string v) { serialNumber_ = std::move(v); }
    virtual std::string getRoundNumber() const { return roundNumber_; }
    virtual void setRoundNumber(std::string v) { roundNumber_ = std::move(v); }
    // The own server seat; -1 while unknown (after a reset, before the next snapshot).
    virtual int getUserSeatID() const { return userSeatID_; }
    virtual void setUserSeatID(int v) { userSeatID_ = v; }
    // A state number of the table from the snapshot; the scene tests it against 10.
    virtual int getCurrentScene() const { return currentScene_; }
    virtual void setCurrentScene(int v) { currentScene_ = v; }
    // The landlord's view, -1 while there is none.
    virtual int getDizhuID() const { return dizhuID_; }
    virtual void setDizhuID(int v) { dizhuID_ = v; }
    // The called amount (points x base stake, truncated).
    virtual int getJiaofen() const { return jiaofen_; }
    virtual void setJiaofen(int v) { jiaofen_ = v; }
    virtual float getMaxJiaofen() const { return maxJiaofen_; }
    virtual void setMaxJiaofen(float v) { maxJiaofen_ = v; }
    virtual float getBeishu() const { return beishu_; }  // the multiplier
    virtual void setBeishu(float v) { beishu_ = v; }
    virtual float getDizhu() const { return dizhu_; }  // the base stake
    virtual void setDizhu(float v) { dizhu_ = v; }
    virtual int getFirstOutcardPos() const { return firstOutcardPos_; }  // a seat, as sent
    virtual void setFirstOutcardPos(int v) { firstOutcardPos_ = v; }
    virtual int getCanAutoCardCount() const { return canAutoCardCount_; }
    virtual void setCanAutoCardCount(int v) { canAutoCardCount_ = v; }
    virtual int getPlayerCount() const { return playerCount_; }
    virtual void setPlayerCount(int v) { playerCount_ = v; }
    // The face-up card that decides the first caller, and the view it went to (0xFF: none).
    virtual BYTE getFirstDizhuCard() const { return firstDizhuCard_; }
    virtual void setFirstDizhuCard(BYTE v) { firstDizhuCard_ = v; }
    virtual BYTE getFirstDizhuCardPos() const { return firstDizhuCardPos_; }
    virtual void setFirstDizhuCardPos(BYTE v) { firstDizhuCardPos_ = v; }
    virtual bool getWin() const { return win_; }  // the player won the last settlement
    virtual void setWin(bool v) { win_ = v; }

    void reset() {
        for (BYTE& c : dipai_) c = 0;
        userSeatID_ = -1;
        dizhuID_ = kNoView;
        jiaofen_ = 0;
        maxJiaofen_ = 0;
        beishu_ = 0;
        dizhu_ = 0;
        canAutoCardCount_ = 0;
        playerCount_ = 0;
        firstDizhuCard_ = 0xFF;
        firstDizhuCardPos_ = 0xFF;
        win_ = false;
    }

private:
    BYTE dipai_[kBottomCards] = {};
    std::string roomName_;
    float commision_ = 0;
    int id_ = 0;
    float fengding_ = 0;
    std::string serialNumber_;
    std::string roundNumber_;
    int userSeatID_ = -1;
    int currentScene_ = 0;
    int dizhuID_ = kNoView;
    int jiaofen_ = 0;
    float maxJiaofen_ = 0;
    float beishu_ = 0;
    float dizhu_ = 0;
    int firstOutcardPos_ = 0;
    int canAutoCardCount_ = 0;
    int playerCount_ = 0;
    BYTE firstDizhuCard_ = 0xFF;
    BYTE firstDizhuCardPos_ = 0xFF;
    bool win_ = false;
};

class DDZPlayerInfo {
public:
    DDZPlayerInfo() { reset(); }

    // The seat's last play from the table snapshot.
    BYTE lastOutCards[kHandBytes] = {};
    int lastOutCount = 0;

    virtual std::string getSerialID() const { return serialID_; }
    virtual void setSerialID(std::string v) { serialID_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual int getPlayerID() const { return playerID_; }
    virtual void setPlayerID(int v) { playerID_ = v; }
    virtual bool getAuto() const { return auto_; }  // in trustee mode
    virtual void setAuto(bool v) { auto_ = v; }
    virtual bool getCanAuto() const { return canAuto_; }  // trustee mode allowed now
    virtual void setCanAuto(bool v) { canAuto_ = v; }
    // The first value of the snapshot's last-play list (0 or less: an action without cards).
    virtual int getLastAction() const { return lastAction_; }
    virtual void setLastAction(int v) { lastAction_ = v; }
    virtual float getBaseScore() const { return baseScore_; }
    virtual void setBaseScore(float v) { baseScore_ = v; }
    virtual bool getAddDouble() const { return addDouble_; }
    virtual void setAddDouble(bool v) { addDouble_ = v; }
    virtual int getCardLeft() const { return cardLeft_; }
    virtual void setCardLeft(int v) { cardLeft_ = v; }
    virtual std::string getAddress() const { return address_; }
    virtual void setAddress(std::string v) { address_ = std::move(v); }
    virtual int getSeatID() const { return seatID_; }
    virtual void setSeatID(int v) { seatID_ = v; }
    virtual double getPlayerGold() const { return playerGold_; }
    virtual void setPlayerGold(double v) { playerGold_ = v; }
    virtual DDZ_GAME_STATE getGameState() const { return gameState_; }
    virtual void setGameState(DDZ_GAME_STATE v) { gameState_ = v; }
    virtual DDZ_CARD_STATE getCardState() const { return cardState_; }
    virtual void setCardState(DDZ_CARD_STATE v) { cardState_ = v; }

    void reset() {
        lastOutCount = 0;
        playerID_ = 0;
        auto_ = false;
        canAuto_ = false;
        addDouble_ = false;
        cardLeft_ = 0;
        seatID_ = -1;
        playerGold_ = 0;
    }

private:
    std::string serialID_;
    std::string nickName_;
    int playerID_ = 0;
    bool auto_ = false;
    bool canAuto_ = false;
    int lastAction_ = 0;
    float baseScore_ = 0;
    bool addDouble_ = false;
    int cardLeft_ = 0;
    std::string address_;
    int seatID_ = -1;
    double playerGold_ = 0;
    DDZ_GAME_STATE gameState_ = 0;
    DDZ_CARD_STATE cardState_ = 0;
};

// The cards to beat, and the last play shown. count 0: nothing to beat, the player leads.
struct LastOutCardInfo {
    int count = 0;
    BYTE cards[kHandBytes] = {};
    int view = kNoView;
    BYTE shape = 0xFF;  // shape code as sent
    int value = -1;     // weight of the main card as sent (chooses the voice)
    BYTE extra = 0xFF;
    bool pass = false;

    void reset() { *this = LastOutCardInfo(); }
};

// The figures of a settlement.
struct DDZResultData {
    float baseStake = 0;
    float calledScore = 0;
    float totalMultiplier = 0;
    BYTE bombs = 0;
    BYTE rockets = 0;
    BYTE spring = 0;
    BYTE antiSpring = 0;
};

}  // namespace DDZ
