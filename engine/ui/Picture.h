// A picture a widget shows: an image file or a sprite frame of the frame cache, by name. The
// widgets draw nothing themselves; they keep what they would draw so that its name and size can be
// read and dumped.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/cache/Texture.h"

namespace engine {
namespace ui {

// Where a picture's name is looked up: an image file through the search paths, or a frame name in
// the sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

class Picture {
public:
    // Shows the named picture. An empty name clears it. An unknown name (a missing file or frame)
    // clears it too, logs a line and returns false; it never crashes.
    bool load(const std::string& name, TextureResType type);
    void clear();
    bool empty() const { return !frame_; }
    const std::string& getName() const { return name_; }
    TextureResType getType() const { return type_; }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The frame's untrimmed size; zero when empty.
    Size getSize() const { return frame_ ? frame_->getOriginalSize() : Size::ZERO; }

private:
    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    RefPtr<SpriteFrame> frame_;
};

}  // namespace ui
}  // namespace engine
