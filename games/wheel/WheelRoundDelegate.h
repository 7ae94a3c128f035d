// The protocol object of the car-logo and birds-and-beasts wheels, which read the same login reply,
// room message and bet reply into records of the same fields (WheelRecord): it owns the game's
// record, stores each message in it and reports it to the scene, and sends the round's stakes.
// The frame (WheelDelegate) checks the fields first; here the history length is clamped to
// 0 .. 1000 and a result time that is not a number above 0 becomes 3 s. A prize the game has no
// place for is stored as it came, with a log line: the scene decides what it shows.
#pragma once

#include "engine/base/Log.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelSession.h"

namespace wheel {

template <class Data>
class WheelRoundDelegate : public WheelDelegate {
public:
    WheelRoundDelegate(IWheelSceneCallback* scene, IGameSessionCallback* session, int gameId, const char* name,
                       int areaCount)
        : WheelDelegate(scene, session, gameId, name, carAndRingMessageRules()), areaCount_(areaCount) {}

    Data* getGameData() { return &data_; }
    const Data* getGameData() const { return &data_; }
    // The stakes and the round's total back to 0.
    void resetCurrentTurnData() { data_.reset(); }
    void resetGame() {}
    void reset() {}

    // One MsgBet with the stakes of every area in area order; false when nothing was sent.
    bool sendBet() { return WheelDelegate::sendBet(data_.areaStakes(), areaCount_); }

protected:
    // The game's check of a prize, for the log line of one it has no place for.
    virtual bool isKnownPrize(int prize) const = 0;
    // What the game does with the login reply beyond the shared fields.
    virtual void afterLoginReply(const NetMessage&) {}

    // Checked by the frame: 6 fields; field 3 is not read.
    void onLoginReply(NetMessage& m) override {
        resetGame();
        data_.setUserId(m.getObject(0));
        data_.setUserGold(doubleOf(m, 1));
        data_.setUserName(m.getObject(2));
        data_.setRoomName(m.getObject(4));
        data_.setCommision(floatOf(m, 5));
        afterLoginReply(m);
        scene_->onLoginSuccess();
    }

    void onGameMessage(NetMessage& m) override {
        switch (int(m.getMessageID())) {
            case MsgEnterRoom: onEnterRoom(m); break;
            case MsgBet: onBetReply(m); break;
            default: break;
        }
    }

    Data data_;

private:
    // Checked by the frame: 9 fields.
    void onEnterRoom(const NetMessage& m) {
        data_.setRoomId(m.getObject(0));
        data_.setRoomName(m.getObject(1));
        data_.setRate(floatOf(m, 2));
        data_.setBetTime(floatOf(m, 3));
        data_.setBetListMoney(parseChipList(m.getObject(4)));
        data_.setMaxTotalBet(floatOf(m, 5));
        data_.setMaxSimpleBet(floatOf(m, 6));
        const int length = integerOf(m, 7);
        if (length != PagedHistory::clampLength(length)) {
            engine::log("%s message 5: history length %d outside 0..%d; clamped", name(), length, kMaxHistory);
        }
        data_.setRandomCount(PagedHistory::clampLength(length));
        data_.setResultTime(resultTimeOf(floatOf(m, 8)));
        scene_->onEnterRoom();
    }

    // An accepted reply is checked by the frame: 5 fields.
    void onBetReply(const NetMessage& m) {
        if (!isAccepted(m)) {
            scene_->onBetRefused();
            return;
        }
        using Amount = decltype(data_.getShuying());
        data_.setPrizeIcon(integerOf(m, 1));
        data_.setCurrentBetGold(Amount(floatOf(m, 2)));
        data_.setShuying(Amount(doubleOf(m, 3)));
        data_.setShuyingTotal(data_.getShuyingTotal() + data_.getShuying());
        data_.setUserGold(doubleOf(m, 4));
        if (!isKnownPrize(data_.getPrizeIcon())) {
            engine::log("%s message 10: prize %d has no place on the table; shown as the game says", name(),
                        data_.getPrizeIcon());
        }
        scene_->onResult();
    }

    int areaCount_;
};

}  // namespace wheel
