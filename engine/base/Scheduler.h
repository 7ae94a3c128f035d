// The scheduler: per-frame updates and timers, run once per frame by the director.
//
// A timer is identified by its target and its function (a member-function selector, or a key text
// for std::function callbacks): scheduling the same pair again only updates its interval, repeat
// and delay; it never adds a second timer. A timer whose interval is shorter than the frame fires
// as often as the elapsed time holds (catch-up), each time with its interval as dt; one of 0, or
// too short to tell from 0 (a microsecond or less), fires once a frame with the frame's dt. Unscheduling
// from inside a callback (its own or another) is safe. Paused targets keep their timers but do
// not fire. A target's pause state is kept while it has a timer or an update: its first one takes
// the `paused` it is scheduled with, and pausing or resuming a target with nothing scheduled does
// nothing (a node passes whether it is off the stage at every schedule).
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SEL_SCHEDULE = void (Ref::*)(float);
#define schedule_selector(_SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&_SELECTOR)
using SchedulerFunc = std::function<void(float)>;

class Scheduler : public Ref {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of the action manager's update: before every other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // repeat: number of repetitions after the first run (0 = once), or REPEAT_FOREVER.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, REPEAT_FOREVER, 0, paused);
    }
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
    }
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update of a target, called every frame with the frame's dt. Lower priority first.
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& update);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // One frame: updates by priority, then timers in the order they were scheduled.
    void update(float dt);

    // Number of live timers (not updates); for tests and diagnostics.
    size_t timerCount() const;

private:
    struct Timer {
        void* target = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::string key;
        SchedulerFunc callback;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned executed = 0;
        bool useDelay = false;
        bool removed = false;
    };
    struct UpdateEntry {
        void* target = nullptr;
        int priority = 0;
        SchedulerFunc callback;
        bool removed = false;
    };

    // What the scheduler holds for one target: its timers and updates (dropped ones included
    // until the sweep frees them) and whether it is paused.
    struct TargetState {
        unsigned entries = 0;
        bool paused = false;
    };

    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) const;
    void addOrUpdate(Timer t, bool paused);
    void addEntryOf(const void* target, bool paused);
    void dropEntryOf(const void* target);
    static size_t slotOf(const void* target);
    TargetState* stateOf(const void* target);
    const TargetState* stateOf(const void* target) const;
    bool runTimer(Timer& t, float dt);
    void sweep();

    std::vector<Timer*> timers_;
    std::vector<UpdateEntry*> updates_;
    std::unordered_map<const void*, TargetState> targets_;
    // How many of targets_ fall on each slot: every node pauses, resumes and goes, and most have
    // nothing scheduled, which an empty slot tells without a look-up.
    static constexpr size_t kTargetSlots = 1024;
    std::vector<unsigned> targetSlots_ = std::vector<unsigned>(kTargetSlots, 0);
    float timeScale_ = 1.0f;
    int updating_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
