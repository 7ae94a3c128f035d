/*
 * Shows a text under a font file name, with an inner label that does the measuring. The file name
 * is only stored, copied and described; the size depends on the string in the label, so
 * setString() is what measures again.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/scene/TextMetrics.h"

namespace engine {
namespace ui {

TextBMFont* TextBMFont::create() { return createWithInit<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* t = create();
    t->setFntFile(fntFile);
    t->setString(text);
    return t;
}

bool TextBMFont::init() {
    Widget::init();
    label_ = Label::createWithSystemFont("", "", kNominalFontSize);
    updateContentSize();
    return true;
}

void TextBMFont::setString(const std::string& text) {
    label_->setString(text);
    updateContentSize();
}

size_t TextBMFont::getStringLength() const { return text::utf8Length(getString()); }

void TextBMFont::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const TextBMFont*>(source);
    if (!o) return;
    fntFile_ = o->fntFile_;
    // The label itself is not cloned: init() gave the copy one with the same nominal size, so only
    // the string has to be carried over.
    setString(o->getString());
}

void TextBMFont::describeExtra(std::ostream& out) const {
    out << " text=\"" << getString() << "\"";
    if (!fntFile_.empty()) out << " font=" << fntFile_;
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
