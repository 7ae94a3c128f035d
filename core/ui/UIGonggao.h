// The announcement box (the login and hall notices): a word-wrapped text in a scroll view, built
// from "UIGonggao.csb", and a close button. One box per parent: it lies at z-order 45000 with tag
// 45000, and a second announcement replaces the text of the box that is up.
//
// Word wrap: a line break in the text ends a line; a line that holds more than 39 bytes is
// measured (in "Fnt/MicrosoftYaHeiGB.ttf" at the message's font size) after each further
// character, and ends once it is wider than the scroll view less 20 points, with the character
// that made it too wide. A text of 39 bytes or fewer per line is never measured.
#pragma once

#include <string>

#include "core/ui/UIMessageBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

class UIGonggao : public coreui::ModalBox {
public:
    static constexpr int kTag = 45000;
    static constexpr size_t kUnmeasuredBytes = 39;

    // Replaces the text of the parent's box when it has one, else adds a new box. True once the
    // text is shown; false when there is no parent or the box cannot be built.
    static bool showWarning(const std::string& text, engine::Node* parent);

    using engine::Node::init;
    virtual bool init(const std::string& text, engine::Node* parent);

    // Wraps the text, shows it and sizes the scroll view's content to it.
    void setString(const std::string& text);
    const std::string& getString() const { return text_->getString(); }

    engine::ui::Text* getMessageLabel() const { return text_; }
    engine::ui::ScrollView* getScrollView() const { return scroll_; }
    engine::ui::Button* getCloseButton() const { return close_; }

    UIGonggao() = default;

protected:
    engine::ui::Text* text_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::ui::Button* close_ = nullptr;
};
