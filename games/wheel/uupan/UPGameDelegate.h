// The roulette plate's protocol object: it owns the player's and the room's records, stores the
// login reply, the room, the bet reply and the gold update in them and reports each to the scene,
// and sends the 49 stakes, one MsgBet at a time (from the send to its reply or a lost link).
//
// The frame (WheelDelegate) drops a login reply of fewer than 6 fields, a room message of fewer
// than 9, a code-1 bet reply of fewer than 5 and a gold update of fewer than 2, and any of them
// whose number fields are not finite or whose money (balance, stake total, result, fee) is
// missing. The history length is clamped to 0 .. 1000 and a result time below 0 is 3 s. A code-1
// reply whose number lies outside 0 to 36 keeps the previous number and says so (hasResultNumber
// false): the scene settles that round without a spin. The stakes of a round are played from its
// code-1 reply on, so a gold update until the table is cleared does not take them off the balance
// again.
#pragma once

#include <string>

#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelSession.h"
#include "games/wheel/uupan/UPRecords.h"

// What the delegate reports to the roulette's scene: the wheel frame's reports (onResult is the
// code-1 bet reply) and the gold update.
class IUPUISceneCallback : public wheel::IWheelSceneCallback {
public:
    virtual void onUpdateGold() = 0;

protected:
    ~IUPUISceneCallback() = default;
};

class UPGameDelegate final : public wheel::WheelDelegate {
public:
    enum { MsgGoldUpdate = 15 };

    UPGameDelegate(IUPUISceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit UPGameDelegate(Scene* scene)
        : UPGameDelegate(static_cast<IUPUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    const UPRoomInfo& getRoomInfo() const { return room_; }
    UPPlayerInfo& getPlayerInfo() { return player_; }
    const UPPlayerInfo& getPlayerInfo() const { return player_; }

    // The stakes of areas 0 to 48; false (nothing sent) while a bet is out or when the text does
    // not fit a message.
    bool sendChipIn();
    void sendExit() { sendLeaveGame(); }
    bool isBetOut() const { return !gate_.isOpen(); }
    // The text of a bet reply's code other than 1.
    static std::string getMessageResultByID(int code);
    // The round's end: the stakes were played; the balance stays.
    void resetData();
    void resetGame() { resetData(); }
    // False after a code-1 reply whose number was outside 0 to 36.
    bool hasResultNumber() const { return hasNumber_; }

    void onDisconnected() override;

protected:
    bool carriesOutcome(const NetMessage& m) const override {
        return int(m.getMessageID()) != wheel::MsgBet || integerOf(m, 0) == 1;
    }
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    void onEnterRoom(const NetMessage& m);
    void onBetReply(const NetMessage& m);
    void onGoldUpdate(const NetMessage& m);

    IUPUISceneCallback* up_;
    UPPlayerInfo player_;
    UPRoomInfo room_;
    wheel::BetGate gate_;
    bool hasNumber_ = true;
    bool stakesPlayed_ = false;
};
