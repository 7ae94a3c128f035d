// A text label with a TrueType (or system) font. Its size follows the deterministic text metrics
// (engine/scene/TextMetrics.h): with dimensions set, lines wrap at the width and the size is the
// dimensions; otherwise the size is the widest line by the number of lines.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Only the text, the font size and the dimensions affect layout, and their setters redo it. Font
// file, alignment, colours, outline and shadow are just stored, and changing them leaves the size
// and lines alone.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    // Centres the anchor and lays out the still empty text, so a new label has a consistent size
    // before any setter runs.
    bool init() override;

    // Virtual, and the factories set their text through it.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // No relayout is needed, as the text metrics are given only the text and the font size.
    void setFontFile(const std::string& f) { fontFile_ = f; }
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setSystemFontSize(float size) { setFontSize(size); }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    // Keeps the height set earlier; if that is 0, the height goes on following the number of
    // lines.
    void setWidth(float w) { setDimensions(w, dimensions_.height); }
    // Drops any fixed height, so the label grows downward in size with each wrapped line: after
    // setDimensions(200, 50), a call with 100 leaves (100, 0).
    void setMaxLineWidth(float w) { setDimensions(w, 0); }
    void setAlignment(TextHAlignment h) { hAlign_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h; vAlign_ = v; }
    void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
    void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size) { outlineColor_ = color; outlineSize_ = size; }
    // Each call replaces both colour and offset, so leaving out an argument brings back its
    // default rather than keeping the earlier value.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2)) {
        shadow_ = true;
        shadowColor_ = color;
        shadowOffset_ = offset;
    }
    int getOutlineSize() const { return outlineSize_; }

    // The laid-out lines and how many there are.
    const std::vector<std::string>& getLines() const { return lines_; }
    // Counts lines after wrapping, so a narrower width can raise it with the same text.
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // Width of the text as one line, ignoring the dimensions.
    float getNaturalWidth() const;

    const char* getDescriptionType() const override { return "Label"; }
    void describeExtra(std::ostream& out) const override;

protected:
    // Supplies the blank label that copyClonePropertiesFrom() fills in. A new field has to be
    // added to that method, or clones will keep its default.
    Node* createCloneInstance() const override { return Label::create(); }
    void copyClonePropertiesFrom(const Node* source) override;
    // Must run after any direct change to text_, fontSize_ or dimensions_, otherwise lines_ and
    // the content size go stale.
    void relayout();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 20;
    // A width or height above 0 is used as the content size on that axis; 0 lets the text decide
    // it.
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 0};
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    // Derived by relayout() from the text, font size and width, and not meant to be set by itself.
    std::vector<std::string> lines_;
};

}  // namespace engine
