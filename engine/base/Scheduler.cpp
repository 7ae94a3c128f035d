/*
 * Runs per-frame updates in priority order and then timers, for targets known only by address.
 * Entries live on the heap; removing one only marks it, and sweep() deletes marked entries once no
 * update() is running, so callbacks may schedule and unschedule freely. targets_ holds the pause
 * state and entry count of each target with at least one entry, and targetSlots_ counts targets
 * per hash slot to answer most misses cheaply. Targets are not retained, so they must unschedule
 * before they are freed.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
// Float frame times add up with rounding errors; a timer due within this margin fires.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto* t : timers_) delete t;
    for (auto* u : updates_) delete u;
}

size_t Scheduler::slotOf(const void* target) {
    // Objects lie at least 16 bytes apart: the bits above those tell nearby ones apart.
    return (reinterpret_cast<uintptr_t>(target) >> 4) % kTargetSlots;
}

Scheduler::TargetState* Scheduler::stateOf(const void* target) {
    // A zero count proves the target has no entries and saves the map look-up. A count above zero
    // may come from another target in the same slot, so the map decides.
    if (targetSlots_[slotOf(target)] == 0) return nullptr;
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

const Scheduler::TargetState* Scheduler::stateOf(const void* target) const {
    return const_cast<Scheduler*>(this)->stateOf(target);
}

void Scheduler::addEntryOf(const void* target, bool paused) {
    auto [it, added] = targets_.try_emplace(target);
    if (added) ++targetSlots_[slotOf(target)];
    // Only a target's first entry sets the pause state. A timer added to a paused target with
    // paused = false stays paused until resumeTarget().
    if (it->second.entries++ == 0) it->second.paused = paused;
}

void Scheduler::dropEntryOf(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || --it->second.entries > 0) return;
    targets_.erase(it);
    --targetSlots_[slotOf(target)];
}

// A null key means a search by selector, otherwise by key; the two kinds never match each other.
// Entries marked as removed are found too, so addOrUpdate() can revive them, and callers that want
// live ones must check the flag.
Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) const {
    if (!stateOf(target)) return nullptr;
    for (auto* t : timers_) {
        if (t->target != target) continue;
        if (key ? (t->selector == nullptr && t->key == *key) : (t->selector != nullptr && t->selector == selector))
            return t;
    }
    return nullptr;
}

void Scheduler::addOrUpdate(Timer t, bool paused) {
    Timer* existing = findTimer(t.target, t.selector, t.selector ? nullptr : &t.key);
    // A live timer keeps its elapsed time and count: one that is 0.4 s into a 1 s interval and is
    // rescheduled at 0.5 s without a delay fires 0.1 s later. The paused argument is not used for
    // an existing timer.
    if (existing) {
        existing->interval = t.interval;
        existing->repeat = t.repeat;
        existing->delay = t.delay;
        existing->useDelay = t.useDelay;
        existing->callback = std::move(t.callback);
        if (existing->removed) {
            // Revived after an unschedule in the same frame: it starts afresh.
            existing->removed = false;
            existing->elapsed = 0;
            existing->executed = 0;
        }
        return;
    }
    addEntryOf(t.target, paused);
    timers_.push_back(new Timer(std::move(t)));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    Timer t;
    t.target = target;
    t.selector = selector;
    t.callback = [target, selector](float dt) { (target->*selector)(dt); };
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.useDelay = delay > 0;
    addOrUpdate(std::move(t), paused);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || !target) return;
    Timer t;
    t.target = target;
    t.key = key;
    t.callback = callback;
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.useDelay = delay > 0;
    addOrUpdate(std::move(t), paused);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    // Marked rather than erased, because update() may be walking the list; outside a frame the
    // sweep follows at once.
    if (Timer* t = findTimer(target, selector, nullptr)) t->removed = true, dirty_ = true;
    if (!updating_) sweep();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(target, nullptr, &key)) t->removed = true, dirty_ = true;
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    Timer* t = findTimer(target, selector, nullptr);
    return t && !t->removed;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    Timer* t = findTimer(target, nullptr, &key);
    return t && !t->removed;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& update) {
    for (auto* u : updates_) {
        if (u->target == target) {
            u->callback = update;
            u->removed = false;
            if (u->priority != priority) {
                u->priority = priority;
                // The stable sort keeps entries of equal priority in their order. It may run
                // during a frame, since update() walks a snapshot.
                std::stable_sort(updates_.begin(), updates_.end(),
                                 [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
            }
            return;
        }
    }
    addEntryOf(target, paused);
    auto* entry = new UpdateEntry{target, priority, update, false};
    // upper_bound places the entry after those of equal priority, so they run in the order they
    // were added.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const UpdateEntry* e) { return p < e->priority; });
    updates_.insert(pos, entry);
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto* u : updates_)
        if (u->target == target) u->removed = true, dirty_ = true;
    if (!updating_) sweep();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (auto* u : updates_)
        if (u->target == target && !u->removed) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Most nodes never schedule anything; theirs is one look-up.
    if (!stateOf(target)) return;
    for (auto* t : timers_)
        if (t->target == target) t->removed = true, dirty_ = true;
    for (auto* u : updates_)
        if (u->target == target) u->removed = true, dirty_ = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto* t : timers_) t->removed = true, dirty_ = true;
    for (auto* u : updates_) u->removed = true, dirty_ = true;
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(void* target) {
    // Has no effect on a target with nothing scheduled, and the pause is not remembered for
    // entries added later.
    if (TargetState* state = stateOf(target)) state->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetState* state = stateOf(target)) state->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetState* state = stateOf(target);
    return state && state->paused;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return !t->removed; }));
}

// Returns true when the timer has run out of repeats.
bool Scheduler::runTimer(Timer& t, float dt) {
    t.elapsed += dt;
    auto fire = [&](float arg) {
        t.callback(arg);
        ++t.executed;
        // The first firing is not a repeat: repeat 0 fires once and repeat 2 fires three times.
        return t.repeat != REPEAT_FOREVER && t.executed > t.repeat;
    };
    if (t.useDelay) {
        if (t.elapsed + kEpsilon < t.delay) return false;
        // Time beyond the delay counts towards the interval. With delay 1, interval 0.5 and a step
        // of 1.6, the timer fires with 1, then with 0.5, and keeps 0.1.
        t.elapsed -= t.delay;
        t.useDelay = false;
        // A callback that unscheduled its own timer ends it here, before any catch-up firing.
        if (fire(static_cast<float>(t.delay)) || t.removed) return true;
        if (t.interval <= kEpsilon) { t.elapsed = 0; return false; }
    }
    // An interval within the comparison's tolerance could never be caught up with (each step takes
    // less than the tolerance off): it fires once a frame, as an interval of 0 does.
    if (t.interval <= kEpsilon) {
        t.elapsed = 0;
        return fire(dt);
    }
    // A long frame is caught up with several calls, each given the interval and not the frame
    // time: interval 0.1 with dt 0.35 fires three times and keeps 0.05.
    while (t.elapsed + kEpsilon >= t.interval && !t.removed) {
        t.elapsed -= t.interval;
        if (fire(static_cast<float>(t.interval))) return true;
    }
    // Firing within the tolerance can leave elapsed slightly below zero.
    if (t.elapsed < 0) t.elapsed = 0;
    return false;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // A counter and not a flag, so an update() nested in a callback leaves the sweep to the
    // outermost call.
    ++updating_;
    // Updates: entries added during this frame wait for the next one.
    size_t updateCount = updates_.size();
    // The pointers stay valid for the whole loop, as entries are deleted only in sweep().
    std::vector<UpdateEntry*> snapshot(updates_.begin(), updates_.begin() + static_cast<long>(updateCount));
    for (auto* u : snapshot) {
        // Tested just before each call, because an earlier callback in this frame may have removed
        // the entry or paused its target.
        if (u->removed || isTargetPaused(u->target)) continue;
        u->callback(dt);
    }
    // Taken after the updates have run, so a timer scheduled by an update callback already counts
    // this frame's dt, while one scheduled by a timer callback waits for the next frame. The loop
    // goes by index because push_back may move the array.
    size_t timerCountAtStart = timers_.size();
    for (size_t i = 0; i < timerCountAtStart && i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (t->removed || isTargetPaused(t->target)) continue;
        if (runTimer(*t, dt)) t->removed = true, dirty_ = true;
    }
    --updating_;
    if (!updating_) sweep();
}

void Scheduler::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    // The pause state of a target goes with its last timer or update.
    const auto drop = [this](auto* entry) {
        if (!entry->removed) return false;
        dropEntryOf(entry->target);
        delete entry;
        return true;
    };
    // The predicate also frees the entry. That works because remove_if tests each element exactly
    // once and the leftover pointers at the tail are erased without being followed.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), drop), timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), drop), updates_.end());
}

}  // namespace engine
