/*
 * Blocks touches once the overlay enters the scene but delays its visible part. init loads the
 * layout, hides its pieces and queues one delayed call to showSpinner, which starts the spinner's
 * turning and the per-frame update that drives the dots. onEnter and onExit tie the touch listener
 * to the overlay's time on the scene.
 */
#include "core/ui/UIWaiting.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/loader/LayoutLoader.h"

namespace {
const char* const kLayout = "UIWaiting.csb";
const engine::Color4B kDimmerColor(30, 30, 30, 100);
constexpr float kTurnTime = 0.15f;
constexpr float kTurnAngle = 90;
constexpr float kDotStep = 0.25f;
}  // namespace

UIWaiting::UIWaiting() = default;

UIWaiting* UIWaiting::showWaiting(engine::Node* parent) {
    if (!parent) return nullptr;
    // A repeated call returns the overlay already up, and its delay goes on from the first call.
    if (auto* shown = dynamic_cast<UIWaiting*>(parent->getChildByTag(kTag))) return shown;
    UIWaiting* overlay = create();
    if (overlay) parent->addChild(overlay, kZOrder, kTag);
    return overlay;
}

void UIWaiting::removeWaiting(engine::Node* parent) {
    if (parent) parent->removeChildByTag(kTag, true);
}

bool UIWaiting::init() {
    if (!engine::Layer::init()) return false;
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    spinner_ = coreui::findLayoutChild<engine::Sprite>(root_, "Sprite_cs", kLayout);
    panel_ = coreui::findLayoutChild<engine::ui::Layout>(root_, "Panel", kLayout);
    textNode_ = coreui::findLayoutChild(root_, "Node_text", kLayout);
    if (!spinner_ || !panel_ || !textNode_) return false;
    for (int i = 0; i < 3; ++i) {
        dots_[i] = coreui::findLayoutChild<engine::Sprite>(textNode_, "Sprite_dot" + std::to_string(i + 1), kLayout);
        if (!dots_[i]) return false;
    }
    // Hidden until the delay ends, so a request answered within 0.3 second shows no flash of the
    // spinner.
    spinner_->setVisible(false);
    textNode_->setVisible(false);
    panel_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                       engine::CallFunc::create([this] { showSpinner(); })));
    return true;
}

void UIWaiting::onEnter() {
    engine::Layer::onEnter();
    listener_.start(this);
}

void UIWaiting::onExit() {
    listener_.stop();
    engine::Layer::onExit();
}

bool UIWaiting::isShowing() const { return showing_; }

void UIWaiting::showSpinner() {
    showing_ = true;
    addChild(engine::LayerColor::create(kDimmerColor), 0);
    spinner_->setVisible(true);
    textNode_->setVisible(true);
    panel_->setVisible(true);
    // A quarter turn every 0.15 second makes a full turn in 0.6 second.
    spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, kTurnAngle)));
    for (engine::Sprite* dot : dots_) dot->setVisible(false);
    dotClock_ = 0;
    scheduleUpdate();
}

void UIWaiting::update(float dt) {
    dotClock_ += dt;
    // Dots appear once the clock passes 0.25, 0.5 and 0.75 second; past 1 second all three hide
    // and the clock restarts from zero, dropping any overshoot.
    for (int i = 0; i < 3; ++i)
        if (dotClock_ > kDotStep * static_cast<float>(i + 1)) dots_[i]->setVisible(true);
    if (dotClock_ > 4 * kDotStep) {
        for (engine::Sprite* dot : dots_) dot->setVisible(false);
        dotClock_ = 0;
    }
}
