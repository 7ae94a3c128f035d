/*
 * Checks how ease wrappers reshape the progress of the action they hold, read off a node's
 * position, opacity and colour. One table of curves drives the half-way test and the reverse test.
 * Two more tests feed the overshooting back curves into byte-valued properties and into sequences
 * with call-backs. Time moves by manual steps, so the progress at each check is known.
 */
#include <functional>

#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;
using actiontest::CallLog;

class ActionEaseTest : public actiontest::ActionTest {};

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atHalf;  // eased progress at half time
};

const std::vector<EaseCase>& easeCases() {
    // Built on the first call and shared by reference. Each wrap call makes a new action, so one
    // entry can serve several nodes.
    static const std::vector<EaseCase> cases = {
        {"EaseIn rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
        {"EaseIn rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.125f},
        {"EaseOut rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70710678f},
        {"EaseInOut rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f},
    };
    return cases;
}

TEST_F(ActionEaseTest, EasesReshapeProgressAndEndExactlyAtTheEnd) {
    for (const auto& c : easeCases()) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.wrap(MoveBy::create(2, Vec2(100, 0))));
        step(1);
        // The move lasts 2 s, so one second is half time: EaseBackIn gives 100 * -0.0876975, a
        // node at about -8.77, behind its start.
        EXPECT_NEAR(node->getPositionX(), 100 * c.atHalf, 1e-3);
        step(1);
        // Compared without tolerance: the end must be the exact target even for a curve such as 1
        // - 2^(-10t), which gives 99.9 at t = 1.
        EXPECT_EQ(node->getPositionX(), 100);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEaseTest, ReverseRetracesTheEasedWayBackwards) {
    const float times[] = {0.1f, 0.25f, 0.5f, 0.8f};
    for (const auto& c : easeCases()) {
        SCOPED_TRACE(c.name);
        RefPtr<ActionInterval> there = c.wrap(MoveBy::create(1, Vec2(100, 0)));
        std::vector<float> forward, backward;
        for (float t : times) {
            Node* node = addNode();
            node->runAction(there->clone());
            step(t);
            forward.push_back(node->getPositionX());
            Node* back = addNode();
            back->setPositionX(100);
            back->runAction(there->reverse());
            // The way back has 1 - t behind it where the way there has t. For EaseIn rate 2 at
            // 0.25 both stand at 6.25: 100 * 0.25^2 there, 100 - 93.75 back.
            step(1 - t);
            backward.push_back(back->getPositionX());
            step(1);
        }
        for (size_t i = 0; i < forward.size(); ++i) EXPECT_NEAR(forward[i], backward[i], 1e-2) << times[i];
    }
}

TEST_F(ActionEaseTest, OvershootGoesPastTheEndsButNeverPastTheValueRange) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(EaseBackOut::create(FadeIn::create(1)));
    // A channel starting at 255 would reach about -22 at half time, so it must be held at 0 and
    // not wrap to a bright value.
    node->runAction(EaseBackOut::create(TintTo::create(1, 0, 0, 0)));
    step(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);  // 277 kept at the top, not wrapped to 21
    EXPECT_EQ(node->getColor(), Color3B(0, 0, 0));
    step(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionEaseTest, EasedSequenceRunsItsInstantsOnceAndOvershootsIntoItsOuterParts) {
    CallLog log;
    Node* node = addNode();
    node->runAction(EaseBackIn::create(Sequence::create(log.note("first"), MoveBy::create(1, Vec2(100, 0)),
                                                        MoveBy::create(1, Vec2(0, 100)), log.note("last"))));
    // An eighth of the 2 s eases to about -0.021, which puts the first move near x = -4. Negative
    // progress must still fire the leading call-back, and once.
    step(0.25f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first"}));
    EXPECT_LT(node->getPositionX(), 0);  // backs off before the first move
    Node* other = addNode();
    other->runAction(EaseBackOut::create(Sequence::create(MoveBy::create(1, Vec2(100, 0)),
                                                          MoveBy::create(1, Vec2(0, 100)), log.note("last"))));
    step(1.25f);
    EXPECT_GT(other->getPositionY(), 100);  // overshoots the last move
    // Eased progress is about 1.097 here with 0.75 s left, so passing 1 early must not fire the
    // trailing call-back.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first"}));
    step(0.75f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "last", "last"}));
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(other->getPosition(), Vec2(100, 100));
}

}  // namespace
