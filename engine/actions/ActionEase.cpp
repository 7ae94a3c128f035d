/*
 * Bends the progress of a timed action and supplies the curves for it. The ease runs on its own
 * clock, as long as the inner action, and its update() maps the linear progress before passing it
 * on; the inner action is started, updated and stopped but never stepped. The curves are plain
 * functions of progress and one parameter, which several of them ignore.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
    if (!action) return false;
    inner_ = action;
    rate_ = rate;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The ends are exact whatever the curve's rounding, so the inner action ends where it should.
    inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

namespace ease_curves {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// A parabola with its lowest value, top, at centre. As 7.5625 is 2.75 squared, each arc of
// bounceOut meets its neighbour at 1: the second, for instance, gives 0.25 + 0.75.
float bounceDrop(float t, float centre, float top) {
    t -= centre;
    return 7.5625f * t * t + top;
}
}  // namespace

float powerIn(float t, float rate) { return std::pow(t, rate); }

// The inverse function of powerIn: at rate 2, 0.5 gives about 0.71 here and 0.25 there.
float powerOut(float t, float rate) { return std::pow(t, 1 / rate); }

float powerInOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t, float) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t, float) { return std::sin(t * kPi / 2); }

float sineInOut(float t, float) { return 0.5f * (1 - std::cos(t * kPi)); }

// The formula alone would give about 0.001 at 0, hence the explicit case.
float exponentialIn(float t, float) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }

float exponentialOut(float t, float) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

float exponentialInOut(float t, float) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

float backIn(float t, float) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// Runs past 1 before it settles: 0.5 gives about 1.09.
float backOut(float t, float) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float bounceOut(float t, float) {
    if (t < 1 / 2.75f) return bounceDrop(t, 0, 0);
    if (t < 2 / 2.75f) return bounceDrop(t, 1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return bounceDrop(t, 2.25f / 2.75f, 0.9375f);
    return bounceDrop(t, 2.625f / 2.75f, 0.984375f);
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t;
    if (period <= 0) period = 0.3f;
    // A quarter period makes the sine -1 at t = 0, so the curve starts from 0 without a jump.
    float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

}  // namespace ease_curves
}  // namespace engine
