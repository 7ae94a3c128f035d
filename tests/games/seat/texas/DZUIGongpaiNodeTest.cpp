#include "games/seat/texas/DZUIGongpaiNode.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Node;
using engine::Sprite;

class DZUIGongpaiNodeTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        board = DZUIGongpaiNode::create();
        ASSERT_NE(board, nullptr);
        scene->addChild(board);
    }

    Sprite* card(int slot) const { return board->getCardSprite(slot); }
    Node* back(int slot) const { return board->getSlot(slot)->getChildByTag(DZUIGongpaiNode::kFlipBackTag); }
    float turn(const Node* n) const { return n->getRotation3D().y; }

    // What a slot shows: the card back of a running flip (none: -1), how far each has turned, and
    // whether the card is up.
    struct Look {
        bool backShown;
        float backTurn;  // -1: no back on the slot
        bool cardShown;
        float cardTurn;
    };
    Look look(int slot) const {
        Node* b = back(slot);
        return {b && b->isVisible(), b ? turn(b) : -1.0f, card(slot)->isVisible(), turn(card(slot))};
    }

    DZUIGongpaiNode* board = nullptr;
};

TEST_F(DZUIGongpaiNodeTest, BuildsFiveEmptySlotsWithTheirHighlightsRunning) {
    Node* panel = board->getLayoutRoot()->getChildByName("Panel_gongpai");
    ASSERT_NE(panel, nullptr);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(board->getSlot(slot), panel->getChildByTag(101 + slot));
        ASSERT_NE(card(slot), nullptr);
        ASSERT_NE(board->getFrameSprite(slot), nullptr);
        EXPECT_FALSE(card(slot)->isVisible());
        EXPECT_FALSE(board->getFrameSprite(slot)->isVisible());
        EXPECT_EQ(card(slot)->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(card(slot)->getRotation3D(), engine::Vec3(0, 0, 0));

        // The glow sits at the frame's centre and loops its 80 frames, so it shows whenever the
        // frame does.
        const LayoutAnimation& glow = board->getHighlight(slot);
        ASSERT_NE(glow.node, nullptr);
        EXPECT_EQ(glow.node->getParent(), board->getFrameSprite(slot));
        const engine::Size& size = board->getFrameSprite(slot)->getContentSize();
        EXPECT_EQ(glow.node->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
        EXPECT_TRUE(glow.timeline->isPlaying());
        EXPECT_TRUE(glow.timeline->isLooping());
        EXPECT_EQ(glow.timeline->getStartFrame(), 0);
        EXPECT_EQ(glow.timeline->getEndFrame(), 80);
    }
    ASSERT_NE(board->getCardTypeSprite(), nullptr);
    EXPECT_FALSE(board->getCardTypeSprite()->isVisible());
}

// The flop: the three flips start together; the backs are edge-on at 0.2 s, the faces turn in
// from 270 degrees and all three cards are up and flat at 0.4 s, their backs gone.
TEST_F(DZUIGongpaiNodeTest, TheFlopTurnsThreeCardsTogetherIn0_4Seconds) {
    const int flop[3] = {14, 27, 40};
    for (int slot = 0; slot < 3; ++slot) board->showGongpaiAction(slot, flop[slot]);

    struct Moment {
        float at;  // seconds since the flips began
        Look look;
    } moments[] = {
        {0.0f, {true, 0, false, 0}},
        {0.1f, {true, 45, false, 0}},
        {0.3f, {false, 90, true, 315}},
        {0.4f, {false, -1, true, 360}},
        {1.0f, {false, -1, true, 360}},
    };
    float now = 0;
    for (const Moment& m : moments) {
        advance(m.at - now);
        now = m.at;
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(testing::Message() << "at " << m.at << " s, slot " << slot);
            Look seen = look(slot);
            EXPECT_EQ(seen.backShown, m.look.backShown);
            EXPECT_NEAR(seen.backTurn, m.look.backTurn, 0.01f);
            EXPECT_EQ(seen.cardShown, m.look.cardShown);
            if (m.look.cardShown) {
                EXPECT_NEAR(seen.cardTurn, m.look.cardTurn, 0.01f);
            }
            EXPECT_EQ(card(slot)->getDisplayName(), CardPicTable[static_cast<size_t>(flop[slot])]);
        }
        for (int slot = 3; slot < 5; ++slot) {
            EXPECT_FALSE(card(slot)->isVisible()) << slot;
            EXPECT_EQ(back(slot), nullptr) << slot;
        }
    }
    EXPECT_EQ(board->getSlot(0)->getChildrenCount(), 2u);  // the card and its frame
}

// The turn and the river come one at a time, each with a flip of its own.
TEST_F(DZUIGongpaiNodeTest, TheTurnAndTheRiverFlipOneAtATime) {
    for (int slot = 0; slot < 3; ++slot) board->showGongpai(slot, slot + 1);
    board->showGongpaiAction(3, 30);
    advance(0.3f);
    EXPECT_TRUE(card(3)->isVisible());
    EXPECT_FALSE(card(4)->isVisible());
    board->showGongpaiAction(4, 52);
    advance(0.1f);
    EXPECT_NEAR(turn(card(3)), 360, 0.01f);
    EXPECT_EQ(back(3), nullptr);
    EXPECT_NEAR(look(4).backTurn, 45, 0.01f);
    EXPECT_FALSE(card(4)->isVisible());
    advance(0.3f);
    EXPECT_TRUE(card(4)->isVisible());
    EXPECT_EQ(card(4)->getDisplayName(), CardPicTable[52]);
    EXPECT_EQ(back(4), nullptr);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(turn(card(slot)), 0) << slot;
}

// A table shown on entry with four board cards: they are up at once, without a flip.
TEST_F(DZUIGongpaiNodeTest, ABoardShownOnEntryAppearsAtOnce) {
    const int shown[4] = {1, 13, 26, 39};
    for (int slot = 0; slot < 4; ++slot) board->showGongpai(slot, shown[slot]);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(card(slot)->isVisible()) << slot;
        EXPECT_EQ(card(slot)->getDisplayName(), CardPicTable[static_cast<size_t>(shown[slot])]) << slot;
        EXPECT_EQ(back(slot), nullptr) << slot;
        EXPECT_EQ(card(slot)->getNumberOfRunningActions(), 0u) << slot;
    }
    EXPECT_FALSE(card(4)->isVisible());
}

// A card shown while its slot still flips (a resumed table, a repeated street) stays as shown:
// the flip under way does not turn it over again afterwards. A second flip starts afresh.
TEST_F(DZUIGongpaiNodeTest, ACardGivenAgainEndsTheFlipUnderWay) {
    board->showGongpaiAction(0, 5);
    advance(0.3f);
    board->showGongpai(0, 6);
    Look seen = look(0);
    EXPECT_EQ(seen.backTurn, -1);
    EXPECT_TRUE(seen.cardShown);
    EXPECT_EQ(seen.cardTurn, 0);
    advance(0.5f);
    EXPECT_TRUE(card(0)->isVisible());
    EXPECT_EQ(turn(card(0)), 0);
    EXPECT_EQ(card(0)->getDisplayName(), CardPicTable[6]);

    board->showGongpaiAction(1, 7);
    advance(0.3f);
    board->showGongpaiAction(1, 8);
    EXPECT_FALSE(card(1)->isVisible());
    EXPECT_EQ(board->getSlot(1)->getChildrenCount(), 3u);  // one back only
    advance(0.3f);
    EXPECT_TRUE(card(1)->isVisible());
    EXPECT_NE(back(1), nullptr);
    advance(0.1f);
    EXPECT_EQ(back(1), nullptr);
    EXPECT_EQ(card(1)->getDisplayName(), CardPicTable[8]);
}

// Showdown flags '1,0,1,1,0' light the frames of slots 0, 2 and 3 only; the slots stay put.
TEST_F(DZUIGongpaiNodeTest, ShowdownFlagsLightTheirFramesOnly) {
    const bool flags[5] = {true, false, true, true, false};
    std::vector<engine::Vec2> places;
    for (int slot = 0; slot < 5; ++slot) places.push_back(board->getSlot(slot)->getPosition());
    for (int slot = 0; slot < 5; ++slot) board->showCardLight(slot, flags[slot]);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(board->getFrameSprite(slot)->isVisible(), flags[slot]) << slot;
        EXPECT_EQ(board->getSlot(slot)->getPosition(), places[static_cast<size_t>(slot)]) << slot;
    }
    board->showCardLight(2, false);
    EXPECT_FALSE(board->getFrameSprite(2)->isVisible());
}

// Every type shows its picture; flush, full house, four of a kind and royal flush also play
// their opening once behind the cards, with the closing registered and never played.
TEST_F(DZUIGongpaiNodeTest, HandTypesShowTheirPictureAndTheStrongestTheirAnimation) {
    struct Case {
        int type;
        FrameRange open;   // {-1, -1}: no animation
        FrameRange close;
    } cases[] = {
        {0, {-1, -1}, {-1, -1}}, {4, {-1, -1}, {-1, -1}}, {8, {-1, -1}, {-1, -1}}, {5, {0, 70}, {71, 85}},
        {6, {0, 42}, {43, 55}},  {7, {0, 50}, {55, 69}},  {9, {0, 70}, {71, 85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DZUIGongpaiNode* fresh = DZUIGongpaiNode::create();
        scene->addChild(fresh);
        const size_t before = fresh->getLayoutRoot()->getChildrenCount();
        fresh->showCardType(c.type);
        EXPECT_TRUE(fresh->getCardTypeSprite()->isVisible());
        EXPECT_EQ(fresh->getCardTypeSprite()->getDisplayName(), ResultTypePicTable[static_cast<size_t>(c.type)]);
        const LayoutAnimation& animation = fresh->getTypeAnimation(c.type);
        if (c.open.start < 0) {
            EXPECT_EQ(animation.node, nullptr);
            EXPECT_EQ(fresh->getLayoutRoot()->getChildrenCount(), before);
            continue;
        }
        ASSERT_NE(animation.node, nullptr);
        EXPECT_EQ(animation.node->getParent(), fresh->getLayoutRoot());
        EXPECT_EQ(animation.node->getLocalZOrder(), -1);
        EXPECT_TRUE(animation.timeline->isPlaying());
        EXPECT_FALSE(animation.timeline->isLooping());
        EXPECT_EQ(animation.timeline->getStartFrame(), c.open.start);
        EXPECT_EQ(animation.timeline->getEndFrame(), c.open.end);
        engine::AnimationInfo closing = animation.timeline->getAnimationInfo("jieshu");
        EXPECT_EQ(closing.startIndex, c.close.start);
        EXPECT_EQ(closing.endIndex, c.close.end);
        advance((c.open.end + 1) / 60.0f);
        EXPECT_FALSE(animation.timeline->isPlaying());
        EXPECT_EQ(animation.timeline->getCurrentFrame(), c.open.end);
        fresh->removeFromParent();
    }
}

// The full house twice: the same animation plays again, no second copy piles up.
TEST_F(DZUIGongpaiNodeTest, AHandTypeShownAgainReplaysItsAnimation) {
    board->showCardType(6);
    advance(1.0f);
    const size_t children = board->getLayoutRoot()->getChildrenCount();
    board->showCardType(6);
    EXPECT_EQ(board->getLayoutRoot()->getChildrenCount(), children);
    EXPECT_TRUE(board->getTypeAnimation(6).timeline->isPlaying());
    EXPECT_EQ(board->getTypeAnimation(6).timeline->getCurrentFrame(), 0);
}

TEST_F(DZUIGongpaiNodeTest, ResetHidesTheWholeBoard) {
    board->showGongpai(0, 3);
    board->showGongpaiAction(1, 4);
    board->showCardLight(0, true);
    board->showCardType(9);
    advance(0.1f);
    board->reset();
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(card(slot)->isVisible()) << slot;
        EXPECT_FALSE(board->getFrameSprite(slot)->isVisible()) << slot;
        EXPECT_EQ(card(slot)->getRotation3D(), engine::Vec3(0, 0, 0)) << slot;
        EXPECT_EQ(back(slot), nullptr) << slot;
    }
    EXPECT_FALSE(board->getCardTypeSprite()->isVisible());
    EXPECT_FALSE(board->getTypeAnimation(9).node->isVisible());
    advance(0.5f);  // the stopped flip does not show its card afterwards
    EXPECT_FALSE(card(1)->isVisible());
}

// Slots, card codes and hand types come from the server.
TEST_F(DZUIGongpaiNodeTest, BadSlotsCodesAndTypesAreLoggedAndReadNothingOutside) {
    board->showGongpai(0, 10);
    board->showCardType(3);
    {
        engine::LogCapture log;
        for (int slot : {-1, 5, 1000}) {
            board->showGongpai(slot, 1);
            board->showGongpaiAction(slot, 1);
            board->showCardLight(slot, true);
            EXPECT_EQ(board->getCardSprite(slot), nullptr);
            EXPECT_EQ(board->getHighlight(slot).node, nullptr);
        }
        for (int type : {-1, 10, 99}) board->showCardType(type);
        EXPECT_EQ(log.lines().size(), 12u) << log.joined();
    }
    EXPECT_EQ(board->getCardTypeSprite()->getDisplayName(), ResultTypePicTable[3]);
    EXPECT_EQ(card(0)->getDisplayName(), CardPicTable[10]);

    // A card code off the table is still a card on the board: it shows the back.
    struct Case {
        int slot;
        int code;
        bool flip;
    } codes[] = {{1, 55, false}, {2, -1, false}, {3, 1 << 30, true}};
    for (const Case& c : codes) {
        engine::LogCapture log;
        c.flip ? board->showGongpaiAction(c.slot, c.code) : board->showGongpai(c.slot, c.code);
        EXPECT_TRUE(log.contains("card code")) << c.code;
    }
    advance(0.5f);
    for (const Case& c : codes) {
        EXPECT_TRUE(card(c.slot)->isVisible()) << c.code;
        EXPECT_EQ(card(c.slot)->getDisplayName(), CardPicTable[0]) << c.code;
    }
}

// Without its files the board is an empty node that takes every call.
TEST_F(DZUIGongpaiNodeTest, ABoardWithoutItsFilesStillWorks) {
    engine::FileUtils::getInstance()->setResourceRoot(scratch_);
    engine::LogCapture log;
    DZUIGongpaiNode* bare = DZUIGongpaiNode::create();
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->showGongpai(0, 1);
    bare->showGongpaiAction(1, 2);
    bare->showCardLight(2, true);
    bare->showCardType(6);
    bare->reset();
    advance(0.5f);
    EXPECT_EQ(bare->getCardSprite(0), nullptr);
    EXPECT_EQ(bare->getTypeAnimation(6).node, nullptr);
    EXPECT_TRUE(log.contains("DZGongpaiNode.csb"));
}

}  // namespace
