/*
 * Takes one spin from the server's result to the point where the next bet is possible.
 * onShuihuResult starts the roll, and onSlotStopEvent either returns to ready or lets
 * endRollCallback pick a show by the special win type. The shows are chains of delayed actions on
 * this layer that lead to finalStep, which makes the slot ready or leaves for the bonus wheel.
 * Each step reads the calculator again, and stopAllGameAction cuts a chain at any point, so it has
 * to run before a new roll or show begins.
 */
#include "games/shuihu/ShuihuLayer.h"

#include "core/audio/GameAudio.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWaiting.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "games/shuihu/RollNode.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuGameScene.h"
#include "games/shuihu/ShuihuRandom.h"
#include "games/shuihu/ShuihuResources.h"
#include "games/shuihu/UIShuihuNode.h"

using namespace ShuihuSlotConfig;

namespace {

constexpr const char* kStartSound = "Shuihu/FirstPart/Start.mp3";
constexpr const char* kStopSound = "Shuihu/FirstPart/OtherWave1.mp3";
constexpr const char* kLightSound = "Shuihu/FirstPart/Light%d.mp3";
constexpr const char* kWin1Sound = "Shuihu/FirstPart/Win1.mp3";
constexpr const char* kGetScoreSound = "Shuihu/FirstPart/GetScore.mp3";
constexpr const char* kFrameAnimation = "Shuihu/Public/Box/kuang_%02d.png";
constexpr float kFrameAnimationTime = 0.4f;
constexpr float kNoticeX = 280;
constexpr float kNoticeY = 610;
const char* const kAutoSpinKey = "shuihu_auto_spin";

// A closing tune and the time the layer waits before it goes on. The seconds are not read from the
// sound, so a tune of another length needs its number changed too.
struct Finish {
    const char* music;
    float seconds;
};
// The whole-screen finish: type 1 with the bonus due, type 1, type 2, type 3.
constexpr Finish kBonusFinish = {"Shuihu/FirstPart/SameIcon.mp3", 17};
constexpr Finish kAllSameFinish = {"Shuihu/FirstPart/Win2.mp3", 13};
constexpr Finish kCharactersFinish = {"Shuihu/FirstPart/SameMen.mp3", 11};
constexpr Finish kWeaponsFinish = {"Shuihu/FirstPart/SameArms.mp3", 10};

// Accepts a null parent, because Node_lines and Node_frames may be absent from the layout. Callers
// therefore test the sprite they get.
engine::Sprite* spriteIn(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<engine::Sprite*>(parent->findDescendantByName(name)) : nullptr;
}

std::string cellName(const char* format, int index) { return ShuihuRes::format(format, index); }

}  // namespace

ShuihuLayer* ShuihuLayer::create(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    return engine::createWithInit<ShuihuLayer>(scene, delegate);
}

ShuihuLayer::~ShuihuLayer() = default;

bool ShuihuLayer::init(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    if (!initWithLayout(scene, delegate, kLayout)) return false;
    drum_ = spriteIn(root_, "Sprite_soldierl");
    flag_ = spriteIn(root_, "Sprite_soldierr");
    lines_ = root_->findDescendantByName("Node_lines");
    rollPos_ = root_->findDescendantByName("Node_rollpos");
    frames_ = root_->findDescendantByName("Node_frames");
    // The cells cannot be placed without this node, so init fails. The drum, flag, lines and
    // frames are optional and tested where they are used.
    if (!rollPos_) {
        engine::log("%s: no Node_rollpos", kLayout);
        return false;
    }
    const ShuihuSlotResultCalculator* calc = delegate_->getSlotResultCalculator();
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // Cells are numbered row by row: row 1, column 2 is cell kColumns + 2. The result
            // grid, the layout's node names and cells_ share this index.
            const int index = row * kColumns + col;
            RollNode* cell = RollNode::create();
            // Starts from the grid the calculator holds, so a layer built after another sub-game
            // shows that result again.
            cell->setDefaultData(row, col, calc->getSpinResult(index));
            engine::Node* place = rollPos_->getChildByName(cellName("Node_%02d", index));
            if (!place) {
                engine::log("%s: no Node_%02d; the cell sits at the origin", kLayout, index);
                place = rollPos_;
            }
            place->addChild(cell);
            cells_[size_t(index)] = cell;
        }
    }
    hideLinesAndFrames();

    panel_ = UIShuihuNode::create(this, delegate_);
    if (!panel_) return false;
    addChild(panel_, kPanelZ);
    notice_ = UINotice::create();
    if (notice_) {
        notice_->setPosition(kNoticeX, kNoticeY);
        addChild(notice_, kNoticeZ);
    }
    menu_ = UIMainMenu::create();
    if (menu_) {
        menu_->m_returnCallback = [this]() { onExitGame(); };
        menu_->setShuihuIcon();
        addChild(menu_, kMenuZ);
    }
    startFlag(false);
    // Comes after the panel is created, because reset writes to panel_ without testing it.
    reset();
    return true;
}

// Expresses the round's income in units of the room's dizhu: an income of 500 at a dizhu of 10
// gives 50.
float ShuihuLayer::heldWinInCredits() const {
    const float dizhu = delegate_->getRoomInfo()->getRoomDizhu();
    // Written as a negation so that zero, negative and NaN values all return 0 before the
    // division.
    if (!(dizhu > 0)) return 0;
    return delegate_->getPlayerInfo()->getThisRoundIncome() / dizhu;
}

void ShuihuLayer::reset() {
    lineIndex_ = 0;
    gameState_ = kSlotReady;
    autoPlay_ = false;
    panel_->setAutoPlay(false);
    const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    panel_->setRoomName(delegate_->getRoomInfo()->getRoomName());
    panel_->updatePlayerGold();
    panel_->setShuying(p->getShuying());
    // A win can still be held when the layer is built, for example after a change of sub-game. The
    // panel then opens in its won state, and the shuying set above is replaced by the last one.
    // Amounts up to 0.01 count as no win.
    const float held = heldWinInCredits();
    if (held > 0.01f) {
        panel_->setUIState(SHUIHU_UI_WON);
        panel_->setTotalWin(held);
        panel_->setShuying(float(p->getLastShuying()));
    }
}

void ShuihuLayer::onEnter() {
    Layer::onEnter();
    auto* events = getEventDispatcher();
    // This listener captures the layer but is not bound to a node, so onExit must remove it, or a
    // later stop event would reach a layer that has left the stage.
    stopListener_ = events->addCustomEventListener(RollNode::kStopEvent, [this](engine::EventCustom*) { onSlotStopEvent(); });
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) onExitGame();
    };
    events->addEventListenerWithSceneGraphPriority(keys, this);
    keyListener_ = keys;
}

void ShuihuLayer::onExit() {
    auto* events = getEventDispatcher();
    if (stopListener_) events->removeEventListener(stopListener_);
    if (keyListener_) events->removeEventListener(keyListener_);
    stopListener_ = keyListener_ = nullptr;
    Layer::onExit();
}

void ShuihuLayer::onLoginSuccess() {
    panel_->setRoomName(delegate_->getRoomInfo()->getRoomName());
    panel_->setPlayerGold(delegate_->getPlayerInfo()->getPlayerGold());
}

void ShuihuLayer::onEnterRoom() {
    panel_->setRoomName(delegate_->getRoomInfo()->getRoomName());
    panel_->updatePlayerGold();
}

void ShuihuLayer::onGameMarquee(const std::string& text, int passes) {
    if (notice_) notice_->showNotice(text, passes);
}

void ShuihuLayer::openHelp() { scene_->openHelp(); }

// The session's exit question over the scene ("WantToExitGame", always a new box); its OK only
// replaces the scene, whose destructor leaves the game.
void ShuihuLayer::onExitGame() { scene_->onExitGame(); }

// --- the roll -----------------------------------------------------------------------------------

void ShuihuLayer::onShuihuResult() {
    // The reply is here, so the spin is no longer out; while the mark stays set, autoPlay places
    // no bet.
    panel_->setSpinOut(false);
    // Ends a show that is still running, whose delayed steps would otherwise light lines and
    // change the state in the middle of the new roll.
    stopAllGameAction();
    // Set before the cells start, because onSlotStopEvent ignores a stop event in any other state.
    gameState_ = kSlotRolling;
    GameAudio::getInstance()->playEffect(kStartSound);
    const ShuihuSlotResultCalculator* calc = delegate_->getSlotResultCalculator();
    for (int i = 0; i < kCells; ++i) cells_[size_t(i)]->rollWithAction(calc->getSpinResult(i));
    startDrum();
    startFlag(true);
    panel_->setUIState(SHUIHU_UI_ROLLING);
    UIWaiting::removeWaiting(this);
}

void ShuihuLayer::onShuihuResultDropped() {
    if (!panel_->isSpinOut()) return;  // no spin of this screen waits for it
    panel_->setSpinOut(false);
    UIWaiting::removeWaiting(this);
    gameState_ = kSlotReady;
    panel_->setUIState(SHUIHU_UI_READY);
}

void ShuihuLayer::stopRoll() {
    // Must precede the stop sound, which it would silence otherwise. The state stays at rolling
    // here and changes when the cells' stop event arrives.
    GameAudio::getInstance()->stopAll();
    GameAudio::getInstance()->playEffect(kStopSound);
    for (RollNode* cell : cells_) cell->stopWithAction();
}

void ShuihuLayer::onSlotStopEvent() {
    // Also makes a repeated event harmless: the first one moves the state to ready or showing, so
    // the second returns here.
    if (gameState_ != kSlotRolling) return;
    startFlag(false);
    if (drum_) drum_->stopAllActions();
    // The income decides whether there is a show, not the number of lines found.
    if (delegate_->getPlayerInfo()->getThisRoundIncome() > 0) {
        panel_->setUIState(SHUIHU_UI_WON);
        endRollCallback();
        return;
    }
    panel_->setUIState(SHUIHU_UI_READY);
    gameState_ = kSlotReady;
    if (autoPlay_) {
        getScore();
        // The pause goes through the scheduler and not through an action, so stopAllGameAction
        // does not cancel it.
        scheduleOnce([this](float) { autoPlay(); }, kAutoSpinDelay, kAutoSpinKey);
    }
}

void ShuihuLayer::autoPlay() {
    // Things may have changed during the delay: auto play may be off, or the player may have
    // started a spin by hand. The callback then does nothing.
    if (autoPlay_ && gameState_ == kSlotReady && !panel_->isSpinOut()) panel_->sendBet();
}

void ShuihuLayer::setAutoPlay(bool on) {
    autoPlay_ = on;
    panel_->setAutoPlay(on);
    // When the slot is ready the first bet goes out at once. During a roll or a show only the flag
    // is set, and onSlotStopEvent or finalStep continues from it. Switching off needs no
    // cancelling, since autoPlay checks the flag.
    if (on && gameState_ == kSlotReady) panel_->sendBet();
}

// --- the shows ----------------------------------------------------------------------------------

void ShuihuLayer::endRollCallback() {
    stopAllGameAction();
    gameState_ = kSlotShowing;
    panel_->setTotalWin(heldWinInCredits());
    // All-same screens show their cells, then the lines, then the finish. Character and weapon
    // screens skip the lines. Other wins show the lines alone.
    switch (delegate_->getSlotResultCalculator()->getspecialWinType()) {
        case kSlotAllSame: allSameShow(); break;
        case kSlotAllCharacters:
        case kSlotAllWeapons: groupShow(); break;
        default:
            lineIndex_ = 0;
            lineStep();
            break;
    }
}

void ShuihuLayer::allCells(void (RollNode::*step)()) {
    for (RollNode* cell : cells_) (cell->*step)();
}

void ShuihuLayer::hideLinesAndFrames() {
    // Line sprites are numbered from 1, frame sprites from 0.
    for (int k = 1; k <= kLines; ++k) {
        if (auto* line = getLineSprite(k)) line->setVisible(false);
    }
    for (int i = 0; i < kCells; ++i) {
        if (auto* frame = getFrameSprite(i)) {
            // Stopped as well as hidden, so that an old animation does not go on in a frame that
            // is shown again later.
            frame->stopAllActions();
            frame->setVisible(false);
        }
    }
}

engine::Sprite* ShuihuLayer::getLineSprite(int lineNo) const { return spriteIn(lines_, cellName("Sprite_line%d", lineNo)); }

engine::Sprite* ShuihuLayer::getFrameSprite(int cell) const { return spriteIn(frames_, cellName("Sprite_frame%02d", cell)); }

// Copies the cells of one run into the caller's array, which needs room for kColumns entries, and
// returns their number. The index must be valid, as it is not checked here.
int ShuihuLayer::runCells(int index, int* cells) const {
    const SlotLine& line = delegate_->getSlotResultCalculator()->getConnectedLines()[size_t(index)];
    // Limited to 0 to kColumns, so neither the line's cells nor the caller's array is overrun.
    const int level = line.level < 0 ? 0 : line.level > kColumns ? kColumns : line.level;
    // A run counted from the right ends at the last column: with five columns, direction 1 and
    // level 3, it starts at position 2 and covers 2, 3 and 4.
    const int first = line.direction == 1 ? kColumns - level : 0;
    for (int i = 0; i < level; ++i) cells[i] = line.cells[first + i];
    return level;
}

void ShuihuLayer::lightLine(int index) {
    const SlotLine& line = delegate_->getSlotResultCalculator()->getConnectedLines()[size_t(index)];
    int cells[kColumns];
    const int n = runCells(index, cells);
    // The pictures start with a run of two: a run of 3 asks for index 1. A run shorter than two
    // gives a negative index, hence the clamp.
    const char* frame = ShuihuRes::kFramePictures[ShuihuRes::clampIndex(n - 2, ShuihuRes::kFrameCount)];
    for (int i = 0; i < n; ++i) {
        cells_[size_t(cells[i])]->showBright();
        if (auto* sprite = getFrameSprite(cells[i])) {
            sprite->setSpriteFrame(frame);
            sprite->setVisible(true);
        }
    }
    for (int k = 1; k <= kLines; ++k) {
        // lineNo counts from 1 like the sprites, and showing one line hides the one before it.
        if (auto* sprite = getLineSprite(k)) sprite->setVisible(k == line.lineNo);
    }
}

// Shows one line per call and calls itself again through a delayed action. Three lines light up at
// 0, 0.4 and 0.8 seconds, and afterLines follows at 1.2. With no lines it goes to afterLines at
// once.
void ShuihuLayer::lineStep() {
    const auto& lines = delegate_->getSlotResultCalculator()->getConnectedLines();
    if (lineIndex_ >= int(lines.size())) {
        afterLines();
        return;
    }
    // Grey comes first for the whole grid, because lightLine then brightens just the cells of its
    // run.
    allCells(&RollNode::showGray);
    lightLine(lineIndex_);
    GameAudio::getInstance()->playEffect(ShuihuRes::format(kLightSound, ShuihuRandom::next() % 4 + 1));
    // Advanced before the delay, so the delayed call finds the next line.
    ++lineIndex_;
    runAction(engine::Sequence::create(engine::DelayTime::create(kLineStep), engine::CallFunc::create([this] {
                                           allCells(&RollNode::showBright);
                                           hideLinesAndFrames();
                                           lineStep();
                                       })));
}

void ShuihuLayer::afterLines() {
    const ShuihuSlotResultCalculator* calc = delegate_->getSlotResultCalculator();
    if (calc->getspecialWinType() == kSlotAllSame) {
        wholeScreenFinish();
        return;
    }
    const auto& lines = calc->getConnectedLines();
    // The runs play together. Where two lines share a cell, its frame keeps the picture of the
    // later line.
    for (size_t i = 0; i < lines.size(); ++i) playRun(int(i));
    if (!lines.empty()) {
        // One sound stands for the whole win, chosen by the symbol and level of the last line.
        const SlotLine& last = lines.back();
        const int symbol = ShuihuRes::clampIndex(last.symbol, kSymbolCount);
        GameAudio::getInstance()->playEffect(ShuihuRes::format(ShuihuRes::kWinSoundFormats[symbol], last.level));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kRunShow), engine::CallFunc::create([this] {
                                           // Must come before finalStep, which may start the delay
                                           // for the bonus wheel on this layer; stopping
                                           // afterwards would remove it.
                                           stopAllGameAction();
                                           finalStep();
                                       })));
}

// Unlike lightLine, this leaves the line sprites and the other cells alone, so several runs can be
// shown side by side.
void ShuihuLayer::playRun(int index) {
    int cells[kColumns];
    const int n = runCells(index, cells);
    const char* frame = ShuihuRes::kFramePictures[ShuihuRes::clampIndex(n - 2, ShuihuRes::kFrameCount)];
    for (int i = 0; i < n; ++i) {
        if (auto* sprite = getFrameSprite(cells[i])) {
            sprite->setSpriteFrame(frame);
            sprite->setVisible(true);
        }
        cells_[size_t(cells[i])]->playAnimation();
    }
}

void ShuihuLayer::cellShow() {
    hideLinesAndFrames();
    for (int i = 0; i < kCells; ++i) {
        playActionFrame(i, 1);
        cells_[size_t(i)]->playTypeAnimation();
    }
}

void ShuihuLayer::allSameShow() {
    cellShow();
    runAction(engine::Sequence::create(engine::DelayTime::create(kCellShow), engine::CallFunc::create([this] {
                                           lineIndex_ = 0;
                                           lineStep();
                                       })));
}

void ShuihuLayer::groupShow() {
    cellShow();
    // Goes straight to the finish without lineStep, so single lines are not shown for these
    // screens.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCellShow),
                                       engine::CallFunc::create([this] { wholeScreenFinish(); })));
}

void ShuihuLayer::wholeScreenFinish() {
    const ShuihuSlotResultCalculator* calc = delegate_->getSlotResultCalculator();
    Finish finish = kAllSameFinish;
    switch (calc->getspecialWinType()) {
        // The longer bonus tune depends on the calculator alone; finalStep also asks for remaining
        // draws before it leaves for the wheel.
        case kSlotAllSame: finish = calc->getenterBonusGame() ? kBonusFinish : kAllSameFinish; break;
        case kSlotAllCharacters: finish = kCharactersFinish; break;
        case kSlotAllWeapons: finish = kWeaponsFinish; break;
        default: break;
    }
    GameAudio::getInstance()->playMusic(finish.music, false);
    for (int i = 0; i < kCells; ++i) {
        cells_[size_t(i)]->playActAnimation();
        // Endless frames, ended by stopAllGameAction in the delayed step below.
        playActionFrame(i, -1);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(finish.seconds), engine::CallFunc::create([this] {
                                           stopAllGameAction();
                                           GameAudio::getInstance()->playEffect(kWin1Sound);
                                           finalStep();
                                       })));
}

void ShuihuLayer::playActionFrame(int cell, int loops) {
    engine::Sprite* sprite = getFrameSprite(cell);
    if (!sprite) return;
    sprite->setVisible(true);
    // Drops an earlier animation together with its pending Hide, which would otherwise hide the
    // frame in the middle of the new one.
    sprite->stopAllActions();
    auto* animation = PlatformUtils::createAnimation(kFrameAnimation, 2, 4, true, kFrameAnimationTime, loops);
    // An endless animation gets no Hide, so its frame stays until hideLinesAndFrames. A counted
    // one hides its frame when it is done.
    if (loops < 0) {
        sprite->runAction(engine::Animate::create(animation));
    } else {
        sprite->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::Hide::create()));
    }
}

void ShuihuLayer::finalStep() {
    const bool bonus = delegate_->getSlotResultCalculator()->getenterBonusGame();
    // The calculator must report the bonus and the player must have draws left; if either is
    // missing, the round ends like an ordinary win.
    if (bonus && delegate_->getPlayerInfo()->getMaliTimes() > 0) {
        // In this state a stop event and a delayed auto spin have no effect while the switch is
        // pending.
        gameState_ = kSlotLeaving;
        // changeGame removes this layer while the callback is running, so the callback holds the
        // scene itself and does not go through the layer.
        ShuihuGameScene* scene = scene_;
        runAction(engine::Sequence::create(engine::DelayTime::create(kBonusDelay),
                                           engine::CallFunc::create([scene] { scene->changeGame(SHU_GAME_MALI); })));
        return;
    }
    // Without auto play the panel stays in its won state until getScore runs; with it, the win is
    // collected here before the next bet.
    gameState_ = kSlotReady;
    if (autoPlay_) {
        getScore();
        scheduleOnce([this](float) { autoPlay(); }, kAutoSpinDelay, kAutoSpinKey);
    }
}

void ShuihuLayer::stopAllGameAction() {
    // Stops the actions of the layer itself, which carry the show's chain. Cells and frames run
    // their own and are stopped one by one, while the drum and flag keep moving.
    stopAllActions();
    allCells(&RollNode::stopAnimation);
    hideLinesAndFrames();
}

// Can be called in the middle of a show: it cuts the chain, so finalStep does not run for that
// round. Auto play also calls it after a spin without a win, where the income test keeps the sound
// out.
void ShuihuLayer::getScore() {
    gameState_ = kSlotReady;
    // Silences the show's music first, so that the collecting sound below is heard.
    GameAudio::getInstance()->stopAll();
    stopAllGameAction();
    panel_->setUIState(SHUIHU_UI_READY);
    if (delegate_->getPlayerInfo()->getThisRoundIncome() > 0) GameAudio::getInstance()->playEffect(kGetScoreSound);
    panel_->getScoreUI();
}

// --- the figures --------------------------------------------------------------------------------

void ShuihuLayer::startDrum() {
    if (!drum_) return;
    // Keeps one loop on the figure; onSlotStopEvent ends it when the roll is over.
    drum_->stopAllActions();
    drum_->runAction(engine::Animate::create(
        PlatformUtils::createAnimation("Shuihu/Animation/Drum/Drum_%02d.png", 1, 14, true, 1.0f, -1)));
}

// The flag is animated in both cases: a fast loop while the cells roll, a slower one while they
// rest. The old loop is stopped first so the two do not compete for the sprite's picture.
void ShuihuLayer::startFlag(bool waving) {
    if (!flag_) return;
    flag_->stopAllActions();
    auto* animation = waving
                          ? PlatformUtils::createAnimation("Shuihu/Animation/FlagWind/Flag_Wind_%02d.png", 1, 11, true, 0.5f, -1)
                          : PlatformUtils::createAnimation("Shuihu/Animation/FlagWait/Flag_Wait_%02d.png", 1, 11, true, 1.5f, -1);
    flag_->runAction(engine::Animate::create(animation));
}
