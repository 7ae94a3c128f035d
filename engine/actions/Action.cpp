/*
 * Keeps the clock of timed actions: step() adds up frame times and turns them into the progress
 * that update() receives, while start and stop set and clear the target.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

// Composite actions read a null target as "stopped meanwhile".
void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    // A zero duration would divide by zero in the progress; it completes on its first step.
    duration_ = duration > 0 ? duration : 0;
    elapsed_ = 0;
    started_ = false;
    return true;
}

bool ActionInterval::isDone() const { return timeIsUp(); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

// Halfway through, 1 s of 2 s gives 0.5. Once time is up t is exactly 1, which composites compare
// against to recognise the end.
void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1.0f;
    if (duration_ <= 0) {
        elapsed_ = 0;
    } else if (!timeIsUp()) {
        t = std::min(1.0f, std::max(0.0f, static_cast<float>(elapsed_ / duration_)));
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
