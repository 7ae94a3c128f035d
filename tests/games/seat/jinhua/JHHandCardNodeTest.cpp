/*
 * Drives the hand node through its setters and reads back which picture each of its three card
 * sprites shows and which marks are visible. Each test places its own node in the fixture's scene,
 * so no state passes from one test to the next. Most checks first put the node into a different
 * state, because a reset, a bad input or a hidden mark proves nothing on a node that already looks
 * as expected. Cards are compared as whole vectors of picture names, so a change to a single card
 * shows up too.
 */
#include "games/seat/jinhua/JHHandCardNode.h"

#include <string>
#include <vector>

#include "engine/cache/SpriteFrameCache.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Sprite;

class JHHandCardNodeTest : public seattest::SeatNodesTest {
protected:
    // Adds another node to the scene on each call and leaves the earlier ones there, so a loop can
    // take an untouched node for each case.
    JHHandCardNode* place() {
        JHHandCardNode* hand = JHHandCardNode::create();
        EXPECT_NE(hand, nullptr);
        scene->addChild(hand);
        return hand;
    }
    // The index must be 0 to 2: getSpriteCard gives null outside that range and the result is
    // dereferenced here.
    static std::string picture(const JHHandCardNode* hand, int index) {
        return hand->getSpriteCard(index)->getDisplayName();
    }
    static std::vector<std::string> pictures(const JHHandCardNode* hand) {
        std::vector<std::string> all;
        for (int i = 0; i < JHHandCardNode::kCardCount; ++i) all.push_back(picture(hand, i));
        return all;
    }
    // Reads the visible flag of each card sprite itself, so one card left showing is enough to
    // give true.
    static bool anyCardShown(const JHHandCardNode* hand) {
        for (int i = 0; i < JHHandCardNode::kCardCount; ++i)
            if (hand->getSpriteCard(i)->isVisible()) return true;
        return false;
    }
    static std::vector<std::string> three(const std::string& p) { return {p, p, p}; }
};

TEST_F(JHHandCardNodeTest, TheLayoutHasThreeCardsAndEveryMarkAndEveryPictureIsInALoadedSheet) {
    JHHandCardNode* hand = place();
    // These checks are fatal because the other helpers dereference the sprites without looking.
    for (int i = 0; i < 3; ++i) ASSERT_NE(hand->getSpriteCard(i), nullptr) << i;
    EXPECT_EQ(hand->getSpriteCard(3), nullptr) << "three cards only";
    EXPECT_EQ(hand->getSpriteCard(-1), nullptr);
    ASSERT_NE(hand->getPaixingSprite(), nullptr);
    ASSERT_NE(hand->getWinSprite(), nullptr);
    ASSERT_NE(hand->getFrameSprite(), nullptr);
    for (const char* name : {"Sprite_qipai", "Sprite_mingpai"})
        EXPECT_NE(hand->getLayoutRoot()->getChildByName(name), nullptr) << name;

    auto* cache = engine::SpriteFrameCache::getInstance();
    // The list starts as a copy of the whole type table, so a picture added to that table is
    // checked here without a change to the test.
    std::vector<std::string> wanted(JHResultTypePicTable.begin(), JHResultTypePicTable.end());
    wanted.insert(wanted.end(), {kJHLookedBackPicture, kJHLostCardPicture, kJHGaveUpCardPicture,
                                 "Jinhua/jinhua_xs_ying.png", "Jinhua/jinhua_xs_paikuang.png",
                                 "Jinhua/jinhua_xs_qipai.png", "Jinhua/jinhua_xs_mingpai.png"});
    for (const std::string& frame : wanted) EXPECT_TRUE(cache->hasSpriteFrame(frame)) << frame;
}

TEST_F(JHHandCardNodeTest, ResetLeavesTheCardsHiddenShowingTheBackAndNoTypePicture) {
    JHHandCardNode* hand = place();
    // Codes 10, 11 and 12, shown cards, a type picture and the winner marks are all set first, so
    // that each expectation after resetUI has something to undo.
    for (int i = 0; i < 3; ++i) hand->setCard(i, 10 + i);
    hand->showCard(true);
    hand->setPaixing(3);
    hand->showWin(true);
    hand->resetUI();
    EXPECT_FALSE(anyCardShown(hand));
    EXPECT_EQ(pictures(hand), three(CardPicTable[kCardCodeBack]));
    EXPECT_FALSE(hand->getPaixingSprite()->isVisible());
    EXPECT_FALSE(hand->getWinSprite()->isVisible());
    EXPECT_FALSE(hand->getFrameSprite()->isVisible());
}

TEST_F(JHHandCardNodeTest, TypePicturesGoThroughTheSlotAndATypeWithoutOneShowsNone) {
    struct Case {
        int type;
        const char* picture;  // nullptr: hidden
    };
    // Type and picture number part ways after 1: type 2 shows picture 4, type 3 shows 10, and 99
    // shows 13. The values beside the valid ones (-1, 6, 98, 100) pin the edges of both ranges.
    const std::vector<Case> cases = {
        {0, "Public/gy_ResultType_0.png"},  {1, "Public/gy_ResultType_1.png"},
        {2, "Public/gy_ResultType_4.png"},  {3, "Public/gy_ResultType_10.png"},
        {4, "Public/gy_ResultType_11.png"}, {5, "Public/gy_ResultType_12.png"},
        {99, "Public/gy_ResultType_13.png"}, {-1, nullptr},
        {6, nullptr},                        {98, nullptr},
        {100, nullptr},                      {-2, nullptr},
    };
    for (const Case& c : cases) {
        JHHandCardNode* hand = place();
        hand->setPaixing(5);  // a picture showing before, which a bad type must not leave behind
        hand->setPaixing(c.type);
        Sprite* px = hand->getPaixingSprite();
        if (c.picture) {
            EXPECT_TRUE(px->isVisible()) << c.type;
            EXPECT_EQ(px->getDisplayName(), c.picture) << c.type;
        } else {
            EXPECT_FALSE(px->isVisible()) << c.type;
        }
    }
}

TEST_F(JHHandCardNodeTest, CardStatesAndBadInputs) {
    JHHandCardNode* hand = place();
    for (int i = 0; i < 3; ++i) hand->setCard(i, 20 + i);
    const std::vector<std::string> dealt = pictures(hand);
    // Makes sure the snapshot holds real card pictures; otherwise the "nothing changed" checks
    // below could pass on a node where setCard had no effect.
    ASSERT_EQ(dealt[0], CardPicTable[20]);

    // Card 1 holds code 21 here. A bad code must leave that picture alone, not fall back to the
    // card back or a blank.
    for (int bad : {-1, 55, 1000}) hand->setCard(1, bad);
    // Code 5 is a valid card, so here the index alone is the reason for refusal.
    hand->setCard(3, 5);
    hand->setCard(-1, 5);
    EXPECT_EQ(pictures(hand), dealt) << "bad codes and indexes change nothing";

    for (int bad : {-1, 3, 7}) hand->setCardStateType(bad);
    EXPECT_EQ(pictures(hand), dealt) << "an unknown state changes nothing";

    hand->setCardStateType(JH_CardStateType_GaveUp);
    EXPECT_EQ(pictures(hand), three(kJHGaveUpCardPicture));
    hand->setCardStateType(JH_CardStateType_Lost);
    EXPECT_EQ(pictures(hand), three(kJHLostCardPicture));
    // The marks are switched on first so that the state change below has a visible mark to hide.
    hand->showWin(true);
    hand->setCardStateType(JH_CardStateType_FaceDown);
    EXPECT_EQ(pictures(hand), three(CardPicTable[kCardCodeBack]));
    EXPECT_FALSE(hand->getWinSprite()->isVisible()) << "a state hides the winner mark";
}

TEST_F(JHHandCardNodeTest, TheWinnerMarkAfterLookingKeepsTheLookedBacks) {
    JHHandCardNode* hand = place();
    hand->showCard(true);
    hand->showMingPai(true);
    EXPECT_EQ(pictures(hand), three(kJHLookedBackPicture));
    // The winner mark replaces the Sprite_mingpai mark, yet the card pictures set by
    // showMingPai(true) stay.
    hand->showWin(true);
    EXPECT_EQ(pictures(hand), three(kJHLookedBackPicture)) << "only the mark sprites are hidden";
    EXPECT_TRUE(hand->getWinSprite()->isVisible());
    EXPECT_TRUE(hand->getFrameSprite()->isVisible());
    EXPECT_FALSE(hand->getLayoutRoot()->getChildByName("Sprite_mingpai")->isVisible());
    hand->showMingPai(false);
    EXPECT_EQ(pictures(hand), three(kJHLookedBackPicture)) << "off changes no picture";
    hand->showWin(false);
    EXPECT_FALSE(hand->getWinSprite()->isVisible());
    EXPECT_FALSE(hand->getFrameSprite()->isVisible());
}

}  // namespace
