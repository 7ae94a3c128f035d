/*
 * Shows the car-logo table and plays its round. A touch released on an area with a chip chosen
 * passes the gate and the limit tests, then a token flies and the stake is booked in the
 * delegate's data, which the labels read back. The start button sends the stakes and closes the
 * gate. startRunCar drives the car through a planned sequence whose callbacks light lamps, time
 * the stop sound and end in the prize flashes. resetGame then clears the tokens, makes the car's
 * resting cell the next start and opens the gate.
 */
#include "games/wheel/ddche/BenzGameLayer.h"

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelFlash.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/WheelRandom.h"
#include "games/wheel/ddche/BenzDelegate.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ddche/BenzResultLayer.h"

namespace Benz {

namespace {
constexpr const char* kLayout = "BenzGameLayer.csb";
constexpr const char* kOwner = "car-logo table";
constexpr float kInfoFrameSeconds = 0.5f;
constexpr float kFlashTurn = 3.0f;
// Half of kFlashTurn, so that shrinking and growing flash2_ together take as long as its turn.
constexpr float kFlashHalf = 1.5f;
constexpr int kPrizeFlashes = 4;
constexpr float kPrizeFlashWait = 0.5f;
constexpr int kTokenSpreadX = 80;
constexpr int kTokenSpreadY = 45;
}  // namespace

// --- MoveToCirclePoint, BenzCar, BenzBet ----------------------------------------------------

MoveToCirclePoint* MoveToCirclePoint::create(float duration, const engine::Vec2& position, const engine::Vec2& centre,
                                             float offset) {
    auto* action = new MoveToCirclePoint();
    action->initWithDuration(duration, position);
    // The centre and offset have to be set before the action runs, since update reads them on each
    // frame.
    action->centre_ = centre;
    action->offset_ = offset;
    action->autorelease();
    return action;
}

MoveToCirclePoint* MoveToCirclePoint::clone() const { return create(getDuration(), endPosition_, centre_, offset_); }

void MoveToCirclePoint::update(float t) {
    // The move comes first, so the angle is taken from the position of this frame and not of the
    // last one.
    MoveTo::update(t);
    if (engine::Node* node = getTarget()) node->setRotation(getAngle(node->getPosition(), centre_) + offset_);
}

bool BenzCar::init() {
    if (!Node::init()) return false;
    engine::Node* layout = wheel::loadLayout(this, "BenzCar.csb", "car-logo car");
    car_ = wheel::child(layout, "Node_car", "car-logo car");
    // The picture is picked when the car is built, not per run, so the same car drives round after
    // round.
    const int pick = wheel::randomSource().uniform(0, int(BenzCarPicTable.size()) - 1);
    wheel::showFrame(wheel::child(car_, "Sprite_car", "car-logo car"), BenzCarPicTable[size_t(pick)]);
    return true;
}

BenzBet* BenzBet::create(int kind) { return engine::createWithInit<BenzBet>(kind); }

bool BenzBet::init(int kind) {
    if (!Node::init()) return false;
    engine::Node* layout = wheel::loadLayout(this, "BenzBet.csb", "car-logo token");
    // A kind is the chip index plus one: chip 0 has kind 1, and entry 0 of the table is not used.
    // Any other kind leaves the picture the layout came with.
    if (kind >= 1 && kind < int(BenzChipPicTable.size())) {
        wheel::showFrame(wheel::child(layout, "Sprite_bet", "car-logo token"), BenzChipPicTable[size_t(kind)]);
    }
    label_ = wheel::child(layout, "AtlasLabel_num", "car-logo token");
    return true;
}

void BenzBet::setText(float value) { wheel::setText(label_, wheel::gText(double(value))); }

// --- building ---------------------------------------------------------------------------------

BenzGameLayer* BenzGameLayer::create(BenzGameScene* scene, BenzDelegate* delegate) {
    return engine::createWithInit<BenzGameLayer>(scene, delegate);
}

bool BenzGameLayer::init(BenzGameScene* scene, BenzDelegate* delegate) {
    if (!Layer::init()) return false;
    scene_ = scene;
    delegate_ = delegate;
    root_ = wheel::loadLayout(this, kLayout, kOwner);
    xinxi_ = wheel::child(root_, "Node_xinxi", kOwner);
    bets_ = wheel::child(root_, "Node_bets", kOwner);
    betGold_ = wheel::child(root_, "Node_betgold", kOwner);
    bgcar_ = wheel::child(root_, "Node_bgcar", kOwner);
    buttons_ = wheel::child(root_, "Node_buttons", kOwner);
    carPos_ = wheel::child(root_, "Node_carPos", kOwner);
    light_ = wheel::child(root_, "Node_light", kOwner);
    touch_ = wheel::child(root_, "Node_touch", kOwner);
    frame_ = wheel::child(root_, "Node_frame", kOwner);
    flash_ = wheel::child(light_, "Sprite_flash", kOwner);
    flash2_ = wheel::child(light_, "Sprite_flash2", kOwner);

    start_ = wheel::childAs<engine::ui::Button>(buttons_, "Button_start", kOwner);
    wheel::onTouchEnded(start_, [this] { sendStakes(); });
    chips_.bind(buttons_, kOwner);
    // Areas count from 1 here as in BenzData, so entry 0 of masks_ and frames_ is left unfilled.
    for (int k = 1; k <= kAreaCount; ++k) {
        engine::Node* anchor = wheel::child(touch_, wheel::nameOf("Sprite_touch%02d", k), kOwner);
        if (engine::Sprite* mask = engine::Sprite::create(BenzAreaPicTable[size_t(k)])) {
            // The mask is hidden but still works: hitsArea reads its size and alpha, and
            // onAreaTouchEnded takes its position as the landing place of a token.
            mask->setVisible(false);
            mask->setTag(k);
            if (anchor) mask->setPosition(anchor->getPosition());
            if (touch_) touch_->addChild(mask);
            masks_[size_t(k)] = mask;
        }
        if ((frames_[size_t(k)] = wheel::child(frame_, wheel::nameOf("Sprite_frame%02d", k), kOwner))) {
            frames_[size_t(k)]->setVisible(false);
            frames_[size_t(k)]->setTag(k);
        }
    }
    for (int c = 0; c < kCellCount; ++c) lamps_[size_t(c)] = wheel::child(light_, wheel::nameOf("Sprite_light%d", c), kOwner);

    if ((history_ = BenzHistory::create())) addChild(history_);
    if ((car_ = BenzCar::create())) addChild(car_);

    // Has to follow the lookups above, because it resets the lamps, the start button and the chip
    // boxes through the pointers they stored.
    resetUI();
    if (engine::Node* info = wheel::child(wheel::child(root_, "Node_bgxinxi", kOwner), "Sprite_frame", kOwner)) {
        auto* animation = PlatformUtils::createAnimation(kInfoFrameFormat, 1, 3, true, kInfoFrameSeconds, -1);
        if (animation) info->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    startFlashLightAnimation(true);
    return true;
}

void BenzGameLayer::resetUI() {
    for (int c = 0; c < kCellCount; ++c) {
        lit_[size_t(c)] = false;
        if (engine::Node* lamp = lamps_[size_t(c)]) {
            // The tag carries the cell index to the end of the lamp's fade, where
            // playIconAnimation uses it to clear the right lit_ flag. The opacity of 0 is where
            // the fade-in starts from.
            lamp->setTag(c);
            lamp->setOpacity(0);
        }
    }
    chase_ = 0;
    if (start_) start_->setEnabled(false);
    // Betting is allowed here while setReady(false) below disables the chip boxes. The two are
    // separate: one stops stakes, the other stops a new choice of chip.
    canChip_ = true;
    runSound_ = stopSound_ = false;
    wheel::setText(getLabel("Text_roominfo"), "");
    setReady(false);
    updateTableBetGold();
}

void BenzGameLayer::onEnter() {
    Layer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch is not swallowed, so listeners behind this layer can get it too. The result of
    // onAreaTouchBegan decides whether the end of the same touch is reported here.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onAreaTouchBegan(touch->getLocation()); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onAreaTouchEnded(touch->getLocation()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BenzGameLayer::onExit() {
    // Undoes the registration of onEnter; without it a layer that is entered again would have two
    // listeners and book each touch twice.
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

// --- labels -----------------------------------------------------------------------------------

engine::Node* BenzGameLayer::getLabel(const std::string& name) const { return xinxi_ ? xinxi_->getChildByName(name) : nullptr; }

void BenzGameLayer::setId(const std::string& name) { wheel::setText(getLabel("Text_id"), name); }

void BenzGameLayer::setGold(double balance) { wheel::setText(getLabel("Text_jinbi"), wheel::moneyText(balance)); }

void BenzGameLayer::setTouzhu(float stake) { wheel::setText(getLabel("Text_touzhu"), wheel::gText(double(stake))); }

void BenzGameLayer::setChengji(float total) { wheel::setText(getLabel("Text_chengji"), wheel::streamText(total)); }

void BenzGameLayer::setRoomText(const std::string& name, float commission, float totalLimit, float areaLimit) {
    wheel::setText(getLabel("Text_roominfo"), name);
    wheel::setText(getLabel("Text_choushui"), std::to_string(wheel::percentOf(commission)) + "%");
    wheel::setText(getLabel("Text_totallimit"), wheel::streamText(totalLimit));
    wheel::setText(getLabel("Text_arealimit"), wheel::streamText(areaLimit));
}

void BenzGameLayer::setListButtonText(int i, float value) { chips_.setLabel(i, value); }

void BenzGameLayer::setTableBetGold(int icon, float stake) {
    engine::Node* label = betGold_ ? betGold_->getChildByName(wheel::nameOf("BitmapFontLabel_gold%02d", icon)) : nullptr;
    if (!label) return;
    // Amounts within a thousandth of 0 count as no stake, which absorbs rounding left over in a
    // float: 0.0005 hides the label, 0.01 shows it.
    const bool shown = !(stake > -0.001f && stake < 0.001f);
    label->setVisible(shown);
    if (shown) wheel::setText(label, wheel::gText(double(stake)));
}

void BenzGameLayer::updateTableBetGold() {
    // Without a delegate each area counts as 0, which hides the labels.
    for (int k = 1; k <= kAreaCount; ++k) setTableBetGold(k, delegate_ ? delegate_->getGameData()->getAreaGold(k) : 0);
}

void BenzGameLayer::setReady(bool on) { chips_.setReady(on); }

// --- history and the car's place --------------------------------------------------------------

void BenzGameLayer::initHistory(int length) {
    if (!history_) return;
    history_->setCapacity(length);
    // The car starts on a cell of the last result when the history has a valid one, and on cell 0
    // otherwise.
    const int icon = history_->getLastIcon();
    if (isCarIcon(icon)) {
        setCarPosition(icon);
    } else {
        setCarCell(0);
    }
}

void BenzGameLayer::insertHistory(int icon) {
    if (history_) history_->insertHistory(icon);
}

engine::Vec2 BenzGameLayer::cellPosition(int cell) const {
    engine::Node* node = carPos_ ? carPos_->getChildByName(wheel::nameOf("Node_pos_%d", cell)) : nullptr;
    // A missing node gives the default point instead of failing, so the car would be placed there.
    return node ? node->getPosition() : engine::Vec2();
}

engine::Vec2 BenzGameLayer::centreOfSide(int side) const {
    // Side 1 takes the right centre and any other side the left one, so the callers ask only after
    // isCurve has said yes.
    engine::Node* node = carPos_ ? carPos_->getChildByName(side == 1 ? "Node_xinPosRight" : "Node_xinPosLeft") : nullptr;
    return node ? node->getPosition() : engine::Vec2();
}

engine::Node* BenzGameLayer::getCar() const { return car_; }

void BenzGameLayer::turnCarOnCell(int cell) {
    if (!car_) return;
    const int side = sideOfCell(cell);
    // On a straight the heading is the side times 90 degrees. On a curve it follows the angle
    // between cell and centre, plus the same 180 that startRunCar hands to MoveToCirclePoint, so a
    // car placed on a cell faces the way it would after driving there.
    car_->setRotation(isCurve(side) ? getAngle(cellPosition(cell), centreOfSide(side)) + 180 : float(side * 90));
}

void BenzGameLayer::setCarPosition(int icon) {
    // The second argument is random, so the same icon may put the car on different cells.
    targetCell_ = cellOfIcon(icon, wheel::randomSource().uniform(0, 3));
    prizeIcon_ = icon;
    setCarCell(targetCell_);
}

void BenzGameLayer::setCarCell(int cell) {
    // Both cells are set: startRunCar plans from currentCell_, and resetGame copies targetCell_
    // into it, so a difference would move the start of the next run.
    targetCell_ = currentCell_ = cell;
    if (car_) car_->setPosition(cellPosition(cell));
    turnCarOnCell(cell);
}

// --- the run ----------------------------------------------------------------------------------

float BenzGameLayer::startRunCar(int icon) {
    prizeIcon_ = icon;
    // The callbacks find their step through this index, so it must be 0 before the sequence
    // starts.
    stepIndex_ = 0;
    targetCell_ = cellOfIcon(icon, wheel::randomSource().uniform(0, 3));
    const int n = wheel::randomSource().uniform(kMinRamp, kMaxRamp);
    // The plan starts from currentCell_, which a run does not change; only resetGame or setCarCell
    // moves it on. One of them has to come between two runs, or the second would be planned from
    // the old cell.
    plan_ = carRunPlan(currentCell_, targetCell_, n);
    // The whole run is one sequence, so each step starts exactly when the one before it ends,
    // whatever the frame time.
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < plan_.stepCount; ++i) {
        const CarStep& step = plan_.steps[size_t(i)];
        // A callback stands before each move and one more after the last. Three steps give call,
        // move, call, move, call, move, call: the fourth call finds stepIndex_ at 3, equal to
        // stepCount, and ends the run.
        steps.push_back(engine::CallFunc::create([this] { runCarCallBack(); }));
        const int side = sideOfCell(step.cell);
        const engine::Vec2 p = cellPosition(step.cell);
        if (isCurve(side)) {
            steps.push_back(MoveToCirclePoint::create(step.seconds, p, centreOfSide(side), 180));
        } else {
            steps.push_back(engine::MoveTo::create(step.seconds, p));
        }
    }
    steps.push_back(engine::CallFunc::create([this] { runCarCallBack(); }));
    if (car_) {
        // An earlier run is dropped first, since its leftover callbacks would advance stepIndex_
        // as well. Without a car no callback runs, yet the delay is still returned.
        car_->stopAllActions();
        car_->runAction(engine::Sequence::create(steps));
    }
    bgcarAnimation(false);
    // With the chase off, the lamps newly lit during the run are those of the car's steps; lamps
    // already fading finish on their own.
    startFlashLightAnimation(false);
    setCanChip(false);
    playMusic(1);
    GameAudio::getInstance()->pauseMusic();
    return plan_.resultDelay;
}

void BenzGameLayer::runCarCallBack() {
    const int i = stepIndex_;
    // The call after the last move: the car stands on the target, so the lamp flash and the prize
    // frame start here and the index stays put.
    if (i >= plan_.stepCount) {
        flashIcon(targetCell_);
        flashPrizeFrame(prizeIcon_);
        return;
    }
    const CarStep& step = plan_.steps[size_t(i)];
    // The test holds for every step from stopSoundStep on, and playMusic's flag keeps the sound to
    // one play. A negative stopSoundStep means no stop sound.
    if (plan_.stopSoundStep >= 0 && i >= plan_.stopSoundStep) playMusic(2);
    const int side = sideOfCell(step.cell);
    // A straight needs its heading set once, as the step begins; on a curve MoveToCirclePoint
    // turns the car on each frame.
    if (!isCurve(side) && car_) car_->setRotation(float(side * 90));
    ++stepIndex_;
    // The lamp of the cell the car is heading for lights as the move begins, not on arrival.
    playIconAnimation(step.cell);
}

void BenzGameLayer::playIconAnimation(int cell) {
    // A lamp still in its fade is left alone, because starting again would make it jump. Its flag
    // is cleared by the callback that ends the sequence.
    if (cell < 0 || cell >= kCellCount || lit_[size_t(cell)]) return;
    engine::Node* lamp = lamps_[size_t(cell)];
    if (!lamp) return;
    lit_[size_t(cell)] = true;
    lamp->stopAllActions();
    lamp->runAction(engine::Sequence::create(engine::FadeIn::create(kLampFadeIn), engine::DelayTime::create(kLampHold),
                                             engine::FadeOut::create(kLampFadeOut), engine::CallFuncN::create([this](engine::Node* node) {
                                                 const int tag = node->getTag();
                                                 if (tag >= 0 && tag < kCellCount) lit_[size_t(tag)] = false;
                                             })));
}

// startRunCar switches the chase off and resetGame does not switch it on again, so the caller
// decides when it returns.
void BenzGameLayer::startFlashLightAnimation(bool on) {
    if (on) {
        schedule(schedule_selector(BenzGameLayer::FlashLightAnimation), kChaseInterval);
    } else {
        unschedule(schedule_selector(BenzGameLayer::FlashLightAnimation));
    }
}

void BenzGameLayer::FlashLightAnimation(float) {
    chase_ = (chase_ + 1) % kCellCount;
    // Four lamps eight cells apart run together: with chase_ at 1 they are 1, 9, 17 and 25, each
    // taken modulo kCellCount so that the chase wraps round the ring.
    for (int k = 0; k < 4; ++k) playIconAnimation((chase_ + 8 * k) % kCellCount);
}

void BenzGameLayer::flashIcon(int cell) {
    engine::Node* lamp = cell >= 0 && cell < kCellCount ? lamps_[size_t(cell)] : nullptr;
    // The flash sprites and the lamps are both looked up under light_, so a lamp's position is
    // used as it is; the cell's own position stands in when the lamp is missing.
    const engine::Vec2 at = lamp ? lamp->getPosition() : cellPosition(cell);
    // Builds a new action on each call, since the two sequences below must not share one.
    auto hide = [] { return engine::CallFuncN::create([](engine::Node* node) { node->setVisible(false); }); };
    if (flash_) {
        flash_->stopAllActions();
        flash_->setPosition(at);
        flash_->setVisible(true);
        // 1080 degrees in 3 seconds is three full turns, one a second, before the sprite hides.
        flash_->runAction(engine::Sequence::create(engine::RotateBy::create(kFlashTurn, 1080), hide()));
    }
    if (flash2_) {
        flash2_->stopAllActions();
        flash2_->setPosition(at);
        flash2_->setVisible(true);
        // The turn and the two scalings both last 3 seconds, so hiding after the Spawn cuts
        // neither short. ScaleTo starts from the current scale: after one complete flash the next
        // begins at 0.8.
        flash2_->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(kFlashTurn, 1080),
                                  engine::Sequence::create(engine::ScaleTo::create(kFlashHalf, 0.3f),
                                                           engine::ScaleTo::create(kFlashHalf, 0.8f))),
            hide()));
    }
}

void BenzGameLayer::flashPrizeFrame(int icon) {
    if (!isCarIcon(icon)) return;
    wheel::runFlash(frames_[size_t(icon)], kPrizeFlashes, kPrizeFlashWait, kPrizeFlashWait);
}

// Kind 1 is the run sound and kind 2 the stop sound. Each plays once until resetUI or resetGame
// clears its flag, so repeated calls from the run's callbacks are harmless.
void BenzGameLayer::playMusic(int kind) {
    if (kind == 1 && !runSound_) {
        wheel::playEffect(kSoundRun);
        runSound_ = true;
    } else if (kind == 2 && !stopSound_) {
        wheel::playEffect(kSoundStop);
        stopSound_ = true;
    }
}

void BenzGameLayer::bgcarAnimation(bool on) {
    for (int i = 1; i <= 4; ++i) {
        engine::Node* car = bgcar_ ? bgcar_->getChildByName(wheel::nameOf("Node_car%d", i)) : nullptr;
        if (!car) continue;
        wheel::show(car->getChildByName("Sprite_light1"), on);
        wheel::show(car->getChildByName("Sprite_light2"), on);
    }
}

// --- betting ----------------------------------------------------------------------------------

bool BenzGameLayer::hitsArea(int icon, const engine::Vec2& world) const {
    engine::Sprite* mask = isCarIcon(icon) ? masks_[size_t(icon)] : nullptr;
    if (!mask) return false;
    const engine::Vec2 local = mask->convertToNodeSpace(world);
    const engine::Size size = mask->getContentSize();
    // The rectangle is tested first, so alphaAtPoint is asked only about points inside the mask.
    // The upper edges are excluded: in a mask 100 wide, x may be 99.9 but not 100. Transparent
    // points inside the rectangle then miss, which lets areas have any shape.
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) return false;
    return mask->alphaAtPoint(local) != 0;
}

bool BenzGameLayer::onAreaTouchBegan(const engine::Vec2& world) const {
    for (int k = 1; k <= kAreaCount; ++k) {
        // Only tells whether the touch is worth following. The area that gets the chip is the one
        // under the point where the touch ends, which may be another.
        if (hitsArea(k, world)) return true;
    }
    return false;
}

void BenzGameLayer::onAreaTouchEnded(const engine::Vec2& world) {
    // Indexed by the code canBet returns: 1 money, 2 area limit, 3 round limit. Entry 0 is a
    // filler, as code 0 takes the chip.
    static const char* const kRefusals[] = {"", "USER_NOT_MONEY", "Benz_up_person_can_chip", "Benz_up_common_can_chip"};
    for (int k = 1; k <= kAreaCount; ++k) {
        const int chip = chips_.selectedChip();
        // The loop goes on after a hit, so where masks overlap each area hit takes a chip of its
        // own, tested against the balance the one before has left.
        if (!hitsArea(k, world) || chip < 0) continue;
        wheel::playEffect(kSoundClick);
        // Tested after the click sound, so a touch on a closed table is heard but stakes nothing.
        if (!canChip_ || !gate_.isOpen() || !delegate_) continue;
        BenzData* data = delegate_->getGameData();
        const int code = data->canBet(chip, k);
        if (code != 0) {
            std::string text = ChineseConfig::getInstance()->getValueByName(kRefusals[code]);
            if (scene_) scene_->onSystemMessage(text);
            continue;
        }
        // selectedChip is the tag of a bound box, so box(chip) is not null here. Its position is
        // relative to buttons_ and goes through world space, because the token is placed under
        // bets_.
        const engine::Vec2 at = chips_.box(chip)->getPosition();
        const engine::Vec2 from = buttons_ ? buttons_->convertToWorldSpace(at) : at;
        createBetAnimation(chip + 1, from, masks_[size_t(k)]->getPosition());
        // Booked before the refreshes below, since the start button and the labels read the stakes
        // and the balance from the data.
        data->betGold(chip, k);
        updateStartButton();
        setTouzhu(data->getCurrentBetGold());
        updateTableBetGold();
        setGold(data->getUserGold());
    }
}

void BenzGameLayer::createBetAnimation(int kind, const engine::Vec2& from, const engine::Vec2& to) {
    BenzBet* token = BenzBet::create(kind);
    // Leaving here keeps tokens_ limited to tokens that were added to bets_, which resetGame
    // relies on when it removes them. The stake is booked by the caller either way.
    if (!token || !bets_) return;
    // Turns the kind back into the chip index: kind 1 shows the value of chip 0.
    token->setText(delegate_ ? delegate_->getGameData()->getBetGold(kind - 1) : 0);
    token->setPosition(bets_->convertToNodeSpace(from));
    bets_->addChild(token);
    tokens_.push_back(token);
    wheel::RandomSource& random = wheel::randomSource();
    // Scatters the tokens around the area's point so that they do not cover each other exactly.
    // For a remainder of 0 to 79 dx runs from -39 to 40, and for 0 to 44 dy runs from -21 to 23.
    const float dx = float(random.crand() % kTokenSpreadX - 39);
    const float dy = float(random.crand() % kTokenSpreadY - 21);
    token->runAction(engine::MoveTo::create(kTokenFlight, engine::Vec2(to.x + dx, to.y + dy)));
}

void BenzGameLayer::updateStartButton() {
    if (!start_) return;
    bool staked = false;
    if (delegate_) {
        const float* stakes = delegate_->getGameData()->areaStakes();
        // stakes[0] is area 1 here, because areaStakes skips the unused entry.
        for (int k = 0; k < kAreaCount; ++k) staked = staked || stakes[k] != 0;
    }
    // The tokens count as well as the stakes: a chip of value 0 leaves every stake at 0 but puts a
    // token on the table, and the button still comes on.
    start_->setEnabled(gate_.isOpen() && (staked || !tokens_.empty()));
}

void BenzGameLayer::sendStakes() {
    if (!delegate_ || !gate_.isOpen()) return;
    if (!delegate_->sendBet()) return;  // too long for a message: the table stays open
    // Closed only once the send has succeeded. From here until openBetGate no chip is taken, so
    // the stakes on the table remain those that were sent.
    gate_.close();
    if (start_) start_->setEnabled(false);
}

void BenzGameLayer::openBetGate() {
    gate_.open();
    // The stakes are kept, so after a refusal the button comes back on and the same bet can be
    // sent again.
    updateStartButton();
}

void BenzGameLayer::resetGame() {
    // Removal can free a token, so the list is emptied right after and its pointers are not used
    // again.
    for (engine::Node* token : tokens_) token->removeFromParent();
    tokens_.clear();
    bgcarAnimation(true);
    setTouzhu(0);
    setCanChip(true);
    runSound_ = stopSound_ = false;
    stepIndex_ = 0;
    // The cell where the car came to rest becomes the start of the next plan.
    currentCell_ = targetCell_;
    // The start button is worked out from the delegate's stakes, which are not cleared here; with
    // the tokens gone it goes off only if those stakes were reset before this call.
    openBetGate();
}

}  // namespace Benz
