#include "core/ui/UIWarning.h"

#include "engine/ui/Button.h"

namespace {
const char* const kLayout = "UIWarning.csb";
}

UIWarning* UIWarning::showWarning(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    return engine::createWithInit<UIWarning>(text, parent, callback);
}

UIWarning* UIWarning::showMulWarning(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    return showWarning(text, parent, callback);
}

bool UIWarning::init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (!buildMessageBox(text, parent, callback, "Node_warning")) return false;
    ok_ = coreui::findLayoutChild<engine::ui::Button>(buttons_, "Button_ok", kLayout);
    if (!ok_) return false;
    ok_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) onOk();
    });
    int tag = kFirstTag;
    while (parent->getChildByTag(tag)) --tag;
    parent->addChild(this, tag, tag);
    placeAtCentre();
    return true;
}

void UIWarning::onOk() {
    if (!callBack()) removeFromParent();
}
