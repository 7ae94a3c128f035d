#include "engine/cache/Texture.h"

#include <png.h>

#include <algorithm>
#include <cmath>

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

void Texture2D::decodeAlpha() const {
    alphaState_ = AlphaState::Failed;
    std::string bytes;
    if (!FileUtils::getInstance()->readFile(path_, bytes)) {
        engine::log("texture: cannot read %s for its alpha", path_.c_str());
        return;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        engine::log("texture: %s: %s", path_.c_str(), image.message);
        return;
    }
    // Grey with alpha: one alpha byte per pixel after the grey one (opaque without an alpha channel).
    image.format = PNG_FORMAT_GA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        engine::log("texture: %s: %s", path_.c_str(), image.message);
        png_image_free(&image);
        return;
    }
    alphaWidth_ = int(image.width);
    alphaHeight_ = int(image.height);
    alpha_.resize(size_t(alphaWidth_) * size_t(alphaHeight_));
    for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = pixels[2 * i + 1];
    alphaState_ = AlphaState::Decoded;
}

uint8_t Texture2D::alphaAt(int x, int y) const {
    if (alphaState_ == AlphaState::Unread) decodeAlpha();
    if (alphaState_ != AlphaState::Decoded) return 0;
    if (x < 0 || y < 0 || x >= alphaWidth_ || y >= alphaHeight_) return 0;
    return alpha_[size_t(y) * size_t(alphaWidth_) + size_t(x)];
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

uint8_t SpriteFrame::alphaAtPoint(const Vec2& point) const {
    if (!texture_) return 0;
    const int w = std::max(1, int(rect_.size.width));
    const int h = std::max(1, int(rect_.size.height));
    // The trimmed rectangle sits in the untrimmed picture at its centre plus the offset.
    const float left = (originalSize_.width - rect_.size.width) / 2 + offset_.x;
    const float bottom = (originalSize_.height - rect_.size.height) / 2 + offset_.y;
    const int u = std::clamp(int(std::floor(point.x - left)), 0, w - 1);
    const int v = h - 1 - std::clamp(int(std::floor(point.y - bottom)), 0, h - 1);  // rows from the top
    const int x0 = int(rect_.origin.x);
    const int y0 = int(rect_.origin.y);
    // A turned frame is stored a quarter turn clockwise: its top row is the stored right column.
    if (rotated_) return texture_->alphaAt(x0 + (h - 1 - v), y0 + u);
    return texture_->alphaAt(x0 + u, y0 + v);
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
