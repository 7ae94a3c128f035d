// The part of every game's delegate that is the same in all fourteen games: the login on
// connect, the heartbeat sender, the lost-link boxes, the server's warnings and notice, the
// round-over flag, the continue request, the leave messages and the heartbeat rules of the game's
// row (GameSessionRules). A game derives from it, adds its senders and records, and handles its
// own messages in onGameMessage.
//
// A received message goes through these steps, in order:
//   0. the game's check (admits): a message it refuses is dropped whole, as if it never came; so a
//      login reply without its money clears no flag, asks for no notice and starts no heartbeat;
//   1. flags: the login reply and MsgTableReset clear the round-over flag, the settlement sets it;
//   2. 254 and 255 become a plain and a fatal box, 91 the notice (where the game shows it); these
//      three end here;
//   3. the game's hook: onLoginReply for the login reply, onGameMessage for every other id;
//   4. after the login reply, the MsgMarquee request (where the game asks for it);
//   5. the heartbeat: the starts of the row restart the timer with their beats, the singles send
//      one beat, the settlement stops the timer (where the row says so).
#pragma once

#include <string>

#include "core/net/INetDelegate.h"
#include "games/session/GameSessionRules.h"

// What the session part of a delegate needs of its scene. GameSessionScene implements it; a game's
// scene adds its own callback interface beside it.
class IGameSessionCallback {
public:
    // A box with the text; fatal: its button runs the leave step.
    virtual void onSessionWarning(const std::string& text, bool fatal) = 0;
    // The server's notice, shown on the notice line for that many passes.
    virtual void onSessionMarquee(const std::string& text, int passes) = 0;
    // Drops a running heartbeat timer, sends `beatsAtOnce` heartbeats and starts the timer anew.
    virtual void startHeartBeat(int beatsAtOnce) = 0;
    virtual void stopHeartBeat() = 0;

protected:
    ~IGameSessionCallback() = default;
};

class GameSessionDelegate : public INetDelegate {
public:
    GameSessionDelegate(IGameSessionCallback* scene, const GameSessionRules& rules);
    virtual ~GameSessionDelegate();
    GameSessionDelegate(const GameSessionDelegate&) = delete;
    GameSessionDelegate& operator=(const GameSessionDelegate&) = delete;

    void onMessageReceived(NetMessage& message) override;
    // Sends the login.
    void onConnected() override;
    // "Connect_Timeout", "Disconnect" (not while the round-over flag is set) and "Connect_Error",
    // each in a box whose button leaves the game.
    void onConnectTimeout() override;
    void onDisconnected() override;
    void onExceptionCaught(SocketStatus status) override;

    // MsgLogin: room id, account, login key from PlatformInfo.
    void sendLogin();
    void sendHeartPackage();
    void sendGameMarquee();
    // Asks for the next deal while connected; otherwise connects again, and the login follows.
    // Nothing for a game without a continue request.
    void sendContinue();
    // The leave messages of the row, in order.
    void sendLeaveMessages();
    // A message without fields.
    void sendMessage(int id);
    // A built message; false when it cannot be built.
    bool sendMessage(NetMessage& message);

    bool isRoundOver() const { return roundOver_; }
    const GameSessionRules& getRules() const { return rules_; }

    // Reads "text#passes" (cut at the last "#"; without one the whole field is the text and the
    // passes are 0).
    static void parseMarquee(const std::string& field, std::string& text, int& passes);

protected:
    // The game's check of a received message before anything acts on it: false drops it whole,
    // the check having written its log line. Every game refuses here a login reply that lacks its
    // fields or its money (readMoney). The base takes every message.
    virtual bool admits(const NetMessage& message);
    // The game's handling of the login reply and of its own messages; the base does nothing.
    virtual void onLoginReply(NetMessage& message);
    virtual void onGameMessage(NetMessage& message);

    IGameSessionCallback* session_;

private:
    void lostLink(const char* key);
    void applyHeartbeatRules(int id);

    const GameSessionRules& rules_;
    bool roundOver_ = false;
};
