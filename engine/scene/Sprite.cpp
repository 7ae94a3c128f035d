/*
 * Keeps one retained sprite frame together with the name, rectangle and content size that go with
 * it. Image files and textures are first wrapped in a frame covering the whole texture, so they
 * take the same path as cached frames, through setSpriteFrame. Animations use that path too, by
 * way of applyAnimationFrame. Cloning copies the fields directly instead.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createWithInit<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
    auto* s = new Sprite();
    if (s->initWithFile(imageFile)) return static_cast<Sprite*>(s->autorelease());
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!f) return nullptr;
    return createWithSpriteFrame(f);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new Sprite();
    if (s->initWithSpriteFrame(frame)) return static_cast<Sprite*>(s->autorelease());
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Rect r(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, r));
}

Sprite::~Sprite() {
    if (frame_) frame_->release();
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
    init();
    return setTexture(imageFile);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return frame != nullptr;
}

// Null or the current frame changes nothing, not even a rectangle set by setTextureRect. The new
// frame is retained before the old one is released, so it survives if the old one held its last
// other reference. The size comes from the frame's original size, not from its rectangle, so the
// two can differ.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_) return;
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    displayName_ = frame->getName().empty() ? frame->getTextureFile() : frame->getName();
    textureRect_ = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) setSpriteFrame(f);
}

bool Sprite::setTexture(const std::string& imageFile) {
    Texture2D* t = TextureCache::getInstance()->addImage(imageFile);
    if (!t) return false;
    Rect r(0, 0, t->getContentSize().width, t->getContentSize().height);
    SpriteFrame* f = SpriteFrame::createWithTexture(t, r);
    setSpriteFrame(f);
    // Must follow setSpriteFrame, which sets a display name of its own taken from the frame.
    displayName_ = imageFile;
    return true;
}

void Sprite::applyAnimationFrame(Ref* frame) {
    if (auto* f = dynamic_cast<SpriteFrame*>(frame)) setSpriteFrame(f);
}

// Files that give no texture are skipped, so the animation can gain fewer frames than there are
// names. Each frame is named after its file, which setSpriteFrame then uses as the display name
// while the animation plays.
void Sprite::addImageFramesTo(Animation* animation, const std::vector<std::string>& imageFiles) {
    if (!animation) return;
    for (const auto& file : imageFiles) {
        Texture2D* t = TextureCache::getInstance()->addImage(file);
        if (!t) continue;
        SpriteFrame* f = SpriteFrame::createWithTexture(t, Rect(0, 0, t->getContentSize().width, t->getContentSize().height));
        f->setName(file);
        animation->addSpriteFrame(f);
    }
}

// The frame and display name stay as they are; the next change of frame overwrites both the
// rectangle and the size.
void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::copyClonePropertiesFrom(const Node* source) {
    Node::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Sprite*>(source);
    if (!o) return;
    // Retaining first keeps the frame alive when both sprites hold the same one. A source without
    // a frame leaves the clone without one too, which setSpriteFrame could not do because it
    // ignores null.
    if (o->frame_) o->frame_->retain();
    if (frame_) frame_->release();
    frame_ = o->frame_;
    // Copied rather than derived from the frame, since setTexture and setTextureRect can make the
    // name and rectangle differ from the frame's own.
    displayName_ = o->displayName_;
    textureRect_ = o->textureRect_;
    flippedX_ = o->flippedX_;
    flippedY_ = o->flippedY_;
}

void Sprite::describeExtra(std::ostream& out) const {
    if (!displayName_.empty()) out << " frame=" << displayName_;
    if (flippedX_) out << " flipX";
    if (flippedY_) out << " flipY";
}

}  // namespace engine
