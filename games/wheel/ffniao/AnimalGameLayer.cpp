/*
 * Runs the table's screen, from placing chips to the light's run round the ring and the prize
 * display. A tap on an area reaches addBet, which lets the delegate's data judge and book the chip
 * and then redraws the labels from that data. A successful send closes the bet gate, and
 * openBetGate opens it again. runGame makes a plan that zhuanquan plays tick by tick; endRun then
 * shows the prize, and prizeCallback reports to the scene before it clears the round. Butterflies
 * fly over the table independently of all this.
 */
#include "games/wheel/ffniao/AnimalGameLayer.h"

#include <cmath>

#include "core/config/ChineseConfig.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelFlash.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/WheelRandom.h"
#include "games/wheel/ffniao/AnimalDelegate.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "games/wheel/ffniao/AnimalResultLayer.h"

namespace Animal {

namespace {
constexpr const char* kLayout = "AnimalGameLayer.csb";
constexpr const char* kTouchLayout = "AnimalTouchNode.csb";
constexpr const char* kOwner = "birds-and-beasts table";
constexpr const char* kCommissionWord = "抽水";
constexpr float kButterflyFrame = 0.25f;
constexpr float kSmallButterfly = 0.7f;
}  // namespace

// --- bet buttons ------------------------------------------------------------------------------

AnimalTouchLayer* AnimalTouchLayer::create(AnimalGameLayer* owner) { return engine::createWithInit<AnimalTouchLayer>(owner); }

bool AnimalTouchLayer::init(AnimalGameLayer* owner) {
    if (!Layer::init()) return false;
    owner_ = owner;
    engine::Node* layout = wheel::loadLayout(this, kTouchLayout, kOwner);
    engine::Node* buttons = wheel::child(layout, "Node_button", kOwner);
    engine::Node* texts = wheel::child(layout, "Node_text", kOwner);
    engine::Node* frames = wheel::child(layout, "Node_frame", kOwner);
    // Areas count from 1, so slot 0 of the three arrays is not filled here. The two-digit format
    // makes area 3 "Button_item03".
    for (int n = 1; n <= kAreaCount; ++n) {
        auto* button = buttons_[size_t(n)] = wheel::childAs<engine::ui::Button>(buttons, wheel::nameOf("Button_item%02d", n), kOwner);
        if (button) {
            button->setTag(n);
            // n is captured by value, so each button keeps reporting its own area after the loop
            // has moved on.
            wheel::onTouchEnded(button, [this, n] {
                if (owner_) owner_->addBet(n);
            });
        }
        labels_[size_t(n)] = wheel::child(texts, wheel::nameOf("AtlasLabel_text%02d", n), kOwner);
        frames_[size_t(n)] = wheel::child(frames, wheel::nameOf("Sprite_frame%02d", n), kOwner);
    }
    resetUI();
    return true;
}

void AnimalTouchLayer::setText(int n, float value) {
    if (valid(n)) wheel::setText(labels_[size_t(n)], wheel::gText(double(value)));
}

void AnimalTouchLayer::showFrame(int n, bool flag) {
    if (valid(n)) wheel::show(frames_[size_t(n)], flag);
}

void AnimalTouchLayer::setButtonEnable(int n, bool flag) {
    if (valid(n) && buttons_[size_t(n)]) buttons_[size_t(n)]->setEnabled(flag);
}

// Switches on only the two group buttons; the buttons of the other areas keep whatever state they
// have.
void AnimalTouchLayer::resetButton() {
    setButtonEnable(ANIMAL_ALL_BIRDS, true);
    setButtonEnable(ANIMAL_ALL_BEASTS, true);
}

void AnimalTouchLayer::resetUI() {
    for (int n = 1; n <= kAreaCount; ++n) {
        showFrame(n, false);
        wheel::setText(labels_[size_t(n)], "0");
    }
    resetButton();
}

void AnimalTouchLayer::flashFrame(int n) {
    if (valid(n)) wheel::runFlash(frames_[size_t(n)], kFlashes, kFlashWait, kFlashWait);
}

// --- the mask ---------------------------------------------------------------------------------

void AnimalMaskLayer::setMaskEnable(bool flag) {
    // Dropping the old listener first means that enabling the mask twice still leaves one
    // listener, and disabling it leaves none.
    getEventDispatcher()->removeEventListenersForTarget(this);
    enabled_ = flag;
    if (!flag) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Swallowing works only for a touch that the listener claims, so returning true for each one
    // is what keeps it from the nodes below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// --- butterflies ------------------------------------------------------------------------------

bool AnimalButterfly::init() {
    if (!Node::init()) return false;
    sprite_ = engine::Sprite::createWithSpriteFrameName(wheel::nameOf(kButterflyFrameFormat, 1));
    // An empty sprite stands in when the frame is not loaded, because beginFly and flyCallback use
    // sprite_ without a null check.
    if (!sprite_) sprite_ = engine::Sprite::create();
    addChild(sprite_);
    if (auto* animation = PlatformUtils::createAnimation(kButterflyFrameFormat, 1, 4, false, 4 * kButterflyFrame, -1)) {
        sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    return true;
}

// Sets the flight rectangle; it has to be called before beginFly, which draws the first position
// from it.
void AnimalButterfly::setPoint(float left, float right, float top, float bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
}

void AnimalButterfly::setSmallNiao() { setScale(kSmallButterfly); }

engine::Vec2 AnimalButterfly::getRandomPoint() const {
    wheel::RandomSource& random = wheel::randomSource();
    // Two separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified. With u = 0.25, left 100 and right 500, x becomes 200.
    const float u = random.unit();
    const float v = random.unit();
    return engine::Vec2(left_ + u * (right_ - left_), bottom_ + v * (top_ - bottom_));
}

// Call this once per butterfly: flyCallback keeps renewing itself, so a second call would put a
// second chain of moves on the same sprite.
void AnimalButterfly::beginFly() {
    sprite_->setPosition(getRandomPoint());
    flyCallback();
}

void AnimalButterfly::flyCallback() {
    const engine::Vec2 from = sprite_->getPosition();
    // The draws are bounded because a rectangle smaller than kMinFlight could not yield a valid
    // target, and an open loop would hang the frame.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const engine::Vec2 to = getRandomPoint();
        // The sprite is mirrored when the target lies to the left. This happens before the
        // distance test, so a rejected draw can turn it too; the last draw decides.
        sprite_->setFlippedX(to.x < from.x);
        const float distance = std::hypot(to.x - from.x, to.y - from.y);
        if (distance < kMinFlight) continue;
        // Dividing the distance by kSpeed keeps the speed the same for short and long flights. The
        // callback at the end starts the next one.
        sprite_->runAction(engine::Sequence::create(engine::MoveTo::create(distance / kSpeed, to),
                                                    engine::CallFunc::create([this] { flyCallback(); })));
        return;
    }
    // No target far enough (a small rectangle): rest a second and try again.
    sprite_->runAction(engine::Sequence::create(engine::DelayTime::create(kRestSeconds),
                                                engine::CallFunc::create([this] { flyCallback(); })));
}

// --- building ---------------------------------------------------------------------------------

AnimalGameLayer* AnimalGameLayer::create(AnimalGameScene* scene) { return engine::createWithInit<AnimalGameLayer>(scene); }

bool AnimalGameLayer::init(AnimalGameScene* scene) {
    if (!Layer::init()) return false;
    scene_ = scene;
    root_ = wheel::loadLayout(this, kLayout, kOwner);
    xinxi_ = wheel::child(root_, "Node_xinxi", kOwner);
    roomInfo_ = wheel::child(root_, "Text_roominfo", kOwner);
    buttons_ = wheel::child(root_, "Node_buttons", kOwner);
    frame_ = wheel::child(root_, "Node_frame", kOwner);
    flash_ = wheel::child(frame_, "Sprite_flash", kOwner);
    result_ = wheel::child(root_, "Node_result", kOwner);
    for (int c = 0; c < kRingCells; ++c) cells_[size_t(c)] = wheel::child(frame_, wheel::nameOf("Sprite_frame_%d", c), kOwner);
    chips_.bind(buttons_, kOwner, [] { wheel::playEffect(kSoundOver); });
    start_ = wheel::childAs<engine::ui::Button>(buttons_, "Button_start", kOwner);
    clear_ = wheel::childAs<engine::ui::Button>(buttons_, "Button_clear", kOwner);
    // The lookups by layout name come first, because after this renaming "Button_start" and
    // "Button_clear" no longer match these two nodes.
    if (start_) start_->setName("start");
    if (clear_) clear_->setName("clear");
    wheel::onTouchEnded(start_, [this] { btnCallback("start"); });
    wheel::onTouchEnded(clear_, [this] { btnCallback("clear"); });

    if ((touch_ = AnimalTouchLayer::create(this))) addChild(touch_);
    if ((history_ = AnimalHistory::create())) addChild(history_);
    starAnimation();
    addButterFly();
    // Comes after the cell lookups above, since it darkens every ring cell that was found.
    resetUI();
    return true;
}

void AnimalGameLayer::onEnter() { Layer::onEnter(); }

// Resets the screen and the ring counters only. The stakes and the bet gate stay as they are;
// clearBet and openBetGate deal with those.
void AnimalGameLayer::resetUI() {
    currentCell_ = position_ = stepIndex_ = tickCounter_ = ticks_ = 0;
    if (start_) start_->setEnabled(false);
    wheel::setText(roomInfo_, "");
    setReady(false);
    wheel::show(result_, false);
    lit_ = nullptr;
    hideAll();
}

void AnimalGameLayer::starAnimation() { wheel::playTimelineRange(root_, kLayout, "star", 0, 300, true); }

void AnimalGameLayer::addButterFly() {
    auto* panel = wheel::child(root_, "Panel_butterfly", kOwner);
    if (!panel) return;
    // The panel only marks out an area: its position is taken as the lower left corner. A panel at
    // (100, 50) sized 400 by 200 gives x from 100 to 500 and y from 50 to 250.
    const engine::Vec2 at = panel->getPosition();
    const engine::Size size = panel->getContentSize();
    for (size_t i = 0; i < butterflies_.size(); ++i) {
        AnimalButterfly* butterfly = butterflies_[i] = AnimalButterfly::create();
        addChild(butterfly);
        butterfly->setPoint(at.x, at.x + size.width, at.y + size.height, at.y);
        butterfly->beginFly();
        // The second butterfly is the small one.
        if (i == 1) butterfly->setSmallNiao();
    }
}

// --- labels -----------------------------------------------------------------------------------

engine::Node* AnimalGameLayer::getLabel(const char* name) const {
    // The room text hangs directly under the root and not under Node_xinxi, so the child lookup
    // below would not find it.
    if (std::string(name) == "Text_roominfo") return roomInfo_;
    return xinxi_ ? xinxi_->getChildByName(name) : nullptr;
}

void AnimalGameLayer::setId(const std::string& text) { wheel::setText(getLabel("BitmapFontLabel_id"), text); }

void AnimalGameLayer::setGold(double value) { wheel::setText(getLabel("BitmapFontLabel_gold"), wheel::moneyText(value)); }

void AnimalGameLayer::setScore(double value) { wheel::setText(getLabel("BitmapFontLabel_score"), wheel::gText(value)); }

void AnimalGameLayer::setBet(double value) { wheel::setText(getLabel("BitmapFontLabel_bet"), wheel::gText(value)); }

void AnimalGameLayer::setRoomText(const std::string& name, float commission) {
    // A text from the server is never used as a format.
    wheel::setText(roomInfo_, name + "(" + kCommissionWord + ":" + std::to_string(wheel::percentOf(commission)) + "%)");
}

void AnimalGameLayer::setSLimited(float value) { wheel::setText(getLabel("BitmapFontLabel_slimited"), wheel::gText(double(value))); }

void AnimalGameLayer::setALimited(float value) { wheel::setText(getLabel("BitmapFontLabel_alimited"), wheel::gText(double(value))); }

void AnimalGameLayer::setListButtonText(int i, float value) { chips_.setLabel(i, value); }

void AnimalGameLayer::setReady(bool flag) { chips_.setReady(flag); }

// --- betting ----------------------------------------------------------------------------------

void AnimalGameLayer::addBet(int icon) {
    // Indexed by canBet's code: 1 for money, 2 for the area's limit, 3 for the round's limit. Code
    // 0 means allowed, so its entry is never looked up.
    static const char* const kRefusals[] = {"", "USER_NOT_MONEY", "Benz_up_person_can_chip", "Benz_up_common_can_chip"};
    const int chip = chips_.selectedChip();
    // With no chip chosen, no delegate or a closed gate, the tap is ignored without a message.
    if (chip < 0 || !delegate_ || !gate_.isOpen()) return;
    AnimalData* data = delegate_->getGameData();
    const int code = data->canBet(chip, icon);
    if (code != 0) {
        std::string text = ChineseConfig::getInstance()->getValueByName(kRefusals[code]);
        if (scene_) scene_->onSystemMessage(text);
        return;
    }
    // The chip is booked before the labels are redrawn, because updateBetUI and setGold below read
    // the new stakes from the data.
    data->betGold(chip, icon);
    updateBetUI();
    if (start_) start_->setEnabled(true);
    if (touch_) touch_->onButtonClicked(icon);
    wheel::playEffect(kSoundChip);
    // The stake is subtracted for display only, and the stored balance stays whole. With 1000 in
    // the balance and 150 staked the label shows 850, and clearBet can bring back 1000 simply by
    // showing the balance.
    setGold(data->getUserGold() - data->getCurrentBetGold());
}

// Copies the stakes from the data instead of adding to the labels, so the text cannot drift from
// what will be sent.
void AnimalGameLayer::updateBetUI() {
    if (!delegate_) return;
    const AnimalData* data = delegate_->getGameData();
    for (int n = 1; n <= kAreaCount; ++n) {
        if (touch_) touch_->setText(n, data->getBetGold(n));
    }
    setBet(data->getCurrentBetGold());
}

void AnimalGameLayer::btnCallback(const std::string& name) {
    wheel::playEffect(kSoundClick);
    if (!gate_.isOpen()) return;
    // Start goes off before the send, so a second tap cannot repeat it. If the send fails, the
    // gate stays open and start comes back on with the next accepted chip or the next openBetGate.
    if (start_) start_->setEnabled(false);
    if (name == "start") {
        if (!delegate_ || !delegate_->sendBet()) return;  // too long for a message: nothing is out
        // Closed only after a successful send; from here on addBet and both buttons do nothing
        // until openBetGate.
        gate_.close();
        if (touch_) touch_->resetButton();
    } else {
        clearBet();
    }
}

// Has no gate check of its own: btnCallback makes that test for the player's tap, while resetGame
// clears whatever the gate's state. The data is reset first, since the redraw reads it.
void AnimalGameLayer::clearBet() {
    if (!delegate_) return;
    AnimalData* data = delegate_->getGameData();
    data->reset();
    updateBetUI();
    if (touch_) touch_->resetUI();
    setGold(data->getUserGold());
}

void AnimalGameLayer::openBetGate() {
    gate_.open();
    // Start is on only if a stake is already booked, so an empty bet cannot be sent from here.
    if (start_ && delegate_) start_->setEnabled(delegate_->getGameData()->getCurrentBetGold() != 0);
}

// Clearing comes before opening, so openBetGate sees a total of 0 and leaves start off.
void AnimalGameLayer::resetGame() {
    clearBet();
    openBetGate();
}

// --- the ring ---------------------------------------------------------------------------------

void AnimalGameLayer::initHistory(int count) {
    if (!history_) return;
    history_->setCapacity(count);
    // The light's starting cell is taken from the latest result in the history, with the random
    // number choosing among the cells that fit. A negative answer means there is no such cell, and
    // the light starts at 0.
    const int cell = ringCellOf(history_->getLast(), wheel::randomSource().crand());
    currentCell_ = position_ = cell < 0 ? 0 : cell;
}

void AnimalGameLayer::insertHistory(int icon) {
    if (history_) history_->insertHistory(icon);
}

// The schedule itself is the state, so there is no separate flag to keep in step. It turns false
// in endRun, while the prize is still on show.
bool AnimalGameLayer::isRunning() const { return isScheduled(schedule_selector(AnimalGameLayer::zhuanquan)); }

void AnimalGameLayer::runGame(int icon) {
    prize_ = icon;
    wheel::RandomSource& random = wheel::randomSource();
    const int target = ringCellOf(icon, random.crand());
    // The plan starts from currentCell_, and position_ is deliberately not reset below: the two
    // agree modulo kRingCells, so the light moves on from where it last stopped.
    plan_ = ringPlan(currentCell_, target, random.crand() % 2);
    stepIndex_ = tickCounter_ = ticks_ = 0;
    hideAll();
    schedule(schedule_selector(AnimalGameLayer::zhuanquan), kTick);
}

void AnimalGameLayer::zhuanquan(float) {
    ++ticks_;
    if (stepIndex_ < plan_.stepCount) {
        // A wait of w lets w ticks pass and moves the light on the next one, so the step takes w +
        // 1 ticks: with a wait of 3 the light moves on the fourth tick, with 0 on every tick.
        if (tickCounter_ < plan_.waits[size_t(stepIndex_)]) {
            ++tickCounter_;
            return;
        }
        if (plan_.alarms[size_t(stepIndex_)]) wheel::playEffect(kSoundAlarm);
        ++stepIndex_;
        ++position_;
        // position_ keeps growing over the laps; the remainder brings it back to a cell of the
        // ring.
        currentCell_ = position_ % kRingCells;
        showIcon(currentCell_);
        tickCounter_ = 0;
        return;
    }
    // Reached one tick after the last step, so the final cell is already lit when the run ends.
    endRun();
}

void AnimalGameLayer::endRun() {
    stepIndex_ = 0;
    unschedule(schedule_selector(AnimalGameLayer::zhuanquan));
    flashIcon(currentCell_);
    if (isRingIcon(prize_)) {
        // The prize is read back from the cell where the light stopped, so the sound, picture and
        // flashing frame match what the player sees lit.
        const int P = ANIMAL_RING_ICONS[size_t(currentCell_)];
        showPirze(P);
        if (touch_) {
            touch_->flashFrame(P);
            // A bird or beast also flashes its group's area, so two frames can flash for one
            // result.
            if (isBird(P)) touch_->flashFrame(ANIMAL_ALL_BIRDS);
            if (isBeast(P)) touch_->flashFrame(ANIMAL_ALL_BEASTS);
        }
    } else {
        // No cell of its own: no shark's animation; all birds and all beasts flash their buttons.
        if (touch_ && (prize_ == ANIMAL_ALL_BIRDS || prize_ == ANIMAL_ALL_BEASTS)) touch_->flashFrame(prize_);
        // With no picture to time the display, a plain delay leads to the same prizeCallback, so
        // these rounds are closed as well.
        runAction(engine::Sequence::create(engine::DelayTime::create(kPrizeSeconds),
                                           engine::CallFunc::create([this] { prizeCallback(); })));
    }
    // Shows the stored balance with no stake taken off, unlike the label during betting.
    if (delegate_) setGold(delegate_->getGameData()->getUserGold());
}

void AnimalGameLayer::showIcon(int cell) {
    hideLast();
    if (cell < 0 || cell >= kRingCells || !cells_[size_t(cell)]) return;
    // The cell may still be fading from an earlier visit, or from hideLast just above if it is the
    // same cell. Unless that action is stopped, it would darken the cell again.
    cells_[size_t(cell)]->stopAllActions();
    cells_[size_t(cell)]->setOpacity(255);
    lit_ = cells_[size_t(cell)];
}

void AnimalGameLayer::hideLast() {
    // Fading instead of switching off leaves a tail of dimming cells wherever the steps come
    // faster than kHideSeconds.
    if (lit_) lit_->runAction(engine::FadeOut::create(kHideSeconds));
}

void AnimalGameLayer::hideAll() {
    for (engine::Node* cell : cells_) {
        if (!cell) continue;
        // A fade still running would write its own opacity on the next frame and undo the 0 set
        // here.
        cell->stopAllActions();
        cell->setOpacity(0);
    }
}

void AnimalGameLayer::showPirze(int icon) {
    if (!isRingIcon(icon)) return;
    wheel::playEffect(wheel::nameOf(kSoundPrizeFormat, icon).c_str());
    wheel::show(result_, true);
    if (engine::Node* picture = result_ ? result_->getChildByName("Sprite_result") : nullptr) {
        picture->stopAllActions();
        if (auto* animation = PlatformUtils::createAnimation(AnimalAnimFormatTable[size_t(icon)], 1,
                                                             ANIMAL_ANIM_FRAMES[size_t(icon)], false, 2, 1)) {
            picture->runAction(engine::Animate::create(animation));
        }
    }
    engine::Node* bg = result_ ? result_->getChildByName("Sprite_bg") : nullptr;
    if (!bg) {
        // Without the background there is no spin to carry the callback, so a timer of the same
        // length closes the round instead.
        runAction(engine::Sequence::create(engine::DelayTime::create(kPrizeSeconds),
                                           engine::CallFunc::create([this] { prizeCallback(); })));
        return;
    }
    // This also drops a callback still waiting from an earlier spin, which would otherwise hide
    // the new prize too soon.
    bg->stopAllActions();
    bg->runAction(engine::Sequence::create(engine::RotateBy::create(kPrizeSeconds, 360),
                                           engine::CallFunc::create([this] { prizeCallback(); })));
    // Pulses alongside the spin as a separate action: twice 0.7 + 0.8 s makes 3 s, ending at scale
    // 0.8.
    bg->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::ScaleTo::create(0.7f, 0.6f), engine::ScaleTo::create(0.8f, 0.8f)), 2));
}

void AnimalGameLayer::flashIcon(int cell) {
    if (!flash_ || cell < 0 || cell >= kRingCells || !cells_[size_t(cell)]) return;
    // Clears an earlier spin along with its closing Hide, which could otherwise blank the new
    // flash partway through.
    flash_->stopAllActions();
    // The flash and the cells share the parent Node_frame, so the position can be copied without
    // conversion.
    flash_->setPosition(cells_[size_t(cell)]->getPosition());
    flash_->setVisible(true);
    flash_->runAction(engine::Sequence::create(engine::RotateBy::create(kPrizeSeconds, 360), engine::Hide::create()));
    flash_->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::ScaleTo::create(0.7f, 0.9f), engine::ScaleTo::create(0.8f, 1.1f)), 2));
}

void AnimalGameLayer::prizeCallback() {
    wheel::show(result_, false);
    // The scene is told before the next line resets the turn's data. The bet gate is not touched
    // here; opening it is left to openBetGate or resetGame.
    if (scene_) scene_->showResult();
    if (delegate_) delegate_->resetCurrentTurnData();
    if (touch_) touch_->resetUI();
}

}  // namespace Animal
