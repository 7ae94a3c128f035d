// A sprite shows one sprite frame (from the frame cache) or one image file. Its content size is
// the frame's original size.
#pragma once

#include <string>

#include "engine/actions/Animation.h"
#include "engine/cache/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node, public FrameDisplay {
public:
    static Sprite* create();
    // nullptr (and a log line) when the image cannot be found or read.
    static Sprite* create(const std::string& imageFile);
    // nullptr (and a log line) when the frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    bool initWithFile(const std::string& imageFile);
    bool initWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    virtual void setSpriteFrame(SpriteFrame* frame);
    // Keeps the current frame (and logs) when the name is unknown.
    virtual void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame_ == frame; }
    // Shows a whole image file; keeps the current picture (and logs) when it cannot be read.
    virtual bool setTexture(const std::string& imageFile);
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The alpha of the picture under a point of the sprite's own space (SpriteFrame::alphaAtPoint);
    // 0 without a picture.
    uint8_t alphaAtPoint(const Vec2& point) const { return frame_ ? frame_->alphaAtPoint(point) : 0; }
    // Name of what is shown: the frame's cache name, or the image file.
    const std::string& getDisplayName() const { return displayName_; }

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    // Frame animations show sprite frames.
    void applyAnimationFrame(Ref* frame) override;
    Ref* currentAnimationFrame() const override { return frame_; }
    // Adds a frame for each image file to an animation (animations made from files, not sheets).
    static void addImageFramesTo(class Animation* animation, const std::vector<std::string>& imageFiles);

    const char* getDescriptionType() const override { return "Sprite"; }
    void describeExtra(std::ostream& out) const override;

protected:
    Node* createCloneInstance() const override { return Sprite::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    SpriteFrame* frame_ = nullptr;
    std::string displayName_;
    Rect textureRect_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
