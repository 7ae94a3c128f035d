/*
 * Carries the screen through a round: session reports fill the table's labels and limits, a result
 * locks the table under the mask and starts the ring, and the result window ends in
 * resultCallback, which the timer and the exit button both reach. The mask goes on in onResult and
 * off in resultCallback, and resultShown_ lets one result be closed just once.
 */
#include "games/wheel/ffniao/AnimalGameScene.h"

#include "engine/actions/Actions.h"
#include "games/wheel/ffniao/AnimalGameLayer.h"
#include "games/wheel/ffniao/AnimalResultLayer.h"
#include "lobby/PlatformInfo.h"

namespace Animal {

engine::Scene* AnimalGameScene::createScene() { return createSceneFor<AnimalGameScene>(GAME_FFNIAO); }

// The order of addChild decides what lies on top: the mask has to come after the table to cover it
// and before the result window, whose exit button must still receive touches.
void AnimalGameScene::initUI() {
    if ((gameLayer_ = AnimalGameLayer::create(this))) {
        gameLayer_->setDelegate(getGameDelegate());
        addChild(gameLayer_);
    }
    if ((mask_ = AnimalMaskLayer::create())) addChild(mask_);
    if ((resultLayer_ = AnimalResultLayer::create(this))) addChild(resultLayer_);
    GameSessionScene::initUI();  // the corner menu at z-order 1, above the mask
    resetUI();
}

void AnimalGameScene::resetUI() {
    if (mask_) mask_->setMaskEnable(false);
}

void AnimalGameScene::onLoginSuccess() {
    if (!gameLayer_) return;
    const AnimalData* data = getGameDelegate()->getGameData();
    gameLayer_->setId(data->getUserName());
    gameLayer_->setGold(data->getUserGold());
    gameLayer_->setRoomText(data->getRoomName(), data->getCommision());
    gameLayer_->setScore(0);
}

void AnimalGameScene::onEnterRoom() {
    if (!gameLayer_) return;
    const AnimalData* data = getGameDelegate()->getGameData();
    for (int i = 0; i < wheel::kChipCount; ++i) gameLayer_->setListButtonText(i, data->getChipValue(i));
    gameLayer_->setReady(true);
    gameLayer_->setSLimited(data->getMaxSimpleBet());
    gameLayer_->setALimited(data->getMaxTotalBet());
    gameLayer_->initHistory(data->getRandomCount());
}

void AnimalGameScene::onResult() {
    if (!gameLayer_) return;
    if (mask_) mask_->setMaskEnable(true);
    gameLayer_->runGame(getGameDelegate()->getGameData()->getPrizeIcon());
}

void AnimalGameScene::showResult() {
    const AnimalData* data = getGameDelegate()->getGameData();
    resultShown_ = true;
    if (gameLayer_) gameLayer_->setScore(data->getShuyingTotal());
    if (resultLayer_) resultLayer_->showWindow(data->getPrizeIcon(), data->getShuying());
    // The delay runs on the scene itself, which is why resultCallback can cancel it with the
    // scene's stopAllActions.
    runAction(engine::Sequence::create(engine::DelayTime::create(data->getResultTime()),
                                       engine::CallFunc::create([this] { resultCallback(); })));
}

void AnimalGameScene::resultCallback() {
    if (!resultShown_) return;  // the exit button of a window that is not up
    resultShown_ = false;
    // Cancels the pending timer when the exit button came first; left running, it could close the
    // window of the next round early.
    stopAllActions();
    if (resultLayer_) resultLayer_->closeWindow();
    if (gameLayer_) {
        gameLayer_->insertHistory(getGameDelegate()->getGameData()->getPrizeIcon());
        gameLayer_->resetGame();
    }
    if (mask_) mask_->setMaskEnable(false);
}

void AnimalGameScene::onBetRefused() {
    if (gameLayer_) gameLayer_->openBetGate();
}

void AnimalGameScene::onSystemDisconnect(std::string& text) {
    if (gameLayer_) gameLayer_->openBetGate();
    WheelSceneOf::onSystemDisconnect(text);
}

}  // namespace Animal
