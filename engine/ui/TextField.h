// A text field: a text the player types through the input method (engine/ui/IMEDispatcher.h),
// with a placeholder shown while it is empty, an optional maximum length (in characters, that is
// code points) and a password mode that shows every character as the password style text ("*").
//
// A touch that ends on the field attaches it to the input method (the keyboard opens); while it is
// attached, a touch that begins anywhere outside it detaches it (the keyboard closes), before any
// widget gets that touch. Leaving the stage or being disabled detaches it too.
//
// Events, through addEventListener: ATTACH_WITH_IME and DETACH_WITH_IME, INSERT_TEXT after typed
// text was added and DELETE_BACKWARD after a character was deleted (neither when nothing changed,
// e.g. typing at the maximum length or deleting from an empty field).
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class TextField : public Widget, public IMEDelegate {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;
    // The listener that detaches the field on a touch elsewhere comes before every other one.
    static constexpr int kOutsideTouchPriority = -1000000000;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, int fontSize);
    bool init() override;
    ~TextField() override;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // Cut to the maximum length when that is on.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Length in code points.
    int getStringLength() const;
    // What the field shows: the placeholder when empty, the password style per character in
    // password mode, else the text.
    std::string getDisplayedText() const;

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    void setPasswordStyleText(const std::string& style);
    const std::string& getPasswordStyleText() const { return passwordStyle_; }

    void setFontName(const std::string& name) { label_->setFontFile(name); }
    const std::string& getFontName() const { return label_->getFontFile(); }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment a) { label_->setHorizontalAlignment(a); }
    void setTextVerticalAlignment(TextVAlignment a) { label_->setVerticalAlignment(a); }
    // The label that lays the shown text out (kept by the field, not one of its children).
    Label* getVirtualRenderer() const { return label_.get(); }

    // Opens the keyboard for this field (false when it is disabled or already attached).
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool getAttachWithIME() const { return isAttachedWithIME(); }

    void addEventListener(const ccTextFieldCallback& callback) { eventCallback_ = callback; }

    void setEnabled(bool enabled) override;
    void onExit() override;

    const char* getDescriptionType() const override { return "TextField"; }
    // The shown text (stars in password mode) or the placeholder, " editing" while attached.
    void describeExtra(std::ostream& out) const override;

protected:
    void onReleasedInside() override { attachWithIME(); }
    bool canAttachWithIME() override { return enabled_; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    void refresh();
    void emitEvent(EventType type);
    Size getContentNaturalSize() const override { return label_ ? label_->getContentSize() : customSize_; }
    Node* createCloneInstance() const override { return TextField::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    RefPtr<Label> label_;
    std::string text_;
    std::string placeholder_;
    Color4B placeholderColor_{127, 127, 127, 255};
    Color4B textColor_{255, 255, 255, 255};
    int fontSize_ = 20;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    std::string passwordStyle_ = "*";
    ccTextFieldCallback eventCallback_;
    RefPtr<EventListenerTouchOneByOne> outsideListener_;
};

}  // namespace ui
}  // namespace engine
