/*
 * Decides which part of a held sprite is shown, from a percentage, a midpoint and a direction;
 * nothing here draws. The setters clamp what they store, so getBarRect and isPointShown compute
 * without checking ranges again. The two actions interpolate a percentage and hand it to the timer
 * through setTimerPercentage, which does nothing when the target is another kind of node.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

float clampUnit(float v) { return std::max(0.0f, std::min(1.0f, v)); }

void setTimerPercentage(Node* target, float percentage) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(percentage);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        engine::log("progress timer: no sprite");
        return nullptr;
    }
    auto* timer = createWithInit<ProgressTimer>();
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

// Null and the sprite already held are ignored, so a timer cannot be emptied once it has a sprite.
// The new sprite is retained before the old one is released, in case the old one holds the last
// other reference to it.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == sprite_) return;
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::max(0.0f, std::min(100.0f, percentage)); }

void ProgressTimer::setMidpoint(const Vec2& m) { midpoint_ = Vec2(clampUnit(m.x), clampUnit(m.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& r) { barChangeRate_ = Vec2(clampUnit(r.x), clampUnit(r.y)); }

// With a size of 200 x 20, midpoint (0.5, 0.5), rate (1, 0) and 50 percent, fx is 0.5 and fy is 1:
// the bar starts at x = 0.25 * 200 = 50, is 100 wide and keeps the full height of 20.
Rect ProgressTimer::getBarRect() const {
    float alpha = percentage_ / 100;
    float fx = 1 - barChangeRate_.x * (1 - alpha), fy = 1 - barChangeRate_.y * (1 - alpha);
    float minX = midpoint_.x * (1 - fx), minY = midpoint_.y * (1 - fy);
    return Rect(minX * size_.width, minY * size_.height, fx * size_.width, fy * size_.height);
}

bool ProgressTimer::isPointShown(const Vec2& p) const {
    if (!Rect(0, 0, size_.width, size_.height).containsPoint(p) || percentage_ <= 0) return false;
    if (type_ == Type::BAR) {
        Rect bar = getBarRect();
        return bar.size.width > 0 && bar.size.height > 0 && bar.containsPoint(p);
    }
    // A full circle is answered before any angle is computed, so rounding cannot leave a gap in
    // it.
    if (percentage_ >= 100) return true;
    float dx = p.x - midpoint_.x * size_.width, dy = p.y - midpoint_.y * size_.height;
    // The midpoint has no direction of its own; it counts as shown at any percentage above 0.
    if (dx == 0 && dy == 0) return true;
    // Degrees clockwise from twelve o'clock.
    float angle = std::atan2(dx, dy) * 180.0f / 3.14159265358979f;
    // atan2 gives -180 to 180. A point straight left of the midpoint comes out as -90 and becomes
    // 270, so it is shown from 75 percent on, or from 25 when reversed (360 - 90 = 270).
    if (angle < 0) angle += 360;
    float sweep = 360 * percentage_ / 100;
    // The twelve o'clock line has angle 0, which lies below 360 - sweep, so the reversed case has
    // to accept it separately.
    return reverse_ ? angle >= 360 - sweep || angle == 0 : angle <= sweep;
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::describeExtra(std::ostream& out) const {
    out << (type_ == Type::RADIAL ? " radial " : " bar ") << percentage_ << "%";
    if (reverse_) out << " reverse";
    if (sprite_ && !sprite_->getDisplayName().empty()) out << " frame=" << sprite_->getDisplayName();
}

// --- actions ----------------------------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration);
    a->to_ = toPercentage;
    a->autorelease();
    return a;
}

// The copy takes no starting value; it reads its own in startWithTarget.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer ? timer->getPercentage() : 0;
}

// to_ is not clamped here but in setPercentage: going from 0 to 150, the timer reaches 100 at t =
// 2/3 and stays there.
void ProgressTo::update(float t) { setTimerPercentage(target_, from_ + (to_ - from_) * t); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->from_ = fromPercentage;
    a->to_ = toPercentage;
    a->autorelease();
    return a;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::update(float t) { setTimerPercentage(target_, from_ + (to_ - from_) * t); }

}  // namespace engine
