/*
 * Links the session's callbacks to the table layer: each one reads the delegate's records and
 * passes the values on, and a bet result either starts the spin or settles the round.
 */
#include "games/wheel/uupan/UPGameScene.h"

#include "games/wheel/uupan/UPGameLayer.h"
#include "lobby/PlatformInfo.h"

engine::Scene* UPGameScene::createScene() { return createSceneFor<UPGameScene>(GAME_UUPAN); }

void UPGameScene::initUI() {
    if ((layer_ = UPGameLayer::create(this, getGameDelegate()))) addChild(layer_);
    GameSessionScene::initUI();  // the corner menu at z-order 1
    resetUI();
}

void UPGameScene::onLoginSuccess() {
    // layer_ is null until initUI has run, so the callbacks test it first.
    if (layer_) layer_->setRoomName(getGameDelegate()->getRoomInfo().getRoomName());
}

void UPGameScene::onEnterRoom() {
    if (!layer_) return;
    const UPPlayerInfo& player = getGameDelegate()->getPlayerInfo();
    layer_->setGold(player.getGold());
    layer_->setNickName(player.getNickName());
    layer_->setChengji(0);
    layer_->setGameState(0);
    layer_->setChipsButNum();
    layer_->initHistory();
}

void UPGameScene::onResult() {
    if (!layer_) return;
    // With no number to spin to, the round is settled and betting reopens at once.
    if (!getGameDelegate()->hasResultNumber()) {
        layer_->settleWithoutSpin();
        return;
    }
    layer_->setGameState(1);
    layer_->showZhuanPan();
}

void UPGameScene::onUpdateGold() {
    if (layer_) layer_->setGold(getGameDelegate()->getPlayerInfo().getGold());
}
