/*
 * Builds the fruit machine's table, turns it to portrait and hands the session's reports on to the
 * game layer. Entering a room fills the labels, opens betting and starts the jackpot poll; later
 * reports update the layer with values read from the delegate's data. The report handlers test
 * layer_ first, because its creation may yield null and the session would still go on.
 */
#include "games/wheel/ssgoo/SSGooGameScene.h"

#include <algorithm>

#include "core/ui/UIMainMenu.h"
#include "engine/base/Director.h"
#include "games/wheel/ssgoo/SSGooGameLayer.h"
#include "lobby/PlatformInfo.h"

namespace SSGoo {

namespace {
constexpr float kShortestPoll = 1;
}  // namespace

engine::Scene* SSGooGameScene::createScene() { return createSceneFor<SSGooGameScene>(GAME_SSGOO); }

void SSGooGameScene::initUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    portrait_ = engine::Node::create();
    addChild(portrait_);
    if ((layer_ = SSGooGameLayer::create(this, getGameDelegate()))) portrait_->addChild(layer_);
    GameSessionScene::initUI();  // the corner menu at z-order 1 in its portrait placement
    if (UIMainMenu* menu = getMainMenu()) {
        // The retain keeps the menu alive between its two parents; without it the removal could
        // drop the last reference. Passing false leaves its actions and callbacks in place.
        menu->retain();
        menu->removeFromParentAndCleanup(false);
        portrait_->addChild(menu, 1);
        menu->release();
    }
    resetUI();
    if (layer_ && layer_->getRoot()) {
        layer_->getRoot()->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        layer_->getRoot()->setPosition(win.width / 2, win.height / 2);
    }
    portrait_->setContentSize(win);
    portrait_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    portrait_->setPosition(win.width / 2, win.height / 2);
    portrait_->setRotation(-90);
    // After the quarter turn the layout's width runs along the window's height, so the sides are
    // swapped: a window of 1136 x 640 gives 640 / 768 = 0.83 for x and 1136 / 1136 = 1 for y.
    portrait_->setScaleX(win.height / kPortraitWidth);
    portrait_->setScaleY(win.width / kPortraitHeight);
}

void SSGooGameScene::onLoginSuccess() {
    if (!layer_) return;
    const SSGooData* d = getGameDelegate()->getGameData();
    layer_->setRoomName(d->getRoomName(), d->getCommision());
    layer_->setChengji(0);
}

void SSGooGameScene::onEnterRoom() {
    if (!layer_) return;
    const SSGooData* d = getGameDelegate()->getGameData();
    layer_->setGold(d->getUseAbleUserGold());
    layer_->setCaichi(d->getCaiChi());
    layer_->setRoomName(d->getRoomName(), d->getCommision());
    layer_->setGameState(STATE_BET);
    startGetCaichi();
    layer_->GoGameBeginAction();
}

void SSGooGameScene::onResult() {
    if (layer_) layer_->kaishiLuoji();
}

void SSGooGameScene::onCaiDaxiaoResult() {
    if (layer_) layer_->goCaiDaXiao();
}

void SSGooGameScene::onGetCaichi() {
    if (layer_) layer_->setCaichi(getGameDelegate()->getGameData()->getCaiChi());
}

void SSGooGameScene::onRoundSettled() {
    if (!layer_) return;
    layer_->setGold(getGameDelegate()->getGameData()->getUseAbleUserGold());
    layer_->resetUI();
    layer_->setGameState(STATE_BET);
}

void SSGooGameScene::onBetRefused() {
    // The state is read from the data rather than set to STATE_BET, so the buttons follow the
    // state the delegate holds after the refusal.
    if (layer_) layer_->setGameState(getGameDelegate()->getGameData()->getGameState());
}

void SSGooGameScene::startGetCaichi() {
    const float space = getGameDelegate()->getGameData()->getGetCaichiSpace();
    // The negated test also catches NaN. A poll left from an earlier room is stopped here as well.
    if (!(space > 0)) {
        stopGetCaichi();
        if (layer_) layer_->setCaichiVisiable(false);
        return;
    }
    schedule(schedule_selector(SSGooGameScene::GetCaichi), std::max(space, kShortestPoll));
    if (layer_) layer_->setCaichiVisiable(true);
}

void SSGooGameScene::GetCaichi(float) { getGameDelegate()->sendGetCaichi(); }

void SSGooGameScene::stopGetCaichi() { unschedule(schedule_selector(SSGooGameScene::GetCaichi)); }

bool SSGooGameScene::isPolling() const { return isScheduled(schedule_selector(SSGooGameScene::GetCaichi)); }

}  // namespace SSGoo
