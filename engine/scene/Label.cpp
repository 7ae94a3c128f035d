/*
 * Keeps a label's wrapped lines and content size in step with its text, font size and dimensions.
 * The setters for those three store the value and then call relayout(), which wraps the text
 * through the text metrics and sets the node's size. The factories fill in a fresh label and
 * finish with setString(), and cloning copies the finished lines across.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/scene/TextMetrics.h"

namespace engine {

Label* Label::create() { return createWithInit<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* l = create();
    // The fields are set directly so that the closing setString() lays the label out once with all
    // of them in place.
    l->fontFile_ = fontFile;
    l->fontSize_ = fontSize;
    l->dimensions_ = dimensions;
    l->hAlign_ = hAlign;
    l->vAlign_ = vAlign;
    l->setString(text);
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWithTTF(text, font, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

float Label::getNaturalWidth() const { return text::widthOf(text_, fontSize_); }

void Label::relayout() {
    lines_ = text::wrapLines(text_, fontSize_, dimensions_.width);
    float widest = 0;
    for (const auto& l : lines_) widest = std::max(widest, text::widthOf(l, fontSize_));
    // Each axis is decided separately. Dimensions of (100, 0) with text wrapping to three lines
    // give a width of 100 and a height of three line heights. Empty text has height 0 unless a
    // height was set, whatever the number of lines.
    float w = dimensions_.width > 0 ? dimensions_.width : widest;
    float h = dimensions_.height > 0 ? dimensions_.height
                                     : text_.empty() ? 0 : text::lineHeight(fontSize_) * static_cast<float>(lines_.size());
    setContentSize(Size(w, h));
}

void Label::copyClonePropertiesFrom(const Node* source) {
    Node::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Label*>(source);
    // A source that is not a label passes on only its plain node properties.
    if (!o) return;
    text_ = o->text_;
    fontFile_ = o->fontFile_;
    fontSize_ = o->fontSize_;
    dimensions_ = o->dimensions_;
    hAlign_ = o->hAlign_;
    vAlign_ = o->vAlign_;
    textColor_ = o->textColor_;
    outlineColor_ = o->outlineColor_;
    outlineSize_ = o->outlineSize_;
    shadow_ = o->shadow_;
    shadowColor_ = o->shadowColor_;
    shadowOffset_ = o->shadowOffset_;
    // The lines are copied rather than wrapped again, so they must come from the same text, font
    // size and dimensions copied above.
    lines_ = o->lines_;
}

void Label::describeExtra(std::ostream& out) const { out << " text=\"" << text_ << "\""; }

}  // namespace engine
