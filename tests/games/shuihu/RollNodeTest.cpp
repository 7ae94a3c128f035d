// The reel cell on the stand-in: its roll times, the settle on the sprite in view, and the stop
// event 0.2 s after the longest cell settles (also after an early stop), once per roll; the bonus
// wheel's reels never send it.
#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"
#include "games/shuihu/RollNode.h"
#include "games/shuihu/ShuihuResources.h"
#include "tests/support/AssetsFixture.h"

namespace {

class RollNodeTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"ShuihuPublicRes", "ShuihuAnimationIcon0Res", "ShuihuAnimationIcon1Res"});
        listener_ = scene->getEventDispatcher()->addCustomEventListener(RollNode::kStopEvent,
                                                                          [this](engine::EventCustom*) { ++events; });
    }
    void TearDown() override {
        scene->getEventDispatcher()->removeEventListener(listener_);
        AssetsFixture::TearDown();
    }
    RollNode* cell(int row, int column, int symbol = 3) {
        RollNode* node = RollNode::create();
        node->setDefaultData(row, column, symbol);
        scene->addChild(node);
        return node;
    }
    static std::string frameOf(const engine::Sprite* s) { return s->getDisplayName(); }

    int events = 0;
    engine::EventListener* listener_ = nullptr;
};

TEST_F(RollNodeTest, RollTimesGrowByRowAndColumn) {
    const struct {
        int row, column;
        float seconds;
    } cases[] = {{0, 0, 1.5f}, {0, 4, 2.1f}, {1, 2, 1.95f}, {2, 0, 1.8f}, {2, 4, 2.4f}, {3, 8, 3.15f}};
    for (const auto& c : cases) {
        RollNode* node = cell(c.row, c.column);
        EXPECT_FLOAT_EQ(node->callRollTime(), c.seconds) << c.row << "," << c.column;
        EXPECT_EQ(frameOf(node->getFirstSprite()), ShuihuRes::kBrightPictures[3]);
        node->rollWithAction(5);
        // It stops at the first 0.1-s tick past its roll time.
        advance(c.seconds - 0.1f, 0.05f);
        EXPECT_TRUE(node->isRolling()) << c.row << "," << c.column;
        advance(0.2f, 0.05f);
        EXPECT_FALSE(node->isRolling()) << c.row << "," << c.column;
        node->removeFromParent();
    }
}

TEST_F(RollNodeTest, ItSettlesOnTheSpriteInView) {
    RollNode* node = cell(0, 0, 1);
    node->rollWithAction(2);
    advance(0.2f, 0.1f);  // 200 points down: the first sprite wrapped to the top, the second in view
    EXPECT_LT(node->getFirstSprite()->getPositionY(), 0.1f + RollNode::kWindowHeight);
    advance(1.0f, 0.1f);
    const bool secondInView = node->getFirstSprite()->getPositionY() < 0;
    node->stopWithAction();
    engine::Sprite* shown = secondInView ? node->getSecondSprite() : node->getFirstSprite();
    engine::Sprite* other = secondInView ? node->getFirstSprite() : node->getSecondSprite();
    EXPECT_EQ(frameOf(shown), ShuihuRes::kBrightPictures[2]);
    advance(0.1f);
    EXPECT_FLOAT_EQ(shown->getPositionY(), 0);
    EXPECT_FLOAT_EQ(other->getPositionY(), -RollNode::kWindowHeight);
    EXPECT_EQ(node->getCurrentSprite(), shown);
    node->showGray();
    EXPECT_EQ(frameOf(shown), ShuihuRes::kGrayPictures[2]);
    node->showBright();
    EXPECT_EQ(frameOf(shown), ShuihuRes::kBrightPictures[2]);
}

TEST_F(RollNodeTest, TheLongestCellSendsTheStopEventOncePerRoll) {
    RollNode* last = cell(2, 4);
    RollNode* first = cell(0, 0);
    last->rollWithAction(1);
    first->rollWithAction(1);
    advance(2.4f + 0.1f, 0.1f);  // the last tick of the roll settles it
    EXPECT_FALSE(last->isRolling());
    EXPECT_EQ(events, 0);
    advance(0.15f);
    EXPECT_EQ(events, 0);
    advance(0.1f);
    EXPECT_EQ(events, 1);
    // A second stop of the settled cell sends nothing more.
    last->stopWithAction();
    advance(0.5f);
    EXPECT_EQ(events, 1);

    // An early stop of every cell: the event 0.2 s later, once.
    last->rollWithAction(4);
    first->rollWithAction(4);
    advance(0.5f, 0.1f);
    last->stopWithAction();
    first->stopWithAction();
    last->stopWithAction();
    advance(0.15f);
    EXPECT_EQ(events, 1);
    advance(0.1f);
    EXPECT_EQ(events, 2);
    advance(3);
    EXPECT_EQ(events, 2) << "the cut roll sends no second event";
}

TEST_F(RollNodeTest, TheBonusReelsNeverSendIt) {
    for (int i = 0; i < 4; ++i) cell(i, i + 5)->rollWithAction(i);
    advance(4, 0.1f);
    EXPECT_EQ(events, 0);
}

}  // namespace
