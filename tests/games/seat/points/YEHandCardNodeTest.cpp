/*
 * Puts a three-card hand node into a scene, gives it cards and result types, and reads back which
 * cards and badges show, which pictures they carry and where the badge timelines stand. Picture
 * and visibility are separate states: setCard changes only the picture, showCard only the
 * visibility, and resetDefault hides cards and badges but leaves the card pictures. A result type
 * picks at most one of three badges, and each setResult has to undo what the one before it showed.
 * Values out of range are logged and leave the pictures as they were.
 */
#include "games/seat/points/YEHandCardNode.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Sprite;

class YEHandCardNodeTest : public seattest::SeatNodesTest {
protected:
    YEHandCardNode* place() {
        // The check below is an EXPECT because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer.
        YEHandCardNode* hand = YEHandCardNode::create();
        EXPECT_NE(hand, nullptr);
        scene->addChild(hand);
        return hand;
    }
    // Needs a hand whose points badge was loaded. The result is null when the child is missing or
    // is no Sprite.
    static Sprite* pointsPicture(YEHandCardNode* hand) {
        return dynamic_cast<Sprite*>(hand->getPointsNode()->getChildByName("jidian"));
    }
    // Which of the three badges show: points, three faces, bomb.
    static std::array<bool, 3> shown(YEHandCardNode* hand) {
        // Comparing the whole array checks the hidden badges along with the shown one. It reads
        // all three nodes, so it cannot be used on a hand without its layout files.
        return {hand->getPointsNode()->isVisible(), hand->getFacesNode()->isVisible(),
                hand->getBombNode()->isVisible()};
    }
};

TEST_F(YEHandCardNodeTest, AHandStartsHiddenWithItsBadgesAtTheResultPlace) {
    auto* hand = place();
    engine::Node* root = hand->getLayoutRoot();
    // From here on this local hides the fixture's place(), so the hand has to be made before it.
    engine::Node* place = root->getChildByName("Sprite_result");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->isVisible());
    // Index 3 is one past the last card and gives null.
    EXPECT_EQ(hand->getSpriteCard(3), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(hand->getSpriteCard(i), nullptr) << i;
        EXPECT_EQ(hand->getSpriteCard(i)->getTag(), 101 + i);
        EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;
    }
    // The badges copy the position of the hidden marker but are children of the root, beside the
    // marker and not under it.
    for (engine::Node* badge : {hand->getPointsNode(), hand->getFacesNode(), hand->getBombNode()}) {
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getParent(), root);
        EXPECT_EQ(badge->getPosition(), place->getPosition());
        EXPECT_FALSE(badge->isVisible());
    }
    // Gives the position check above its meaning: if the marker lay where the background does, a
    // badge put at the wrong one of the two would pass.
    EXPECT_NE(place->getPosition(), root->getChildByName("Sprite_bg")->getPosition());
    for (auto* t : {hand->getPointsTimeline(), hand->getFacesTimeline(), hand->getBombTimeline()})
        EXPECT_FALSE(t->isPlaying());
    ASSERT_NE(pointsPicture(hand), nullptr);
}

// Each type shows one badge, playing its opening from the start; the points badge shows the
// type's picture.
TEST_F(YEHandCardNodeTest, EachTypeShowsItsOwnBadge) {
    auto* hand = place();
    // All cases run on one hand without a reset, so each also checks that the previous badge went
    // away. 1, 4 and 10 keep the badge and change its picture; 12 to 4 comes back to it. The list
    // must end with 11, whose timeline is read after the loop.
    struct Case {
        int type;
        std::array<bool, 3> badges;
        const char* picture;  // of the points badge, when it shows
        int openEnd;
    } cases[] = {
        {1, {true, false, false}, "Yeyeye/sangong_px_01.png", YEHandCardNode::kPointsOpen.end},
        {4, {true, false, false}, "Yeyeye/sangong_px_04.png", YEHandCardNode::kPointsOpen.end},
        {10, {true, false, false}, "Yeyeye/sangong_px_010.png", YEHandCardNode::kPointsOpen.end},
        {11, {false, true, false}, nullptr, YEHandCardNode::kFacesOpen.end},
        {12, {false, false, true}, nullptr, YEHandCardNode::kBombOpen.end},
        {4, {true, false, false}, "Yeyeye/sangong_px_04.png", YEHandCardNode::kPointsOpen.end},
        {11, {false, true, false}, nullptr, YEHandCardNode::kFacesOpen.end},
    };
    for (const auto& c : cases) {
        hand->setResult(c.type);
        EXPECT_EQ(hand->getResultType(), c.type);
        EXPECT_EQ(shown(hand), c.badges) << c.type;
        // The expected badge chooses the timeline to look at, with the bomb's as the remaining
        // case.
        engine::ActionTimeline* t = c.badges[0]   ? hand->getPointsTimeline()
                                    : c.badges[1] ? hand->getFacesTimeline()
                                                  : hand->getBombTimeline();
        EXPECT_TRUE(t->isPlaying()) << c.type;
        EXPECT_EQ(t->getCurrentFrame(), 0) << c.type;
        EXPECT_EQ(t->getEndFrame(), c.openEnd) << c.type;
        if (c.picture) {
            EXPECT_EQ(pointsPicture(hand)->getDisplayName(), c.picture) << c.type;
        }
        // Moves the timeline off frame 0, so the next case with the same badge, such as 4 after 1,
        // passes only if it restarts.
        advance(0.2f);
    }
    // A second showing of the same type replays its badge from the start.
    advance(2.0f);
    // The opening plays once and has stopped 2.2 seconds after the last case. Setting 11 again
    // must start it anew, even though the type has not changed.
    EXPECT_FALSE(hand->getFacesTimeline()->isPlaying());
    hand->setResult(11);
    EXPECT_TRUE(hand->getFacesTimeline()->isPlaying());
    EXPECT_EQ(hand->getFacesTimeline()->getCurrentFrame(), 0);
}

// No points, or a type the game does not have: every badge hides and no picture is looked up.
TEST_F(YEHandCardNodeTest, TypesWithoutABadgeShowNone) {
    auto* hand = place();
    hand->setResult(7);
    for (int type : {0, 13, -1, 99}) {
        // Brings a badge and a known picture back for each type, so that both the hiding and the
        // untouched picture can be seen.
        hand->setResult(7);
        engine::LogCapture log;
        hand->setResult(type);
        EXPECT_EQ(shown(hand), (std::array<bool, 3>{false, false, false})) << type;
        EXPECT_EQ(pointsPicture(hand)->getDisplayName(), "Yeyeye/sangong_px_07.png") << type;
        // 0 is a proper type that simply has no badge and logs nothing; 13, -1 and 99 log one line
        // each.
        EXPECT_EQ(log.lines().size(), type == 0 ? 0u : 1u) << type << log.joined();
        // Asking for the result to show must not bring back the badge of the 7 set before.
        hand->showResult(true);
        EXPECT_EQ(shown(hand), (std::array<bool, 3>{false, false, false})) << type;
    }
}

TEST_F(YEHandCardNodeTest, CardsAndResetChangeOnlyWhatTheyAskFor) {
    auto* hand = place();
    hand->setCard(0, 0);
    EXPECT_EQ(hand->getSpriteCard(0)->getDisplayName(), "Public/Card/poker.png");
    EXPECT_FALSE(hand->getSpriteCard(0)->isVisible());
    hand->showCard(0, true);
    // The card is already showing, so this checks that a new picture does not hide it.
    hand->setCard(0, 13);
    EXPECT_TRUE(hand->getSpriteCard(0)->isVisible());
    hand->setCard(2, 54);
    for (int i = 0; i < 3; ++i) hand->showCard(i, true);
    hand->setResult(12);

    engine::LogCapture log;
    // One past each limit: code 54 and place 2 were accepted above, while code 55 and place 3 are
    // refused with one line each.
    hand->setCard(1, 55);
    hand->setCard(3, 1);
    EXPECT_EQ(log.lines().size(), 2u) << log.joined();

    hand->resetDefault();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;
    EXPECT_EQ(shown(hand), (std::array<bool, 3>{false, false, false}));
    // The old pictures outlast the reset, so a card shown again before its next setCard still has
    // the face of the last hand.
    EXPECT_EQ(hand->getSpriteCard(0)->getDisplayName(), "Public/Card/club13.png");
    EXPECT_EQ(hand->getSpriteCard(2)->getDisplayName(), "Public/Card/JokerBig.png");
}

// Without its layout files a hand is an empty node that takes every call.
TEST_F(YEHandCardNodeTest, AHandWithoutItsFilesStillWorks) {
    // Has to come before place(), since the layouts are looked up when the node is created.
    engine::FileUtils::getInstance()->setResourceRoot(scratch_);
    engine::LogCapture log;
    auto* hand = place();
    hand->setCard(0, 1);
    hand->showCard(0, true);
    // One type for each path: no badge, points, three faces and bomb, all with null badge nodes.
    for (int type : {0, 5, 11, 12}) hand->setResult(type);
    hand->resetDefault();
    EXPECT_EQ(hand->getSpriteCard(0), nullptr);
    EXPECT_EQ(hand->getPointsNode(), nullptr);
    EXPECT_TRUE(log.contains("YEHandCardNode.csb"));
    advance(0.1f);
}

}  // namespace
