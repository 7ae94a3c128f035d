/*
 * Chooses a button's picture from its current look and keeps an optional title label centred and
 * scaled to match. Only the normal picture affects the size, and it also stands in for a missing
 * pressed or disabled one. The title is created by the first title setter that runs, through
 * titleLabel. Widget calls back into onLookChanged and onSizeChanged to keep that label in step.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace ui {

Button* Button::create() { return createWithInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* b = create();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

bool Button::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_.load(name, type);
    updateContentSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) { pressed_.load(name, type); }

void Button::loadTextureDisabled(const std::string& name, TextureResType type) { disabled_.load(name, type); }

const Picture& Button::currentPicture() const {
    switch (getLook()) {
        case Look::DISABLED: return disabled_.empty() ? normal_ : disabled_;
        case Look::PRESSED: return pressed_.empty() ? normal_ : pressed_;
        case Look::NORMAL: break;
    }
    return normal_;
}

// With the default zoom of 0.1, a pressed button with the action enabled gives 1.1; otherwise the
// scale is 1.
float Button::getPictureScale() const {
    return pressedAction_ && getLook() == Look::PRESSED ? 1 + zoomScale_ : 1;
}

void Button::onLookChanged() {
    if (title_) title_->setScale(getPictureScale());
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    // Applies the setting at once, in case the button is being pressed right now.
    onLookChanged();
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // A stretched button must stop adapting to its content, or the normal picture's size would
    // replace the one set on it.
    ignoreContentAdaptWithSize(!enabled);
}

Size Button::getContentNaturalSize() const { return normal_.empty() ? customSize_ : normal_.getSize(); }

void Button::onSizeChanged() {
    // The centre in the button's own space: (100, 40) for a size of 200 x 80.
    if (title_) title_->setPosition(size_.width / 2, size_.height / 2);
}

// Creates the label on first use, even for an empty text. title_ has to be assigned before
// onSizeChanged and onLookChanged are called, since both skip a null title; they give the new
// label the position and scale it missed.
Label* Button::titleLabel() {
    if (!title_) {
        title_ = Label::createWithSystemFont("", titleFontName_, titleFontSize_);
        title_->setColor(titleColor_);
        addPart(title_, 1);
        onSizeChanged();
        onLookChanged();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) { titleLabel()->setString(text); }

void Button::setTitleFontSize(float size) {
    // Stored first, so a label created by titleLabel() already starts with this size; the call
    // after it serves a label that exists.
    titleFontSize_ = size;
    titleLabel()->setFontSize(size);
}

void Button::setTitleFontName(const std::string& name) {
    titleFontName_ = name;
    titleLabel()->setFontFile(name);
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    titleLabel()->setColor(color);
}

void Button::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Button*>(source);
    if (!o) return;
    normal_ = o->normal_;
    pressed_ = o->pressed_;
    disabled_ = o->disabled_;
    scale9_ = o->scale9_;
    capInsets_ = o->capInsets_;
    pressedAction_ = o->pressedAction_;
    zoomScale_ = o->zoomScale_;
    titleFontName_ = o->titleFontName_;
    titleFontSize_ = o->titleFontSize_;
    titleColor_ = o->titleColor_;
    if (o->title_) {
        // Relies on this button having no title yet, as one fresh from createCloneInstance does;
        // an earlier pointer would simply be overwritten.
        title_ = static_cast<Label*>(o->title_->clone());
        addPart(title_, o->title_->getLocalZOrder());
    }
    // These come last because they read the normal picture, zoom and title copied above.
    updateContentSize();
    onLookChanged();
}

void Button::describeExtra(std::ostream& out) const {
    if (title_ && !title_->getString().empty()) out << " title=\"" << title_->getString() << "\"";
    const Picture& p = currentPicture();
    if (!p.empty()) out << " picture=" << p.getName();
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
