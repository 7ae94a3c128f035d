#include "engine/cache/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

bool Texture2D::readPngSize(const std::string& b, int& width, int& height) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(b[static_cast<size_t>(i)]) != sig[i]) return false;
    if (b.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

Texture2D* Texture2D::createFromFile(const std::string& fullPath) {
    std::string bytes;
    if (!FileUtils::getInstance()->readFile(fullPath, bytes)) {
        engine::log("texture: cannot read %s", fullPath.c_str());
        return nullptr;
    }
    int w = 0, h = 0;
    if (!readPngSize(bytes, w, h)) {
        engine::log("texture: %s is not a PNG image", fullPath.c_str());
        return nullptr;
    }
    return createWithImageSize(fullPath, Size(static_cast<float>(w), static_cast<float>(h)));
}

Texture2D* Texture2D::createWithImageSize(const std::string& fullPath, const Size& size) {
    auto* t = new Texture2D();
    t->path_ = fullPath;
    t->size_ = size;
    t->autorelease();
    return t;
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    auto* f = new SpriteFrame();
    f->textureFile_ = textureFile;
    f->rect_ = rect;
    f->originalSize_ = rect.size;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    if (texture) {
        texture->retain();
        f->textureFile_ = texture->getPath();
    }
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
    f->textureFile_ = textureFile_;
    f->name_ = name_;
    return f;
}

}  // namespace engine
