#include "tests/engine/ActionTest.h"

namespace {

using namespace engine;

// A stand-in frame object.
class Frame : public Ref {
public:
    static Frame* create(int id) {
        auto* f = new Frame();
        f->id = id;
        f->autorelease();
        return f;
    }
    int id = 0;
};

int idOf(Ref* frame) { return frame ? static_cast<Frame*>(frame)->id : -1; }

// A node that shows frames and notes each one it is given.
class FrameNode : public Node, public FrameDisplay {
public:
    void applyAnimationFrame(Ref* frame) override {
        current_ = frame;
        shown.push_back(idOf(frame));
    }
    Ref* currentAnimationFrame() const override { return current_.get(); }
    int currentId() const { return idOf(current_.get()); }

    std::vector<int> shown;

private:
    RefPtr<Ref> current_;
};

class ActionAnimationTest : public actiontest::ActionTest {
protected:
    // Frames 1 to count, each shown for delay seconds.
    static Animation* numbered(int count, float delay, int loops) {
        std::vector<Ref*> frames;
        for (int i = 1; i <= count; ++i) frames.push_back(Frame::create(i));
        return Animation::createWithSpriteFrames(frames, delay, loops);
    }
};

TEST_F(ActionAnimationTest, AnimateShowsEachFrameForItsDelayForEveryLoop) {
    auto* node = addNode<FrameNode>();
    node->runAction(Animate::create(numbered(4, 0.25f, 2)));
    steps(7, 0.25f);
    EXPECT_EQ(node->shown, (std::vector<int>{2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->currentId(), 4);  // the last frame stays

    // A long frame skips what it passes; a frame change is shown once.
    node->shown.clear();
    node->runAction(Animate::create(numbered(4, 0.25f, 1)));
    step(0.6f);
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(node->shown, (std::vector<int>{3, 4}));
}

TEST_F(ActionAnimationTest, RestoreOriginalFrameWhenTheAnimationEndsOrIsStopped) {
    for (bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly);
        auto* node = addNode<FrameNode>();
        node->applyAnimationFrame(Frame::create(99));
        Animation* animation = numbered(3, 0.1f, 1);
        animation->setRestoreOriginalFrame(true);
        node->runAction(Animate::create(animation))->setTag(1);
        step(0.15f);
        EXPECT_EQ(node->currentId(), 2);
        if (stopEarly) node->stopActionByTag(1);
        else step(0.15f);
        EXPECT_EQ(node->currentId(), 99);
    }
}

TEST_F(ActionAnimationTest, AnimationLoopingForeverNeverEnds) {
    auto* node = addNode<FrameNode>();
    node->runAction(Animate::create(numbered(4, 0.25f, Animation::LOOP_FOREVER)));
    steps(101, 0.1f);  // 10.1 s: 0.1 s into a loop
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->currentId(), 1);
    step(0.5f);
    EXPECT_EQ(node->currentId(), 3);
}

TEST_F(ActionAnimationTest, ReverseCloneAndPlainTargets) {
    auto* node = addNode<FrameNode>();
    RefPtr<Animate> forward = Animate::create(numbered(3, 0.5f, 1));
    node->runAction(forward->reverse());
    steps(3, 0.5f);  // frames 3, 2, 1: the first step is already into the second frame
    EXPECT_EQ(node->shown, (std::vector<int>{2, 1}));

    node->shown.clear();
    node->runAction(forward->clone());
    step(1.5f);
    EXPECT_EQ(node->shown, (std::vector<int>{3}));

    // A node that shows no frames just lets the time pass.
    Node* plain = addNode();
    plain->runAction(Animate::create(numbered(3, 0.5f, 1)));
    step(1.5f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionAnimationTest, AnimationKeepsItsFramesAlive) {
    Frame* frame = Frame::create(5);
    RefPtr<Animation> animation = Animation::createWithSpriteFrames({frame}, 0.1f, 1);
    step(0);  // the frame's own auto-release is over
    auto* node = addNode<FrameNode>();
    node->runAction(Animate::create(animation.get()));
    step(0.1f);
    EXPECT_EQ(node->currentId(), 5);
    EXPECT_EQ(animation->getDuration(), 0.1f);
    EXPECT_EQ(animation->getFrameAt(0)->getFrame(), frame);
}

}  // namespace
