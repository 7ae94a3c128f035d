// Timed actions that change one property of their node: position (move, jump, bezier), rotation,
// scale, opacity, colour, visibility (blink), the 3D turn of an orbit, and the plain delay.
//
// Every one is made by a static create(...) that returns an auto-released action; clone() gives a
// fresh copy, reverse() the action that undoes it (nullptr for the "To" forms, which have no
// meaningful undo).
//
// "By" actions are relative to the state at their start. The position actions (move, jump,
// bezier) carry along changes made by others while they run: each step moves the remembered start
// by what the node moved since this action last placed it, so two moves running at once add up.
//
// Games subclass these: update(float t) is virtual and the fields are protected, so a subclass
// can place the node on a path of its own (a curve, an eased spin) and reuse the start-up logic.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// --- position ---------------------------------------------------------------------------------

// The base of the actions that move their node along a path relative to where it started.
class PositionAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    // Puts the node at start + offset, first moving the start by whatever others moved the node
    // since this action last placed it.
    void placeAtOffset(const Vec2& offset);

    Vec2 startPosition_;
    Vec2 previousPosition_;
};

class MoveBy : public PositionAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void update(float t) override;

    MoveBy() = default;

protected:
    Vec2 positionDelta_;
};

// Moves in a straight line from wherever the node stands at the start to the end position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    MoveTo() = default;

protected:
    Vec2 endPosition_;
};

// Moves by delta in the given number of hops, each up to height above the straight line.
class JumpBy : public PositionAction {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void update(float t) override;

    JumpBy() = default;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 0;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    JumpTo() = default;

protected:
    Vec2 endPosition_;
};

// A cubic Bezier curve from the node's start: two control points and the end point.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// The point at t of the cubic Bezier a-b-c-d (one coordinate).
float bezierAt(float a, float b, float c, float d, float t);

// The curve's points are offsets from the node's start position.
class BezierBy : public PositionAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void update(float t) override;

    BezierBy() = default;

protected:
    BezierConfig config_;
};

// The curve's points are in the parent's space; at the start they become offsets from the node.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    BezierTo() = default;

protected:
    BezierConfig toConfig_;
};

// --- rotation ---------------------------------------------------------------------------------

// Turns by an angle in degrees (clockwise), or by three angles about x, y and z (the 3D form,
// through setRotation3D). The 2D form changes only the z angle, so it runs beside a 3D turn.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    static RotateBy* create(float duration, const Vec3& deltaAngle3D);
    bool initWithDuration(float duration, float deltaAngle);
    bool initWithDuration(float duration, const Vec3& deltaAngle3D);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy() = default;

protected:
    // Sets the rotation to start + fraction x delta (each of the three angles in the 3D form).
    void turnBy(float fraction);

    bool is3D_ = false;
    Vec3 deltaAngle_;  // the 2D form uses z
    Vec3 startAngle_;
};

// Turns to an angle the shorter way round (at most 180 degrees) and ends exactly on it; the start
// counts modulo 360 (a node at 350 turning to 10 goes from -10 up by 20). The 3D form does so for
// each of the three angles.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float dstAngle);
    static RotateTo* create(float duration, const Vec3& dstAngle3D);
    bool initWithDuration(float duration, float dstAngle);
    bool initWithDuration(float duration, const Vec3& dstAngle3D);
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    RotateTo() = default;

protected:
    Vec3 dstAngle_;
};

// The engine's 3D orbit of a camera around the node: radius, change of radius, start and change
// of the angle about the vertical axis (z in the orbit's terms), start and change of the tilt (x).
// The flat stand-in has no camera: it turns the node's rotation3D y angle from angleZ to
// angleZ + deltaAngleZ, which draws as the horizontal squeeze of a card turning over (edge-on at
// 90 and 270). The radius and the tilt are kept (for reverse() and the getters) but not drawn.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    void update(float t) override;

    float getRadius() const { return radius_; }
    float getDeltaRadius() const { return deltaRadius_; }
    float getAngleZ() const { return angleZ_; }
    float getDeltaAngleZ() const { return deltaAngleZ_; }
    float getAngleX() const { return angleX_; }
    float getDeltaAngleX() const { return deltaAngleX_; }

    OrbitCamera() = default;

protected:
    float radius_ = 0, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
};

// --- scale ------------------------------------------------------------------------------------

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleTo() = default;

protected:
    float endScaleX_ = 1, endScaleY_ = 1;
    float startScaleX_ = 1, startScaleY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the start scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

    ScaleBy() = default;
};

// --- opacity and colour -----------------------------------------------------------------------

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    FadeTo() = default;

protected:
    uint8_t toOpacity_ = 255;
    uint8_t fromOpacity_ = 255;
};

// To full opacity; its reverse is a FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;

    FadeIn() = default;
};

// To full transparency; its reverse is a FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;

    FadeOut() = default;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
    bool initWithDuration(float duration, const Color3B& color);
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintTo() = default;

protected:
    Color3B to_;
    Color3B from_;
};

// Adds to each channel (kept within 0 to 255).
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;

    TintBy() = default;

protected:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
};

// --- visibility and waiting -------------------------------------------------------------------

// Hides and shows the node the given number of times (each blink starts hidden); when it ends or
// is stopped the node's visibility is what it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Blink() = default;

protected:
    int times_ = 0;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return clone(); }
    void update(float) override {}

    DelayTime() = default;
};

}  // namespace engine
