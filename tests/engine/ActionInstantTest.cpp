/*
 * Tests actions that take no time, and what happens when one changes the node or the action list
 * it is running from. Visibility, place and call-back actions are checked by themselves; then
 * sequences remove their node, stop their own actions or start new ones in mid-frame. Effects are
 * read after whole steps of the manual clock, since freed nodes and newly started actions settle
 * between frames.
 */
#include <functional>

#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;
using actiontest::CallLog;
using actiontest::TrackedNode;

class ActionInstantTest : public actiontest::ActionTest {
protected:
    // The call-backs from note() hold this log's address. As a fixture member it outlives
    // TearDown, where the director is destroyed.
    CallLog log_;
};

TEST_F(ActionInstantTest, InstantsActOnceOnTheirFirstStep) {
    const struct {
        const char* name;
        bool visibleBefore;
        std::function<ActionInstant*()> make;
        bool visibleAfter;
        bool reverseGivesBack;  // its reverse restores the visibility; otherwise it has none
    } cases[] = {
        {"Show", false, [] { return Show::create(); }, true, true},
        {"Hide", true, [] { return Hide::create(); }, false, true},
        {"ToggleVisibility shows", false, [] { return ToggleVisibility::create(); }, true, true},
        {"ToggleVisibility hides", true, [] { return ToggleVisibility::create(); }, false, true},
        {"Place", true, [] { return Place::create(Vec2(7, 8)); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setVisible(c.visibleBefore);
        // Held here because the action has ended and left the node by the time reverse() is called
        // on it.
        RefPtr<ActionInstant> action = c.make();
        node->runAction(action.get());
        step(0);
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        ActionInstant* back = action->reverse();
        ASSERT_EQ(back != nullptr, c.reverseGivesBack);
        if (!back) continue;
        node->runAction(back);
        step(0);
        EXPECT_EQ(node->isVisible(), c.visibleBefore);
    }
    Node* placed = addNode();
    placed->runAction(Place::create(Vec2(7, 8)));
    step(0.5f);
    EXPECT_EQ(placed->getPosition(), Vec2(7, 8));
}

TEST_F(ActionInstantTest, CallFuncNGetsTheNodeThatRunsIt) {
    Node* node = addNode();
    Node* seen = nullptr;
    int calls = 0;
    node->runAction(CallFuncN::create([&](Node* n) {
        seen = n;
        ++calls;
    }));
    steps(3, 0.1f);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionInstantTest, RemoveSelfInASequenceStopsItAndFreesTheNodeAtTheEndOfTheFrame) {
    bool destroyed = false;
    auto* node = addNode<TrackedNode>();
    node->destroyed = &destroyed;
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), log_.note("after")));
    // Still running when the node goes. Running actions keep a node alive, so the removal has to
    // drop this move too or the node would not be freed.
    node->runAction(MoveBy::create(2, Vec2(100, 0)));
    step(0.25f);
    EXPECT_EQ(node->getParent(), scene_);
    step(1);  // past the removal and the call-back in one frame
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // The node is freed by now; a further frame must find nothing left that refers to it.
    step(1);
}

TEST_F(ActionInstantTest, RemoveSelfWithoutCleanupPausesTheRestUntilTheNodeIsBack) {
    bool destroyed = false;
    auto* node = addNode<TrackedNode>();
    node->destroyed = &destroyed;
    node->runAction(Sequence::create(RemoveSelf::create(false), DelayTime::create(0.5f), log_.note("after")));
    // One second passes, twice the delay, and the sequence stays where it was because its node is
    // off the stage.
    steps(10, 0.1f);
    EXPECT_FALSE(destroyed);  // its running actions keep it
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(log_.calls.empty());
    // The raw pointer is still valid here since the paused sequence holds the node.
    scene_->addChild(node);
    step(1);
    EXPECT_EQ(log_.calls.size(), 1u);
    EXPECT_FALSE(destroyed);  // the scene holds it now
}

TEST_F(ActionInstantTest, CallFuncThatStopsItsOwnNodesActionsEndsThemAtOnce) {
    const struct {
        const char* name;
        std::function<Action*(Node*, CallLog&)> make;
    } cases[] = {
        {"sequence",
         [](Node* n, CallLog& log) {
             return Sequence::create(log.note("before"), CallFunc::create([n] { n->stopAllActions(); }), log.note("after"));
         }},
        {"sequence in repeat forever",
         [](Node* n, CallLog& log) {
             return RepeatForever::create(Sequence::create(DelayTime::create(0.5f), log.note("before"),
                                                           CallFunc::create([n] { n->stopAllActions(); }), log.note("after")));
         }},
        {"spawn in sequence",
         [](Node* n, CallLog& log) {
             // Stops by tag 5, which the loop below sets after make returns; that is in time
             // because the call-back first runs in a step. The stop must skip the rest of the
             // spawn and of the outer sequence.
             return Sequence::create(Spawn::create(log.note("before"), CallFunc::create([n] { n->stopAllActionsByTag(5); }),
                                                   log.note("after")),
                                     log.note("after"));
         }},
        {"eased sequence",
         [](Node* n, CallLog& log) {
             // Sine easing reaches the middle of the sequence at 2/3 s, so the stop comes in the
             // second frame, where progress jumps from 0.29 to 1. That jump must not run on into
             // the second move.
             return EaseSineIn::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), log.note("before"),
                                                        CallFunc::create([n] { n->stopAllActions(); }),
                                                        MoveBy::create(0.5f, Vec2(10, 0)), log.note("after")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.calls.clear();
        Node* node = addNode();
        node->runAction(c.make(node, log_))->setTag(5);
        node->runAction(MoveBy::create(10, Vec2(100, 0)))->setTag(5);
        // Over 2.5 s a surviving loop would log "before" again.
        steps(5, 0.5f);
        EXPECT_EQ(log_.calls, (std::vector<std::string>{"before"}));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // The 10 s move alone would reach 25 in that time, so staying below 20 shows it was
        // stopped too.
        EXPECT_LT(node->getPositionX(), 20.0f);
    }
}

TEST_F(ActionInstantTest, ActionsStartedByACallbackTakeTheirFirstStepInTheNextFrame) {
    Node* node = addNode();
    Node* other = addNode();
    other->runAction(DelayTime::create(10));  // already has actions, stepped after node's
    node->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([node, other] {
        node->runAction(MoveBy::create(1, Vec2(100, 0)));
        other->runAction(MoveBy::create(1, Vec2(100, 0)));
        Node* fresh = Node::create();
        fresh->setName("fresh");
        node->getParent()->addChild(fresh);
        fresh->runAction(MoveBy::create(1, Vec2(100, 0)));
    })));
    steps(2, 0.5f);  // the call-back runs at 1 s
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(other->getPositionX(), 0);
    step(0.5f);
    Node* fresh = scene_->getChildByName("fresh");
    // Half of a one-second move for the three of them, whether the node had actions before or was
    // made in the call-back.
    for (Node* n : {node, other, fresh}) EXPECT_FLOAT_EQ(n->getPositionX(), 50);
}

}  // namespace
