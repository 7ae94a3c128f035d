// A text widget: a label with a font, a size and a colour. Without an area size it is as large as
// its text; with an area size (setTextAreaSize) its lines wrap at the area's width and its size is
// the area's.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    // Length in code points.
    size_t getStringLength() const;
    void setFontName(const std::string& name) { label_->setFontFile(name); }
    const std::string& getFontName() const { return label_->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    // Zero width and height: no area, the size follows the text.
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return label_->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment a) { label_->setHorizontalAlignment(a); }
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment a) { label_->setVerticalAlignment(a); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
    void enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2)) {
        label_->enableShadow(color, offset);
    }
    // The label that lays the text out (kept by the widget, not one of its children).
    Label* getVirtualRenderer() const { return label_.get(); }

    const char* getDescriptionType() const override { return "Text"; }
    void describeExtra(std::ostream& out) const override;

protected:
    Size getContentNaturalSize() const override { return label_ ? label_->getContentSize() : customSize_; }
    Node* createCloneInstance() const override { return Text::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    RefPtr<Label> label_;
};

}  // namespace ui
}  // namespace engine
