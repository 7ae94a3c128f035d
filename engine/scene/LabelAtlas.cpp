/*
 * Maps each byte of a text to a rectangle in a texture that holds characters in a grid of equal
 * cells. The character map and the text can be set in either order, as both setters end in
 * layoutGlyphs(), which rebuilds the rectangles and the content size. The label holds a reference
 * to its texture until another map replaces it or the label is destroyed.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create() { return createWithInit<LabelAtlas>(); }

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startChar) {
    LabelAtlas* label = create();
    if (!label->setCharMap(charMapFile, itemWidth, itemHeight, startChar)) return nullptr;
    label->setString(text);
    return label;
}

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

bool LabelAtlas::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        engine::log("label atlas: character map %s missing", charMapFile.c_str());
        return false;
    }
    // Items that pass are at least 1 pixel and fit the texture, so layoutGlyphs() can divide by
    // them and finds at least one column and one row. A failed call returns before anything is
    // changed and the previous map stays in use.
    if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > texture->getPixelsWide() || itemHeight > texture->getPixelsHigh()) {
        engine::log("label atlas: items of %dx%d do not fit the character map %s (%dx%d)", itemWidth, itemHeight,
                    charMapFile.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
        return false;
    }
    // Retaining first keeps the texture alive when the same map is set again and the old reference
    // is released.
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    layoutGlyphs();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    layoutGlyphs();
}

void LabelAtlas::layoutGlyphs() {
    // There is one entry for each byte of the text. Bytes without a cell keep the zero rectangle
    // but still take up an item's width in the content size.
    glyphs_.assign(text_.size(), Rect::ZERO);
    setContentSize(Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)));
    if (!texture_) return;
    int columns = texture_->getPixelsWide() / itemWidth_;
    // Partial cells at the right and bottom are left out: a 165x32 texture with 16x16 items has 10
    // columns and 2 rows, so 20 cells.
    int cells = columns * (texture_->getPixelsHigh() / itemHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        int index = static_cast<unsigned char>(text_[i]) - startChar_;
        if (index < 0 || index >= cells) {
            engine::log("label atlas: '%c' is not in the character map %s", text_[i], charMapFile_.c_str());
            continue;
        }
        // Cells are numbered along each row, then down. With 10 columns of 16x16 items, index 12
        // is column 2 of row 1, so its rectangle starts at (32,16).
        glyphs_[i] = Rect(static_cast<float>(index % columns * itemWidth_), static_cast<float>(index / columns * itemHeight_),
                          static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
    }
}

void LabelAtlas::describeExtra(std::ostream& out) const {
    out << " text=\"" << text_ << "\"";
    if (!charMapFile_.empty()) out << " charMap=" << charMapFile_;
}

}  // namespace engine
