/*
 * Runs the table: buttons change the shared SSGooData or send through the delegate, and replies
 * are played as timed action sequences whose last step sets the next state. A bet leads to
 * kaishiLuoji and endRun, and a bonus goes on through runLucky, walkTo, luckySounds and endLucky.
 * playEndAction then leaves a pending win or returns to betting. A pending win can be doubled,
 * halved, guessed on through goCaiDaXiao, or moved into the units by PlayOver, and EndPlayOver
 * clears the round. The record must hold the reply before a sequence starts, since the steps read
 * it as they run.
 */
#include "games/wheel/ssgoo/SSGooGameLayer.h"

#include <cmath>

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/ui/UIWarning.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/WheelRandom.h"
#include "games/wheel/ssgoo/SSGooDelegate.h"
#include "games/wheel/ssgoo/SSGooGameScene.h"

namespace SSGoo {

namespace {
constexpr const char* kLayout = "FruitMainSceneLayer.csb";
constexpr const char* kOwner = "fruit machine table";
// Nodes are found by a base tag plus an index from 0: area 2 is button 1003 with count label 1303,
// lamp 23 is 2024, and history cell 9 is 3010.
constexpr int kTagArea = 1001;
constexpr int kTagLamp = 2001;
constexpr int kTagAreaLabel = 1301;
constexpr int kTagHistory = 3001;
constexpr int kHistoryCells = 10;
// Equals the 0.1 + 0.3 + 0.1 seconds of one lamp's fade in GameBeginAction, so one group goes dark
// as the next one starts.
constexpr float kChaseInterval = 0.5f;
constexpr float kFirstStep = 0.3f;
constexpr float kWalkStep = 0.05f;
// About four blinks a second for two minutes; a new bet or guess cuts it short through
// stopAllIconAction.
constexpr float kFlashSeconds = 120;
constexpr int kFlashBlinks = 500;
constexpr const char* kEffect = "Sound/SSGoo/effect/";

std::string effect(const char* name) { return std::string(kEffect) + name + ".mp3"; }
void play(const std::string& file, bool loop = false) { GameAudio::getInstance()->playEffect(file, loop); }
}  // namespace

SSGooGameLayer* SSGooGameLayer::create(SSGooGameScene* scene, SSGooDelegate* delegate) {
    return engine::createWithInit<SSGooGameLayer>(scene, delegate);
}

// The panels have to be found before the lamps and buttons, which are looked up inside them. The
// delegate must be set before the multiple's title is written, since the title reads the record.
bool SSGooGameLayer::init(SSGooGameScene* scene, SSGooDelegate* delegate) {
    if (!Layer::init()) return false;
    scene_ = scene;
    delegate_ = delegate;
    root_ = wheel::loadLayout(this, kLayout, kOwner);
    lampPanel_ = wheel::child(root_, "Panel_FruitLightImg", kOwner);
    chipPanel_ = wheel::child(root_, "Panel_ChipBut", kOwner);
    operPanel_ = wheel::child(root_, "Panel_OperBut", kOwner);
    wheel::child(root_, "Panel_BeiLightImg", kOwner);
    textPanel_ = wheel::child(root_, "Panel_Text", kOwner);
    historyPanel_ = wheel::child(root_, "Panel_history", kOwner);
    guessLight_ = wheel::child(root_, "Sprite_light_daxiao", kOwner);
    // Entries stay null for lamps the layout lacks, and the lamp helpers pass over them.
    for (int p = 0; p < kLampCount; ++p) lamps_[size_t(p)] = lampPanel_ ? lampPanel_->getChildByTag(kTagLamp + p) : nullptr;
    for (int tag = 1001; tag <= 1008; ++tag) wheel::onTouchEnded(getButton(tag), [this, tag] { btnCallback(tag); });
    for (int tag = 1101; tag <= 1110; ++tag) wheel::onTouchEnded(getButton(tag), [this, tag] { btnCallback(tag); });
    // This button serves only as a label for the multiple, so it takes no touches.
    if (auto* title = dynamic_cast<engine::ui::Button*>(wheel::child(operPanel_, "jiabeixinxi", kOwner))) title->setEnabled(false);
    setMultipleTitle();
    // These two are wired like the rest but hidden, and btnCallback does nothing for their tags.
    for (int tag : {1109, 1110}) {
        if (engine::ui::Button* button = getButton(tag)) {
            button->setVisible(false);
            button->setEnabled(false);
        }
    }
    setCaichiVisiable(false);
    stopAllIconAction();
    hideAllIcon();
    // Places the unlit light at button 1106, the one for side 2.
    setCaiDaxiaoLight(false, 2);
    resetUI();
    return true;
}

// Tags below 1100 are looked up in the chip panel, the others in the operation panel. The result
// is null when the panel or node is missing or is not a button, so callers test it.
engine::ui::Button* SSGooGameLayer::getButton(int tag) const {
    engine::Node* panel = tag < 1100 ? chipPanel_ : operPanel_;
    return panel ? dynamic_cast<engine::ui::Button*>(panel->getChildByTag(tag)) : nullptr;
}

engine::Node* SSGooGameLayer::getLabel(const char* name) const { return textPanel_ ? textPanel_->getChildByName(name) : nullptr; }

engine::Node* SSGooGameLayer::getAreaLabel(int area) const {
    return textPanel_ ? textPanel_->getChildByTag(kTagAreaLabel + area) : nullptr;
}

engine::Node* SSGooGameLayer::getHistoryCell(int i) const {
    return historyPanel_ ? historyPanel_->getChildByTag(kTagHistory + i) : nullptr;
}

// --- labels -----------------------------------------------------------------------------------

void SSGooGameLayer::setRoomName(const std::string& name, float) { wheel::setText(getLabel("Text_roomname"), name); }

void SSGooGameLayer::setGold(int units) { wheel::setText(getLabel("AtlasLabel_coin"), std::to_string(units)); }

void SSGooGameLayer::setChengji(int units) { wheel::setText(getLabel("AtlasLabel_win"), std::to_string(units)); }

void SSGooGameLayer::setTouzhu(int area, int count) { wheel::setText(getAreaLabel(area), std::to_string(count)); }

// Clears the labels only; the presses in the record are cleared separately by resetBetGold or
// reset.
void SSGooGameLayer::resetUI() {
    for (int a = 0; a < kAreaCount; ++a) setTouzhu(a, 0);
}

// Shows the jackpot in money with the fraction cut off, so 123.9 reads 123.
void SSGooGameLayer::setCaichi(float value) { wheel::setText(getLabel("Text_caichi"), std::to_string(int(value))); }

void SSGooGameLayer::setCaichiVisiable(bool on) { wheel::show(getLabel("Text_caichi"), on); }

void SSGooGameLayer::setMultipleTitle() {
    auto* title = operPanel_ ? dynamic_cast<engine::ui::Button*>(operPanel_->getChildByName("jiabeixinxi")) : nullptr;
    if (!title) return;
    // Falls back to multiple 1 when there is no delegate.
    const int m = delegate_ ? delegate_->getGameData()->getBetBeiShu() : 1;
    // The text's one "%d" takes the multiple; the text itself is never a format.
    title->setTitleText(fillNumber(ChineseConfig::getInstance()->getValueByName("SSGoo_MSG_BET_BEISHU"), m));
}

void SSGooGameLayer::refreshGold() {
    if (delegate_) setGold(delegate_->getGameData()->getUseAbleUserGold());
}

// --- lamps ------------------------------------------------------------------------------------

void SSGooGameLayer::showIcon(int lamp) {
    engine::Node* node = getLamp(lamp);
    if (!node) return;
    // Both are needed: hideAllIcon and the fades darken a lamp through its opacity, and the flag
    // alone would not bring it back.
    node->setVisible(true);
    node->setOpacity(255);
}

void SSGooGameLayer::fadeOutIcon(int lamp, float seconds) {
    if (engine::Node* node = getLamp(lamp)) node->runAction(engine::FadeOut::create(seconds));
}

// Does not stop what the lamp is already running, and goes on until it runs out or the lamp's
// actions are stopped.
void SSGooGameLayer::flashAction(int lamp) {
    engine::Node* node = getLamp(lamp);
    if (!node) return;
    node->setOpacity(255);
    node->runAction(engine::Blink::create(kFlashSeconds, kFlashBlinks));
}

// Leaves each lamp as bright as it was at that moment. To darken the lamps call this first and
// hideAllIcon second, or a fade still running would overwrite the opacity.
void SSGooGameLayer::stopAllIconAction() {
    for (engine::Node* lamp : lamps_) {
        if (lamp) lamp->stopAllActions();
    }
}

void SSGooGameLayer::hideAllIcon() {
    for (engine::Node* lamp : lamps_) {
        if (lamp) lamp->setOpacity(0);
    }
}

// --- state and input --------------------------------------------------------------------------

void SSGooGameLayer::setGameState(int state) {
    // The delegate writes the state into the record alone; going through here also brings the
    // buttons into line with it.
    if (delegate_) delegate_->getGameData()->setGameState(state);
    const std::set<int> on = enabledButtons(state);
    for (int tag = 1001; tag <= 1008; ++tag) {
        if (engine::ui::Button* b = getButton(tag)) b->setEnabled(on.count(tag) > 0);
    }
    for (int tag = 1101; tag <= 1107; ++tag) {
        if (engine::ui::Button* b = getButton(tag)) b->setEnabled(on.count(tag) > 0);
    }
    // Side 0 switches the light off without moving it.
    if (state != STATE_GUESS) setCaiDaxiaoLight(false, 0);
}

void SSGooGameLayer::outputWrongMsg(int code) {
    static const char* const keys[] = {"", "bjl_up_area_can_chip", "bjl_up_common_can_chip", "USER_NOT_MONEY",
                                       "SSGoo_MSG_IS_BET_BEISHU", "SSGoo_Wrong_PLEASE_BET"};
    // The code is the index into the keys, so their order must follow SSGOO_WRONG_TYPE. Slot 0
    // stands for "allowed" and has no message.
    if (code < 1 || code > 5) return;
    UIWarning::showWarning(ChineseConfig::getInstance()->getValueByName(keys[code]), this, nullptr);
}

// Takes the touches of all the buttons. The state is read anew and tested in each branch, so a
// touch in the wrong state changes nothing even if the button is enabled.
void SSGooGameLayer::btnCallback(int tag) {
    if (!delegate_) return;
    SSGooData* d = delegate_->getGameData();
    const int state = d->getGameState();
    if (tag >= kTagArea && tag < kTagArea + kAreaCount) {
        if (state != STATE_BET) return;
        const int area = tag - kTagArea;
        const int code = d->getCanBetGold(area);
        if (code != 0) {
            outputWrongMsg(code);
            return;
        }
        d->addBetGold(area);
        setTouzhu(area, int(d->getBetGold(area)));
        refreshGold();
        return;
    }
    switch (tag) {
        case 1101:
            if (state != STATE_BET) return;
            play(effect("Y201"));
            // Only a lack of units refuses the whole press here; the limits are tested area by
            // area in the loop.
            if (d->getCanAllAdd1() == WRONG_MONEY) {
                outputWrongMsg(WRONG_MONEY);
                return;
            }
            for (int area = 0; area < kAreaCount; ++area) {
                const int code = d->getCanBetGold(area);
                // An area at its own limit is passed over and the others still get their press.
                // Any other refusal ends the loop, and the presses added before it stay.
                if (code == WRONG_AREA) continue;
                if (code != 0) {
                    outputWrongMsg(code);
                    break;
                }
                d->addBetGold(area);
                setTouzhu(area, int(d->getBetGold(area)));
                refreshGold();
            }
            return;
        case 1102:
            if (state != STATE_BET) return;
            play(effect("Y201"));
            // Goes back to an empty table: no presses and multiple 1. The units are redrawn last,
            // when the record has taken both changes.
            d->resetBetGold();
            resetUI();
            d->changeBetBeiShu(1);
            setMultipleTitle();
            refreshGold();
            return;
        case 1103: {  // double
            if (state != STATE_WIN) return;
            // The rule returns the new win and a signed change of the units; both must be stored
            // together or the player's sum would be off. Only a lack of units is told to the
            // player, other refusals pass silently.
            const WinChange change = doubleWin(d->getTouzhu(), d->getCaiDaxiaoMaxNum(), d->getUseAbleUserGold());
            if (change.code == WRONG_MONEY) outputWrongMsg(WRONG_MONEY);
            if (change.code != 0) return;
            d->setTouzhu(change.win);
            d->setUseAbleUserGold(d->getUseAbleUserGold() + change.unitsChange);
            setChengji(int(change.win));
            refreshGold();
            return;
        }
        case 1104: {  // half
            if (state != STATE_WIN) return;
            // Works like the double, but no refusal shows a message.
            const WinChange change = halfWin(d->getTouzhu());
            if (change.code != 0) return;
            d->setTouzhu(change.win);
            d->setUseAbleUserGold(d->getUseAbleUserGold() + change.unitsChange);
            setChengji(int(change.win));
            refreshGold();
            return;
        }
        case 1105:
        case 1106:
            if (state != STATE_WIN) return;
            stopAllIconAction();
            hideAllIcon();
            // The side is the tag less 1104, so 1105 is side 1 and 1106 is side 2. The stake is
            // turned back into money: 80 units at rate 0.1 are sent as 8. If nothing is sent, the
            // state and the win stay, though the lamps are already dark.
            if (d->getTouzhu() > 0 && delegate_->sendCaiDaXiao(double(d->getTouzhu()) * d->getExactRate(), tag - 1104)) {
                setCaiDaxiaoLight(true, tag - 1104);
                setGameState(STATE_GUESS);
            }
            return;
        case 1107:
            // With a win pending this button collects it. The state changes only in EndPlayOver,
            // when the last unit has been moved.
            if (state == STATE_WIN) {
                play("Sound/SSGoo/push_coin.mp3");
                StartPlayOver();
                return;
            }
            if (state != STATE_BET) return;
            // With no presses on the table the button repeats the last round, provided there was
            // one.
            if (d->getHasBetGold() <= 0) {
                if (d->getLastHasBetGold() <= 0) {
                    outputWrongMsg(WRONG_NOTHING);
                    return;
                }
                // The repeat is held to the limits and the units like presses.
                const int code = d->getCanGoLast();
                if (code != 0) {
                    // Too few units for the repeat is shown as the request to place a bet, not as
                    // the message about money.
                    outputWrongMsg(code == WRONG_MONEY ? WRONG_NOTHING : code);
                    return;
                }
                for (int area = 0; area < kAreaCount; ++area) {
                    d->setBetGold(area, int(d->getLastBetGold(area)));
                    setTouzhu(area, int(d->getLastBetGold(area)));
                }
                // Has to follow the loop: before it getHasBetGold is not above 0, so nothing would
                // be taken for the restored presses.
                d->setUseAbleUserGold(d->getUseAbleUserGold() - d->getHasBetGold());
                refreshGold();
            }
            stopAllIconAction();
            hideAllIcon();
            // If the send fails, the state stays at betting and the presses remain for another
            // try.
            if (delegate_->sendBet()) setGameState(STATE_RUN);
            return;
        case 1108:
            if (state != STATE_BET) return;
            // Raises the multiple by one while that is allowed, 3 to 4 for example, and otherwise
            // starts again at 1. The counts and units are then redrawn from the record.
            d->changeBetBeiShu(d->getCanJiabei() == 0 ? d->getBetBeiShu() + 1 : 1);
            setMultipleTitle();
            for (int area = 0; area < kAreaCount; ++area) setTouzhu(area, int(d->getBetGold(area)));
            refreshGold();
            return;
        default: return;
    }
}

// --- the idle chase and the run ---------------------------------------------------------------

void SSGooGameLayer::GoGameBeginAction() {
    chasing_ = true;
    chase_ = 23;
    schedule(schedule_selector(SSGooGameLayer::GameBeginAction), kChaseInterval);
}

void SSGooGameLayer::GameBeginAction(float) {
    for (int lamp : chaseLamps(chase_)) {
        if (engine::Node* node = getLamp(lamp)) {
            node->runAction(engine::Sequence::create(engine::FadeIn::create(0.1f), engine::DelayTime::create(0.3f),
                                                     engine::FadeOut::create(0.1f)));
        }
    }
    // Wraps from 23 to 0, so the first tick uses 23 and the second 0.
    chase_ = (chase_ + 1) % kLampCount;
}

void SSGooGameLayer::StopGameBeginAction() {
    // kaishiLuoji looks at this flag to decide whether a chase must be ended before a run.
    chasing_ = false;
    stopAllIconAction();
    hideAllIcon();
    unschedule(schedule_selector(SSGooGameLayer::GameBeginAction));
}

// Plays the run from the last stop lamp to the new one. The whole sequence is built up front from
// the plan, with a pause of the plan's own length after each lamp, and ends in endRun.
void SSGooGameLayer::kaishiLuoji() {
    if (!delegate_) return;
    if (chasing_) StopGameBeginAction();
    GameAudio::getInstance()->pauseMusic();
    const SSGooData* d = delegate_->getGameData();
    const FruitRunPlan plan = fruitRunPlan(d->getLastIconPositon(), d->getIconPositon());
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kFirstStep)};
    for (int i = 0; i < plan.stepCount; ++i) {
        const FruitStep step = plan.steps[size_t(i)];
        const int S = plan.stepCount;
        // The step and the count are captured by value, because these calls run long after the
        // loop has ended.
        steps.push_back(engine::CallFunc::create([this, step, i, S] {
            showIcon(step.lamp);
            fadeOutIcon(step.lamp, step.fade);
            if (i == 0) {
                play(effect("sgj_start"));
            } else if (S - i == 3) {
                GameAudio::getInstance()->stopAll();
                play(effect("sgj_end"));
            } else if (i == 4) {
                play(effect("sgj_loop"), true);
            }
        }));
        steps.push_back(engine::DelayTime::create(step.delay));
    }
    steps.push_back(engine::CallFunc::create([this] { endRun(); }));
    runAction(engine::Sequence::create(steps));
}

void SSGooGameLayer::endRun() {
    SSGooData* d = delegate_->getGameData();
    const int p = d->getIconPositon();
    addNewHistory(getChipIconByIndex(p), getChipIconIs3beiByIndex(p));
    // A bonus round pays nothing here; its wins are added by walkTo, one target at a time.
    if (d->getIsBonusTime()) {
        runLucky();
        return;
    }
    if (engine::Node* lamp = getLamp(p)) lamp->stopAllActions();
    showIcon(p);
    const int icon = getChipIconByIndex(p);
    if (icon < int(kLampSounds.size())) play(kLampSounds[size_t(icon)]);
    // Sums the wins of all lit lamps and replaces the stored win: 40 and 25 leave 65 pending. A
    // sum of 0 goes straight back to betting.
    int total = 0;
    for (int win : d->winUnits()) {
        total += win;
        d->setTouzhu(float(total));
        setChengji(total);
    }
    playEndAction(total > 0 ? STATE_WIN : STATE_BET);
}

void SSGooGameLayer::runLucky() {
    const SSGooData* d = delegate_->getGameData();
    play(effect(wheel::randomSource().uniform(0, 1) == 1 ? "Y008" : "Y005"));
    const int p = d->getIconPositon();
    if (engine::Node* lamp = getLamp(p)) {
        lamp->stopAllActions();
        lamp->setOpacity(255);
        lamp->runAction(engine::Blink::create(1, 15));
    }
    // Waits out the one-second blink, then makes the lamp visible again whatever phase the blink
    // ended in, and starts the first walk.
    runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                           if (engine::Node* lamp = getLamp(delegate_->getGameData()->getIconPositon())) {
                                               lamp->setVisible(true);
                                           }
                                           walkTo(0);
                                       })));
}

// The lucky walks, one target after another, each from the lucky lamp.
void SSGooGameLayer::walkTo(size_t index) {
    SSGooData* d = delegate_->getGameData();
    const int type = d->getBonusType();
    // Bonus type 1 pays nothing: a sound, and the round is cleared at once.
    if (type == 1) {
        play(effect("Y016"));
        EndPlayOver();
        return;
    }
    // All lamps are lit and all wins are paid together, without a walk. The sum starts from the
    // stored win, not from 0 as in endRun.
    if (type == kAllLamps) {
        stopAllIconAction();
        for (int p = 0; p < kLampCount; ++p) showIcon(p);
        setGameState(STATE_WIN);
        play(effect("Y001"));
        float win = d->getTouzhu();
        for (int units : d->winUnits()) {
            win += float(units);
            d->setTouzhu(win);
            setChengji(int(win));
        }
        luckySounds(0);
        return;
    }
    const std::vector<int>& targets = d->litPositions();
    // Every target has been walked, or there was none.
    if (index >= targets.size()) {
        luckySounds(0);
        return;
    }
    // Each walk starts at the lucky lamp and only goes forward, past 23 to 0. From lamp 20 to lamp
    // 3 it takes 7 steps: 21, 22, 23, 0, 1, 2, 3.
    const int needed = forwardDistance(d->getIconPositon(), targets[index]);
    cursor_ = d->getIconPositon();
    play(effect("Y004"), true);
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kFirstStep)};
    for (int s = 0; s < needed; ++s) {
        steps.push_back(engine::CallFunc::create([this] {
            cursor_ = (cursor_ + 1) % kLampCount;
            engine::Node* lamp = getLamp(cursor_);
            // Lamps that are still bright, such as targets won earlier, are passed over; lighting
            // and fading them here would put them out.
            if (lamp && lamp->getOpacity() <= 199) {
                showIcon(cursor_);
                fadeOutIcon(cursor_, 0.2f);
            }
        }));
        steps.push_back(engine::DelayTime::create(kWalkStep));
    }
    steps.push_back(engine::CallFunc::create([this, index] {
        SSGooData* data = delegate_->getGameData();
        GameAudio::getInstance()->stopAll();
        // The first target plays the plain sound, targets 1 to 6 a numbered one, and later targets
        // the plain one again.
        play(effect(index >= 1 && index <= 6 ? ("Y001-" + std::to_string(index)).c_str() : "Y001"));
        // Ends the fade that the last step began, or the target would go dark again after
        // showIcon.
        if (engine::Node* lamp = getLamp(cursor_)) lamp->stopAllActions();
        showIcon(cursor_);
        const std::vector<int>& wins = data->winUnits();
        // The win has the same index as its target; without one, 0 is added.
        data->setTouzhu(data->getTouzhu() + float(index < wins.size() ? wins[index] : 0));
        setChengji(int(data->getTouzhu()));
        // The next walk is started from the last step of this one, so two walks do not overlap.
        walkTo(index + 1);
    }));
    runAction(engine::Sequence::create(steps));
}

// The bonus sounds: the type's sound once, or each target's sound a second apart; then the end.
void SSGooGameLayer::luckySounds(size_t index) {
    const SSGooData* d = delegate_->getGameData();
    if (index < d->litPositions().size()) {
        size_t next = index + 1;
        if (d->getBonusType() != 0) {
            // A type with an empty sound name plays nothing, but the one-second wait still
            // follows.
            if (*bonusTypeSound(d->getBonusType())) play(bonusTypeSound(d->getBonusType()));
            // Jumps to the end of the list, so that the next call goes to endLucky.
            next = d->litPositions().size();
        } else {
            const int icon = getChipIconByIndex(d->litPositions()[index]);
            if (icon < int(kLampSounds.size())) play(kLampSounds[size_t(icon)]);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                           engine::CallFunc::create([this, next] { luckySounds(next); })));
        return;
    }
    endLucky();
}

// Shared end of the walks and the all-lamps bonus. The stored win decides the state, so a bonus
// whose wins add up to 0 goes back to betting.
void SSGooGameLayer::endLucky() {
    const SSGooData* d = delegate_->getGameData();
    fadeOutIcon(d->getIconPositon());
    playEndAction(d->getTouzhu() > 0 ? STATE_WIN : STATE_BET);
}

void SSGooGameLayer::addNewHistory(int icon, bool flag) {
    // Moves the history one cell down, dropping the oldest. It must run upwards, so that each cell
    // is read before it is overwritten.
    for (int i = 0; i + 1 < kHistoryCells; ++i) {
        auto* cell = dynamic_cast<engine::Sprite*>(getHistoryCell(i));
        auto* next = dynamic_cast<engine::Sprite*>(getHistoryCell(i + 1));
        if (!cell || !next) continue;
        cell->setVisible(next->isVisible());
        // A hidden neighbour has its frame left alone, since only cells already used have one
        // worth copying.
        if (next->isVisible()) cell->setSpriteFrame(next->getSpriteFrame());
        wheel::show(cell->getChildByName("Sprite_3bei"), next->getChildByName("Sprite_3bei") &&
                                                              next->getChildByName("Sprite_3bei")->isVisible());
    }
    auto* newest = getHistoryCell(kHistoryCells - 1);
    if (!newest || icon < 0 || icon >= kIconCount) return;
    wheel::showFrame(newest, ssgoo_icon_history_image[size_t(icon)]);
    // The times-three mark never shows on icons 7 to 9.
    wheel::show(newest->getChildByName("Sprite_3bei"), flag && icon < 7);
}

// --- the guess --------------------------------------------------------------------------------

void SSGooGameLayer::setCaiDaxiaoLight(bool on, int side) {
    if (!guessLight_) return;
    guessLight_->setVisible(on);
    // The light is moved for sides 1 and 2 even when it is being switched off; other values keep
    // its place.
    if (side == 1 || side == 2) {
        if (engine::ui::Button* button = getButton(1104 + side)) guessLight_->setPosition(button->getPosition());
    }
}

// Plays the guess after its reply is stored: numbers tick by with the delays that guessRun derives
// from the draw, and the stored result is dealt with only in the last step.
void SSGooGameLayer::goCaiDaXiao() {
    stopAllIconAction();
    GameAudio::getInstance()->stopAll();
    const GuessRun run = guessRun(delegate_->getGameData()->getCaiDaxiaoDianShu());
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(0.05f)};
    for (int t = 0; t < run.ticks; ++t) {
        const int shown = run.shown[size_t(t)];
        steps.push_back(engine::CallFunc::create([this, shown] {
            play(effect("hit"));
            wheel::setText(getLabel("AtlasLabel_daxiao"), std::to_string(shown));
        }));
        steps.push_back(engine::DelayTime::create(run.delays[size_t(t)]));
    }
    steps.push_back(engine::CallFunc::create([this] {
        SSGooData* d = delegate_->getGameData();
        GameAudio::getInstance()->stopAll();
        play(effect("hit"));
        switch (d->getCaiDaxiaoResult()) {
            case GUESS_LOST:
                play(effect("Y016"));
                play(effect("Y113"));
                setChengji(0);
                // The lost branch ends the round itself instead of using playEndAction. The lamps
                // are flashed before EndPlayOver, while the record still lists the lit ones.
                flashBonusIcon();
                playRandomEndingEffect();  // the ending music, as after a run
                EndPlayOver();
                break;
            case GUESS_WON: {
                play(effect("Y014"));
                const char* wins[] = {"Y109", "Y110", "Y111", "Y112"};
                // The draw from 1 to 4 less 1 gives an index into the four sounds.
                play(effect(wins[wheel::randomSource().uniform(1, 4) - 1]));
                setChengji(int(d->getTouzhu()));
                playEndAction(STATE_WIN);
                break;
            }
            default:
                play(effect("Y015"));
                playEndAction(STATE_WIN);
                break;
        }
    }));
    runAction(engine::Sequence::create(steps));
}

// --- collect and the end sequence -------------------------------------------------------------

bool SSGooGameLayer::isCollecting() const { return isScheduled(schedule_selector(SSGooGameLayer::PlayOver)); }

void SSGooGameLayer::StartPlayOver() {
    const float win = delegate_->getGameData()->getTouzhu();
    // Sizes the step so that a large win takes about 50 ticks: 1000 units give a step of 20. Small
    // wins, such as 20, would round to 0 and use a step of 1.
    const long step = std::lround(double(win) / 50);
    collectStep_ = step > 1 ? int(step) : 1;
    schedule(schedule_selector(SSGooGameLayer::PlayOver), 0.01f);
}

// Each tick moves one step from the win to the units, so their sum stays the same. The tick that
// finds no win left stops the timer and clears the round.
void SSGooGameLayer::PlayOver(float) {
    SSGooData* d = delegate_->getGameData();
    if (d->getTouzhu() > 0) {
        d->setTouzhu(d->getTouzhu() - float(collectStep_));
        setChengji(int(d->getTouzhu()));
        d->setUseAbleUserGold(d->getUseAbleUserGold() + collectStep_);
        refreshGold();
    } else {
        unschedule(schedule_selector(SSGooGameLayer::PlayOver));
        EndPlayOver();
    }
    // Keeps the last step from taking more than is left. A win of 130 has a step of 3; after 43
    // ticks 1 unit remains, the step falls to 1, and the next tick takes it exactly.
    if (d->getTouzhu() < float(collectStep_)) collectStep_ = 1;
}

// Common end of a collected win, a lost guess and a round without a win: back to betting, with the
// record reset and the count labels at 0.
void SSGooGameLayer::EndPlayOver() {
    setGameState(STATE_BET);
    if (delegate_) delegate_->reset();
    resetUI();
}

// Accepts only the two states a round can end in. The flash runs before EndPlayOver, because it
// reads the lit lamps from the record that EndPlayOver resets.
void SSGooGameLayer::playEndAction(int state) {
    if (state != STATE_WIN && state != STATE_BET) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this, state] {
                                           flashBonusIcon();
                                           playRandomEndingEffect();
                                           setGameState(state);
                                           if (state == STATE_BET) EndPlayOver();
                                       })));
}

void SSGooGameLayer::flashBonusIcon() {
    if (!delegate_) return;
    for (int lamp : delegate_->getGameData()->litPositions()) {
        // The value 99 is no lamp of its own but stands for all 24, so the rest of the list is not
        // needed.
        if (lamp == kAllLamps) {
            for (int p = 0; p < kLampCount; ++p) {
                showIcon(p);
                flashAction(p);
            }
            return;
        }
        showIcon(lamp);
        flashAction(lamp);
    }
}

void SSGooGameLayer::playRandomEndingEffect() {
    GameAudio::getInstance()->pauseMusic();
    const int n = wheel::randomSource().uniform(1, 11);
    char file[64];
    // Numbers are padded to two digits, so 3 plays C03.mp3. The music repeats until something else
    // pauses or replaces it, as the next kaishiLuoji does.
    std::snprintf(file, sizeof file, "Sound/SSGoo/music/C%02d.mp3", n);
    GameAudio::getInstance()->playMusic(file, true);
}

}  // namespace SSGoo
