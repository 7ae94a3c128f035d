/*
 * Turns session events into updates of the table and the result panel, and keeps the round's
 * timing in delayed actions on the scene node. Login and room entry copy names, limits and chip
 * values from BenzData into the table. A playable result starts the run, its delay leads to
 * showResult, and that schedules resultCallback and resultCallback2. resultCallback stops the
 * scene's own actions, so timers still pending from the round end there, while musicPaused_ lets
 * the music resume once per run.
 */
#include "games/wheel/ddche/BenzGameScene.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/ddche/BenzGameLayer.h"
#include "games/wheel/ddche/BenzResultLayer.h"
#include "lobby/PlatformInfo.h"

namespace Benz {

engine::Scene* BenzGameScene::createScene() { return createSceneFor<BenzGameScene>(GAME_DDCHE); }

void BenzGameScene::initUI() {
    if ((gameLayer_ = BenzGameLayer::create(this, getGameDelegate()))) addChild(gameLayer_);
    // Added after the table, so at equal z-order the panel draws over it.
    if ((resultLayer_ = BenzResultLayer::create())) {
        addChild(resultLayer_);
        resultLayer_->setDelegate(this);
    }
    GameSessionScene::initUI();  // the corner menu at z-order 1, its return action the exit question
    resetUI();
}

void BenzGameScene::resetUI() {
    if (resultLayer_) resultLayer_->resetUI();
}

void BenzGameScene::onLoginSuccess() {
    if (!gameLayer_) return;
    const BenzData* data = getGameDelegate()->getGameData();
    gameLayer_->setId(data->getUserName());
    gameLayer_->setGold(data->getUserGold());
    gameLayer_->setRoomText(data->getRoomName(), data->getCommision(), data->getMaxTotalBet(), data->getMaxSimpleBet());
    gameLayer_->setChengji(0);
    gameLayer_->setTouzhu(0);
}

void BenzGameScene::onEnterRoom() {
    if (!gameLayer_) return;
    const BenzData* data = getGameDelegate()->getGameData();
    for (int i = 0; i < wheel::kChipCount; ++i) gameLayer_->setListButtonText(i, data->getBetGold(i));
    gameLayer_->setReady(true);
    gameLayer_->setRoomText(data->getRoomName(), data->getCommision(), data->getMaxTotalBet(), data->getMaxSimpleBet());
    gameLayer_->initHistory(data->getRandomCount());
}

void BenzGameScene::onResult() {
    if (!gameLayer_) return;
    BenzData* data = getGameDelegate()->getGameData();
    // A prize such as 0 or 9 leaves here before any timer starts, so state_ and musicPaused_ keep
    // their values.
    if (!isCarIcon(data->getPrizeIcon())) {
        settleWithoutRun();
        return;
    }
    setGameState(BENZ_STATE_RUN);
    gameLayer_->setTouzhu(data->getCurrentBetGold());
    // The wait below uses the delay the car's own plan returns, so the result cannot drift from
    // the run.
    const float T = gameLayer_->startRunCar(data->getPrizeIcon());
    musicPaused_ = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(T),
                                       engine::CallFuncN::create([this](engine::Node* node) { showResult(node); })));
    getGameDelegate()->resetCurrentTurnData();
}

void BenzGameScene::settleWithoutRun() {
    BenzDelegate* delegate = getGameDelegate();
    const BenzData* data = delegate->getGameData();
    delegate->resetCurrentTurnData();
    gameLayer_->updateTableBetGold();
    gameLayer_->setGold(data->getUserGold());
    gameLayer_->setChengji(data->getShuyingTotal());
    gameLayer_->resetGame();
}

// Scheduled by onResult, which returns early when there is no table, so gameLayer_ is used here
// unchecked.
void BenzGameScene::showResult(engine::Node*) {
    setGameState(BENZ_STATE_RESULT);
    BenzDelegate* delegate = getGameDelegate();
    BenzData* data = delegate->getGameData();
    delegate->resetCurrentTurnData();
    gameLayer_->updateTableBetGold();
    gameLayer_->setGold(data->getUserGold());
    if (resultLayer_) resultLayer_->showResult(data->getPrizeIcon(), data->getShuying());
    // An amount of exactly 0 plays the win sound, matching the picture showWin picks.
    wheel::playEffect(data->getShuying() < 0 ? kSoundLose : kSoundWin);
    gameLayer_->setChengji(data->getShuyingTotal());
    data->reset();
    gameLayer_->startFlashLightAnimation(true);
    gameLayer_->insertHistory(data->getPrizeIcon());
    if (resultLayer_) resultLayer_->showResultActionBegin();
    // Both timers start together: with a result time of 5 s the music returns at 2 s and the round
    // clears at 5 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(data->getResultTime()),
                                       engine::CallFunc::create([this] { resultCallback(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(kMusicResume),
                                       engine::CallFunc::create([this] { resultCallback2(); })));
}

void BenzGameScene::resultCallback() {
    // The panel's close button can call this early; without the stop, the old result timer would
    // fire later and clear the table again, perhaps in the middle of the next round.
    stopAllActions();
    setGameState(BENZ_STATE_BET);
    if (resultLayer_ && resultLayer_->isOpen()) resultLayer_->showResultActionEnd();
    if (gameLayer_) gameLayer_->resetGame();
    // A result time under 2 s cancelled the music's resume with the other actions.
    if (musicPaused_) resultCallback2();
}

// The flag makes a second call harmless, as when the close button calls this straight after
// resultCallback.
void BenzGameScene::resultCallback2() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    GameAudio::getInstance()->resumeMusic();
}

void BenzGameScene::onBetRefused() {
    if (gameLayer_) gameLayer_->openBetGate();
}

void BenzGameScene::onSystemDisconnect(std::string& text) {
    if (gameLayer_) gameLayer_->openBetGate();
    WheelSceneOf::onSystemDisconnect(text);
}

}  // namespace Benz
