// Textures and sprite frames. The stand-in draws nothing, so a texture is the image file it came
// from and its pixel size (read from the PNG header); a sprite frame is a named rectangle of one.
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

private:
    std::string path_;
    Size size_;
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
