// Instant actions: they act once, at the moment they are reached (the first step after they
// start, or their place in a sequence), and take no time. Each is made by a static create(...)
// returning an auto-released action.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    bool initWithFunction(const std::function<void()>& function);
    CallFunc* clone() const override { return create(function_); }
    CallFunc* reverse() const override { return clone(); }
    void update(float) override;

    CallFunc() = default;

protected:
    std::function<void()> function_;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    bool initWithFunction(const std::function<void(Node*)>& function);
    CallFuncN* clone() const override { return create(function_); }
    CallFuncN* reverse() const override { return clone(); }
    void update(float) override;

    CallFuncN() = default;

protected:
    std::function<void(Node*)> function_;
};

// Makes the node visible; its reverse hides it.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float) override;

    Show() = default;
};

// Hides the node; its reverse shows it.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float) override;

    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
    void update(float) override;

    ToggleVisibility() = default;
};

// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool initWithPosition(const Vec2& position);
    Place* clone() const override { return create(position_); }
    void update(float) override;

    Place() = default;

protected:
    Vec2 position_;
};

// Removes the node from its parent, with clean-up (its timers and actions stop) or without. The
// node stays alive until the end of the frame, so the actions that were running go on safely.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool initWithCleanup(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float) override;

    RemoveSelf() = default;

protected:
    bool cleanup_ = true;
};

}  // namespace engine
