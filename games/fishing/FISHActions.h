// The two moves of the fish world that the engine does not have: a Bezier run that keeps the fish
// turned along its motion, and the whirlpool, a circular sweep about a centre.
#pragma once

#include "engine/actions/ActionInterval.h"

// A cubic Bezier run (points in parent coordinates) that turns the fish along its motion. Moves of
// other actions running at the same time add up with it; a step that does not move the fish keeps
// its rotation.
class RotateWithBZAction : public engine::BezierTo {
public:
    static RotateWithBZAction* create(float duration, const engine::BezierConfig& curve);
    RotateWithBZAction* clone() const override;
    void update(float t) override;
};

// A sweep of `turns` whole turns clockwise about `centre`, starting at `startAngle` (radians, from
// +y), at `radius` (growing by `radiusSpeed` over the action when that is above 0). Turning: the
// node moves round and faces along its motion; else it stands at the sweep's end angle.
class whirlpoolAction : public engine::ActionInterval {
public:
    static whirlpoolAction* create(float duration, float turns, const engine::Vec2& centre, float radius,
                                   float startAngle, bool isTurning, float radiusSpeed);
    bool initWithDuration(float duration, float turns, const engine::Vec2& centre, float radius, float startAngle,
                          bool isTurning, float radiusSpeed);
    whirlpoolAction* clone() const override;
    void update(float t) override;

    static float getFishAngle(const engine::Vec2& from, const engine::Vec2& to);

private:
    float radiusSpeed_ = 0;
    bool isTurning_ = false;
    engine::Vec2 centre_;
    float sweep_ = 0;
    float turns_ = 0;
    float radius_ = 0;
    float startAngle_ = 0;
};
