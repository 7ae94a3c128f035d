// The one-button message box (server warnings, lost-link messages, input errors), built from
// "UIWarning.csb" with its button group "Node_warning". Its OK button calls the callback on the
// parent with the box, and the box stays until the callback removes it or leaves the screen;
// without a callback OK removes the box.
//
// Each box takes the first free tag on its parent counting down from 50000 as its tag and its
// z-order: a box shown while another is up lies beneath it, and every box has its own tag. The
// tags from 50000 down belong to the warning boxes: a parent keeps a record of its open boxes by
// tag, so placing a box costs a look-up in that record (O(log n) in the boxes with a callback,
// the only ones that can exceed the bound), never a search of the parent's other children.
//
// At most kMaxOpen boxes are open on one parent: a box without a callback shown past that is not
// built, only logged (the first of a frame with its text, then one line with the number of the
// others), and showWarning returns nullptr. A box with a callback (its button leaves the game) is
// always shown. So a server that sends warnings without end costs a look-up each, not a box.
#pragma once

#include <cstddef>
#include <string>

#include "core/ui/UIMessageBox.h"

class UIWarning : public coreui::MessageBox {
public:
    static constexpr int kFirstTag = 50000;
    static constexpr size_t kMaxOpen = 8;

    // Adds a new box to the parent and returns it; nullptr (and nothing added) when it cannot be
    // built (no parent, or the layout is missing or lacks a child), or when it has no callback and
    // kMaxOpen boxes are open on the parent.
    static UIWarning* showWarning(const std::string& text, engine::Node* parent,
                                  engine::SEL_CallFuncN callback = nullptr);
    // The same operation; the games use it with a callback that leaves the game.
    static UIWarning* showMulWarning(const std::string& text, engine::Node* parent,
                                     engine::SEL_CallFuncN callback = nullptr);

    using engine::Node::init;
    virtual bool init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback);

    engine::ui::Button* getOkButton() const { return ok_; }

    // The boxes open on the parent (those of its record still its children under their tags).
    static size_t openCount(const engine::Node* parent);

    UIWarning() = default;
    ~UIWarning() override;
    // A box cleaned up (removed from its parent, or with its parent's tree) frees its tag.
    void cleanup() override;

protected:
    void onOk();

    engine::ui::Button* ok_ = nullptr;

private:
    void unshelve();

    size_t slot_ = 0;       // this box's place in its parent's record: tag 50000 - slot
    bool shelved_ = false;  // holds that place
};
