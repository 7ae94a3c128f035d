// A picture widget: one image file or sprite frame. Its size is the picture's while it adapts to
// its content.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const Picture& getPicture() const { return picture_; }
    const std::string& getPictureName() const { return picture_.getName(); }
    // Nine-slice stretching is not drawn: a stretched image keeps the size set on it.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    void setTextureRect(const Rect& rect) { textureRect_ = rect; }

    const char* getDescriptionType() const override { return "ImageView"; }
    void describeExtra(std::ostream& out) const override;

protected:
    Size getContentNaturalSize() const override { return picture_.empty() ? customSize_ : picture_.getSize(); }
    Node* createCloneInstance() const override { return ImageView::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    Picture picture_;
    bool scale9_ = false;
    Rect capInsets_;
    Rect textureRect_;
};

}  // namespace ui
}  // namespace engine
