// Textures and sprite frames. The stand-in draws nothing, so a texture is the image file it came
// from and its pixel size (read from the PNG header); a sprite frame is a named rectangle of one.
// A texture's alpha is decoded from its PNG file on the first question about it and kept with
// the texture (a picture without an alpha channel is opaque).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Reads the image's size; nullptr when the file cannot be read as an image.
    static Texture2D* createFromFile(const std::string& fullPath);
    // A texture of an image already read (the asynchronous loader reads it on its worker).
    static Texture2D* createWithImageSize(const std::string& fullPath, const Size& size);
    const std::string& getPath() const { return path_; }
    Size getContentSize() const { return size_; }
    int getPixelsWide() const { return static_cast<int>(size_.width); }
    int getPixelsHigh() const { return static_cast<int>(size_.height); }
    // Width and height of a PNG from its header; false for anything else.
    static bool readPngSize(const std::string& bytes, int& width, int& height);

    // The alpha (0 to 255) of the pixel at column x, row y counted from the picture's top edge; 0
    // outside the picture and for a file that cannot be decoded (with one log line).
    uint8_t alphaAt(int x, int y) const;
    // True once the alpha has been decoded (for the tests of the decode-once rule).
    bool hasAlphaData() const { return alphaState_ == AlphaState::Decoded; }

private:
    enum class AlphaState { Unread, Decoded, Failed };
    void decodeAlpha() const;

    std::string path_;
    Size size_;
    mutable AlphaState alphaState_ = AlphaState::Unread;
    mutable std::vector<uint8_t> alpha_;
    mutable int alphaWidth_ = 0;
    mutable int alphaHeight_ = 0;
};

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false,
                                          const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);
    ~SpriteFrame() override;
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureFile() const { return textureFile_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    // Size of the untrimmed picture: the size of a sprite that shows this frame.
    const Size& getOriginalSize() const { return originalSize_; }
    // Name under which the frame cache knows it ("" for a frame made from a file).
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    // The alpha under a point of a sprite that shows this frame, in the sprite's own space (origin
    // at its lower-left corner, one point per pixel): mapped through the frame's rectangle (a turned
    // frame too) and clamped to it, so a point on or past the edge reads the nearest edge texel.
    // 0 without a texture.
    uint8_t alphaAtPoint(const Vec2& point) const;

private:
    Texture2D* texture_ = nullptr;
    std::string textureFile_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
