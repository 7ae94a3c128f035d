// Eases: an action that runs another timed action with its progress reshaped by a curve (slow
// start, slow end, overshoot, bounce ...). The curve maps 0 to 0 and 1 to 1 exactly; in between
// some go outside 0 to 1 (back, elastic), which the inner action follows past its ends.
//
//   EaseIn / EaseOut / EaseInOut (rate)      t^rate, t^(1/rate), and the two halves of t^rate
//   EaseSineIn / EaseSineOut / EaseSineInOut a quarter (half) sine wave
//   EaseExponentialIn / Out / InOut          2^(10 (t - 1)) and its mirror
//   EaseBackIn / EaseBackOut                 backs off a little before going (overshoots after)
//   EaseBounceOut                            lands with three falling bounces
//   EaseElasticOut (period, default 0.3)     overshoots and settles like a spring
//
// reverse() runs the reversed inner action through the mirrored curve, 1 - f(1 - t), so the
// reversed ease retraces the eased motion exactly backwards (the mirror of an "in" curve is its
// "out" curve).
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionSupport.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    bool isMirrored() const { return mirrored_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // The curve itself: progress in, eased progress out.
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* action, float rate);

    RefPtr<ActionInterval> inner_;
    float rate_ = 0;         // the curve's parameter (power, period), where it has one
    bool mirrored_ = false;  // applies 1 - f(1 - t): made by reverse()
};

namespace ease_curves {
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float sineIn(float t, float);
float sineOut(float t, float);
float sineInOut(float t, float);
float exponentialIn(float t, float);
float exponentialOut(float t, float);
float exponentialInOut(float t, float);
float backIn(float t, float);
float backOut(float t, float);
float bounceOut(float t, float);
float elasticOut(float t, float period);
}  // namespace ease_curves

// One ease class per curve (the curve's parameter defaults to RateTenths / 10).
template <float (*Curve)(float, float), int RateTenths = 0>
class EaseCurve final : public ActionEase {
public:
    static constexpr float kDefaultRate = RateTenths / 10.0f;

    static EaseCurve* create(ActionInterval* action, float rate = kDefaultRate) {
        auto* e = new EaseCurve();
        return actions_detail::autoreleasedIf(e, e->initWithAction(action, rate));
    }
    EaseCurve* clone() const override { return withInner(inner_->clone(), mirrored_); }
    EaseCurve* reverse() const override {
        ActionInterval* back = inner_->reverse();
        return back ? withInner(back, !mirrored_) : nullptr;
    }
    float ease(float t) const override { return mirrored_ ? 1 - Curve(1 - t, rate_) : Curve(t, rate_); }

    EaseCurve() = default;

private:
    EaseCurve* withInner(ActionInterval* inner, bool mirrored) const {
        EaseCurve* e = create(inner, rate_);
        if (e) e->mirrored_ = mirrored;
        return e;
    }
};

using EaseIn = EaseCurve<ease_curves::powerIn, 20>;
using EaseOut = EaseCurve<ease_curves::powerOut, 20>;
using EaseInOut = EaseCurve<ease_curves::powerInOut, 20>;
using EaseSineIn = EaseCurve<ease_curves::sineIn>;
using EaseSineOut = EaseCurve<ease_curves::sineOut>;
using EaseSineInOut = EaseCurve<ease_curves::sineInOut>;
using EaseExponentialIn = EaseCurve<ease_curves::exponentialIn>;
using EaseExponentialOut = EaseCurve<ease_curves::exponentialOut>;
using EaseExponentialInOut = EaseCurve<ease_curves::exponentialInOut>;
using EaseBackIn = EaseCurve<ease_curves::backIn>;
using EaseBackOut = EaseCurve<ease_curves::backOut>;
using EaseBounceOut = EaseCurve<ease_curves::bounceOut>;
using EaseElasticOut = EaseCurve<ease_curves::elasticOut, 3>;

}  // namespace engine
