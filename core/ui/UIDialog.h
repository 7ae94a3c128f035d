// The two-button confirmation box (leaving a game, leaving the hall), built from "UIWarning.csb"
// with its button group "Node_dialog". The OK button (tag 100) calls the callback on the parent
// with the box, and the box stays; the cancel button, and OK without a callback, remove the box.
// A dialog lies at z-order 30000 on its parent, without a tag.
#pragma once

#include <string>

#include "core/ui/UIMessageBox.h"

class UIDialog : public coreui::MessageBox {
public:
    static constexpr int kOkTag = 100;
    static constexpr int kZOrder = 30000;
    // A child of the parent with this tag, when it is a dialog, takes the text and the callback of
    // showDialog in place of a new box; while such a child is there a new dialog lies at 29999.
    static constexpr int kReusedTag = 999;

    // Adds a new box to the parent and returns it, or hands the text and callback to the parent's
    // dialog tagged 999 and returns that one; nullptr when the box cannot be built.
    static UIDialog* showDialog(const std::string& text, engine::Node* parent,
                                engine::SEL_CallFuncN callback = nullptr);
    // Always adds a new box.
    static UIDialog* showMulUIDialog(const std::string& text, engine::Node* parent,
                                     engine::SEL_CallFuncN callback = nullptr);

    using engine::Node::init;
    virtual bool init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback);

    engine::ui::Button* getOkButton() const { return ok_; }
    engine::ui::Button* getCancelButton() const { return cancel_; }

    UIDialog() = default;

protected:
    void onButton(engine::ui::Button* button);

    engine::ui::Button* ok_ = nullptr;
    engine::ui::Button* cancel_ = nullptr;
};
