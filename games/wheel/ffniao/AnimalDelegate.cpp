#include "games/wheel/ffniao/AnimalDelegate.h"

#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"

namespace Animal {

AnimalDelegate::AnimalDelegate(IAnimalSceneCallback* scene, IGameSessionCallback* session)
    : WheelDelegate(scene, session, GAME_FFNIAO, kName, wheel::carAndRingMessageRules()) {}

// Checked by the frame: 6 fields; field 3 is not read.
void AnimalDelegate::onLoginReply(NetMessage& m) {
    resetGame();
    data_.setUserId(m.getObject(0));
    data_.setUserGold(doubleOf(m, 1));
    data_.setLoginGold(doubleOf(m, 1));
    data_.setUserName(m.getObject(2));
    data_.setRoomName(m.getObject(4));
    data_.setCommision(floatOf(m, 5));
    scene_->onLoginSuccess();
}

void AnimalDelegate::onGameMessage(NetMessage& m) {
    switch (int(m.getMessageID())) {
        case wheel::MsgEnterRoom: onEnterRoom(m); break;
        case wheel::MsgBet: onBetReply(m); break;
        default: break;
    }
}

// Checked by the frame: 9 fields.
void AnimalDelegate::onEnterRoom(const NetMessage& m) {
    data_.setRoomId(m.getObject(0));
    data_.setRoomName(m.getObject(1));
    data_.setRate(floatOf(m, 2));
    data_.setBetTime(floatOf(m, 3));
    data_.setBetListMoney(wheel::parseChipList(m.getObject(4)));
    data_.setMaxTotalBet(floatOf(m, 5));
    data_.setMaxSimpleBet(floatOf(m, 6));
    const int length = integerOf(m, 7);
    if (length != wheel::PagedHistory::clampLength(length)) {
        engine::log("%s message 5: history length %d outside 0..%d; clamped", kName, length, wheel::kMaxHistory);
    }
    data_.setRandomCount(wheel::PagedHistory::clampLength(length));
    data_.setResultTime(wheel::resultTimeOf(floatOf(m, 8)));
    scene_->onEnterRoom();
}

// An accepted reply is checked by the frame: 5 fields.
void AnimalDelegate::onBetReply(const NetMessage& m) {
    if (!isAccepted(m)) {
        scene_->onBetRefused();
        return;
    }
    data_.setPrizeIcon(integerOf(m, 1));
    data_.setCurrentBetGold(double(floatOf(m, 2)));
    data_.setShuying(doubleOf(m, 3));
    data_.setShuyingTotal(data_.getShuyingTotal() + data_.getShuying());
    data_.setUserGold(doubleOf(m, 4));
    if (!isIcon(data_.getPrizeIcon())) {
        engine::log("%s message 10: prize %d outside 0..13; no pictures and no history column", kName,
                    data_.getPrizeIcon());
    }
    scene_->onResult();
}

}  // namespace Animal
