/*
 * Drives composite actions (sequence, repeat, spawn, speed, targeted) through chosen frame times
 * and checks node state and the order or number of call-backs. A test attaches a composite to a
 * fresh node, advances time with step or steps, then compares position, rotation or visibility
 * with values worked out from the elapsed time. Call-backs placed between timed parts write to a
 * log, which shows when a part boundary was crossed. Tests that loop over frame times clear that
 * log before each round.
 */
#include <functional>

#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;
using actiontest::CallLog;

class ActionCompositeTest : public actiontest::ActionTest {
protected:
    // A call-back that notes where the node is when it runs.
    CallFunc* noteAt(const std::string& name, Node* node) {
        // The position is read when the call-back runs, not when it is made, so the node must
        // outlive the action. The casts drop fractions, giving entries such as "middle@100,0".
        return CallFunc::create([this, name, node] {
            log_.calls.push_back(name + "@" + std::to_string(static_cast<int>(node->getPositionX())) + "," +
                                 std::to_string(static_cast<int>(node->getPositionY())));
        });
    }
    CallLog log_;
};

TEST_F(ActionCompositeTest, SequenceRunsEachPartOnceInOrderWhateverTheFrameTime) {
    // 0.3 and 0.7 do not divide the 2 seconds evenly, and 10 makes a single frame cross all five
    // parts.
    for (float dt : {0.25f, 0.5f, 0.3f, 1.0f, 0.7f, 10.0f}) {
        SCOPED_TRACE(dt);
        log_.calls.clear();
        Node* node = addNode();
        node->runAction(Sequence::create(noteAt("start", node), MoveBy::create(1, Vec2(100, 0)), noteAt("middle", node),
                                         MoveBy::create(1, Vec2(0, 100)), noteAt("end", node)));
        float time = 0;
        // The time limit ends the loop if the sequence never finishes; the checks below then fail
        // instead of the test hanging.
        while (node->getNumberOfRunningActions() > 0 && time < 5) {
            step(dt);
            time += dt;
        }
        // The sequence must end in the first frame that reaches 2 seconds: with 0.7 that is the
        // third, at 2.1. The small tolerance absorbs rounding in the summed time.
        EXPECT_GE(time + 1e-4f, 2.0f);
        EXPECT_LT(time, 2.0f + dt);
        EXPECT_EQ(log_.calls, (std::vector<std::string>{"start@0,0", "middle@100,0", "end@100,100"}));
        EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    }
}

TEST_F(ActionCompositeTest, SequenceSplitsTimeExactlyBetweenParts) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(1, Vec2(100, 0)), DelayTime::create(0.5f), MoveTo::create(2, Vec2(100, 200))));
    // The parts begin at 0, 1 and 1.5 seconds. The second frame ends at 1.25, inside the delay;
    // the third at 1.75, a quarter second into the two-second move, so y is 200 * 0.25 / 2 = 25.
    const struct { float dt; Vec2 at; } frames[] = {
        {0.5f, {50, 0}}, {0.75f, {100, 0}}, {0.5f, {100, 25}}, {1.0f, {100, 125}}, {0.25f, {100, 150}}, {0.5f, {100, 200}}};
    for (const auto& f : frames) {
        step(f.dt);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(f.at, 1e-3f)) << node->getPositionX() << "," << node->getPositionY();
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, RepeatRunsItsPartExactlyNTimesAndEndsAtTheEndState) {
    for (float dt : {0.25f, 0.5f, 0.7f, 10.0f}) {
        SCOPED_TRACE(dt);
        log_.calls.clear();
        Node* node = addNode();
        // The note comes first in the pass, so a fourth pass that merely began would already show
        // in the log.
        node->runAction(Repeat::create(Sequence::create(log_.note("pass"), MoveBy::create(0.5f, Vec2(10, 0))), 3));
        int frames = 0;
        while (node->getNumberOfRunningActions() > 0 && frames < 100) {
            step(dt);
            ++frames;
        }
        // Three passes take 1.5 seconds: 6, 3, 3 and 1 frames for the four frame times.
        // Subtracting 1e-4 keeps a quotient that lands just above a whole number from costing an
        // extra frame.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(1.5f / dt - 1e-4f)));
        EXPECT_EQ(log_.calls.size(), 3u);
        EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    }
    // Instants alone repeat too, all in the first frame; none at all for zero times.
    Node* node = addNode();
    log_.calls.clear();
    node->runAction(Repeat::create(log_.note("tick"), 4));
    node->runAction(Repeat::create(log_.note("never"), 0));
    step(0.1f);
    EXPECT_EQ(log_.calls, (std::vector<std::string>(4, "tick")));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, RepeatForeverNeverEndsAndCarriesTimeOverIntoTheNextPass) {
    Node* node = addNode();
    // The note stands at the end of the pass, so the log counts completed passes.
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, Vec2(10, 0)), log_.note("pass"))));
    steps(12, 0.25f);
    EXPECT_EQ(log_.calls.size(), 3u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    // One long frame runs the passes it holds and leaves the rest of the time in the next one.
    step(2.5f);
    // 3 + 2.5 seconds make five full passes and half of the sixth, hence x = 55.
    EXPECT_EQ(log_.calls.size(), 5u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 55);
    steps(1000, 0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The total is now about 105.5 seconds. The half pass of margin keeps rounding over 1000 small
    // steps from changing the count.
    EXPECT_EQ(log_.calls.size(), 105u);

    // A pass of no time runs once per frame.
    Node* ticker = addNode();
    // The first node is still running and adds to log_, so the ticker needs a log of its own.
    CallLog ticks;
    ticker->runAction(RepeatForever::create(Sequence::create(ticks.note("tick"), ticks.note("tock"))));
    steps(3, 1.0f);
    EXPECT_EQ(ticks.calls.size(), 6u);
}

TEST_F(ActionCompositeTest, SpawnEndsWithItsLongestPartAndEachShorterPartEndsOnItsOwn) {
    Node* node = addNode();
    node->runAction(Spawn::create(MoveBy::create(1, Vec2(100, 0)), RotateBy::create(2, 90), Blink::create(0.5f, 1),
                                  log_.note("now")));
    // Halfway through its single blink the node is hidden, while the instant call-back has already
    // run.
    step(0.25f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(log_.calls.size(), 1u);
    step(0.75f);
    EXPECT_TRUE(node->isVisible());  // the blink has ended and given the visibility back
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    step(0.5f);
    // The move ended at 1 second and must not push x further while the two-second turn goes on.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log_.calls.size(), 1u);
}

TEST_F(ActionCompositeTest, ReverseOfSequenceRunsReversedPartsBackwards) {
    Node* node = addNode();
    // The RefPtr keeps the sequence alive after the node has finished with it, because reverse()
    // is called on it later.
    RefPtr<Sequence> there = Sequence::create(MoveBy::create(1, Vec2(100, 0)), RotateBy::create(1, 90), Hide::create());
    node->runAction(there.get());
    step(2);
    ASSERT_FALSE(node->isVisible());
    node->runAction(there->reverse());
    step(0.01f);
    EXPECT_TRUE(node->isVisible());  // the hide is undone first
    step(0.99f);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);  // then the turn
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // the move last

    // Repeat and Spawn reverse their parts; a part without a reverse leaves nothing to run.
    node->runAction(Repeat::create(Spawn::create(MoveBy::create(1, Vec2(10, 0)), RotateBy::create(1, 10)), 2)->reverse());
    step(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), -20);
    EXPECT_FLOAT_EQ(node->getRotation(), -20);
    // MoveTo has no reverse, and one such part makes the whole composite's reverse null.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(RepeatForever::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
}

TEST_F(ActionCompositeTest, SpeedScalesTheTimeOfItsAction) {
    Node* node = addNode();
    // At double speed the one-second move takes half a second, so 0.25 second covers 50 points.
    node->runAction(Speed::create(MoveBy::create(1, Vec2(100, 0)), 2));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, TargetedActionTurnsASecondNodeFromTheFirstOnesSequence) {
    // A card flip: the back turns edge-on and hides, the face shows and turns flat.
    Node* back = addNode();
    Node* face = addNode();
    // Starting hidden makes the later visibility check prove that Show reached the face and not
    // the back.
    face->setVisible(false);
    back->runAction(Sequence::create(
        OrbitCamera::create(0.2f, 1, 0, 0, 90, 0, 0), Hide::create(),
        TargetedAction::create(face, Sequence::create(Show::create(), OrbitCamera::create(0.2f, 1, 0, 270, 90, 0, 0))),
        log_.note("flipped")));
    // This frame ends exactly with the back's turn, yet the instants after it and the start of the
    // face's turn still happen in it: the face already stands at 270, with its turn to 360 ahead.
    step(0.2f);
    EXPECT_FLOAT_EQ(back->getRotation3D().y, 90);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(face->isVisible());
    EXPECT_FLOAT_EQ(face->getRotation3D().y, 270);
    // The targeted action holds up the sequence for its inner 0.2 second, so the final note has to
    // wait.
    EXPECT_TRUE(log_.calls.empty());
    step(0.2f);
    EXPECT_FLOAT_EQ(face->getRotation3D().y, 360);
    EXPECT_EQ(log_.calls.size(), 1u);
    EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, CompositesOfMissingPartsAreNotMade) {
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // The cast gives the null the pointer type of an action. One missing part is enough for no
    // composite to be made.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

}  // namespace
