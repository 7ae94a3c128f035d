/*
 * Resolves a picture name to a sprite frame, from the frame cache or from a whole texture, and
 * keeps both until the next load or clear.
 */
#include "engine/ui/Picture.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

namespace engine {
namespace ui {

bool Picture::load(const std::string& name, TextureResType type) {
    clear();
    if (name.empty()) return true;
    SpriteFrame* frame = nullptr;
    if (type == TextureResType::PLIST) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    } else if (Texture2D* t = TextureCache::getInstance()->addImage(name)) {
        frame = SpriteFrame::createWithTexture(t, Rect(0, 0, t->getContentSize().width, t->getContentSize().height));
    }
    if (!frame) {
        engine::log("widget: picture %s not found", name.c_str());
        return false;
    }
    // Set only once a frame is found, so a failed load leaves the picture empty, and name_ is
    // non-empty exactly when frame_ is set.
    name_ = name;
    type_ = type;
    frame_ = frame;
    return true;
}

void Picture::clear() {
    name_.clear();
    type_ = TextureResType::LOCAL;
    frame_.reset();
}

}  // namespace ui
}  // namespace engine
