#include "core/ui/UIMessageBox.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"

namespace coreui {
namespace {
const engine::Color4B kDimmerColor(30, 30, 30, 150);
const char* const kMessageLayout = "UIWarning.csb";
}  // namespace

ModalBox::ModalBox() : swallower_([this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); }) {}

void ModalBox::onEnter() {
    engine::Node::onEnter();
    swallower_.start(this);
}

void ModalBox::onExit() {
    swallower_.stop();
    engine::Node::onExit();
}

bool ModalBox::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

bool ModalBox::buildBox(const std::string& layout, float dimmerScale) {
    addDimmer(this, kDimmerColor, dimmerScale);
    root_ = engine::LayoutLoader::createNode(layout);
    if (!root_) return false;
    addChild(root_);
    return true;
}

void ModalBox::placeAtCentre() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
}

void MessageBox::setString(const std::string& text) { text_->setString(text); }

const std::string& MessageBox::getString() const { return text_->getString(); }

bool MessageBox::buildMessageBox(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback,
                                 const std::string& group) {
    if (!parent) {
        engine::log("%s: a box needs a parent", kMessageLayout);
        return false;
    }
    if (!engine::Node::init() || !buildBox(kMessageLayout, 3)) return false;
    text_ = findLayoutChild<engine::ui::Text>(root_, "Text_context", kMessageLayout);
    buttons_ = findLayoutChild(root_, group, kMessageLayout);
    if (!text_ || !buttons_) return false;
    buttons_->setVisible(true);
    setString(text);
    callback_ = callback;
    parentNode_ = parent;
    return true;
}

bool MessageBox::callBack() {
    if (!parentNode_ || !callback_) return false;
    // The box stays up while its callback runs (a leave step replaces the scene a frame later), so
    // a second press must not run the callback again: it runs once per callback set.
    if (callbackRun_) return true;
    callbackRun_ = true;
    // The callback may remove the box (it is freed at the end of the frame, not here).
    (parentNode_->*callback_)(this);
    return true;
}

}  // namespace coreui
