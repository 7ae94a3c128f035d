/*
 * Stores the background colour, background picture and clipping flag of a panel, copies them to
 * clones and prints them in descriptions.
 */
#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

Layout* Layout::create() { return createWithInit<Layout>(); }

bool Layout::init() {
    Widget::init();
    // A panel keeps the size it is given; it has no content of its own to adapt to.
    ignoreSize_ = false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) { bgImage_.load(name, type); }

void Layout::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Layout*>(source);
    // A source of another type gives only the Widget part.
    if (!o) return;
    colorType_ = o->colorType_;
    bgColor_ = o->bgColor_;
    bgColorEnd_ = o->bgColorEnd_;
    bgOpacity_ = o->bgOpacity_;
    bgImage_ = o->bgImage_;
    bgScale9_ = o->bgScale9_;
    clipping_ = o->clipping_;
}

void Layout::describeExtra(std::ostream& out) const {
    // The casts to int matter: a uint8_t such as bgOpacity_ would be streamed as a character, not
    // a number. A gradient prints its start colour only.
    if (colorType_ != BackGroundColorType::NONE)
        out << " bg=(" << int(bgColor_.r) << "," << int(bgColor_.g) << "," << int(bgColor_.b) << "," << int(bgOpacity_)
            << ")";
    if (!bgImage_.empty()) out << " image=" << bgImage_.getName();
    if (clipping_) out << " clip";
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
