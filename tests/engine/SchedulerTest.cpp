/*
 * Checks when scheduled callbacks fire and with what dt, driving time by hand through the
 * fixture's frame and advance. Most tests go through a node's schedule calls, where timers run
 * only while the node is in the running scene; the last one talks to the Scheduler directly to
 * show how long a target's pause state is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Ticker : public Node {
public:
    std::vector<float> ticks;
    int other = 0;
    void tick(float dt) { ticks.push_back(dt); }
    void otherTick(float) { ++other; }
};
}  // namespace

class SchedulerTest : public gctest::EngineTest {};

TEST_F(SchedulerTest, ShortIntervalCatchesUpWithItsIntervalAsDt) {
    auto* n = new Ticker();
    n->autorelease();
    scene->addChild(n);
    n->schedule(schedule_selector(Ticker::tick), 0.1f);
    // 0.35 holds three whole intervals, so one frame makes three calls, each told 0.1 and not the
    // frame's 0.35; 0.05 is carried over.
    frame(0.35f);
    ASSERT_EQ(n->ticks.size(), 3u);
    for (float dt : n->ticks) EXPECT_FLOAT_EQ(dt, 0.1f);
    frame(0.05f);  // the 0.05 left over plus this one reach the fourth tick
    EXPECT_EQ(n->ticks.size(), 4u);
}

TEST_F(SchedulerTest, AnIntervalTooShortToTellFromZeroFiresOnceAFrame) {
    // Catching up at such intervals would take 0.02 / 1e-6 = 20000 calls in one frame, and far
    // more for the smaller ones. They count as zero instead: one call a frame, with the frame's
    // own dt.
    for (float interval : {1e-12f, 1e-7f, 1e-6f}) {
        auto* n = new Ticker();
        n->autorelease();
        scene->addChild(n);
        n->schedule(schedule_selector(Ticker::tick), interval);
        frame(0.02f);
        frame(0.03f);
        EXPECT_EQ(n->ticks, (std::vector<float>{0.02f, 0.03f})) << interval;
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, SchedulingAgainUpdatesTheIntervalAndNeverDoubles) {
    auto* n = new Ticker();
    n->autorelease();
    scene->addChild(n);
    n->schedule(schedule_selector(Ticker::tick), 1.0f);
    n->schedule(schedule_selector(Ticker::tick), 0.5f);
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 1u);
    advance(1.0f, 0.25f);
    EXPECT_EQ(n->ticks.size(), 2u);
    int keyed = 0;
    n->schedule([&](float) { ++keyed; }, 0.5f, "heartbeat");
    // The key names the timer, so this callback takes the place of the first. Both running would
    // give 11, and keeping the first would give 1.
    n->schedule([&](float) { keyed += 10; }, 0.5f, "heartbeat");
    advance(0.5f, 0.25f);
    EXPECT_EQ(keyed, 10);
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
    auto* n = new Ticker();
    n->autorelease();
    scene->addChild(n);
    // The count of 2 is for repeats after the first call, which makes three calls in all.
    n->schedule(schedule_selector(Ticker::tick), 1.0f, 2, 0.5f);  // at 0.5, 1.5, 2.5
    int once = 0;
    n->scheduleOnce([&](float) { ++once; }, 2.0f, "once");
    advance(10.0f, 0.1f);
    EXPECT_EQ(n->ticks.size(), 3u);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksIsSafe) {
    auto* n = new Ticker();
    n->autorelease();
    scene->addChild(n);
    int a = 0, b = 0;
    n->schedule([&](float) {
        ++a;
        n->unschedule("a");
        // b is removed before its turn in the same frame, so the scheduler must not call it from a
        // list made earlier.
        n->unschedule("b");
    }, 0, "a");
    n->schedule([&](float) { ++b; }, 0, "b");
    frame();
    frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A timer that removes its own node from the tree (with clean-up) stops with it.
    int c = 0;
    // The test holds no reference of its own, so n must not be used after the frame that runs
    // this.
    n->schedule([&](float) { ++c; n->removeFromParent(); }, 0, "c");
    frame();
    frame();
    EXPECT_EQ(c, 1);
}

TEST_F(SchedulerTest, TimersWaitWhileTheNodeIsOffStage) {
    auto* n = new Ticker();
    n->autorelease();
    // Keeps the node alive through the frames it spends outside the tree; the release at the end
    // matches it.
    n->retain();
    n->schedule(schedule_selector(Ticker::tick), 0);
    frame();
    EXPECT_TRUE(n->ticks.empty());
    scene->addChild(n);
    frame();
    EXPECT_EQ(n->ticks.size(), 1u);
    // Without clean-up the timer is kept and only waits, so it goes on once the node is added
    // again.
    n->removeFromParentAndCleanup(false);
    frame();
    EXPECT_EQ(n->ticks.size(), 1u);
    scene->addChild(n);
    frame();
    EXPECT_EQ(n->ticks.size(), 2u);
    n->removeFromParent();  // with clean-up: the timer is gone for good
    scene->addChild(n);
    frame();
    EXPECT_EQ(n->ticks.size(), 2u);
    n->release();
}

// A target's pause state is kept while it has something scheduled: its first timer takes the
// state it is scheduled with, later ones leave it as it is, and it goes with the last one.
TEST_F(SchedulerTest, APauseStateLastsWhileItsTargetHasSomethingScheduled) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    int target = 0;
    int fired = 0;
    scheduler->pauseTarget(&target);  // nothing scheduled: nothing to keep
    EXPECT_FALSE(scheduler->isTargetPaused(&target));

    scheduler->schedule([&](float) { ++fired; }, &target, 0, true, "first");
    EXPECT_TRUE(scheduler->isTargetPaused(&target));
    frame();
    EXPECT_EQ(fired, 0);
    scheduler->resumeTarget(&target);
    scheduler->schedule([&](float) { fired += 10; }, &target, 0, true, "second");  // the kept state holds
    scheduler->scheduleUpdate(&target, 0, true, [&](float) { fired += 100; });
    frame();
    // 1 + 10 + 100: the resumed state holds for all three, although the last two were scheduled as
    // paused.
    EXPECT_EQ(fired, 111);

    scheduler->pauseTarget(&target);
    scheduler->unscheduleAllForTarget(&target);
    EXPECT_FALSE(scheduler->isTargetPaused(&target));
    // The earlier pause went with the last timer, so this one starts with its own state and runs;
    // 111 + 1000 shows that no old callback is left.
    scheduler->schedule([&](float) { fired += 1000; }, &target, 0, false, "third");
    frame();
    EXPECT_EQ(fired, 1111);
    scheduler->unscheduleAllForTarget(&target);
    EXPECT_EQ(scheduler->timerCount(), 0u);
}
