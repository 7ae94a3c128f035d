// Base classes of actions. An action changes its target node over time; the action manager steps
// every running action once per frame. Concrete actions derive from ActionInterval (they last a
// duration; update(t) gets the progress t from 0 to 1) or ActionInstant (they act once).
//
// Timing: the first step after an action starts already counts the frame's dt, so an action of one
// second started before a frame of 0.5 s is half done after it. Frame times are floats whose sum
// carries rounding errors, so a point in time within actionTimeTolerance() of a mark counts as
// having reached it (sixty frames of 1/60 s end a one-second action, never a frame late).
//
// Stopping: an action that ends, or is stopped by the node or the action manager, gets stop() once;
// composite actions pass it on to the part that is running and check after every part whether
// they were stopped meanwhile (a call-back that stops its own node's actions ends the sequence
// that called it).
#pragma once

#include <algorithm>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Margin within which a time in seconds counts as reaching a mark, in an action of the given length.
inline float actionTimeTolerance(float span) { return 1e-6f * std::max(1.0f, span); }

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // A new action that undoes this one, or nullptr where there is none.
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Called once per frame with the frame's dt.
    virtual void step(float dt);
    // Progress from 0 to 1 (an ease may take it a little outside).
    virtual void update(float time);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* originalTarget_ = nullptr;
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    float getElapsed() const { return static_cast<float>(elapsed_); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    // Started and the duration (within the tolerance) has passed.
    bool timeIsUp() const { return started_ && elapsed_ + actionTimeTolerance(duration_) >= duration_; }

    double elapsed_ = 0;  // summed in double: long actions stepped at 1/60 s keep their precision
    bool started_ = false;
};

// The usual create() of a timed action: new T, initWithDuration(args...), then auto-released;
// nullptr (and the object freed) when the init fails. Game subclasses are made the same way.
template <typename T, typename... Args>
T* createTimedAction(Args&&... args) {
    T* action = new T();
    if (action->initWithDuration(std::forward<Args>(args)...)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    bool done_ = false;
};

}  // namespace engine
