/*
 * Two timed actions move a node and turn it as it goes. One follows a Bezier curve and takes its
 * heading from the positions before and after each step; the other works out its place on a
 * whirlpool path afresh from the progress t. Without a target, both updates do nothing.
 */
#include "games/fishing/FISHActions.h"

#include "engine/scene/Node.h"
#include "games/fishing/FISHWorld.h"

RotateWithBZAction* RotateWithBZAction::create(float duration, const engine::BezierConfig& curve) {
    return engine::createTimedAction<RotateWithBZAction>(duration, curve);
}

RotateWithBZAction* RotateWithBZAction::clone() const { return create(duration_, toConfig_); }

void RotateWithBZAction::update(float t) {
    if (!target_) return;
    // Must be read before the base update moves the target, or no movement would show.
    const engine::Vec2 before = target_->getPosition();
    BezierTo::update(t);
    const engine::Vec2 after = target_->getPosition();
    // Two equal points give no direction, so the last rotation stays.
    if (after != before) target_->setRotation(fishworld::getFishAngle(before, after) - 90);
}

whirlpoolAction* whirlpoolAction::create(float duration, float turns, const engine::Vec2& centre, float radius,
                                         float startAngle, bool isTurning, float radiusSpeed) {
    return engine::createTimedAction<whirlpoolAction>(duration, turns, centre, radius, startAngle, isTurning,
                                                      radiusSpeed);
}

bool whirlpoolAction::initWithDuration(float duration, float turns, const engine::Vec2& centre, float radius,
                                       float startAngle, bool isTurning, float radiusSpeed) {
    radiusSpeed_ = radiusSpeed;
    isTurning_ = isTurning;
    centre_ = centre;
    turns_ = turns;
    // Turns to radians: 2 turns give 720 degrees, about 12.57. clone() passes turns_, not this, so
    // the conversion runs once per copy.
    sweep_ = turns * 360 * fishworld::kPi / 180;
    radius_ = radius;
    startAngle_ = startAngle;
    return ActionInterval::initWithDuration(duration);
}

whirlpoolAction* whirlpoolAction::clone() const {
    return create(duration_, turns_, centre_, radius_, startAngle_, isTurning_, radiusSpeed_);
}

void whirlpoolAction::update(float t) {
    if (!target_) return;
    const fishworld::WhirlpoolStep step =
        fishworld::whirlpoolAt(centre_, radius_, radiusSpeed_, sweep_, startAngle_, isTurning_, t);
    target_->setPosition(step.position);
    // Position is set regardless; rotation only when the step asks for it.
    if (step.turns) target_->setRotation(step.rotation);
}

float whirlpoolAction::getFishAngle(const engine::Vec2& from, const engine::Vec2& to) {
    return fishworld::getFishAngle(from, to);
}
