/*
 * Plays one small text layout, a root with two children, and checks what its keyframe timeline
 * does to the nodes. The fixture builds tree and timeline from the same text, attaches one to the
 * other, puts the root on a stage and counts callbacks and events. A test starts a range, advances
 * the director by fixed steps and reads the nodes back. A default step is 1/60 s, which moves the
 * timeline by one frame until a test changes its rate or speed, so step counts double as frame
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/LoaderTestData.h"

using engine::ActionTimeline;
using engine::LayoutLoader;
using engine::Node;
using engine::Vec2;

namespace {

// The expected numbers below come from these keys. Numeric tracks blend between keys, while
// visible and frame tracks hold a value until the next key. The two ranges do not overlap: kaishi
// ends on 30 and jieshu starts on 31, so playing one never fires the other's events.
const char* const kBadge = R"(layout 1
Node name=Badge
  Sprite name=Sprite_star frame=Public/dot1.png
  Node name=Node_glow visible=false
timeline
  animation kaishi 0 30
  animation jieshu 31 45
  track Sprite_star position
    0 0,0
    30 300,150
  track Sprite_star rotation
    0 0
    30 90
  track Sprite_star opacity
    0 0
    30 255
    45 0
  track Sprite_star scale
    0 1
    30 2,3
  track Node_glow visible
    0 false
    10 true
  track Sprite_star frame
    20 Public/dot2.png
    31 Public/dot1.png
  track Badge position
    31 0,0
    45 0,-60
  event 0 started
  event 30 opened
  event 45 closed
)";

class TimelineTest : public EngineDataTest {
protected:
    // The sheet is loaded before the layout that names sprite frames. The callbacks go in after
    // stage(), whose zero-length frame therefore cannot add to the counts.
    void SetUp() override {
        EngineDataTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TestSheet.plist");
        root = LayoutLoader::createNodeFromText(kBadge, "badge.csb");
        timeline = LayoutLoader::createTimelineFromText(kBadge, "badge.csb");
        ASSERT_NE(root, nullptr);
        ASSERT_NE(timeline, nullptr);
        star = dynamic_cast<engine::Sprite*>(root->getChildByName("Sprite_star"));
        glow = root->getChildByName("Node_glow");
        root->runAction(timeline);
        stage(root);
        timeline->setLastFrameCallFunc([this] { ++lastFrames; });
        timeline->setFrameEventCallFunc([this](const std::string& e, int frame) {
            events.push_back(e + "@" + std::to_string(frame));
        });
    }

    // Plain pointers that own nothing: the scene keeps root, root keeps its children and the
    // running timeline. A test that detaches any of them must hold its own reference to go on
    // using it.
    Node* root = nullptr;
    engine::Sprite* star = nullptr;
    Node* glow = nullptr;
    ActionTimeline* timeline = nullptr;
    int lastFrames = 0;
    std::vector<std::string> events;
};

// Walks one pass of kaishi and stops on both sides of each switch: frames 9 and 10 for visibility,
// 19 and 20 for the sprite frame, 29 and 30 for the end.
TEST_F(TimelineTest, PlayedOnceItMovesBetweenKeysAndStopsOnTheEndFrame) {
    int ends = 0;
    timeline->setAnimationEndCallFunc("kaishi", [&] { ++ends; });
    timeline->play("kaishi", false);
    EXPECT_EQ(star->getOpacity(), 0);  // the start frame shows at once
    step(9);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(star->getDisplayName(), "Public/dot1.png");  // before its first key the frame is left
    step(1);
    EXPECT_TRUE(glow->isVisible());  // switches on its key frame
    step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    // Frame 15 is halfway from 0 to 30, so every blended track shows its midpoint. Opacity is 255
    // * 0.5 = 127.5, rounded up to 128.
    EXPECT_TRUE(star->getPosition().fuzzyEquals(Vec2(150, 75), 1e-3f));
    EXPECT_NEAR(star->getRotation(), 45, 1e-3);
    EXPECT_EQ(star->getOpacity(), 128);
    EXPECT_NEAR(star->getScaleX(), 1.5, 1e-4);
    EXPECT_NEAR(star->getScaleY(), 2, 1e-4);
    step(4);
    EXPECT_EQ(star->getDisplayName(), "Public/dot1.png");
    step(1);
    EXPECT_EQ(star->getDisplayName(), "Public/dot2.png");
    step(9);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 0);
    step(1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(star->getPosition(), Vec2(300, 150));
    EXPECT_EQ(star->getOpacity(), 255);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"started@0", "opened@30"}));
    // Another 30 steps after the end must neither move the frame nor repeat the last-frame
    // callback.
    step(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);  // stays on its node, ready to play again
}

// In a loop the end frame and the start frame fall on the same instant: step 30 fires opened@30,
// then started@0, and leaves frame 0 showing. 75 steps make two wraps and 15 frames. Rounding in
// the summed 1/60 steps must not shift a wrap by a frame.
TEST_F(TimelineTest, LoopedItWrapsExactlyOnTheClock) {
    timeline->play("kaishi", true);
    step(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(star->getPosition(), Vec2(0, 0));
    EXPECT_EQ(lastFrames, 1);
    step(45);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"started@0", "opened@30", "started@0", "opened@30", "started@0"}));

    // Coarse steps: ten frames' worth of time at once, three passes in 0.5 * 3 seconds.
    timeline->gotoFrameAndPlay(0, 30, true);
    // Reset so that the counts below cover the coarse steps alone.
    lastFrames = 0;
    step(15, 0.1f);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(lastFrames, 3);
    // One step longer than a whole pass wraps once and lands inside the next.
    step(1, 0.6f);
    // 0.6 s is 36 frames at 60 a second: one pass of 30, then 6 into the next.
    EXPECT_EQ(timeline->getCurrentFrame(), 6);
    EXPECT_EQ(lastFrames, 4);
}

// Frames advanced are time * speed * rate. At rate 30 a step is half a frame, so 30 steps reach
// frame 15. Speed 2 brings a step back to one frame, and the 15 left take 15 steps.
TEST_F(TimelineTest, FrameRateAndSpeedScaleTime) {
    timeline->setFrameRate(30);
    timeline->play("kaishi", false);
    step(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    timeline->setTimeSpeed(2);
    step(14);
    EXPECT_EQ(lastFrames, 0);
    step(1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 1);

    // This timeline has no keys, so its length can come only from the duration written in its
    // header.
    ActionTimeline* slow = LayoutLoader::createTimelineFromText("layout 1\nNode\ntimeline fps=24 duration=48\n", "s.csb");
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->getFrameRate(), 24);
    EXPECT_EQ(slow->getDuration(), 48);
    EXPECT_EQ(timeline->getDuration(), 45);  // the last frame in the file
}

// An unknown name gives back an info with an empty name, so callers can test for it without a null
// check. Adding a range under a name already in use overwrites the old one.
TEST_F(TimelineTest, NamedRangesGotoAndPause) {
    EXPECT_EQ(timeline->getAnimationInfo("jieshu").startIndex, 31);
    EXPECT_EQ(timeline->getAnimationInfo("jieshu").endIndex, 45);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("tanchu"));
    EXPECT_TRUE(timeline->getAnimationInfo("tanchu").name.empty());
    timeline->addAnimationInfo("tanchu", 5, 10);
    timeline->addAnimationInfo("jieshu", 40, 45);  // replaces the file's range
    EXPECT_EQ(timeline->getAnimationInfo("jieshu").startIndex, 40);

    // Captures the message for the unknown name, which is logged and starts nothing.
    engine::LogCapture log;
    timeline->play("nothing", true);
    EXPECT_TRUE(log.contains("no animation named 'nothing'"));
    EXPECT_FALSE(timeline->isPlaying());

    // Pausing on a frame applies its values at once, without a step, and later steps leave them
    // alone.
    timeline->gotoFrameAndPause(15);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_EQ(star->getOpacity(), 128);
    step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    // The range added above runs from 5 to 10, so five steps end it. Position is still blended
    // from the keys at 0 and 30, outside the range: 300 * 10 / 30 = 100 and 150 * 10 / 30 = 50.
    timeline->play("tanchu", false);
    step(5);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(star->getPosition(), Vec2(100, 50));

    // Replaying starts again from the first frame.
    timeline->play("kaishi", false);
    EXPECT_EQ(star->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(glow->isVisible());
}

// Seven steps from 31 reach frame 38, halfway through the root's move to -60. Opacity there is 255
// * 7 / 15 = 119, blended from a key at 30 that lies before the range.
TEST_F(TimelineTest, TracksFindTheRootAndAnyDescendantByNameWhenApplied) {
    timeline->play("jieshu", false);
    step(7);
    EXPECT_TRUE(root->getPosition().fuzzyEquals(Vec2(0, -30), 1e-3f));
    EXPECT_EQ(star->getOpacity(), 119);  // 255 at frame 30 to 0 at frame 45, seen at frame 38

    // A track whose node is gone logs once and the others go on.
    star->removeFromParent();
    // Five tracks name the missing node and are applied over 14 steps, yet a single line is
    // expected.
    engine::LogCapture log;
    timeline->play("jieshu", false);
    step(14);
    EXPECT_EQ(root->getPosition(), Vec2(0, -60));
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("no node named 'Sprite_star' under 'Badge'"));

    // The replacement sits one level deeper than the original did, under the glow node, and is
    // still found by name.
    engine::Sprite* replacement = engine::Sprite::create();
    replacement->setName("Sprite_star");
    glow->addChild(replacement);
    timeline->gotoFrameAndPause(38);
    EXPECT_EQ(replacement->getOpacity(), 119);

    // Names and places count as they are at each step: a track follows a renamed node, and a node
    // of its name that a search finds first takes it over.
    timeline->play("jieshu", true);
    step(7);
    EXPECT_EQ(replacement->getOpacity(), 119);
    replacement->setName("Sprite_moon");
    Node* other = Node::create();
    other->setName("Sprite_star");
    glow->addChild(other);
    // Frame 41 gives 255 * 4 / 15 = 68 on the node that now bears the name. The renamed one keeps
    // 119, the last value it was given.
    step(3);
    EXPECT_EQ(replacement->getOpacity(), 119);
    EXPECT_EQ(other->getOpacity(), 68);  // frame 41
    Node* nearer = Node::create();
    nearer->setName("Sprite_star");
    root->addChild(nearer);  // a child of the root is found before a grandchild
    timeline->gotoFrameAndPause(38);
    EXPECT_EQ(nearer->getOpacity(), 119);
    EXPECT_EQ(other->getOpacity(), 68);
}

// The end callback for a named range runs before the general last-frame callback. When it starts
// another play, the last-frame call for the finished pass is dropped, so the count stays 0 until
// jieshu ends 14 steps later.
TEST_F(TimelineTest, CallbacksMayStartAnotherPlayOrStopTheTimeline) {
    timeline->setAnimationEndCallFunc("kaishi", [this] { timeline->play("jieshu", false); });
    timeline->play("kaishi", true);
    step(30);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 31);
    EXPECT_EQ(lastFrames, 0);  // the new play took over before the last-frame callback
    step(14);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(events.back(), "closed@45");

    // Stopping the timeline from its own callback, with the node leaving the tree.
    Node* parent = root->getParent();
    // Keeps root alive once the callback has taken it out of the tree, since its action count is
    // read afterwards.
    engine::RefPtr<Node> keep = root;
    // Without this, the end of kaishi would start jieshu again and the last-frame callback would
    // not run at that point.
    timeline->setAnimationEndCallFunc("kaishi", nullptr);
    timeline->setLastFrameCallFunc([this] {
        root->stopAllActions();
        root->removeFromParent();
    });
    timeline->play("kaishi", true);
    // The callback fires on step 30, and the extra step proves that the director can go on after
    // the timeline was stopped from inside its own call.
    step(31);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The clone has its own list of ranges and does not take over the last-frame callback: it plays to
// its end here and lastFrames stays 0.
TEST_F(TimelineTest, PlayedBeforeItRunsAndClonedForAnotherNode) {
    Node* other = LayoutLoader::createNodeFromText(kBadge, "badge.csb");
    ActionTimeline* copy = timeline->clone();
    copy->addAnimationInfo("late", 30, 45);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("late"));
    // No node is attached yet, so play can only note the range. Frame 30 shows as soon as
    // runAction supplies a node, before any step.
    copy->play("late", false);
    root->getParent()->addChild(other);
    other->runAction(copy);
    auto* otherStar = other->getChildByName("Sprite_star");
    EXPECT_EQ(otherStar->getOpacity(), 255);
    step(15);
    EXPECT_EQ(otherStar->getOpacity(), 0);
    EXPECT_EQ(star->getOpacity(), 255);  // the first timeline never played
    EXPECT_EQ(lastFrames, 0);
}

}  // namespace
