// A text drawn from a character map: an image of equal cells, one per character from the start
// character on. Every character takes one cell, so the size is (characters x item width, item
// height).
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    const std::string& getStartChar() const { return startChar_; }

    const char* getDescriptionType() const override { return "TextAtlas"; }
    void describeExtra(std::ostream& out) const override;

protected:
    Size getContentNaturalSize() const override;
    Node* createCloneInstance() const override { return TextAtlas::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    std::string text_;
    std::string charMapFile_;
    int itemWidth_ = 0, itemHeight_ = 0;
    std::string startChar_;
};

}  // namespace ui
}  // namespace engine
