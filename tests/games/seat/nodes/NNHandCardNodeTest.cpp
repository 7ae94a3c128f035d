/*
 * Checks the two hand nodes, the plain one and the arranged one, by placing them in the fixture's
 * scene and reading back their card sprites, animation nodes and timelines. Time moves only when a
 * test calls advance, so frame numbers can be compared exactly. Bad codes, indexes and hand types
 * are checked twice over: by the count of captured log lines and by the state that must stay as it
 * was. The last test takes the layout files away and repeats the main calls.
 */
#include "games/seat/niuniu/NNHandCardNode.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Sprite;

class NNHandCardNodeTest : public seattest::SeatNodesTest {
protected:
    // Puts the new hand in the scene, so tests use the returned pointer without deleting it.
    template <typename Hand>
    Hand* place() {
        Hand* hand = Hand::create();
        EXPECT_NE(hand, nullptr);
        scene->addChild(hand);
        return hand;
    }
    // Reads the sprite without a null check, so the index must be 0 to 4 and the layout must have
    // loaded.
    static std::string cardFrame(const SeatHandNode* hand, int index) {
        return hand->getSpriteCard(index)->getDisplayName();
    }
};

TEST_F(NNHandCardNodeTest, APlainHandStartsEmptyWithItsAnimationOnTheBed) {
    auto* hand = place<NNHandCardNode>();
    engine::Node* root = hand->getLayoutRoot();
    for (int i = 0; i < 5; ++i) {
        // ASSERT rather than EXPECT, because the next lines dereference the sprite.
        ASSERT_NE(hand->getSpriteCard(i), nullptr) << i;
        EXPECT_EQ(hand->getSpriteCard(i)->getTag(), 101 + i);
        EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;
    }
    EXPECT_FALSE(root->getChildByName("Sprite_bg")->isVisible());
    EXPECT_FALSE(root->getChildByName("Sprite_result")->isVisible());
    ASSERT_NE(hand->getResultNode(), nullptr);
    EXPECT_FALSE(hand->getResultNode()->isVisible());
    // The hidden Sprite_bg still matters: its position is where the animation has to sit.
    EXPECT_EQ(hand->getResultNode()->getPosition(), root->getChildByName("Sprite_bg")->getPosition());
    EXPECT_FALSE(hand->getResultTimeline()->isPlaying());
}

// The no-niu animation plays once per showing: asking again while it shows does not restart it.
TEST_F(NNHandCardNodeTest, TheNoNiuAnimationPlaysOncePerShowing) {
    auto* hand = place<NNHandCardNode>();
    engine::ActionTimeline* timeline = hand->getResultTimeline();
    hand->showResult(true);
    EXPECT_TRUE(hand->getResultNode()->isVisible());
    advance(0.25f);
    // A quarter of a second is 15 frames, so the timeline runs at 60 frames per second.
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    hand->showResult(true);
    advance(0.25f);
    // 15 + 15 = 30 shows the second call was ignored; a restart would read 15 again.
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    advance(0.5f);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), NNHandCardNode::kOpen.end);

    // Hiding ends the showing, so the next showResult(true) starts again from frame 0.
    hand->showResult(false);
    EXPECT_FALSE(hand->getResultNode()->isVisible());
    hand->showResult(true);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

TEST_F(NNHandCardNodeTest, ResetHidesTheCardsAndTheAnimation) {
    auto* hand = place<NNHandCardNode>();
    // Cards and animation start hidden, so they are shown first; otherwise the checks would pass
    // even if the reset did nothing.
    for (int i = 0; i < 5; ++i) hand->showCard(i, true);
    hand->showResult(true);
    hand->resetDefault();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;
    EXPECT_FALSE(hand->getResultNode()->isVisible());
}

// Card codes and indexes come from the server: bad ones are logged and change nothing.
TEST_F(NNHandCardNodeTest, CardsShowCheckedCodesAtCheckedPlaces) {
    auto* plain = place<NNHandCardNode>();
    auto* arranged = place<NNHandCardNode2>();
    for (SeatHandNode* hand : {static_cast<SeatHandNode*>(plain), static_cast<SeatHandNode*>(arranged)}) {
        // 54 and 0 are the two ends of the accepted codes; 55 and -1 below are the first values
        // past them.
        hand->setCard(2, 54);
        EXPECT_EQ(cardFrame(hand, 2), "Public/Card/JokerBig.png");
        hand->setCard(2, 0);
        EXPECT_EQ(cardFrame(hand, 2), "Public/Card/poker.png");
        hand->setCard(4, 13);
        EXPECT_EQ(cardFrame(hand, 4), "Public/Card/club13.png");

        // Created inside the loop, so each hand's log lines are counted separately.
        engine::LogCapture log;
        hand->setCard(4, 55);
        hand->setCard(4, -1);
        hand->setCard(5, 1);
        hand->setCard(-1, 1);
        hand->showCard(5, true);
        EXPECT_EQ(hand->getSpriteCard(5), nullptr);
        // One line per refused call: two bad codes, two bad indexes in setCard, one in showCard
        // and one in getSpriteCard.
        EXPECT_EQ(log.lines().size(), 6u) << log.joined();
        EXPECT_EQ(cardFrame(hand, 4), "Public/Card/club13.png");
        // Code 1 was sent only to places 5 and -1, so its picture on any card would mean a bad
        // index had been wrapped or clamped.
        for (int i = 0; i < 5; ++i) EXPECT_NE(cardFrame(hand, i), CardPicTable[1]) << i;
    }
}

// The arranged hand keeps the cards as the layout shows them; the scene shows the whole node.
TEST_F(NNHandCardNodeTest, AnArrangedHandStartsWithNeitherAnimationPlaying) {
    auto* hand = place<NNHandCardNode2>();
    engine::Node* bg = hand->getLayoutRoot()->getChildByName("Sprite_bg");
    EXPECT_FALSE(bg->isVisible());
    EXPECT_FALSE(hand->getLayoutRoot()->getChildByName("Sprite_result")->isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(hand->getSpriteCard(i)->isVisible()) << i;
    for (engine::Node* n : {hand->getNiuNode(), hand->getGoldNode()}) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getPosition(), bg->getPosition());
    }
    EXPECT_FALSE(hand->getNiuTimeline()->isPlaying());
    EXPECT_FALSE(hand->getGoldTimeline()->isPlaying());
}

TEST_F(NNHandCardNodeTest, HandTypesShowTheirPictureOrTheGoldAnimation) {
    auto* hand = place<NNHandCardNode2>();
    auto* picture = dynamic_cast<Sprite*>(hand->getNiuNode()->getChildByName("Node_1")->getChildByName("niuji"));
    ASSERT_NE(picture, nullptr);

    struct Case {
        int type;
        const char* picture;
    } cases[] = {{1, "Niuniu/niuniu_niu_01.png"}, {9, "Niuniu/niuniu_niu_09.png"}, {10, "Niuniu/niuniu_niu.png"}};
    for (const auto& c : cases) {
        hand->setResult(c.type);
        EXPECT_EQ(picture->getDisplayName(), c.picture) << c.type;
        EXPECT_TRUE(hand->getNiuNode()->isVisible());
        EXPECT_FALSE(hand->getGoldNode()->isVisible());
        EXPECT_TRUE(hand->getNiuTimeline()->isPlaying());
        EXPECT_EQ(hand->getNiuTimeline()->getEndFrame(), NNHandCardNode2::kNiuOpen.end);
    }
    advance(0.5f);
    EXPECT_FALSE(hand->getNiuTimeline()->isPlaying());

    hand->setResult(11);
    EXPECT_TRUE(hand->getGoldNode()->isVisible());
    EXPECT_FALSE(hand->getNiuNode()->isVisible());
    EXPECT_TRUE(hand->getGoldTimeline()->isPlaying());
    EXPECT_EQ(hand->getGoldTimeline()->getEndFrame(), NNHandCardNode2::kGoldOpen.end);
    // Gold has its own node, so the picture left by type 10 stays unchanged.
    EXPECT_EQ(picture->getDisplayName(), "Niuniu/niuniu_niu.png");
    advance(1.0f);
    EXPECT_FALSE(hand->getGoldTimeline()->isPlaying());

    // No niu belongs to the plain hand; types past gold niu have no picture.
    engine::LogCapture log;
    // Each refused type logs one line and leaves the finished gold animation on show, without
    // restarting it.
    for (int type : {0, 12, -1}) hand->setResult(type);
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
    EXPECT_TRUE(hand->getGoldNode()->isVisible());
    EXPECT_FALSE(hand->getGoldTimeline()->isPlaying());
}

// Without its layout files a hand is an empty node that takes every call.
TEST_F(NNHandCardNodeTest, AHandWithoutItsFilesStillWorks) {
    // Must come before place, since the hands look for their layouts while being created.
    engine::FileUtils::getInstance()->setResourceRoot(scratch_);
    engine::LogCapture log;
    auto* plain = place<NNHandCardNode>();
    auto* arranged = place<NNHandCardNode2>();
    plain->setCard(0, 1);
    plain->showCard(0, true);
    plain->showResult(true);
    plain->resetDefault();
    // 5 takes the picture path and 11 the gold path, so both run without their nodes.
    arranged->setResult(5);
    arranged->setResult(11);
    EXPECT_EQ(plain->getSpriteCard(0), nullptr);
    EXPECT_EQ(arranged->getNiuNode(), nullptr);
    EXPECT_TRUE(log.contains("NNHandCardNode.csb"));
    // Lets the clock run with both empty hands still in the scene.
    advance(0.1f);
}

}  // namespace
