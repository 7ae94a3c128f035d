// A companion node of a layout's text field: a blinking cursor bar after the text while the field
// is attached to the keyboard, the field's text kept to ASCII letters and digits, and in password
// mode the cursor placed as if every character were drawn as "*". Add it to the field's parent
// (at the origin), so that the cursor uses the field's coordinates.
//
// The wrapper takes over the field's event callback. It holds a reference to the field, so that it
// can let go of the field's callback when it goes away, whichever of the two goes first.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"

class CursorTextField : public engine::Node {
public:
    // The cursor's texture is 3 pixels wide and font-size pixels high; it is shown 2 x 20 points.
    static constexpr float kCursorTextureWidth = 3;
    static constexpr float kCursorWidth = 2, kCursorHeight = 20;
    static constexpr float kBlinkTime = 0.7f;

    // nullptr without a field.
    static CursorTextField* createWithTextField(engine::ui::TextField* field, const std::string& fontName,
                                                int fontSize);
    bool initWithTextField(engine::ui::TextField* field, const std::string& fontName, int fontSize);
    ~CursorTextField() override;

    virtual bool getIsPW() const { return password_; }
    virtual void setIsPW(bool on) { password_ = on; }

    // True between the field's attach and detach events.
    bool isActive() const { return active_; }
    // Attaches the field to the input method (opens the keyboard).
    bool attachWithIME();
    // Keeps the field's text to ASCII letters and digits (a text of 4 to 23 of them is left as it
    // is, so is any text that has nothing else) and gives the cursor's x: right after the text,
    // no further than the field's right edge + 5; in password mode "*" widths from the left edge.
    float getContentWidth();

    engine::ui::TextField* getTextField() const { return field_.get(); }
    engine::Sprite* getCursor() const { return cursor_; }

    CursorTextField() = default;

protected:
    void onFieldEvent(engine::ui::TextField::EventType type);
    // Shows the cursor after the text.
    void placeCursor();

    engine::RefPtr<engine::ui::TextField> field_;
    std::string fontName_;
    int fontSize_ = 0;
    engine::Sprite* cursor_ = nullptr;
    engine::Action* blink_ = nullptr;
    bool active_ = false;
    bool password_ = false;
};
