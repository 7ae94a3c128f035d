#include "core/ui/UIDialog.h"

#include "engine/ui/Button.h"

namespace {
const char* const kLayout = "UIWarning.csb";
}

UIDialog* UIDialog::showDialog(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (auto* reused = dynamic_cast<UIDialog*>(parent ? parent->getChildByTag(kReusedTag) : nullptr)) {
        reused->setString(text);
        reused->setCallFunc(callback);
        return reused;
    }
    return showMulUIDialog(text, parent, callback);
}

UIDialog* UIDialog::showMulUIDialog(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    return engine::createWithInit<UIDialog>(text, parent, callback);
}

bool UIDialog::init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (!buildMessageBox(text, parent, callback, "Node_dialog")) return false;
    ok_ = coreui::findLayoutChild<engine::ui::Button>(buttons_, "Button_ok", kLayout);
    cancel_ = coreui::findLayoutChild<engine::ui::Button>(buttons_, "Button_cancel", kLayout);
    if (!ok_ || !cancel_) return false;
    for (engine::ui::Button* button : {ok_, cancel_}) {
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onButton(button);
        });
    }
    parent->addChild(this, parent->getChildByTag(kReusedTag) ? kZOrder - 1 : kZOrder);
    placeAtCentre();
    return true;
}

void UIDialog::onButton(engine::ui::Button* button) {
    if (button->getTag() == kOkTag && callBack()) return;
    removeFromParent();
}
