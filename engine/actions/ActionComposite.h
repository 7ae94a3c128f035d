// Actions made of other actions: one after another (Sequence), all at once (Spawn), a number of
// times (Repeat), without end (RepeatForever), at another speed (Speed), or on another node
// (TargetedAction). They hold (retain) their parts and run them on their own target.
//
// Timing holds across parts: a frame whose dt passes the end of several parts finishes each of
// them (update(1) and stop(), in order) before the next one starts, so every part, instant call-
// backs included, runs exactly once per pass and a relative part starts from where the one before
// it left the node. Progress outside 0 to 1 (an ease that overshoots) is handed on to the first or
// the last timed part, which then moves before its start or past its end like a single action
// would; instants at the start run at once, those at the end wait for the real end.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Node;

// The common run of Sequence and Repeat: parts, one after another, each from its start time.
class SerialAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    virtual size_t partCount() const = 0;
    virtual FiniteTimeAction* part(size_t index) const = 0;
    virtual float partStart(size_t index) const = 0;

private:
    size_t current_ = 0;  // the first part not yet finished in this pass
    bool currentStarted_ = false;
};

// Runs its parts one after another; its duration is the sum of theirs.
class Sequence : public SerialAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Sequence::create(a, b, c, ...); nullptr when any part is missing (a failed reverse(), say).
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed parts in reverse order; nullptr when a part has no reverse.
    Sequence* reverse() const override;

    size_t getActionCount() const { return actions_.size(); }

    Sequence() = default;

protected:
    size_t partCount() const override { return actions_.size(); }
    FiniteTimeAction* part(size_t index) const override { return actions_[index].get(); }
    float partStart(size_t index) const override { return starts_[index]; }

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> starts_;  // start time of each part
};

// Runs its parts together; it lasts as long as the longest, each shorter one ending on its own.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    size_t getActionCount() const { return actions_.size(); }

    Spawn() = default;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> running_;  // started and not yet finished
};

// Runs its part the given number of times, one pass after another (each pass starts the part
// afresh, so a relative part adds up); it ends with the part's end state. Zero times: nothing.
class Repeat : public SerialAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

    Repeat() = default;

protected:
    size_t partCount() const override { return times_; }
    FiniteTimeAction* part(size_t) const override { return inner_.get(); }
    float partStart(size_t index) const override { return static_cast<float>(index) * inner_->getDuration(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
};

// Runs its part again and again and never ends; the time left over when a pass ends goes to the
// next pass at once (a frame longer than a pass runs as many passes as it holds). A part of no
// duration runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

    RepeatForever() = default;

private:
    RefPtr<ActionInterval> inner_;
};

// Runs an action with its time scaled: speed 2 runs it twice as fast.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool initWithAction(Action* action, float speed);

    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override { return inner_->isDone(); }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Action* getInnerAction() const { return inner_.get(); }

    Speed() = default;

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

// Runs an action on another node (retained while this action exists), as a part of a sequence
// that runs on a first node.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Node* getForcedTarget() const { return forcedTarget_; }

    TargetedAction() = default;

private:
    Node* forcedTarget_ = nullptr;  // retained
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

}  // namespace engine
