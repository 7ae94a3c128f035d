// A text in a bitmap font (a font description file with its glyph pictures). The stand-in does not
// read the glyphs: the text is measured by the engine's text metrics at a nominal size of 20.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class TextBMFont : public Widget {
public:
    static constexpr float kNominalFontSize = 20;

    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    void setFntFile(const std::string& fntFile) { fntFile_ = fntFile; }
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    size_t getStringLength() const;

    const char* getDescriptionType() const override { return "TextBMFont"; }
    void describeExtra(std::ostream& out) const override;

protected:
    Size getContentNaturalSize() const override { return label_ ? label_->getContentSize() : customSize_; }
    Node* createCloneInstance() const override { return TextBMFont::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    RefPtr<Label> label_;  // measures the text; not a child
    std::string fntFile_;
};

}  // namespace ui
}  // namespace engine
