/*
 * Turns the roulette's messages into player and room records and reports them to the scene. The
 * frame checks a message against the rules table before its handler reads the fields by index.
 * Handlers store their values before calling the scene, so the scene can read the records during
 * the report. Two flags span messages: the gate allows one bet at a time, and stakesPlayed_ tells
 * whether the balance already accounts for the stakes on the table.
 */
#include "games/wheel/uupan/UPGameDelegate.h"

#include "core/config/ChineseConfig.h"
#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"

namespace {

// A row holds the message, its lowest field count, the fields that must be finite numbers and the
// money fields with their names. A handler that starts reading a further field needs its row
// extended too.
std::vector<wheel::WheelMessageRule> rouletteRules() {
    return {
        {wheel::MsgLogin, 6, {5}, {{1, "balance"}}},
        {wheel::MsgEnterRoom, 9, {3, 5, 6, 8}, {}},
        {wheel::MsgBet, 5, {}, {{2, "stake total"}, {3, "result"}, {4, "balance"}}},
        {UPGameDelegate::MsgGoldUpdate, 2, {}, {{0, "balance"}, {1, "fee"}}},
    };
}

constexpr double kDefaultResultTime = 3;

}  // namespace

UPGameDelegate::UPGameDelegate(IUPUISceneCallback* scene, IGameSessionCallback* session)
    : WheelDelegate(scene, session, GAME_UUPAN, UP::kName, rouletteRules()), up_(scene) {}

bool UPGameDelegate::sendChipIn() {
    if (!gate_.isOpen()) return false;
    if (!sendBet(player_.stakes(), UP::kAreaCount)) return false;
    // Closed only after a successful send; otherwise a failed one would block betting with no
    // reply due to open the gate.
    gate_.close();
    return true;
}

std::string UPGameDelegate::getMessageResultByID(int code) {
    const char* key = "SSGoo_Wrong_9";
    switch (code) {
        case -1: key = "SSGoo_Wrong_1"; break;
        case -2: key = "SSGoo_Wrong_2"; break;
        case -3: key = "SSGoo_Wrong_3"; break;
        case -4: key = "SSGoo_Wrong_4"; break;
        default: break;
    }
    return ChineseConfig::getInstance()->getValueByName(key);
}

void UPGameDelegate::resetData() {
    player_.resetData();
    // Cleared together with the stakes, so that stakes laid for the next round are again taken off
    // a gold update.
    stakesPlayed_ = false;
}

void UPGameDelegate::onDisconnected() {
    // The reply to a bet still out can no longer be counted on, so the gate must not wait for it.
    gate_.open();
    WheelDelegate::onDisconnected();
}

// Checked by the frame: 6 fields; field 3 is not read.
void UPGameDelegate::onLoginReply(NetMessage& m) {
    resetGame();
    player_.setSerialNo(m.getObject(0));
    player_.setGold(doubleOf(m, 1));
    player_.setNickName(m.getObject(2));
    room_.setRoomName(m.getObject(4));
    room_.setCommision(float(doubleOf(m, 5)));
    up_->onLoginSuccess();
}

void UPGameDelegate::onGameMessage(NetMessage& m) {
    switch (int(m.getMessageID())) {
        case wheel::MsgEnterRoom: onEnterRoom(m); break;
        case wheel::MsgBet: onBetReply(m); break;
        case MsgGoldUpdate: onGoldUpdate(m); break;
        default: break;
    }
}

// Checked by the frame: 9 fields; fields 0 to 2 are not read. (The row sends the heartbeat.)
void UPGameDelegate::onEnterRoom(const NetMessage& m) {
    room_.setBetTime(doubleOf(m, 3));
    room_.setChipsValue(wheel::parseChipList(m.getObject(4)));
    room_.setMaxCanBetTotal(doubleOf(m, 5));
    room_.setMaxCanBetArea(doubleOf(m, 6));
    const int length = integerOf(m, 7);
    if (length != wheel::PagedHistory::clampLength(length)) {
        engine::log("%s message 5: history length %d outside 0..%d; clamped", name(), length, wheel::kMaxHistory);
    }
    room_.setMaxLuziNum(wheel::PagedHistory::clampLength(length));
    const double seconds = doubleOf(m, 8);
    // Only a negative time is replaced: -1 becomes 3 s, while 0 stays 0.
    room_.setEndKuangTime(seconds < 0 ? kDefaultResultTime : seconds);
    up_->onEnterRoom();
}

// A code-1 reply is checked by the frame: 5 fields.
void UPGameDelegate::onBetReply(const NetMessage& m) {
    // Opened before the code is looked at, so that a refused bet can be followed by another.
    gate_.open();
    const int code = integerOf(m, 0);
    if (code != 1) {
        std::string text = getMessageResultByID(code);
        up_->onSystemMessage(text);
        return;
    }
    const int number = integerOf(m, 1);
    hasNumber_ = UP::isNumber(number);
    if (!hasNumber_) {
        engine::log("%s message 10: number %d outside 0..36; the round is settled without a spin", name(), number);
    }
    // An outside number doesn't end the handler: the money below is still stored, and the scene
    // learns of the case through hasNumber_.
    room_.setResultType(number);
    player_.setOutChip(doubleOf(m, 2));
    player_.setResult(doubleOf(m, 3));
    // Adds the result stored just above, so setResult has to come first.
    player_.setResultTotal(player_.getResultTotal() + player_.getResult());
    player_.setGold(doubleOf(m, 4));
    stakesPlayed_ = true;
    up_->onResult();
}

// Checked by the frame: 2 fields.
void UPGameDelegate::onGoldUpdate(const NetMessage& m) {
    // With 150 laid but not yet played, a reported balance of 1000 is stored as 850. Once the
    // code-1 reply has come, 1000 is stored as it is.
    player_.setGold(doubleOf(m, 0) - (stakesPlayed_ ? 0 : player_.getBetTotal()));
    player_.setSeverFee(doubleOf(m, 1));
    up_->onUpdateGold();
}
