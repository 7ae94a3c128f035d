/*
 * Changes a node's position, rotation, scale, opacity, colour or visibility over time. An action
 * is configured by initWithDuration, notes the node's state in startWithTarget, and then computes
 * the value for progress t from that noted state instead of adding small steps, so startWithTarget
 * has to run before update. Related forms share one update and differ in how their start prepares
 * the delta or the end value. Clones and reverses are built from the configured parameters, except
 * that OrbitCamera has no noted state at all. The path actions all go through placeAtOffset, which
 * also absorbs movement caused by others.
 */
#include "engine/actions/ActionInterval.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actions_detail::lerp;
using actions_detail::toByte;

// --- position ---------------------------------------------------------------------------------

void PositionAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both positions begin equal, so the first step finds no outside movement unless something
    // moves the node in between. The target is dereferenced here and must not be null.
    startPosition_ = previousPosition_ = target->getPosition();
}

void PositionAction::placeAtOffset(const Vec2& offset) {
    if (!target_) return;
    // The gap between where the node is and where this action last put it is what others added.
    // With a start of 100, a last placement of 110 and the node now at 115, the start becomes 105,
    // and an offset of 20 places the node at 125.
    startPosition_ += target_->getPosition() - previousPosition_;
    // The new placement has to be remembered as written, or the next step would take this action's
    // own movement for someone else's and count it twice.
    previousPosition_ = startPosition_ + offset;
    target_->setPosition(previousPosition_);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createTimedAction<MoveBy>(duration, delta); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    positionDelta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, positionDelta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, Vec2() - positionDelta_); }

void MoveBy::update(float t) { placeAtOffset(positionDelta_ * t); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createTimedAction<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endPosition_ = position;
    // The delta can't be known yet, since it depends on where the node stands when the action
    // starts.
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, endPosition_); }

void MoveTo::startWithTarget(Node* target) {
    // The inherited start must run first because it fills startPosition_. Going from (30, 40) to
    // (100, 40) gives a delta of (70, 0), which MoveBy::update then follows. Movement added by
    // others while it runs shifts the end point by the same amount.
    MoveBy::startWithTarget(target);
    positionDelta_ = endPosition_ - startPosition_;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createTimedAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Only the delta is negated. The height keeps its sign, so the way back also hops upwards.
JumpBy* JumpBy::reverse() const { return create(duration_, Vec2() - delta_, height_, jumps_); }

void JumpBy::update(float t) {
    // Each hop is a parabola over its share of the time, on top of the straight line.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The factor 4 makes the peak equal height_, as hop * (1 - hop) is at most 0.25. With two
    // jumps, t = 0.25 gives hop = 0.5 and the full height; t = 1 gives hop = 0, so the node lands
    // exactly on the delta. With zero jumps hop stays 0 and the path is the straight line.
    float lift = height_ * 4 * hop * (1 - hop);
    placeAtOffset(Vec2(delta_.x * t, delta_.y * t + lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createTimedAction<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    endPosition_ = position;
    // The zero delta is a placeholder that startWithTarget replaces once the start position is
    // known.
    return JumpBy::initWithDuration(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const { return create(duration_, endPosition_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = endPosition_ - startPosition_;
}

float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    // The four weights add up to 1. At t = 0 only a counts and at t = 1 only d, so the curve meets
    // its ends exactly; at t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createTimedAction<BezierBy>(duration, config);
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, as offsets from its end.
    BezierConfig r;
    // The control points swap places because the one nearest the old end is met first on the way
    // back. With end (100, 0) and controls (20, 50) and (80, 50), the reverse has end (-100, 0)
    // and controls (-20, 50) and (-80, 50).
    r.endPosition = Vec2() - config_.endPosition;
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    return create(duration_, r);
}

void BezierBy::update(float t) {
    const BezierConfig& c = config_;
    // The first point is 0 on both axes because the curve is expressed as offsets from the start.
    placeAtOffset(Vec2(bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                       bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createTimedAction<BezierTo>(duration, config);
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    toConfig_ = config;
    return BezierBy::initWithDuration(duration, config);
}

BezierTo* BezierTo::clone() const { return create(duration_, toConfig_); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Only config_ is rewritten. The points in toConfig_ stay as given, so a clone, or another
    // start from a different place, still aims at the same curve points.
    config_.endPosition = toConfig_.endPosition - startPosition_;
    config_.controlPoint1 = toConfig_.controlPoint1 - startPosition_;
    config_.controlPoint2 = toConfig_.controlPoint2 - startPosition_;
}

// --- rotation ---------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return createTimedAction<RotateBy>(duration, deltaAngle);
}

RotateBy* RotateBy::create(float duration, const Vec3& deltaAngle3D) {
    return createTimedAction<RotateBy>(duration, deltaAngle3D);
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    is3D_ = false;
    deltaAngle_ = Vec3(0, 0, deltaAngle);
    return ActionInterval::initWithDuration(duration);
}

bool RotateBy::initWithDuration(float duration, const Vec3& deltaAngle3D) {
    is3D_ = true;
    deltaAngle_ = deltaAngle3D;
    return ActionInterval::initWithDuration(duration);
}

// The form has to be carried over by choosing the overload: a delta of (0, 0, 90) looks the same
// in both forms, but they use different setters.
RotateBy* RotateBy::clone() const { return is3D_ ? create(duration_, deltaAngle_) : create(duration_, deltaAngle_.z); }

RotateBy* RotateBy::reverse() const {
    Vec3 back(-deltaAngle_.x, -deltaAngle_.y, -deltaAngle_.z);
    return is3D_ ? create(duration_, back) : create(duration_, back.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startAngle_ = target->getRotation3D();
}

void RotateBy::update(float t) { turnBy(t); }

void RotateBy::turnBy(float f) {
    if (!target_) return;
    const Vec3& s = startAngle_;
    const Vec3& d = deltaAngle_;
    // Both branches work from the angle noted at the start, so unlike the path actions this one
    // overwrites turns that others make to the same angle while it runs.
    if (is3D_)
        target_->setRotation3D(Vec3(s.x + d.x * f, s.y + d.y * f, s.z + d.z * f));
    else
        target_->setRotation(s.z + d.z * f);
}

RotateTo* RotateTo::create(float duration, float dstAngle) { return createTimedAction<RotateTo>(duration, dstAngle); }

RotateTo* RotateTo::create(float duration, const Vec3& dstAngle3D) {
    return createTimedAction<RotateTo>(duration, dstAngle3D);
}

bool RotateTo::initWithDuration(float duration, float dstAngle) {
    dstAngle_ = Vec3(0, 0, dstAngle);
    // The float argument selects the 2D overload, which clears is3D_; the Vec3 passed by the other
    // init selects the 3D one, which sets it. The zero turn is replaced at the start.
    return RotateBy::initWithDuration(duration, 0.0f);
}

bool RotateTo::initWithDuration(float duration, const Vec3& dstAngle3D) {
    dstAngle_ = dstAngle3D;
    return RotateBy::initWithDuration(duration, Vec3());
}

RotateTo* RotateTo::clone() const { return is3D_ ? create(duration_, dstAngle_) : create(duration_, dstAngle_.z); }

namespace {
// The shorter turn from one angle to another, within -180 to 180 degrees; the start becomes the
// angle equal to it modulo 360 from which that turn ends exactly on the destination.
void shortestTurn(float dst, float& start, float& delta) {
    // std::remainder takes the nearest multiple of 360 away, leaving -180 to 180. From 0 to 270
    // the delta is -90 and the start becomes 360, so the angle runs from 360 down to 270.
    delta = std::remainder(dst - start, 360.0f);
    start = dst - delta;
}
}  // namespace

void RotateTo::startWithTarget(Node* target) {
    // The inherited start fills startAngle_, which shortestTurn reads and then adjusts. The x and
    // y angles matter only in the 3D form, as the 2D form never writes them.
    RotateBy::startWithTarget(target);
    shortestTurn(dstAngle_.z, startAngle_.z, deltaAngle_.z);
    if (is3D_) {
        shortestTurn(dstAngle_.x, startAngle_.x, deltaAngle_.x);
        shortestTurn(dstAngle_.y, startAngle_.y, deltaAngle_.y);
    }
}

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return createTimedAction<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
    radius_ = radius;
    deltaRadius_ = deltaRadius;
    angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return ActionInterval::initWithDuration(duration);
}

OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

OrbitCamera* OrbitCamera::reverse() const {
    // The angles and radius are absolute, so the reverse must begin at the end values: an orbit
    // from 30 by 180 becomes one from 210 by -180.
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

void OrbitCamera::update(float t) {
    if (!target_) return;
    // The rotation is read afresh so that x and z keep whatever others have set. The y angle comes
    // from the parameters alone, which is why no start state is noted.
    Vec3 r = target_->getRotation3D();
    r.y = angleZ_ + deltaAngleZ_ * t;
    target_->setRotation3D(r);
}

// --- scale ------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createTimedAction<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endScaleX_, endScaleY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
    deltaX_ = endScaleX_ - startScaleX_;
    deltaY_ = endScaleY_ - startScaleY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startScaleX_ + deltaX_ * t);
    target_->setScaleY(startScaleY_ + deltaY_ * t);
}

// The factors are kept in the end-scale fields.
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createTimedAction<ScaleBy>(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, endScaleX_, endScaleY_); }
// A factor is undone by its reciprocal: scaling by 4 is reversed by 0.25, applied to the scale
// found when the reverse starts.
ScaleBy* ScaleBy::reverse() const { return create(duration_, 1 / endScaleX_, 1 / endScaleY_); }

void ScaleBy::startWithTarget(Node* target) {
    // The inherited start notes the current scale, but its deltas treat the factors as final
    // scales, so they are replaced here. With a start of 0.5 and a factor of 3 the delta is 1, and
    // ScaleTo::update ends at 1.5.
    ScaleTo::startWithTarget(target);
    deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
    deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

// --- opacity and colour -----------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createTimedAction<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    toOpacity_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, toOpacity_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // An easing curve can pass a t outside 0 to 1, so the interpolated value may leave the range
    // of opacities before toByte turns it into one.
    if (target_) target_->setOpacity(toByte(lerp(fromOpacity_, toOpacity_, t)));
}

FadeIn* FadeIn::create(float duration) { return createTimedAction<FadeIn>(duration, 255); }

// The reverse fades to 0, not to the opacity the node had before: a node faded in from 100 ends
// fully transparent.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createTimedAction<FadeOut>(duration, 0); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createTimedAction<TintTo>(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    to_ = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(toByte(lerp(from_.r, to_.r, t)), toByte(lerp(from_.g, to_.g, t)),
                              toByte(lerp(from_.b, to_.b, t))));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createTimedAction<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    // TintTo's init is bypassed because the end colour depends on the node's colour at the start;
    // until then only the deltas are known.
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back to the parameter type.
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // The sums are made as int, so they don't wrap before toByte limits them: red 200 plus 100
    // ends at 255. TintTo::update then interpolates towards this colour as usual.
    to_ = Color3B(toByte(from_.r + deltaR_), toByte(from_.g + deltaG_), toByte(from_.b + deltaB_));
}

// --- visibility and waiting -------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) { return createTimedAction<Blink>(duration, blinks); }

bool Blink::initWithDuration(float duration, int blinks) {
    times_ = blinks;
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // A count of zero or less leaves the visibility alone and also keeps the division below from
    // using zero.
    if (!target_ || times_ <= 0) return;
    // Each blink is hidden for the first half of its slice and shown for the second.
    float slice = 1.0f / static_cast<float>(times_);
    // With two blinks a slice is 0.5: the node is hidden at t = 0.1 and shown at t = 0.3. At t = 1
    // the remainder is 0, which counts as hidden, so the final visibility depends on stop().
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Puts back the visibility noted at the start, whatever phase the blink was in. This comes
    // before the inherited stop because it needs target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) { return createTimedAction<DelayTime>(duration); }

}  // namespace engine
