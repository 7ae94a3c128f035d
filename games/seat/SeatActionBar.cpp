/*
 * Slides a table's button bars in and out and turns finished touches into game actions. The common
 * part loads the layout, runs one slide at a time and lets a turn send at most one action. The
 * action bar swaps its button pictures by group state and talks to the raise panel only through
 * two custom events, so neither holds a pointer to the other. The raise panel listens for those
 * events while it is on stage and shows the chosen value.
 */
#include "games/seat/SeatActionBar.h"

#include <cstdio>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

const char* const kJiazhuClickedEvent = "CUSTOM_EVENT_JIAZHU_CLICKED";
const char* const kCloseChipNodeEvent = "CUSTOM_EVENT_CLOSE_CHIPNODE";

namespace {
// Names that do not fit the 256-byte buffer are cut off by snprintf; the format must take exactly
// one string.
std::string pictureName(const char* format, const char* stem) {
    char name[256];
    std::snprintf(name, sizeof name, format, stem);
    return name;
}

}  // namespace

// --- the common part ----------------------------------------------------------------------------

bool SeatOperatorNode::init() {
    if (!Node::init()) return false;
    root_ = engine::LayoutLoader::createNode(config_.layoutFile);
    if (!root_) {
        engine::log("%s: %s did not load; it has no buttons", config_.name, config_.layoutFile);
        root_ = engine::Node::create();
    }
    addChild(root_);
    for (const char* name : config_.buttons) {
        auto* button = dynamic_cast<engine::ui::Button*>(root_->findDescendantByName(name));
        if (!button) engine::log("%s: no button %s in %s", config_.name, name, config_.layoutFile);
        // A button that was not found is still added, as null, so that an index in buttons_ stays
        // the position in config_.buttons; setGroupState relies on this.
        addButton(button);
    }
    setPosition(config_.slide.hidden);
    return true;
}

void SeatOperatorNode::addButton(engine::ui::Button* button) {
    buttons_.push_back(button);
    if (!button) return;
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { btnCallback(sender, type); });
}

engine::ui::Button* SeatOperatorNode::getButton(size_t index) const {
    return index < buttons_.size() ? buttons_[index] : nullptr;
}

// Returns false and changes nothing while a slide runs; callers whose request must not get lost
// use requestVisible.
bool SeatOperatorNode::visibleControl(bool show) {
    if (moving_) return false;
    moving_ = true;
    requested_ = show;
    beforeSlide(show);
    if (show) setPosition(config_.slide.hidden);
    // Needed for hiding too: the node has to stay visible while it slides out, and moveCallback
    // sets the final visibility.
    setVisible(true);
    auto* slide = engine::Sequence::create(
        engine::MoveTo::create(config_.slide.seconds, show ? config_.slide.shown : config_.slide.hidden),
        engine::CallFuncN::create([this](engine::Node* node) { moveCallback(node); }));
    slide->setTag(kSlideActionTag);
    runAction(slide);
    return true;
}

void SeatOperatorNode::requestVisible(bool show) {
    if (!moving_) {
        visibleControl(show);
        return;
    }
    // Only the latest request during a slide is kept: Hide followed by Show leaves Show.
    kept_ = show ? Kept::Show : Kept::Hide;
}

void SeatOperatorNode::moveCallback(engine::Node*) {
    // Cleared before the kept request is looked at, because visibleControl refuses while moving_
    // is set. Example: Hide kept during a show slide differs from requested_ (true), so a hide
    // slide starts now; a kept Show would already be met and is dropped.
    moving_ = false;
    setVisible(requested_);
    const Kept kept = kept_;
    kept_ = Kept::None;
    if (kept == Kept::None || (kept == Kept::Show) == requested_) return;
    visibleControl(kept == Kept::Show);
}

void SeatOperatorNode::hideAtOnce() {
    // A stopped sequence never reaches moveCallback, so its flags are reset here by hand; a
    // moving_ left true would block every later slide.
    stopActionByTag(kSlideActionTag);
    moving_ = false;
    requested_ = false;
    kept_ = Kept::None;
    setVisible(false);
    turn_->end();
}

void SeatOperatorNode::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    GameAudio::getInstance()->playEffect(config_.clickSound, false);
    engine::log("button %d clicked !!", node->getTag());
    onPress(node->getTag());
}

bool SeatOperatorNode::sendForTurn(int tag, const std::function<void()>& send) {
    if (!turn_->isOpen()) {
        engine::log("%s: button %d: this turn's action is sent; nothing more until the next own prompt", config_.name,
                    tag);
        return false;
    }
    // The turn ends before the send runs, so a second press, even one raised from within send, is
    // refused.
    turn_->end();
    send();
    return true;
}

// --- the action bar ----------------------------------------------------------------------------

void SeatActionBar::setGroupState(int state) {
    // The state is stored even when it has no picture row; the buttons then keep their present
    // look.
    groupState_ = state;
    const SeatButtonPictures& pictures = getConfig().pictures;
    if (state < 0 || size_t(state) >= pictures.groups.size()) return;
    const std::vector<int>& row = pictures.groups[size_t(state)];
    for (size_t i = 0; i < row.size(); ++i) {
        const int stem = row[i];
        // A stem index outside the table, such as -1, leaves that button untouched, whereas an
        // empty stem hides it (changeButtonState).
        if (stem < 0 || size_t(stem) >= pictures.stems.size()) continue;
        changeButtonState(pictures.stems[size_t(stem)], getButton(i));
    }
}

void SeatActionBar::changeButtonState(const char* stem, engine::ui::Button* button) {
    if (!button) return;
    if (!stem || !*stem) {
        button->setVisible(false);
        return;
    }
    const SeatButtonPictures& pictures = getConfig().pictures;
    button->setVisible(true);
    button->loadTextures(pictureName(pictures.normalFormat, stem), pictureName(pictures.pressedFormat, stem), "",
                         engine::ui::Widget::TextureResType::PLIST);
}

void SeatActionBar::toggleRaisePanel() { getEventDispatcher()->dispatchCustomEvent(kJiazhuClickedEvent); }

void SeatActionBar::beforeSlide(bool show) {
    if (!show) getEventDispatcher()->dispatchCustomEvent(kCloseChipNodeEvent);
}

// --- the raise panel ---------------------------------------------------------------------------

void SeatRaisePanel::onEnter() {
    SeatOperatorNode::onEnter();
    // Entering again without an exit would otherwise register both listeners twice, and one press
    // would toggle twice.
    removeListeners();
    engine::EventDispatcher* events = getEventDispatcher();
    // A toggle during a slide is dropped, but a close goes through requestVisible and is carried
    // out once the slide ends.
    toggle_ = events->addCustomEventListener(kJiazhuClickedEvent,
                                             [this](engine::EventCustom*) { visibleControl(!getRequestedVisible()); });
    close_ = events->addCustomEventListener(kCloseChipNodeEvent, [this](engine::EventCustom*) { requestVisible(false); });
}

void SeatRaisePanel::onExit() {
    removeListeners();
    SeatOperatorNode::onExit();
}

void SeatRaisePanel::removeListeners() {
    engine::EventDispatcher* events = getEventDispatcher();
    if (toggle_) events->removeEventListener(toggle_);
    if (close_) events->removeEventListener(close_);
    // Nulled so that a repeated call does not hand the dispatcher a listener it has already
    // removed.
    toggle_ = nullptr;
    close_ = nullptr;
}

void SeatRaisePanel::updateText(float value) {
    // Kept even when the layout has no label to show it.
    value_ = value;
    engine::ui::Text* label = getValueLabel();
    if (!label) return;
    char text[64];
    std::snprintf(text, sizeof text, getConfig().valueFormat, double(value));
    label->setString(text);
}

engine::ui::Text* SeatRaisePanel::getValueLabel() const {
    const char* name = getConfig().valueLabel;
    return name && getLayoutRoot() ? dynamic_cast<engine::ui::Text*>(getLayoutRoot()->findDescendantByName(name)) : nullptr;
}
