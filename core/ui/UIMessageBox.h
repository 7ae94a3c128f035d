// What the shared modal boxes (UIWarning, UIDialog, UIGonggao) have in common.
//
// A box is a node at the centre of the screen, added on top of the caller's node: a dimmer of the
// window's size behind it, the root of its layout, and, while it is on the stage, a touch listener
// that claims and swallows every touch, so nothing beneath the box gets one; the box's own
// buttons, drawn above it, still get theirs. Buttons act when a touch ends on them.
#pragma once

#include <string>

#include "core/ui/UISupport.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace coreui {

class ModalBox : public engine::Node {
public:
    void onEnter() override;
    void onExit() override;
    // Every touch is claimed (and swallowed).
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Node* getLayoutRoot() const { return root_; }

protected:
    ModalBox();
    // Adds the dimmer (30, 30, 30, alpha 150) at the given scale and the layout's root; false (with
    // a log line) when the layout cannot be loaded.
    bool buildBox(const std::string& layout, float dimmerScale);
    // At the centre of the visible area.
    void placeAtCentre();

    engine::Node* root_ = nullptr;

private:
    TouchSwallower swallower_;
};

// A box with a message and a button group from "UIWarning.csb", and the caller's callback: a
// member function of the caller's node, called on that node with the box
// (`(parent->*callback)(box)`).
class MessageBox : public ModalBox {
public:
    void setString(const std::string& text);
    const std::string& getString() const;
    // A new callback may run again (once).
    void setCallFunc(engine::SEL_CallFuncN callback) {
        callback_ = callback;
        callbackRun_ = false;
    }
    engine::SEL_CallFuncN getCallFunc() const { return callback_; }

    engine::ui::Text* getMessageLabel() const { return text_; }
    engine::Node* getButtonGroup() const { return buttons_; }

protected:
    // Builds the box, shows the named button group and keeps the text, the parent and the callback
    // (the box is not yet added to the parent). False when the layout is missing or lacks a child.
    bool buildMessageBox(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback,
                         const std::string& group);
    // Calls the callback on the parent with the box; false (nothing called) without either.
    bool callBack();

    engine::ui::Text* text_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* parentNode_ = nullptr;  // the caller's node, the box's parent; not owned
    engine::SEL_CallFuncN callback_ = nullptr;
    bool callbackRun_ = false;
};

}  // namespace coreui
