/*
 * Stands between the server's messages and the fishing scene. A message passes admits first; a
 * login or room message then fills player_ and room_, while a judgement or a deduction goes on to
 * the scene as plain numbers. In the other direction sendDayu packs a hit for the server to judge,
 * and its answer comes back through onJudgement.
 */
#include "games/fishing/FISHGameDelegate.h"

#include <cmath>
#include <initializer_list>

#include "engine/base/Log.h"
#include "games/fishing/FISHTypes.h"
#include "resources/tostr.h"

using namespace FishingGame;

namespace {

float numberOf(const NetMessage& m, int field) { return NetMessage::stringToFloat(m.getObject(field)); }
int integerOf(const NetMessage& m, int field) { return NetMessage::stringToInteger(m.getObject(field)); }

}  // namespace

// The base is constructed before relay_, so its constructor may keep the address it gets here but
// must not call through it.
FISHGameDelegate::FISHGameDelegate(IFISHUISceneCallback* scene, IGameSessionCallback* session)
    : GameSessionDelegate(&relay_, *gameSessionRules(kGameId)), relay_(scene, session), scene_(scene) {}

bool FISHGameDelegate::admits(const NetMessage& m) {
    const MessagePlace where(kName, int(m.getMessageID()));
    switch (int(m.getMessageID())) {
        case SessionMsg::MsgLogin:
            // The field count is tested first: && stops there, so the checks by index do not run
            // on a message that is too short.
            return hasFields(m, 6, where) && hasMoney(m, {{1, "balance"}}, where) && hasFiniteNumbers(m, {5}, where);
        case SessionMsg::MsgEnterRoom: {
            if (!hasFields(m, 4, where) || !hasFiniteNumbers(m, {2}, where)) return false;
            // The fifth field is optional: four fields pass as they are, and a fifth must be a
            // finite number.
            return m.getObjcetCount() <= 4 || hasFiniteNumbers(m, {4}, where);
        }
        case MsgFishHit: return hasFields(m, 4, where) && hasMoney(m, {{2, "amount A"}, {3, "amount B"}}, where);
        case MsgMemberCoin: {
            if (!hasFields(m, 2, where) || !hasMoney(m, {{1, "deduction"}}, where)) return false;
            // The scene subtracts this amount, so -5 would add 5 coins.
            if (numberOf(m, 1) >= 0) return true;
            engine::log("%s: negative amount %s; dropped", where.c_str(), m.getObject(1));
            return false;
        }
        default: return true;
    }
}

void FISHGameDelegate::onLoginReply(NetMessage& m) {
    player_.setGold(numberOf(m, 1));
    player_.setNickName(m.getObject(2));
    room_.setRoomName(m.getObject(4));
    room_.setCommision(numberOf(m, 5));
}

void FISHGameDelegate::onGameMessage(NetMessage& m) {
    const MessagePlace where(kName, int(m.getMessageID()));
    switch (int(m.getMessageID())) {
        case SessionMsg::MsgEnterRoom: onEnterRoom(m, where); break;
        case MsgFishHit: onJudgement(m, where); break;
        case MsgMemberCoin: scene_->onUpdateMenberCoin(numberOf(m, 1)); break;
        default: break;  // the heartbeat's reply and every other id
    }
}

void FISHGameDelegate::onEnterRoom(const NetMessage& m, const MessagePlace& where) {
    room_.setRoomID(integerOf(m, 0));
    room_.setRoomName(m.getObject(1));
    const float price = numberOf(m, 2);
    if (price > 0) {
        room_.setBetBottomPrice(price);
    } else {
        engine::log("%s: price %s not above 0; %g kept", where.c_str(), m.getObject(2), double(room_.getBetBottomPrice()));
    }
    const int maxLevel = integerOf(m, 3);
    if (maxLevel >= 1) {
        room_.setMaxLevel(maxLevel);
    } else {
        engine::log("%s: highest level %d below 1; %d kept", where.c_str(), maxLevel, room_.getMaxLevel());
    }
    if (m.getObjcetCount() > 4) {
        const float fireTime = numberOf(m, 4);
        if (fireTime > 0) {
            room_.setFireTime(fireTime);
        } else {
            engine::log("%s: fire time %s not above 0; %g kept", where.c_str(), m.getObject(4), double(room_.getFireTime()));
        }
    }
    // Called last because the scene reads the highest level, price and fire time back from room_.
    scene_->onEnterRoom();
}

void FISHGameDelegate::onJudgement(const NetMessage& m, const MessagePlace& where) {
    if (integerOf(m, 0) == 0) return;  // not answered: the fish keeps its reported mark
    const float a = numberOf(m, 2);
    const float b = numberOf(m, 3);
    // b decides between win and miss: 2 and 3 give a win of 5, while 2 and 0 give 0, which the
    // scene takes as a miss.
    const float win = b > 0 ? a + b : 0.0f;
    // Two finite floats can still overflow when added, as 3e38 + 3e38 does.
    if (!std::isfinite(win)) {
        engine::log("%s: the win %s + %s is not a finite number; dropped", where.c_str(), m.getObject(2), m.getObject(3));
        return;
    }
    scene_->onDayuResult(integerOf(m, 1), a, win);
}

void FISHGameDelegate::sendDayu(int type, int serial, int level, float price) {
    NetMessage message;
    message.setMessageID(MsgFishHit);
    // The serial goes first on the wire although type is the first parameter; both are int, so
    // swapped arguments would compile.
    message.addObject(std::to_string(serial));
    message.addObject(std::to_string(type));
    message.addObject(std::to_string(level));
    message.addObject(tostr(price));
    sendMessage(message);
}

void FISHGameDelegate::sendExitGame() { sendMessage(SessionMsg::MsgLeaveGame); }
