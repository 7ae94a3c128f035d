// A label drawn from a character map: one picture holding equal cells, item width by item height,
// left to right and then top to bottom, the first cell showing `startChar` and each next cell the
// next character code. One byte of the text is one character; the label's size is the number of
// characters times the item width by the item height. A character outside the map takes its place
// and shows nothing (and logs).
#pragma once

#include <string>
#include <vector>

#include "engine/cache/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    // A label with no map yet (showing nothing until setCharMap).
    static LabelAtlas* create();
    // nullptr (and a log line) when the map picture cannot be read or the items do not fit in it.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startChar);
    ~LabelAtlas() override;

    // Takes a new map; false (keeping the old one) when the picture cannot be read or the item
    // size is not positive and within the picture.
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Texture2D* getTexture() const { return texture_; }
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    // The map cell of each character in pixels (origin top-left); Rect::ZERO for one not in the map.
    const std::vector<Rect>& getGlyphRects() const { return glyphs_; }

    const char* getDescriptionType() const override { return "LabelAtlas"; }
    void describeExtra(std::ostream& out) const override;

private:
    void layoutGlyphs();

    std::string text_;
    std::string charMapFile_;
    Texture2D* texture_ = nullptr;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
    std::vector<Rect> glyphs_;
};

}  // namespace engine
