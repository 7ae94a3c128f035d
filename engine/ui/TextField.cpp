/*
 * Edits a text through the input method and shows it through a label. text_ holds the real text,
 * while the label holds what getDisplayedText() returns, so changes to the text, placeholder or
 * password mode end in refresh() to bring the label and the size up to date. Attaching registers a
 * listener for touches outside the field, and detaching removes it. Typing and deleting arrive
 * through insertText() and deleteBackward(), which report to the callback after the change.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/TextMetrics.h"

namespace engine {
namespace ui {

TextField* TextField::create() { return createWithInit<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, int fontSize) {
    TextField* f = create();
    f->setPlaceHolder(placeholder);
    f->setFontName(fontName);
    f->setFontSize(fontSize);
    return f;
}

bool TextField::init() {
    Widget::init();
    label_ = Label::create();
    label_->setFontSize(static_cast<float>(fontSize_));
    setTouchEnabled(true);
    refresh();
    return true;
}

TextField::~TextField() {
    // The listener's callback holds a plain pointer to this field, so it must not stay registered
    // once the field is gone. The director may already have been destroyed at shutdown, hence the
    // check.
    if (outsideListener_ && outsideListener_->isRegistered())
        if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(outsideListener_.get());
}

// --- text -------------------------------------------------------------------------------------

namespace {
// The first max code points of a text.
std::string firstCodePoints(const std::string& s, size_t max) { return s.substr(0, text::utf8Offset(s, max)); }
}  // namespace

void TextField::setString(const std::string& text) {
    // With a maximum of 3, "hello" becomes "hel". No event is emitted for text set from code.
    text_ = maxLengthEnabled_ ? firstCodePoints(text, static_cast<size_t>(maxLength_)) : text;
    refresh();
}

int TextField::getStringLength() const { return static_cast<int>(text::utf8Length(text_)); }

std::string TextField::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    std::string shown;
    // One style character per code point, not per byte: "né" takes three bytes but shows as "**".
    for (size_t i = text::utf8Length(text_); i > 0; --i) shown += passwordStyle_;
    return shown;
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    // Setting the text again applies the limit at once. maxLength_ starts at 0, so enabling the
    // limit before giving a length empties the field; disabling it does not bring cut text back.
    setString(text_);
}

void TextField::setMaxLength(int length) {
    // A negative length would turn into a huge one in the cast to size_t, so it counts as 0.
    maxLength_ = length < 0 ? 0 : length;
    setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& style) {
    // One character: the first code point of the text given.
    if (style.empty()) return;
    // Keeping a single code point makes the shown text exactly as many characters long as the real
    // one.
    passwordStyle_ = firstCodePoints(style, 1);
    refresh();
}

void TextField::setFontSize(int size) {
    fontSize_ = size;
    label_->setFontSize(static_cast<float>(size));
    updateContentSize();
}

void TextField::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    updateContentSize();
}

void TextField::refresh() {
    label_->setString(getDisplayedText());
    updateContentSize();
}

// --- input method -----------------------------------------------------------------------------

bool TextField::attachWithIME() { return IMEDelegate::attachWithIME(); }

bool TextField::detachWithIME() { return IMEDelegate::detachWithIME(); }

void TextField::didAttachWithIME() {
    setFocused(true);
    // Created on the first attach and reused for later ones.
    if (!outsideListener_) {
        outsideListener_ = EventListenerTouchOneByOne::create();
        outsideListener_->onTouchBegan = [this](Touch* touch, Event*) {
            if (!hitTest(touch->getLocation())) detachWithIME();
            // Returning false leaves the touch unclaimed, so it still reaches the widget under it.
            return false;
        };
    }
    if (!outsideListener_->isRegistered())
        getEventDispatcher()->addEventListenerWithFixedPriority(outsideListener_.get(), kOutsideTouchPriority);
    emitEvent(EventType::ATTACH_WITH_IME);
}

void TextField::didDetachWithIME() {
    setFocused(false);
    if (outsideListener_ && outsideListener_->isRegistered())
        getEventDispatcher()->removeEventListener(outsideListener_.get());
    emitEvent(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& typed) {
    std::string added = typed;
    if (maxLengthEnabled_) {
        size_t len = text::utf8Length(text_);
        // Room left, in code points: with a maximum of 5 and "abcd" present, typing "xyz" adds
        // only "x". The comparison keeps the unsigned subtraction from wrapping.
        size_t room = len < static_cast<size_t>(maxLength_) ? static_cast<size_t>(maxLength_) - len : 0;
        added = firstCodePoints(typed, room);
    }
    if (added.empty()) return;
    text_ += added;
    refresh();
    emitEvent(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    // Cuts at the start of the last code point, so a multi-byte character goes as a whole: "né"
    // shrinks from three bytes to one. The empty check above keeps the length minus 1 from
    // wrapping.
    text_.resize(text::utf8Offset(text_, text::utf8Length(text_) - 1));
    refresh();
    emitEvent(EventType::DELETE_BACKWARD);
}

void TextField::emitEvent(EventType type) {
    if (!eventCallback_) return;
    // The callback may release the field or set another listener, so a reference to the field and
    // a copy of the function are held until the call returns.
    RefPtr<TextField> keep(this);
    auto callback = eventCallback_;
    callback(this, type);
}

// --- touch and stage --------------------------------------------------------------------------

void TextField::setEnabled(bool enabled) {
    // The base class goes first, so that canAttachWithIME() already refuses when the detach event
    // reaches the callback.
    Widget::setEnabled(enabled);
    if (!enabled) detachWithIME();
}

void TextField::onExit() {
    detachWithIME();
    Widget::onExit();
}

// --- copies and description -------------------------------------------------------------------

void TextField::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const TextField*>(source);
    if (!o) return;
    // The label's clone brings the settings that the field does not store itself, such as the font
    // name.
    label_ = static_cast<Label*>(o->label_->clone());
    // Assigned directly, not through setString(), which would cut the text by the copy's own limit
    // before the source's is taken over below. The event callback is not copied.
    text_ = o->text_;
    placeholder_ = o->placeholder_;
    placeholderColor_ = o->placeholderColor_;
    textColor_ = o->textColor_;
    fontSize_ = o->fontSize_;
    maxLengthEnabled_ = o->maxLengthEnabled_;
    maxLength_ = o->maxLength_;
    password_ = o->password_;
    passwordStyle_ = o->passwordStyle_;
    refresh();
}

void TextField::describeExtra(std::ostream& out) const {
    // The text is written as displayed, so a password appears only as its style characters.
    if (text_.empty())
        out << " placeholder=\"" << placeholder_ << "\"";
    else
        out << " text=\"" << getDisplayedText() << "\"";
    if (isAttachedWithIME()) out << " editing";
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
