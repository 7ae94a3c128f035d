// The fishing game's protocol object. The server does not drive the play: it sends the room's
// parameters, judges the hits of the player's own bullets, takes coins and sends notices. The
// session part (GameSessionDelegate with fishing's row) sends the login, relays the warnings and
// the notice, and restarts the heartbeat at every MsgEnterRoom.
//
// Values from the server are checked before they are stored: a login reply under 6 fields, a
// MsgEnterRoom under 4, a judgement under 4 or a MsgMemberCoin under 2 is dropped, and so is one
// whose coins (the login's balance, a judgement's two amounts, a deduction) are missing, empty or
// not finite, since a missing amount is not 0 (readMoney), or one whose other float that is read
// is not finite (a judgement's win A + B too), or a MsgMemberCoin with a negative amount; a price
// not above 0, a highest level below 1 or a fire time not above 0 keeps that field's previous value (as
// a missing fire time does). A dropped message reaches neither the records nor the session part, so
// a dropped MsgEnterRoom starts no heartbeat. Each of these is one log line.
#pragma once

#include "games/fishing/FISHRecords.h"
#include "games/fishing/FISHSceneCallback.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"

class FISHGameDelegate final : public GameSessionDelegate {
public:
    // Both are borrowed.
    FISHGameDelegate(IFISHUISceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit FISHGameDelegate(Scene* scene)
        : FISHGameDelegate(static_cast<IFISHUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    FISHRoomInfo* getRoomInfo() { return &room_; }
    FISHPlayerInfo* getPlayerInfo() { return &player_; }
    const FISHRoomInfo* getRoomInfo() const { return &room_; }
    const FISHPlayerInfo* getPlayerInfo() const { return &player_; }

    // MsgFishHit: serial, type, level, price (the price as a stream writes a float: 1.0 as "1").
    void sendDayu(int type, int serial, int level, float price);
    // MsgLeaveGame.
    void sendExitGame();

protected:
    // The checks above, before the session part sees the message.
    bool admits(const NetMessage& m) override;
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    void onEnterRoom(const NetMessage& m, const MessagePlace& where);
    void onJudgement(const NetMessage& m, const MessagePlace& where);

    SessionRelay<IFISHUISceneCallback> relay_;
    IFISHUISceneCallback* scene_;
    FISHRoomInfo room_;
    FISHPlayerInfo player_;
};
