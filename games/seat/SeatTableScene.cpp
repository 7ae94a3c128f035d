/*
 * Loads a table's layout, keeps pointers to the nodes it updates later, and drives the labels,
 * bets and continue button through them. loadTable must run before the steps that look nodes up,
 * because they search from root_ or chipNode_; addWaitingAnimation and addContinueButton then fill
 * waiting_ and continue_. Until a step has run, or when its node is missing, the matching setters
 * do nothing. The button's delayed show is an action on the button itself, found again by its tag.
 */
#include "games/seat/SeatTableScene.h"

#include <cstdio>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "games/seat/SeatTable.h"

namespace {
engine::Vec2 windowCentre() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return {size.width / 2, size.height / 2};
}
}  // namespace

// --- small steps ------------------------------------------------------------------------------

std::string SeatTableScene::formatted(const char* format, float value) {
    // The format must take exactly one floating-point value: "%g" with 12.5 gives 12.5. Text
    // beyond 63 bytes is cut.
    char text[64];
    std::snprintf(text, sizeof text, format, double(value));
    return text;
}

std::string SeatTableScene::formatted(const char* format, float first, float second) {
    char text[128];
    std::snprintf(text, sizeof text, format, double(first), double(second));
    return text;
}

// Takes a lookup result unchecked: dynamic_cast of nullptr gives nullptr, so a missing node, like
// one of another type, is left alone.
void SeatTableScene::setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) {
        atlas->setString(text);
    }
}

void SeatTableScene::show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void SeatTableScene::playEffect(const char* sound) { GameAudio::getInstance()->playEffect(sound, false); }

// --- the layout -------------------------------------------------------------------------------

void SeatTableScene::loadTable() {
    root_ = engine::LayoutLoader::createNode(config_.layoutFile);
    if (!root_) {
        engine::log("%s: %s did not load; the table stays empty", config_.name, config_.layoutFile);
        // An empty node keeps root_ non-null for addChild and the Node_chip lookup below.
        root_ = engine::Node::create();
    }
    addChild(root_);
    chipNode_ = root_->getChildByName("Node_chip");
    if (!chipNode_) {
        engine::log("%s: no Node_chip; the seats are placed at the origin", config_.name);
        chipNode_ = engine::Node::create();
        root_->addChild(chipNode_);
    }
}

engine::Node* SeatTableScene::chipChild(int tag) const { return chipNode_ ? chipNode_->getChildByTag(tag) : nullptr; }

engine::Vec2 SeatTableScene::placeOf(int tag) const {
    engine::Node* place = chipChild(tag);
    return place ? place->getPosition() : engine::Vec2();
}

engine::Vec2 SeatTableScene::dealStartPoint() const {
    engine::Node* start = chipNode_ ? chipNode_->getChildByName("Node_outcardpos") : nullptr;
    return start ? start->getPosition() : engine::Vec2();
}

LayoutAnimation SeatTableScene::addLoopedAnimation(const char* file, int lastFrame) {
    LayoutAnimation animation = loadLayoutAnimation(file, FrameRange{0, lastFrame});
    // The caller gets a null node, which show() ignores, so showing or stopping a waiting
    // animation that did not load has no effect.
    if (!animation.node) return animation;  // logged by the loader
    animation.node->setPosition(windowCentre());
    animation.play(kClipOpen, true);
    addChild(animation.node);
    return animation;
}

void SeatTableScene::addWaitingAnimation() { waiting_ = addLoopedAnimation(config_.waitingFile, config_.waitingLastFrame); }

void SeatTableScene::addContinueButton() {
    if (config_.continueButton == SeatContinueButton::None) return;
    auto* model = root_ ? root_->getChildByName<engine::ui::Button*>("Button_group") : nullptr;
    if (!model) {
        engine::log("%s: no Button_group; the table has no continue button", config_.name);
        return;
    }
    if (config_.continueButton == SeatContinueButton::Copy) {
        continue_ = dynamic_cast<engine::ui::Button*>(model->clone());
        if (continue_) addChild(continue_, config_.continueZOrder);
        // Only the copy may be seen and touched; a model left active would be a second button in
        // the layout.
        model->setVisible(false);
        model->setEnabled(false);
    } else {
        continue_ = model;
        // This order ranks the button among its siblings in the layout, while a copy is ranked
        // among the scene's children.
        continue_->setLocalZOrder(config_.continueZOrder);
    }
    if (!continue_) return;
    continue_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { continueButtonCallback(sender, type); });
}

// --- labels -----------------------------------------------------------------------------------

void SeatTableScene::showWaitingAction() { show(waiting_.node, true); }

void SeatTableScene::stopWaitingAction() { show(waiting_.node, false); }

void SeatTableScene::setRootMoney(float gold) {
    if (root_) setText(root_->getChildByName("Text_gold"), formatted(config_.goldFormat, gold));
}

void SeatTableScene::setRoomInfo(const std::string& name, float commission) {
    if (root_) setText(root_->getChildByName("Text_roomname"), seatRoomLabel(name, commission));
}

void SeatTableScene::setCollectChip(float amount) {
    // The pot label may sit deep in the layout, hence the search through all descendants.
    if (root_ && config_.potLabel) setText(root_->findDescendantByName(config_.potLabel), formatted(config_.potFormat, amount));
}

engine::Node* SeatTableScene::getStakeLabel(int view) const {
    // Without the range check, a view of 5 would give betLabelTag + 5, a tag that could belong to
    // another child.
    return SeatMap::isSeat(view) ? chipChild(config_.betLabelTag + view) : nullptr;
}

engine::Node* SeatTableScene::getStakeBed(int view) const {
    return SeatMap::isSeat(view) ? chipChild(config_.betBedTag + view) : nullptr;
}

void SeatTableScene::showBetLabel(int view, bool visible) {
    show(getStakeLabel(view), visible);
    show(getStakeBed(view), visible);
}

// --- the continue button ----------------------------------------------------------------------

void SeatTableScene::showContinueButton() {
    if (!continue_) return;
    continue_->stopActionByTag(kContinueShowActionTag);
    continue_->setVisible(true);
}

void SeatTableScene::showContinueButtonAfter(float seconds) {
    if (!continue_) return;
    // Stopping the old action first leaves at most one pending show, so the latest delay counts.
    // The button is not hidden here: if already visible, it stays so during the wait.
    continue_->stopActionByTag(kContinueShowActionTag);
    auto* later = engine::Sequence::create(engine::DelayTime::create(seconds), engine::Show::create());
    // The tag goes on the whole sequence, so stopping by tag drops the wait and the show together.
    later->setTag(kContinueShowActionTag);
    continue_->runAction(later);
}

void SeatTableScene::hideContinueButton() {
    if (!continue_) return;
    // A reset 1 s into a 3 s delay would otherwise see the button come back 2 s later.
    continue_->stopActionByTag(kContinueShowActionTag);
    continue_->setVisible(false);
}

bool SeatTableScene::isContinueButtonShowPending() const {
    return continue_ && continue_->getActionByTag(kContinueShowActionTag) != nullptr;
}

void SeatTableScene::continueButtonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The listener is called for the other touch phases too; reacting to ENDED alone gives one
    // continue step per press.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    playEffect(config_.clickSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->getTag() == kTagContinue) onGameContinue();
}
