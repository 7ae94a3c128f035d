/*
 * Tests how running actions are looked up, stopped and tied to the life of their node. Actions are
 * found by tag or pointer and stopped half-way, leaving the node at the values reached so far. Two
 * further tests have a node off the stage, where its actions wait and keep it alive.
 */
#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;
using actiontest::TrackedNode;

class ActionManagerTest : public actiontest::ActionTest {};

TEST_F(ActionManagerTest, TaggedActionsAreFoundAndStoppedByTag) {
    Node* node = addNode();
    Action* moveA = node->runAction(MoveBy::create(1, Vec2(100, 0)));
    moveA->setTag(1);
    Action* turn = node->runAction(RotateBy::create(1, 90));
    turn->setTag(2);
    Action* moveB = node->runAction(MoveBy::create(1, Vec2(0, 100)));
    moveB->setTag(1);
    Action* grow = node->runAction(ScaleBy::create(1, 3));
    grow->setTag(3);
    EXPECT_EQ(node->getActionByTag(1), moveA);
    EXPECT_EQ(node->getActionByTag(7), nullptr);

    step(0.5f);
    node->stopActionByTag(1);  // only the first of that tag
    EXPECT_EQ(node->getActionByTag(1), moveB);
    node->stopAction(turn);
    step(0.5f);
    // x stopped with moveA at half its way, while moveB took y to its end.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_FLOAT_EQ(node->getScale(), 3);

    node->runAction(MoveBy::create(1, Vec2(10, 0)))->setTag(4);
    node->runAction(MoveBy::create(1, Vec2(10, 0)))->setTag(4);
    node->runAction(MoveBy::create(1, Vec2(0, 10)))->setTag(5);
    node->stopAllActionsByTag(4);
    // The two moves by 10 in x are gone before their first step, so x keeps its 50.
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getPositionY(), 110);
    EXPECT_EQ(node->getActionByTag(5), nullptr);  // ended
}

TEST_F(ActionManagerTest, ANodeRunningActionsLivesUntilTheyAreStopped) {
    bool destroyed = false;
    auto* node = addNode<TrackedNode>();
    node->destroyed = &destroyed;
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->removeFromParentAndCleanup(false);
    steps(3, 1);
    EXPECT_FALSE(destroyed);
    node->stopAllActions();
    EXPECT_FALSE(destroyed);  // not in the middle of the frame
    // No time needs to pass; the deferred release happens as a frame ends.
    step(0);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagerTest, ActionsOfANodeOffTheStageWaitForItToEnter) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    // The half second spent off the stage does not count: 50, not 100.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

}  // namespace
