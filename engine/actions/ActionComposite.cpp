/*
 * Runs actions inside other actions by handing start, progress or time, and stop on to them. The
 * timed composites are driven through update() and convert the progress of the whole into that of
 * each part; RepeatForever and Speed pass on step() instead. A stop can arrive in the middle of a
 * part's update, so the owner's state must be right before a part is called and is tested again
 * afterwards. The create functions let the init decide whether the new object is usable, and
 * clone() and reverse() go through create() with newly made parts.
 */
#include "engine/actions/ActionComposite.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actions_detail::autoreleasedIf;

namespace {

// Runs a part to its end and stops it. False when the owner was stopped meanwhile (a call-back of
// the part stopped the node's actions): the owner's stop() has then stopped the part as well.
bool finishPart(const Action& owner, FiniteTimeAction& part, bool& started) {
    // A part that a long frame skips over entirely has not been started yet. Starting it here,
    // after the part before it was finished, lets it read the node as that part left it.
    if (!started) {
        part.startWithTarget(owner.getTarget());
        // Set before update(1), because an owner's stop() called from inside that update looks at
        // this flag to decide whether the part needs stopping.
        started = true;
    }
    part.update(1);
    // The part must not be stopped a second time, and the flag is already reset by the owner's
    // stop().
    if (!owner.getTarget()) return false;
    part.stop();
    started = false;
    return true;
}

// Clones (or reverses) every part; empty when any part has none.
template <typename Make>
std::vector<FiniteTimeAction*> mapParts(const std::vector<RefPtr<FiniteTimeAction>>& parts, Make make) {
    std::vector<FiniteTimeAction*> result;
    for (const auto& p : parts) {
        FiniteTimeAction* made = make(p.get());
        if (!made) return {};
        result.push_back(made);
    }
    return result;
}

bool holdParts(std::vector<RefPtr<FiniteTimeAction>>& parts, const std::vector<FiniteTimeAction*>& actions) {
    // An empty list is refused as well as a null part. mapParts returns an empty list when a part
    // cannot be made, so this is also where a failed reverse() ends up.
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return false;
    parts.assign(actions.begin(), actions.end());
    return true;
}

FiniteTimeAction* cloneOf(const FiniteTimeAction* a) { return a->clone(); }
FiniteTimeAction* reverseOf(const FiniteTimeAction* a) { return a->reverse(); }

}  // namespace

// --- SerialAction -----------------------------------------------------------------------------

void SerialAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Finishes every part whose end has been reached, then gives the current one its own progress.
// With parts of 1 s, 0 s and 1 s and t = 0.75, time is 1.5: the first two are finished, and the
// third gets (1.5 - 1) / 1 = 0.5.
void SerialAction::update(float t) {
    const size_t count = partCount();
    // Exactly 1 is the end; more is an ease's overshoot, which goes to the last part unfinished.
    const bool atEnd = t == 1.0f;
    const float time = t * duration_;
    const float tolerance = actionTimeTolerance(duration_);
    // Instants at the start run at once, even while an ease's undershoot keeps the time below 0.
    const float reached = std::max(0.0f, time) + tolerance;
    while (current_ < count) {
        const float end = partStart(current_) + part(current_)->getDuration();
        // What ends with the whole (the last timed part, the instants after it) waits for the end.
        if (!atEnd && (end + tolerance >= duration_ || reached < end)) break;
        // After a stop from inside the part this pass is over, so current_ is left alone and no
        // further part starts.
        if (!finishPart(*this, *part(current_), currentStarted_)) return;
        ++current_;
    }
    if (atEnd || current_ >= count) return;
    FiniteTimeAction* running = part(current_);
    // An instant that waits for the end of the whole; going on would start it too early and divide
    // by zero.
    if (running->getDuration() <= 0) return;
    if (!currentStarted_) {
        running->startWithTarget(target_);
        currentStarted_ = true;
    }
    float local = (time - partStart(current_)) / running->getDuration();
    // Only a part that starts at 0 goes back before its start (an ease's undershoot).
    if (partStart(current_) > 0) local = std::max(0.0f, local);
    running->update(local);
}

void SerialAction::stop() {
    // finishPart clears the flag, so a part that ended normally is not stopped again here.
    if (currentStarted_ && current_ < partCount()) part(current_)->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// --- Sequence ---------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    return autoreleasedIf(a, a->initWithActions(actions));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!holdParts(actions_, actions)) return false;
    starts_.clear();
    float total = 0;
    // Parts of 1, 0.5 and 2 s get the starts 0, 1 and 1.5 and a total of 3.5. These are computed
    // once, so a part's duration must not change afterwards.
    for (const auto& p : actions_) {
        starts_.push_back(total);
        total += p->getDuration();
    }
    return ActionInterval::initWithDuration(total);
}

Sequence* Sequence::clone() const { return create(mapParts(actions_, cloneOf)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> parts = mapParts(actions_, reverseOf);
    // When a part has no reverse the list is empty here, and create() turns that into nullptr.
    std::reverse(parts.begin(), parts.end());
    return create(parts);
}

// --- Spawn ------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    return autoreleasedIf(a, a->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!holdParts(actions_, actions)) return false;
    running_.assign(actions_.size(), false);
    float longest = 0;
    for (const auto& p : actions_) longest = std::max(longest, p->getDuration());
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(mapParts(actions_, cloneOf)); }
Spawn* Spawn::reverse() const { return create(mapParts(actions_, reverseOf)); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        running_[i] = true;
    }
}

// With parts of 1 s and 2 s and t = 0.6, time is 1.2: the first part is finished and the second
// gets 0.6. On later updates the first is skipped.
void Spawn::update(float t) {
    const bool atEnd = t == 1.0f;
    const float time = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* p = actions_[i].get();
        const float d = p->getDuration();
        // The longest parts follow the spawn's progress (overshoot included); shorter ones end early.
        const bool longest = d >= duration_;
        if (atEnd || (!longest && time + actionTimeTolerance(duration_) >= d)) {
            // A local flag, since all parts were started together. running_[i] stays true until
            // finishPart returns, so that a stop() from within the part still reaches it.
            bool started = true;
            if (!finishPart(*this, *p, started)) return;
            running_[i] = false;
        } else if (d > 0) {
            // The test for d > 0 matters when an ease's undershoot puts time below 0: an instant
            // is then not yet due, and time / d would divide by zero.
            p->update(longest ? t : time / d);
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) actions_[i]->stop();
        running_[i] = false;
    }
    ActionInterval::stop();
}

// --- Repeat -----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* a = new Repeat();
    return autoreleasedIf(a, a->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    // Three passes of 0.5 s last 1.5 s. With zero times both the duration and the part count are
    // 0, so the first step ends the action without touching the part.
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// --- RepeatForever ----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* a = new RepeatForever();
    return autoreleasedIf(a, a->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    inner_ = action;
    // The other methods use inner_ without a test, so an object whose init failed must not be run.
    return action != nullptr;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// With a pass of 1 s at 0.9 s, a dt of 2.3 brings it to 3.2. The passes then leave 2.2, 1.2 and
// 0.2 s over, so three end in this frame and the fourth stands at 0.2. A call-back that stops the
// action clears target_, which ends the loop.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // Read before the restart, which sets the elapsed time back to 0.
        float extra = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A pass of no length runs once per frame; any other takes the time left over at once.
        if (inner_->getDuration() <= actionTimeTolerance(0)) break;
        // The tolerance can end a pass a hair early, which makes extra slightly negative.
        inner_->step(std::max(0.0f, extra));
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// --- Speed ------------------------------------------------------------------------------------

Speed* Speed::create(Action* action, float speed) {
    auto* a = new Speed();
    return autoreleasedIf(a, a->initWithAction(action, speed));
}

bool Speed::initWithAction(Action* action, float speed) {
    inner_ = action;
    speed_ = speed;
    return action != nullptr;
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    Action* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// At speed 2 a frame of 0.5 s counts as 1 s; at speed 0 a timed inner action stands still.
void Speed::step(float dt) { inner_->step(dt * speed_); }

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// --- TargetedAction ---------------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    auto* a = new TargetedAction();
    return autoreleasedIf(a, a->initWithTarget(target, action));
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return false;
    // Taken only after both arguments are checked, so the destructor's release matches it; after a
    // failed init forcedTarget_ is null and nothing is released.
    target->retain();
    forcedTarget_ = target;
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() {
    if (forcedTarget_) forcedTarget_->release();
}

TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, inner_->clone()); }

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(forcedTarget_, back) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
    // The base keeps the node of the surrounding sequence as the target, while the inner action
    // gets the forced one.
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forcedTarget_);
    innerRunning_ = true;
}

void TargetedAction::update(float t) {
    if (innerRunning_) inner_->update(t);
}

void TargetedAction::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

}  // namespace engine
