// The notice line: its clipped window, the passes (a point a frame), line breaks and restarts.
#include "core/ui/UINotice.h"
#include "engine/scene/ClippingNode.h"
#include "tests/core/ui/CoreUiTest.h"

namespace coreuitest {
namespace {

class NoticeTest : public CoreUiTest {
protected:
    void SetUp() override {
        CoreUiTest::SetUp();
        notice = UINotice::create();
        ASSERT_NE(notice, nullptr);
        scene->addChild(notice);
    }
    // Frames until the line stops (at most `limit`).
    int framesUntilStopped(int limit) {
        int n = 0;
        while (notice->isRolling() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    UINotice* notice = nullptr;
};

// "ab" in the 18-point font is 18 points wide: a pass runs from x = 700 down to -119, the first
// position past -(18 + 100), and the frame after puts the text back: 820 frames.
constexpr int kPassFrames = 820;

TEST_F(NoticeTest, TextShowsThroughAWindowOfTheArea) {
    engine::Label* label = notice->getLabel();
    EXPECT_EQ(notice->getAreaSize(), engine::Size(600, 30));
    EXPECT_EQ(label->getFontFile(), "Fnt/chaoyuan.ttf");
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0));
    auto* clip = dynamic_cast<engine::ClippingNode*>(label->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), notice);
    EXPECT_EQ(clip->getPosition(), engine::Vec2(25, 0));
    // The stencil covers (25, 0) to (550, 30) of the clipping node, with a 2-point border.
    for (float x : {30.0f, 300.0f, 549.0f}) EXPECT_TRUE(clip->stencilCovers(engine::Vec2(x, 15))) << x;
    for (float x : {20.0f, 560.0f}) EXPECT_FALSE(clip->stencilCovers(engine::Vec2(x, 15))) << x;
    // A second init builds nothing more.
    size_t children = notice->getChildrenCount();
    EXPECT_TRUE(notice->init());
    EXPECT_EQ(notice->getChildrenCount(), children);
}

TEST_F(NoticeTest, ScrollsAPointAFrameForTheGivenPasses) {
    struct Case {
        int passes, rolled;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.passes);
        notice->showNotice("ab", c.passes);
        EXPECT_TRUE(notice->getLabel()->isVisible());
        EXPECT_EQ(notice->getLabel()->getPositionX(), 700);
        frame();
        EXPECT_EQ(notice->getLabel()->getPositionX(), 699);
        EXPECT_EQ(framesUntilStopped(10 * kPassFrames), c.rolled * kPassFrames - 1);
        EXPECT_FALSE(notice->getLabel()->isVisible());
        EXPECT_EQ(notice->getLabel()->getPositionX(), 700);
    }
}

TEST_F(NoticeTest, LineBreaksAreTakenOutAndANewNoticeRestarts) {
    notice->showNotice("ab\ncd\r\nef", 2);
    EXPECT_EQ(notice->getLabel()->getString(), "abcdef");
    EXPECT_EQ(notice->getLabel()->getStringNumLines(), 1);
    advance(1);
    EXPECT_EQ(notice->getLabel()->getPositionX(), 640);

    notice->showNotice("ab", 1);
    EXPECT_EQ(notice->getLabel()->getString(), "ab");
    EXPECT_EQ(notice->getLabel()->getPositionX(), 700);
    EXPECT_EQ(notice->getPassesLeft(), 1);
    EXPECT_EQ(framesUntilStopped(10 * kPassFrames), kPassFrames);

    notice->showNotice("ab", 5);
    advance(1);
    notice->stopRollText();
    EXPECT_FALSE(notice->isRolling());
    EXPECT_FALSE(notice->getLabel()->isVisible());
    float x = notice->getLabel()->getPositionX();
    advance(1);
    EXPECT_EQ(notice->getLabel()->getPositionX(), x);
}

}  // namespace
}  // namespace coreuitest
