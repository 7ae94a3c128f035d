// The one-button message box (server warnings, lost-link messages, input errors), built from
// "UIWarning.csb" with its button group "Node_warning". Its OK button calls the callback on the
// parent with the box, and the box stays until the callback removes it or leaves the screen;
// without a callback OK removes the box.
//
// Each box takes the first free tag on its parent counting down from 50000 as its tag and its
// z-order: a box shown while another is up lies beneath it, and every box has its own tag.
#pragma once

#include <string>

#include "core/ui/UIMessageBox.h"

class UIWarning : public coreui::MessageBox {
public:
    static constexpr int kFirstTag = 50000;

    // Adds a new box to the parent and returns it; nullptr (and nothing added) when it cannot be
    // built (no parent, or the layout is missing or lacks a child).
    static UIWarning* showWarning(const std::string& text, engine::Node* parent,
                                  engine::SEL_CallFuncN callback = nullptr);
    // The same operation; the games use it with a callback that leaves the game.
    static UIWarning* showMulWarning(const std::string& text, engine::Node* parent,
                                     engine::SEL_CallFuncN callback = nullptr);

    using engine::Node::init;
    virtual bool init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback);

    engine::ui::Button* getOkButton() const { return ok_; }

    UIWarning() = default;

protected:
    void onOk();

    engine::ui::Button* ok_ = nullptr;
};
