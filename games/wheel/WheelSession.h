// The session frame of the wheel games: the scene-callback interface every wheel game's scene
// implements (each game names its own, derived from this one) and the delegate base that checks
// the server's messages before the game reads them and sends the round's stakes.
//
// The delegate base drops, with a log line naming the message, a message that lacks a field the
// game's row of message rules names, whose number fields (read as float or double) are not finite,
// or whose money (a balance, a stake total, a result, a win) is missing, empty or not finite
// (readMoney), since a missing amount is not 0: the game then never sees it, so a dropped login
// reply starts no heartbeat. A MsgBet reply is checked only when it is accepted (a refusal is the
// flag alone).
#pragma once

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"

namespace wheel {

// Message ids of the wheel games.
enum WheelMsg {
    MsgLogin = 1,
    MsgEnterRoom = 5,
    MsgBet = 10,
    MsgMarquee = 91,
    MsgLeaveGame = 102,
    MsgHeartbeat = 250,
};

// What a wheel game's delegate reports to its scene, in slot order.
class IWheelSceneCallback {
public:
    // The login reply has been stored.
    virtual void onLoginSuccess() = 0;
    // The room message has been stored.
    virtual void onEnterRoom() = 0;
    // An accepted bet reply has been stored.
    virtual void onResult() = 0;
    // Does nothing; no message leads to it.
    virtual void onMarquee(std::string& text, int count) = 0;
    // A box with the text; play goes on.
    virtual void onSystemMessage(std::string& text) = 0;
    // A box with the text whose button leaves the game (warnings to leave, lost links).
    virtual void onSystemDisconnect(std::string& text) = 0;
    // Does nothing; never called.
    virtual void onGameContinue() = 0;
    // A bet reply with the flag 0: the stakes stay and may be sent again.
    virtual void onBetRefused() = 0;

    // The session relay's two reports (SessionRelay).
    void onWarning(std::string& text, bool fatal) { fatal ? onSystemDisconnect(text) : onSystemMessage(text); }
    void onGameMarquee(std::string& text, int passes) { onMarquee(text, passes); }

protected:
    ~IWheelSceneCallback() = default;
};

// The fields a message of one id must carry to be read.
struct WheelMessageRule {
    int id;
    unsigned fields;           // at least this many
    std::vector<int> numbers;    // fields read as float or double: each must be finite
    std::vector<MoneyAt> money;  // fields that carry money: each must be there and finite (readMoney)
};

class WheelDelegate : public GameSessionDelegate {
public:
    // `name` names the game in log lines; `rules` the messages it checks. Both scene pointers are
    // borrowed.
    WheelDelegate(IWheelSceneCallback* scene, IGameSessionCallback* session, int gameId, const char* name,
                  std::vector<WheelMessageRule> rules);

    // One MsgBet with the stakes of `count` areas; false, with a log line, when the text does not
    // fit a message (nothing is sent then).
    bool sendBet(const float* stakes, int count);
    void sendLeaveGame() { sendMessage(MsgLeaveGame); }

    const char* name() const { return name_; }

protected:
    // The checks of the game's row of rules, which the session part asks first: true when the
    // message may be read.
    bool admits(const NetMessage& message) override;
    // Whether a reply carries the outcome whose fields the rules name (else it is a refusal's code
    // alone): a bet reply when it is accepted; every other message.
    virtual bool carriesOutcome(const NetMessage& m) const { return int(m.getMessageID()) != MsgBet || isAccepted(m); }
    // The flag of a bet reply (field 0, 0: refused).
    static bool isAccepted(const NetMessage& message) { return NetMessage::stringToInteger(message.getObject(0)) != 0; }
    static float floatOf(const NetMessage& m, int field) { return NetMessage::stringToFloat(m.getObject(field)); }
    static double doubleOf(const NetMessage& m, int field) { return NetMessage::stringToDouble(m.getObject(field)); }
    static int integerOf(const NetMessage& m, int field) { return NetMessage::stringToInteger(m.getObject(field)); }

    IWheelSceneCallback* scene_;

private:
    SessionRelay<IWheelSceneCallback> relay_;
    const char* name_;
    std::vector<WheelMessageRule> rules_;
};

// The message rules the car-logo and birds-and-beasts wheels share: login reply 6 fields (the
// balance money, the commission a number), room 9 (rate, betting time, limits, result time), accepted
// bet reply 5 (stake total, result and balance, all money).
std::vector<WheelMessageRule> carAndRingMessageRules();

// The result time of a room: a value that is not a finite number above 0 is 3 s.
float resultTimeOf(float seconds);

}  // namespace wheel
