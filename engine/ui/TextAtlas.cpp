/*
 * Keeps a text together with the cell size and image name of a character map, and derives the
 * widget's size from them by plain arithmetic, with no label involved. Creation and cloning both
 * go through setProperty(), which ends in setString(), the step that measures.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/scene/TextMetrics.h"

namespace engine {
namespace ui {

TextAtlas* TextAtlas::create() { return createWithInit<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startChar) {
    TextAtlas* a = create();
    a->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return a;
}

bool TextAtlas::init() { return Widget::init(); }

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startChar) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Comes last because it triggers the measuring, which reads the item sizes stored above.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    updateContentSize();
}

size_t TextAtlas::getStringLength() const { return text::utf8Length(text_); }

Size TextAtlas::getContentNaturalSize() const {
    // Counts code points, not bytes: "120" with 16 x 24 cells gives 48 x 24. An empty text has
    // width 0 but keeps the cell height.
    return Size(static_cast<float>(getStringLength()) * static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
}

void TextAtlas::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const TextAtlas*>(source);
    if (!o) return;
    setProperty(o->text_, o->charMapFile_, o->itemWidth_, o->itemHeight_, o->startChar_);
}

void TextAtlas::describeExtra(std::ostream& out) const {
    out << " text=\"" << text_ << "\"";
    if (!charMapFile_.empty()) out << " atlas=" << charMapFile_;
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
