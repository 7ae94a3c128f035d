/*
 * Runs the roulette table on screen: it takes chips by touch, shows the stakes, and plays a
 * round's spin, blink, result panel and history. Touches and buttons change the player record
 * reached through the delegate, and the labels are then written from that record. state_ gates the
 * input: 0 takes bets, 1 blocks them while a round plays. showZhuanPan starts a chain of timed
 * actions that calls FlashReuslt, showReuslt and finally hideReuslt, which brings the table back
 * to state 0. The winning number must therefore be in the room record before the spin starts.
 */
#include "games/wheel/uupan/UPGameLayer.h"

#include <cstdio>

#include "core/config/ChineseConfig.h"
#include "core/ui/UIShadeLayer.h"
#include "core/ui/UIWarning.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelFlash.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/uupan/UPGameDelegate.h"
#include "games/wheel/uupan/UPGameScene.h"

namespace {

constexpr const char* kLayout = "UUpanLayer.csb";
constexpr const char* kOwner = "roulette table";
constexpr int kTagChip = 1101;
constexpr int kTagBet = 2000;
constexpr int kTagClear = 2001;
constexpr int kTagHistory = 2002;
constexpr int kTagRules = 2003;
// Area a has its highlight at tag 1000 + a and its stake label at tag 3000 + a, so area 17 uses
// 1017 and 3017.
constexpr int kTagArea = 1000;
constexpr int kTagStake = 3000;
constexpr const char* kSoundChip = "Sound/UUpan/sx_xiazhu.mp3";
constexpr const char* kSoundClear = "Sound/UUpan/reloadchips.mp3";
constexpr const char* kSoundSpin = "Sound/UUpan/spinwheel.mp3";
constexpr const char* kSoundWon = "Sound/UUpan/wonchips.mp3";
constexpr const char* kSoundLost = "Sound/UUpan/losschips.mp3";
// Both positions share y = 340, so the plate slides purely sideways, 304 units each way.
const engine::Vec2 kPlateIn(190, 340);
const engine::Vec2 kPlateOut(-114, 340);

// Only the shown text is narrowed to float; the records keep these amounts as double.
std::string streamNumber(double v) { return wheel::streamText(float(v)); }

std::string textOfKey(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }

}  // namespace

// --- the eased rotate -------------------------------------------------------------------------

UUpanRotateBy* UUpanRotateBy::create(float duration, float angle) {
    auto* action = new UUpanRotateBy();
    action->initWithDuration(duration, angle);
    action->autorelease();
    return action;
}

// The copy has to be of this class: a plain RotateBy would cover the same angle at an even speed.
UUpanRotateBy* UUpanRotateBy::clone() const { return create(getDuration(), deltaAngle_.z); }

// Only the fraction handed to turnBy differs from a linear rotate. With the curve given for this
// class, half the time (t = 0.5) gives 1 - 0.25 = 0.75 of the angle, and t = 1 gives the full
// angle, so the ring still ends exactly on target.
void UUpanRotateBy::update(float t) { turnBy(UP::easedTurn(t)); }

// --- the history list -------------------------------------------------------------------------

bool UPHistoryNode::init() {
    if (!Node::init()) return false;
    engine::Node* layout = wheel::loadLayout(this, "UUpanHistoryNode.csb", kOwner);
    // These six lists are only emptied of the items the layout brings; result lines go to
    // ListView_his alone.
    for (const char* name : {"ListView_shuzi", "ListView_yanse", "ListView_daxiao", "ListView_danshuang", "ListView_pai",
                             "ListView_lie"}) {
        if (auto* list = wheel::childAs<engine::ui::ListView>(layout, name, kOwner)) list->removeAllItems();
    }
    his_ = wheel::childAs<engine::ui::ListView>(layout, "ListView_his", kOwner);
    if (his_ && !his_->getItems().empty()) {
        item_ = his_->getItem(0);
        // The list's first item serves as the template for each line. It is retained before the
        // list is emptied, because removeAllItems drops the list's reference; the destructor gives
        // this one back.
        item_->retain();
        his_->removeAllItems();
    }
    return true;
}

UPHistoryNode::~UPHistoryNode() {
    if (item_) item_->release();
}

std::string UPHistoryNode::lineOf(int n) {
    std::string line;
    if (!UP::isNumber(n)) return line;  // no breakdown to show (and no dozen to name)
    // Zero has no colour, parity, size, column or dozen, so the same filler text stands in all
    // five places.
    if (n == 0) {
        const std::string h = textOfKey("uupan_heng");
        for (const char* part : {" 0", "        ", h.c_str(), "       ", h.c_str(), "        ", h.c_str(), "       ",
                                 h.c_str(), "     ", h.c_str()}) {
            line += part;
        }
        return line;
    }
    const UP::UPResultType t = UP::resultTypeOf(n);
    const char* dozens[] = {"uupan_qian", "uupan_zhong", "uupan_hou"};
    const std::string parts[] = {std::to_string(n), textOfKey(t.colour == 1 ? "uupan_hong" : "uupan_hei"),
                                 textOfKey(t.oddEven == 1 ? "uupan_dan" : "uupan_shuang"),
                                 textOfKey(t.bigSmall == 1 ? "uupan_da" : "uupan_xiao"), std::to_string(t.column),
                                 textOfKey(dozens[t.dozen - 1])};
    // The lines are built as strings: no text from the table is a format.
    const char* gaps[] = {n < 10 ? "        " : "       ", "       ", "       ", "       ", "      "};
    // A one-digit number gets a leading space here and a wider first gap above, to make up for its
    // missing digit.
    line = n < 10 ? " " + parts[0] : parts[0];
    for (int i = 1; i < 6; ++i) line += gaps[i - 1] + parts[i];
    return line;
}

void UPHistoryNode::setValueByReuslt(int number) {
    if (!his_ || !item_ || !UP::isNumber(number)) return;
    // At capacity the oldest line leaves from the bottom before the new one enters at the top, and
    // count_ stays as it is. With a capacity of 10, the eleventh result removes the first. The
    // test for an empty list means that even a capacity of 0 keeps one line.
    if (count_ >= maxLines_ && !his_->getItems().empty()) {
        his_->removeLastItem();
    } else {
        ++count_;
    }
    engine::ui::Widget* line = item_->clone();
    his_->insertCustomItem(line, 0);
    wheel::setText(line, lineOf(number));
}

// --- the result panel -------------------------------------------------------------------------

bool UPResultLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(30, 30, 30, 70), size.width, size.height));
    shade_ = UIShadeLayer::create();
    addChild(shade_);
    panel_ = wheel::loadLayout(this, "UUpanResultNode.csb", "roulette result panel");
    resetUI();
    // Hidden directly, since setIsShow(false) would also close a shade that was never opened.
    setVisible(false);
    return true;
}

// Builds a new listener for each showing of the panel. A touch is claimed only if it starts inside
// the panel, whose position is taken as its lower left corner, as resetUI does when centring it.
engine::EventListenerTouchOneByOne* UPResultLayer::makeDragListener() {
    auto* drag_ = engine::EventListenerTouchOneByOne::create();
    drag_->setSwallowTouches(true);
    drag_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        last_ = touch->getLocation();
        const engine::Vec2 at = panel_->getPosition();
        const engine::Size size = panel_->getContentSize();
        const engine::Rect box(at.x, at.y, size.width, size.height);
        return box.containsPoint(last_);
    };
    drag_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // last_ at (0, 0) means that no drag is under way; onTouchEnded puts it back to that.
        if (last_.x == 0 || last_.y == 0) return;
        const engine::Vec2 at = touch->getLocation();
        // Moves by the step since the last event: from (100, 100) to (110, 95) shifts the panel by
        // (10, -5). last_ must then follow, or the next event would add the same step again.
        panel_->setPosition(panel_->getPosition() + (at - last_));
        last_ = at;
    };
    drag_->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        last_ = engine::Vec2();
        engine::log("touch end");
    };
    return drag_;
}

void UPResultLayer::resetUI() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    const engine::Size own = panel_->getContentSize();
    panel_->setPosition((size.width - own.width) / 2, (size.height - own.height) / 2);
}

void UPResultLayer::setIsShow(bool show) {
    // Leaving when nothing changes keeps OpenShade and CloseShade paired and stops a second drag
    // listener from being added.
    if (isVisible() == show) return;
    if (show) {
        shade_->OpenShade();
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(makeDragListener(), panel_);
        setVisible(true);
    } else {
        shade_->CloseShade();
        // This drops every listener registered for panel_, not just the drag one.
        getEventDispatcher()->removeEventListenersForTarget(panel_);
        setVisible(false);
    }
}

// showReuslt passes the round's bet total as `third`.
void UPResultLayer::setTextValue(int number, double win, double third) {
    wheel::setText(panel_->getChildByName("Text_result"), std::to_string(number));
    wheel::setText(panel_->getChildByName("Text_myselfwin"), streamNumber(win));
    wheel::setText(panel_->getChildByName("Text_fuwufei"), streamNumber(third));
}

// --- the table --------------------------------------------------------------------------------

UPGameLayer* UPGameLayer::create(UPGameScene* scene, UPGameDelegate* delegate) {
    return engine::createWithInit<UPGameLayer>(scene, delegate);
}

UPGameLayer::~UPGameLayer() = default;

bool UPGameLayer::init(UPGameScene* scene, UPGameDelegate* delegate) {
    if (!Layer::init()) return false;
    scene_ = scene;
    delegate_ = delegate;
    root_ = wheel::loadLayout(this, kLayout, kOwner);
    buttons_ = wheel::child(root_, "Panel_operateBut", kOwner);
    light_ = wheel::child(buttons_, "Sprite_light", kOwner);
    // 30 degrees in 0.1 s is a full turn in 1.2 s. The action is started once and never stopped
    // here; showing and hiding the light is separate.
    if (light_) light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 30)));
    for (int tag : {kTagChip, kTagChip + 1, kTagChip + 2, kTagChip + 3, kTagChip + 4, kTagChip + 5, kTagBet, kTagClear,
                    kTagHistory, kTagRules}) {
        engine::ui::Button* button = getButton(tag);
        if (!button) {
            engine::log("%s: no button %d in its layout", kOwner, tag);
            continue;
        }
        wheel::onTouchEnded(button, [this, tag] { btnCallback(tag); });
        // All but the rules button stay disabled until setGameState first calls setButStatus.
        if (tag != kTagRules) button->setEnabled(false);
    }
    engine::Node* frames = wheel::child(root_, "Panel_frame", kOwner);
    engine::Node* bets = wheel::child(root_, "Panel_betValue", kOwner);
    for (int area = 0; area < UP::kAreaCount; ++area) {
        engine::Node* highlight = areas_[size_t(area)] = frames ? frames->getChildByTag(kTagArea + area) : nullptr;
        stakes_[size_t(area)] = bets ? bets->getChildByTag(kTagStake + area) : nullptr;
        if (!highlight) {
            engine::log("%s: no area %d in its layout", kOwner, area);
            continue;
        }
        const engine::Size size = highlight->getContentSize();
        const engine::Vec2 at = highlight->getPosition();
        // The sprite's position is taken as its centre: at (100, 50) with size 40 x 20 the area
        // spans x 80 to 120 and y 40 to 60. It is computed once, so moving a highlight later would
        // not move its touch area.
        rects_[size_t(area)] = engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    }
    plate_ = wheel::child(root_, "Sprite_zhuanpan", kOwner);
    ring_ = wheel::child(plate_, "Sprite_shuzipan", kOwner);
    resultFrame_ = wheel::child(root_, "Sprite_resultFrame", kOwner);
    wheel::setText(wheel::child(root_, "Text_history", kOwner), "");
    engine::Node* place = wheel::child(root_, "Node_history", kOwner);
    // z-order 2 puts the result panel above the history and the rules, which share order 1.
    if ((result_ = UPResultLayer::create())) addChild(result_, 2);
    if ((history_ = UPHistoryNode::create())) {
        if (place) history_->setPosition(place->getPosition());
        history_->setVisible(false);
        addChild(history_, 1);
    }
    rules_ = engine::Node::create();
    wheel::loadLayout(rules_, "UUpanWanfaNode.csb", kOwner);
    if (place) rules_->setPosition(place->getPosition());
    rules_->setVisible(false);
    addChild(rules_, 1);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // In state 1 the touch is refused outright, so it is not swallowed. In state 0 it is
        // claimed even with no chip chosen, which also clears the last round's marker.
        if (state_ == 1) return false;
        wheel::show(resultFrame_, false);
        if (chip_ != kNoChip) highlightAt(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (state_ != 1 && chip_ != kNoChip) highlightAt(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // state_ is tested again because the bet's reply can start the round while a finger is
        // still down.
        if (state_ != 1 && chip_ != kNoChip) placeChip(touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    resetUI();
    return true;
}

engine::ui::Button* UPGameLayer::getButton(int tag) const {
    return buttons_ ? dynamic_cast<engine::ui::Button*>(buttons_->getChildByTag(tag)) : nullptr;
}

void UPGameLayer::hideAllAreas() {
    for (int area = 0; area < UP::kAreaCount; ++area) setFlashLightWithoutAct(area, false);
}

void UPGameLayer::hideAllStakes() {
    for (engine::Node* stake : stakes_) wheel::show(stake, false);
}

// Clears what a round leaves on the table. chip_, the history list and the strip are not touched,
// so code that ends a round must drop the chip itself.
void UPGameLayer::resetUI() {
    wheel::show(light_, false);
    wheel::show(resultFrame_, false);
    hideAllAreas();
    hideAllStakes();
    if (result_) {
        result_->resetUI();
        result_->setIsShow(false);
    }
}

void UPGameLayer::setGameState(int state) {
    // Set first, because setButStatus reads state_ to enable or disable the buttons.
    state_ = state;
    if (state == 0) {
        resetUI();
        setButStatus();
    } else if (state == 1) {
        setButStatus();
    }
}

void UPGameLayer::setButStatus() {
    const double gold = delegate_ ? delegate_->getPlayerInfo().getGold() : 0;
    for (int i = 0; i < wheel::kChipCount; ++i) {
        const float value = delegate_ ? delegate_->getRoomInfo().getChipsValue(i) : 0;
        // The balance must exceed the chip's value: with 100 left, a chip of 100 is disabled and
        // one of 50 is enabled.
        if (auto* chip = getButton(kTagChip + i)) chip->setEnabled(state_ == 0 && gold > value);
    }
    for (int tag : {kTagBet, kTagClear}) {
        if (auto* button = getButton(tag)) button->setEnabled(state_ == 0);
    }
    if (auto* history = getButton(kTagHistory)) history->setEnabled(true);
}

void UPGameLayer::butChipSelected(int chip) {
    chip_ = chip;
    if (auto* button = getButton(kTagChip + chip); button && light_) {
        light_->setPosition(button->getPosition() + engine::Vec2(-1, 4));
        light_->setVisible(true);
    }
    wheel::show(resultFrame_, false);
}

int UPGameLayer::containsTouchLocation(const engine::Vec2& point) const {
    for (int area = 0; area < UP::kAreaCount; ++area) {
        if (areas_[size_t(area)] && rects_[size_t(area)].containsPoint(point)) return area;
    }
    // kNoArea (100) lies outside the valid areas. Where rectangles overlap, the lowest area index
    // has already been returned above.
    return kNoArea;
}

void UPGameLayer::setFlashLightWithoutAct(int area, bool on) {
    engine::Node* highlight = getArea(area);
    if (!highlight) return;
    highlight->setVisible(on);
    highlight->setScaleY(1);
}

// Lights the numbers an area covers without turning others off.
void UPGameLayer::showFlashArea(int area) {
    for (int n = 1; n <= 36; ++n) {
        if (UP::areaCovers(area, n)) setFlashLightWithoutAct(n, true);
    }
}

void UPGameLayer::highlightAt(const engine::Vec2& point) {
    // The whole picture is worked out before any sprite changes. Switching sprites inside the
    // first loop would let one area turn off a number that another has just lit.
    std::array<bool, UP::kAreaCount> lit{};
    for (int area = 0; area < UP::kAreaCount; ++area) {
        if (!areas_[size_t(area)] || !rects_[size_t(area)].containsPoint(point)) continue;
        lit[size_t(area)] = true;
        // Areas above 36 are group bets and also light the numbers they cover; areas 0 to 36 light
        // only themselves.
        for (int n = 1; n <= 36 && area > 36; ++n) lit[size_t(n)] = lit[size_t(n)] || UP::areaCovers(area, n);
    }
    for (int area = 0; area < UP::kAreaCount; ++area) setFlashLightWithoutAct(area, lit[size_t(area)]);
}

void UPGameLayer::placeChip(const engine::Vec2& point) {
    const int area = containsTouchLocation(point);
    if (area != kNoArea && delegate_) {
        UPPlayerInfo& player = delegate_->getPlayerInfo();
        const UPRoomInfo& room = delegate_->getRoomInfo();
        const float v = room.getChipsValue(chip_);
        // The rule sees the balance and stakes as they are before this chip; the record changes
        // only on code 0.
        const int code = UP::getCanChipIn(player.getGold(), player.getBetTotal(), player.getChipinValue(area), v,
                                          room.getMaxCanBetTotal(), room.getMaxCanBetArea());
        if (code != 0) {
            outputWrongMsg(code);
        } else {
            // The value moves from balance to stake. With 100 in gold, 5 on the area and a chip of
            // 10, this leaves 90 and 15, and setChipinValue raises the bet total by 10.
            player.setGold(player.getGold() - v);
            setGold(player.getGold());
            player.setChipinValue(area, player.getChipinValue(area) + v);
            setChipValue(area, player.getChipinValue(area));
            wheel::playEffect(kSoundChip);
        }
        // The lower balance may disable some chip buttons. The chosen chip stays chosen, so each
        // drop is tested afresh.
        setButStatus();
    }
    hideAllAreas();
}

void UPGameLayer::outputWrongMsg(int code) {
    static const char* const keys[] = {"", "bjl_up_area_can_chip", "bjl_up_common_can_chip", "USER_NOT_MONEY",
                                       "SSGoo_Wrong_PLEASE_BET"};
    // Code 0 means accepted and shows nothing; codes 1 to 4 index the keys directly. Code 4 comes
    // from the bet button when there is no stake.
    if (code < 1 || code > 4) return;
    UIWarning::showWarning(textOfKey(keys[code]), this, nullptr);
}

void UPGameLayer::setChipValue(int area, float value) {
    engine::Node* stake = getStake(area);
    if (!stake) return;
    stake->setVisible(true);
    wheel::setText(stake->getChildByName("Text_value"), wheel::streamText(value));
}

void UPGameLayer::setChipsButNum() {
    for (int i = 0; i < wheel::kChipCount; ++i) {
        engine::ui::Button* chip = getButton(kTagChip + i);
        if (chip && delegate_) wheel::setText(chip->getChildByName("Text_value"), wheel::streamText(delegate_->getRoomInfo().getChipsValue(i)));
    }
}

void UPGameLayer::btnCallback(int tag) {
    if (tag >= kTagChip && tag < kTagChip + wheel::kChipCount) {
        butChipSelected(tag - kTagChip);
        return;
    }
    switch (tag) {
        case kTagBet:
            if (!delegate_) return;
            if (delegate_->getPlayerInfo().getBetTotal() > 0) {
                // The table stays in state 0 here; it is the reply, arriving through the scene,
                // that starts the round.
                delegate_->sendChipIn();
            } else {
                outputWrongMsg(4);
            }
            break;
        case kTagClear:
            if (!delegate_ || delegate_->isBetOut()) return;
            wheel::playEffect(kSoundClear);
            // Refunds the stakes: a balance of 70 with 30 staked becomes 100 and 0. The gold label
            // is written afterwards so that it shows the refunded amount.
            delegate_->getPlayerInfo().resetChipinValue();
            setGold(delegate_->getPlayerInfo().getGold());
            hideAllAreas();
            hideAllStakes();
            setButStatus();
            break;
        case kTagHistory:
            // The history and the rules sit at the same place, so opening one hides the other.
            if (history_) history_->setVisible(!history_->isVisible());
            wheel::show(rules_, false);
            break;
        case kTagRules:
            wheel::show(rules_, !rules_->isVisible());
            if (history_) history_->setVisible(false);
            break;
        default: break;
    }
}

// --- labels -----------------------------------------------------------------------------------

void UPGameLayer::setRoomName(const std::string& name) { wheel::setText(wheel::child(root_, "Text_roomname", kOwner), name); }

void UPGameLayer::setNickName(const std::string& name) { wheel::setText(wheel::child(root_, "Text_ID", kOwner), name); }

void UPGameLayer::setGold(double value) { wheel::setText(wheel::child(root_, "Text_gold", kOwner), streamNumber(value)); }

void UPGameLayer::setChengji(double value) { wheel::setText(wheel::child(root_, "Text_chengji", kOwner), streamNumber(value)); }

// --- history and the round's end --------------------------------------------------------------

void UPGameLayer::initHistory() {
    // The capacity comes from the room record, so this belongs after the room's data has arrived;
    // until then the list uses its default of 10.
    if (history_ && delegate_) history_->setHistroyMaxNum(delegate_->getRoomInfo().getMaxLuziNum());
}

void UPGameLayer::setNewHistory(int number) {
    // Newest at the end, joined by commas: 17, 0 and 32 give "17,0,32". The eleventh number pushes
    // out the first.
    strip_.push_back(number);
    while (int(strip_.size()) > kStripLength) strip_.pop_front();
    std::string text;
    for (size_t i = 0; i < strip_.size(); ++i) text += (i ? "," : "") + std::to_string(strip_[i]);
    wheel::setText(wheel::child(root_, "Text_history", kOwner), text);
}

void UPGameLayer::showZhuanPan() {
    wheel::playEffect(kSoundSpin);
    setGameState(1);
    const int number = delegate_ ? delegate_->getRoomInfo().getResultType().number : 0;
    // The turn is planned from the ring's present rotation, because the ring stays where the last
    // spin left it.
    plan_ = UP::spinPlan(ring_ ? ring_->getRotation() : 0, number);
    if (ring_) ring_->runAction(UUpanRotateBy::create(plan_.seconds, plan_.turn));
    if (!plate_) return;
    // The rest of the round hangs on this sequence, so stopping the plate's actions would cut it
    // off. The ring turns from the start of the slide in: for a 5 s spin it stops at 5 s, the
    // plate leaves at 8 s, the areas blink at 9 s and the panel opens at 12 s.
    plate_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlide, kPlateIn), engine::DelayTime::create(plan_.seconds + 2),
        engine::MoveTo::create(kSlide, kPlateOut), engine::CallFunc::create([this] { FlashReuslt(); }),
        engine::DelayTime::create(kPanelDelay), engine::CallFunc::create([this] { showReuslt(); })));
}

void UPGameLayer::FlashReuslt() {
    const int number = delegate_ ? delegate_->getRoomInfo().getResultType().number : 0;
    for (int area : UP::winningAreas(number)) setFlashLight(area);
}

void UPGameLayer::setFlashLight(int area) {
    engine::Node* highlight = getArea(area);
    if (!highlight) return;
    // A blink still running would otherwise fight over the sprite's visibility.
    highlight->stopAllActions();
    // Three shows, ending hidden after the third (2.5 s).
    highlight->runAction(engine::Sequence::create(wheel::repeatFlash(2, 0.5f, 0.5f), engine::Show::create(),
                                                  engine::DelayTime::create(0.5f), engine::Hide::create()));
}

void UPGameLayer::showReuslt() {
    if (!delegate_) return;
    const UPPlayerInfo& player = delegate_->getPlayerInfo();
    const int number = delegate_->getRoomInfo().getResultType().number;
    if (result_) {
        result_->setIsShow(true);
        // The bet total is still the round's own here, as the stakes are cleared only in
        // hideReuslt.
        result_->setTextValue(number, player.getResult(), player.getBetTotal());
    }
    if (history_) history_->setValueByReuslt(number);
    setNewHistory(number);
    if (number != 0 && resultFrame_ && getArea(number)) {
        resultFrame_->setPosition(getArea(number)->getPosition());
        resultFrame_->setVisible(true);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(float(delegate_->getRoomInfo().getEndKuangTime())),
                                       engine::CallFunc::create([this] { hideReuslt(); })));
    setChengji(player.getResultTotal());
    setGold(player.getGold());
    // A result of exactly 0 plays the won sound.
    wheel::playEffect(player.getResult() >= 0 ? kSoundWon : kSoundLost);
}

void UPGameLayer::hideReuslt() {
    if (result_) result_->setIsShow(false);
    // This comes before the marker is placed, because resetUI hides resultFrame_. The marker then
    // stays into the next betting phase until a touch or a chip choice hides it.
    setGameState(0);
    chip_ = kNoChip;
    if (delegate_) delegate_->resetData();
    const int number = delegate_ ? delegate_->getRoomInfo().getResultType().number : 0;
    if (number != 0 && resultFrame_ && getArea(number)) {
        resultFrame_->setPosition(getArea(number)->getPosition());
        resultFrame_->setVisible(true);
    }
}

void UPGameLayer::settleWithoutSpin() {
    if (!delegate_) return;
    const UPPlayerInfo& player = delegate_->getPlayerInfo();
    setGold(player.getGold());
    setChengji(player.getResultTotal());
    // The stakes were played, so they are cleared without a refund; setGameState(0) then hides
    // their labels.
    delegate_->resetData();
    chip_ = kNoChip;
    setGameState(0);
}
