/*
 * Wraps one Label in a widget: the label holds the text and all its settings, and the widget takes
 * its natural size from it. Setters that alter the layout therefore change the label first and
 * then call updateContentSize().
 */
#include "engine/ui/Text.h"

#include "engine/scene/TextMetrics.h"

namespace engine {
namespace ui {

Text* Text::create() { return createWithInit<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* t = create();
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

bool Text::init() {
    // label_ is still null while the base class initializes, which is why getContentNaturalSize()
    // tests it.
    Widget::init();
    label_ = Label::create();
    updateContentSize();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    updateContentSize();
}

size_t Text::getStringLength() const { return text::utf8Length(label_->getString()); }

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    updateContentSize();
}

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    updateContentSize();
}

void Text::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Text*>(source);
    if (!o) return;
    // The copy drops the label made by init() for a clone of the source's, so later changes to one
    // widget leave the other alone.
    label_ = static_cast<Label*>(o->label_->clone());
    updateContentSize();
}

void Text::describeExtra(std::ostream& out) const {
    out << " text=\"" << label_->getString() << "\"";
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
