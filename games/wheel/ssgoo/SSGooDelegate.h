// The fruit machine's protocol object: it owns SSGooData, stores the login reply, the room, the
// bet reply, the guess reply and the jackpot in it and reports each to the scene; it sends the
// round's eight stakes, a guess and the jackpot poll.
//
// The frame (WheelDelegate) drops a login reply of fewer than 6 fields, a room of fewer than 11,
// an accepted bet reply of fewer than 9, an accepted guess reply of fewer than 8 and a jackpot
// reply without its field, and any of them whose number fields are not finite or whose money (the
// room's jackpot among it) is missing; here also a room whose rate is not above 0, a bet reply
// whose wins are not finite numbers or that runs a lit lamp without its win (a missing win is not
// 0), and a guess reply whose drawn number lies outside 1 to 13 (the win stays pending: state 3
// again). A bet reply
// whose stop or lit lamp lies outside 0 to 23 (99, all lamps, only in a bonus of type 99) or that
// lights more than 24 lamps is settled without a run: the presses are spent, the usable units come
// from its balance, the state is 1. A refused bet or guess (flag 0) shows its text and goes back
// to state 1 with the presses kept, or to state 3 with the win kept.
#pragma once

#include <string>

#include "games/wheel/WheelSession.h"
#include "games/wheel/ssgoo/SSGooData.h"

namespace SSGoo {

// What the delegate reports to the fruit machine's scene: the wheel frame's reports (onResult is
// the accepted bet reply, onBetRefused a refused bet or guess) and the fruit machine's own.
class ISSGooSceneCallback : public wheel::IWheelSceneCallback {
public:
    virtual void onCaiDaxiaoResult() = 0;
    virtual void onGetCaichi() = 0;
    // A bet reply the table cannot run: settled at once.
    virtual void onRoundSettled() = 0;

protected:
    ~ISSGooSceneCallback() = default;
};

class SSGooDelegate final : public wheel::WheelDelegate {
public:
    enum { MsgGuess = 11, MsgJackpot = 12 };

    SSGooDelegate(ISSGooSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit SSGooDelegate(Scene* scene)
        : SSGooDelegate(static_cast<ISSGooSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    SSGooData* getGameData() { return &data_; }
    const SSGooData* getGameData() const { return &data_; }
    void reset() { data_.reset(); }

    // The eight money stakes (presses x multiple x rate); false when nothing was sent.
    bool sendBet();
    // A guess of `stake` money on a side (1 or 2).
    bool sendCaiDaXiao(double stake, int side);
    void sendGetCaichi() { sendMessage(MsgJackpot); }
    void wrongBetALert(int code);

    // The text of a server's refusal code.
    static std::string wrongText(int code);

protected:
    // The bet and the guess replies carry their outcome when accepted.
    bool carriesOutcome(const NetMessage& m) const override {
        const int id = int(m.getMessageID());
        return (id != wheel::MsgBet && id != MsgGuess) || isAccepted(m);
    }
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    void onEnterRoom(const NetMessage& m);
    void onBetReply(const NetMessage& m);
    void onGuessReply(const NetMessage& m);
    void settleWithoutRun();

    ISSGooSceneCallback* fruit_;
    SSGooData data_;
};

}  // namespace SSGoo
