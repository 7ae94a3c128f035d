/*
 * Holds one picture and refreshes the widget's size whenever that picture is loaded or copied; an
 * empty picture falls back to customSize_.
 */
#include "engine/ui/ImageView.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() { return createWithInit<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* v = create();
    v->loadTexture(name, type);
    return v;
}

bool ImageView::init() { return Widget::init(); }

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    picture_.load(name, type);
    updateContentSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // Stretching and adapting to the picture exclude each other, so turning scale 9 on stops the
    // adapting and turning it off resumes it.
    ignoreContentAdaptWithSize(!enabled);
}

void ImageView::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const ImageView*>(source);
    if (!o) return;
    picture_ = o->picture_;
    scale9_ = o->scale9_;
    capInsets_ = o->capInsets_;
    textureRect_ = o->textureRect_;
    // Comes last, as it reads picture_.
    updateContentSize();
}

void ImageView::describeExtra(std::ostream& out) const {
    if (!picture_.empty()) out << " picture=" << picture_.getName();
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
