#include "games/seat/showhand/SHHandCardNode.h"

#include <string>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "games/seat/UIResultLayer.h"
#include "resources/ResourceTables.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using Phase = engine::EventTouch::EventCode;

const Vec2 kHandAt(300, 160);
// Design points: on the hole card only (card 1 overlaps its right part), on the fourth card, and
// far from the hand.
const Vec2 kOnHole = kHandAt + Vec2(-20, 0);
const Vec2 kOnFourth = kHandAt + Vec2(120, 0);
const Vec2 kFar(900, 500);
constexpr int kHole = 40;  // the own hole card, a heart

class SHHandCardNodeTest : public seattest::SeatNodesTest {
protected:
    void TearDown() override {
        SeatNodesTest::TearDown();
        ChineseConfig::destroyInstance();
    }

    SHHandCardNode* place(bool me = false) {
        SHHandCardNode* hand = SHHandCardNode::create();
        EXPECT_NE(hand, nullptr);
        hand->setPosition(kHandAt);
        hand->setIsMe(me);
        scene->addChild(hand);
        return hand;
    }
    // The own hand as the table has it in a round: five cards dealt, the peek on.
    SHHandCardNode* ownHandInARound() {
        SHHandCardNode* hand = place(true);
        hand->setHoleCard(kHole);
        hand->setCard(0, 0);
        for (int i = 1; i < 5; ++i) hand->setCard(i, i + 1);
        for (int i = 0; i < 5; ++i) hand->showCard(i, true);
        hand->enableTips(true);
        return hand;
    }
    static std::string picture(const SHHandCardNode* hand, int index) {
        return hand->getSpriteCard(index)->getDisplayName();
    }
    static bool holeFaceUp(const SHHandCardNode* hand) { return picture(hand, 0) == CardPicTable[kHole]; }
    void touch(Phase phase, const Vec2& at, int id = 0) { view()->touchAtDesignPoint(phase, id, at); }
    static size_t listeners() { return engine::Director::getInstance()->getEventDispatcher()->listenerCount(); }
};

TEST_F(SHHandCardNodeTest, StartsWithFiveHiddenBacksOverlappingInOrder) {
    SHHandCardNode* hand = place();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(hand->getSpriteCard(i), nullptr);
        EXPECT_EQ(hand->getSpriteCard(i)->getTag(), 101 + i);
        EXPECT_EQ(hand->getSpriteCard(i)->getLocalZOrder(), i);
        EXPECT_FALSE(hand->getSpriteCard(i)->isVisible());
        EXPECT_EQ(picture(hand, i), CardPicTable[0]);
    }
    EXPECT_EQ(hand->getHoleCardSprite(), hand->getSpriteCard(0));
    for (Sprite* s : {hand->getFrameSprite(), hand->getWinSprite()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getLocalZOrder(), SHHandCardNode::kFrameZOrder);
        EXPECT_FALSE(s->isVisible());
    }
    EXPECT_FALSE(hand->isTipsEnabled());
    EXPECT_FALSE(hand->getm_bIsPlayAction());
}

TEST_F(SHHandCardNodeTest, ResetLeavesFiveHiddenBacksAndThePeekOff) {
    SHHandCardNode* hand = ownHandInARound();
    hand->showFrame(5);
    hand->showQipai(3);
    hand->resetDefault();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;
        EXPECT_EQ(picture(hand, i), CardPicTable[0]) << i;
    }
    EXPECT_FALSE(hand->getFrameSprite()->isVisible());
    EXPECT_FALSE(hand->getWinSprite()->isVisible());
    EXPECT_FALSE(hand->isTipsEnabled());
    hand->showDipai(true);
    EXPECT_EQ(picture(hand, 0), CardPicTable[0]);
}

// Card codes and indexes come from the server: a code off the table is a card all the same and
// shows the back; an index off the hand changes nothing.
TEST_F(SHHandCardNodeTest, CardsFoldsAndBadValues) {
    SHHandCardNode* hand = place();
    struct Case {
        int index;
        int code;
        const char* shown;  // on card `index`, or nullptr: no card changes
    } cases[] = {
        {0, 1, "Public/Card/club1.png"},   {4, 54, "Public/Card/JokerBig.png"}, {2, 0, "Public/Card/poker.png"},
        {3, 55, "Public/Card/poker.png"},  {1, -1, "Public/Card/poker.png"},    {5, 1, nullptr},
        {-1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << ", " << c.code);
        for (int i = 0; i < 5; ++i) hand->setCard(i, 13);
        engine::LogCapture log;
        hand->setCard(c.index, c.code);
        EXPECT_EQ(log.lines().empty(), isValidCardCode(c.code) && c.shown) << log.joined();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(picture(hand, i), i == c.index && c.shown ? c.shown : CardPicTable[13]) << i;
    }

    struct Fold {
        int count;
        int folded;  // cards 0 to folded - 1 show the folded picture
    } folds[] = {{0, 0}, {2, 2}, {5, 5}, {9, 5}, {-3, 0}};
    for (const Fold& f : folds) {
        for (int i = 0; i < 5; ++i) hand->setCard(i, 13);
        hand->showQipai(f.count);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(picture(hand, i), i < f.folded ? kSHFoldedCardPicture : CardPicTable[13]) << f.count << ", " << i;
    }
}

// The frame fits the number of cards; the winner mark sits on the middle of its top edge.
TEST_F(SHHandCardNodeTest, FramesByTheNumberOfCardsWithTheMarkOnTop) {
    struct Case {
        int count;
        const char* frame;  // nullptr: nothing shows
    } cases[] = {
        {2, "Showhand/suoha_kuang_02.png"}, {3, "Showhand/suoha_kuang_03.png"}, {4, "Showhand/suoha_kuang_04.png"},
        {5, "Showhand/suoha_kuang_05.png"}, {1, nullptr},
        {6, nullptr},
        {-2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SHHandCardNode* hand = place();
        engine::LogCapture log;
        hand->showFrame(c.count);
        Sprite* frame = hand->getFrameSprite();
        Sprite* win = hand->getWinSprite();
        if (!c.frame) {
            EXPECT_FALSE(frame->isVisible());
            EXPECT_FALSE(win->isVisible());
            EXPECT_EQ(log.lines().size(), 1u);
            continue;
        }
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->getDisplayName(), c.frame);
        EXPECT_TRUE(win->isVisible());
        EXPECT_EQ(win->getPosition(),
                  Vec2(frame->getPosition().x + frame->getContentSize().width * 0.5f, frame->getPosition().y));
        // The frames are cut to their hands: 40 points a card more.
        EXPECT_EQ(frame->getContentSize().width, 40 * c.count + 28);
    }
}

// --- the peek ---------------------------------------------------------------------------------

enum Where { HOLE, FOURTH, FAR };

struct Step {
    Phase phase;
    Where where;
    bool faceUp;  // the hole card afterwards
    int id = 0;
};

struct PeekCase {
    const char* name;
    bool me;
    bool enabled;
    int holeCode;
    std::vector<Step> steps;
};

const PeekCase kPeekCases[] = {
    {"down on the hole card shows nothing yet, a move on it shows it, up turns it down", true, true, kHole,
     {{Phase::BEGAN, HOLE, false}, {Phase::MOVED, HOLE, true}, {Phase::ENDED, HOLE, false}}},
    {"a cancelled touch turns it down", true, true, kHole,
     {{Phase::BEGAN, HOLE, false}, {Phase::MOVED, HOLE, true}, {Phase::CANCELLED, HOLE, false}}},
    {"a finger dragged onto the hole card and off again", true, true, kHole,
     {{Phase::BEGAN, FAR, false},
      {Phase::MOVED, FOURTH, false},
      {Phase::MOVED, HOLE, true},
      {Phase::MOVED, FAR, false},
      {Phase::MOVED, HOLE, true},
      {Phase::ENDED, HOLE, false}}},
    {"cancelled after dragging onto it", true, true, kHole,
     {{Phase::BEGAN, FOURTH, false}, {Phase::MOVED, HOLE, true}, {Phase::CANCELLED, HOLE, false}}},
    {"lifted off the hand after dragging onto it", true, true, kHole,
     {{Phase::BEGAN, HOLE, false}, {Phase::MOVED, HOLE, true}, {Phase::MOVED, FOURTH, false},
      {Phase::ENDED, FOURTH, false}}},
    {"a second finger is not followed: its end leaves the peek", true, true, kHole,
     {{Phase::BEGAN, HOLE, false},
      {Phase::MOVED, HOLE, true},
      {Phase::BEGAN, FAR, true, 1},
      {Phase::MOVED, FOURTH, true, 1},
      {Phase::ENDED, FAR, true, 1},
      {Phase::ENDED, HOLE, false}}},
    {"a second finger on the hole card shows nothing", true, true, kHole,
     {{Phase::BEGAN, FAR, false}, {Phase::BEGAN, HOLE, false, 1}, {Phase::ENDED, HOLE, false, 1},
      {Phase::ENDED, FAR, false}}},
    {"the peek is off (own fold, show-down)", true, false, kHole,
     {{Phase::BEGAN, HOLE, false}, {Phase::MOVED, FAR, false}, {Phase::MOVED, HOLE, false},
      {Phase::ENDED, HOLE, false}}},
    {"another seat's hand", false, true, kHole, {{Phase::BEGAN, HOLE, false}, {Phase::MOVED, HOLE, false}}},
    {"a hole card code off the table stays a back", true, true, 55,
     {{Phase::BEGAN, HOLE, false}, {Phase::ENDED, HOLE, false}}},
};

TEST_F(SHHandCardNodeTest, TheOwnHandPeeksAtItsHoleCardUnderAFinger) {
    for (const PeekCase& c : kPeekCases) {
        SCOPED_TRACE(c.name);
        SHHandCardNode* hand = ownHandInARound();
        hand->setIsMe(c.me);
        hand->enableTips(c.enabled);
        hand->setHoleCard(c.holeCode);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            touch(s.phase, s.where == HOLE ? kOnHole : s.where == FOURTH ? kOnFourth : kFar, s.id);
            EXPECT_EQ(holeFaceUp(hand), s.faceUp) << "step " << i;
            if (!s.faceUp) {
                EXPECT_EQ(picture(hand, 0), CardPicTable[0]) << "step " << i;
            }
            for (int k = 1; k < 5; ++k) EXPECT_EQ(picture(hand, k), CardPicTable[static_cast<size_t>(k + 1)]);
        }
        hand->removeFromParent();
    }
}

// The scene's peek button calls showDipai itself: the same rules hold.
TEST_F(SHHandCardNodeTest, ThePeekButtonsCallFollowsTheSameRules) {
    struct Case {
        const char* name;
        bool me;
        bool enabled;
        bool exchanging;
        bool faceUp;  // after showDipai(true)
    } cases[] = {
        {"own hand, peek on", true, true, false, true},
        {"peek off", true, false, false, false},
        {"another seat's hand", false, true, false, false},
        {"during the exchange", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SHHandCardNode* hand = ownHandInARound();
        hand->setIsMe(c.me);
        hand->enableTips(c.enabled);
        if (c.exchanging) hand->changeCard(4);
        hand->showDipai(true);
        EXPECT_EQ(holeFaceUp(hand), c.faceUp);
        hand->showDipai(false);
        EXPECT_EQ(picture(hand, 0), CardPicTable[0]);
        hand->removeFromParent();
    }
}

// A finger resting on the peek button (off the hole card) and moving a little does not turn
// down what the button shows.
TEST_F(SHHandCardNodeTest, AFingerOffTheHoleCardLeavesTheButtonsPeekAlone) {
    SHHandCardNode* hand = ownHandInARound();
    touch(Phase::BEGAN, kFar);
    hand->showDipai(true);
    touch(Phase::MOVED, kFar + Vec2(3, 2));
    EXPECT_TRUE(holeFaceUp(hand));
    touch(Phase::ENDED, kFar + Vec2(3, 2));
    hand->showDipai(false);
    EXPECT_FALSE(holeFaceUp(hand));
}

// A peek during the exchange shows nothing, and a touch begun then is not followed afterwards;
// after the exchange the hole card is a back again and the next touch peeks.
TEST_F(SHHandCardNodeTest, NoPeekWhileTheHoleCardIsExchanged) {
    SHHandCardNode* hand = ownHandInARound();
    hand->changeCard(4);
    touch(Phase::BEGAN, kOnHole);
    touch(Phase::MOVED, kOnHole + Vec2(1, 0));
    EXPECT_FALSE(holeFaceUp(hand));
    advance(0.4f);
    EXPECT_FALSE(hand->getm_bIsPlayAction());
    EXPECT_EQ(picture(hand, 0), CardPicTable[0]);
    touch(Phase::MOVED, kOnHole);
    EXPECT_FALSE(holeFaceUp(hand));
    touch(Phase::ENDED, kOnHole);

    touch(Phase::BEGAN, kOnHole);
    touch(Phase::MOVED, kOnHole);
    EXPECT_TRUE(holeFaceUp(hand));
    touch(Phase::ENDED, kOnHole);
}

// The bar, the raise panel and the result list sit over or beside the table; the own hand
// follows its touch without taking it from them, in front of them or behind.
TEST_F(SHHandCardNodeTest, BarAndResultListStillTakeTapsWhileTheOwnHandListens) {
    provideSound("Sound/dz_sh/dz_effect_btn_click.mp3");
    SHUIResultLayer* list = SHUIResultLayer::create();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    int continues = 0;
    list->setContinueCallback([&continues] { ++continues; });
    list->addTouchEvent();
    list->showResultActionBegin();
    advance(1.0f);
    engine::ui::Button* cont = list->getContinueButton();
    const engine::Size& contSize = cont->getContentSize();
    const Vec2 contAt = cont->convertToWorldSpace(Vec2(contSize.width / 2, contSize.height / 2));

    auto button = [this](const Vec2& at, int* clicks) {
        auto* b = engine::ui::Button::create(CardPicTable[0], "", "", engine::ui::TextureResType::PLIST);
        b->setScale(0.2f);  // 12 by 16 points
        b->setPosition(at);
        b->addClickEventListener([clicks](engine::Ref*) { ++*clicks; });
        scene->addChild(b);
        return b;
    };
    // The hand's hole card lies over the list's button, a bar button behind the hand and one in
    // front of it lie on the hole card too, and one beside the hand.
    const Vec2 hole = contAt;
    const Vec2 handAt = hole + Vec2(20, 0);
    int behind = 0, beside = 0, inFront = 0;
    button(hole + Vec2(0, -30), &behind);
    button(handAt + Vec2(-200, 0), &beside);
    SHHandCardNode* hand = ownHandInARound();
    hand->setPosition(handAt);
    button(hole + Vec2(0, 30), &inFront);
    ASSERT_GT(hand->getOrderOfArrival(), list->getOrderOfArrival());

    view()->tapAtDesignPoint(contAt);
    EXPECT_EQ(continues, 1);
    view()->tapAtDesignPoint(hole + Vec2(0, -30));
    EXPECT_EQ(behind, 1);
    view()->tapAtDesignPoint(handAt + Vec2(-200, 0));
    EXPECT_EQ(beside, 1);
    view()->tapAtDesignPoint(hole + Vec2(0, 30));
    EXPECT_EQ(inFront, 1);

    // Meanwhile the hand still peeks at its hole card (over the list's button, which a tap
    // there presses as well).
    touch(Phase::BEGAN, hole);
    touch(Phase::MOVED, hole);
    EXPECT_TRUE(holeFaceUp(hand));
    touch(Phase::ENDED, hole);
    EXPECT_FALSE(holeFaceUp(hand));
    EXPECT_EQ(continues, 2);
}

// The own hand listens while it is on the stage: from setIsMe (before or after it joins) until
// it leaves, again when it comes back, never after setIsMe(false).
TEST_F(SHHandCardNodeTest, TheOwnHandListensWhileOnTheStage) {
    const size_t bare = listeners();
    SHHandCardNode* hand = SHHandCardNode::create();
    hand->retain();
    hand->setPosition(kHandAt);
    hand->setIsMe(true);
    EXPECT_EQ(listeners(), bare);
    scene->addChild(hand);
    EXPECT_EQ(listeners(), bare + 1);
    hand->setHoleCard(kHole);
    hand->showCard(0, true);
    hand->enableTips(true);
    touch(Phase::BEGAN, kOnHole);
    touch(Phase::MOVED, kOnHole);
    EXPECT_TRUE(holeFaceUp(hand));

    hand->removeFromParentAndCleanup(false);
    EXPECT_EQ(listeners(), bare);
    touch(Phase::ENDED, kOnHole);  // the claim ends with the listener: nothing is left behind
    scene->addChild(hand);
    EXPECT_EQ(listeners(), bare + 1);
    hand->showDipai(false);
    touch(Phase::BEGAN, kOnHole);
    touch(Phase::MOVED, kOnHole);
    EXPECT_TRUE(holeFaceUp(hand));
    touch(Phase::ENDED, kOnHole);

    hand->setIsMe(false);
    EXPECT_EQ(listeners(), bare);
    touch(Phase::BEGAN, kOnHole);
    EXPECT_FALSE(holeFaceUp(hand));
    touch(Phase::ENDED, kOnHole);
    hand->setIsMe(true);
    hand->setIsMe(true);
    EXPECT_EQ(listeners(), bare + 1);
    hand->release();
}

// --- the exchange -----------------------------------------------------------------------------

// The hole card and the last card change places: two backs jump across, the one to the hole
// card dipping, the other rising, and both cards show 0.3 s later, the hole card face down.
TEST_F(SHHandCardNodeTest, TheExchangeJumpsTwoBacksAcross) {
    SHHandCardNode* hand = ownHandInARound();
    engine::Node* root = hand->getLayoutRoot();
    const size_t children = root->getChildrenCount();
    hand->setCard(3, 33);  // the scene sets the new pictures first
    hand->changeCard(3);
    EXPECT_TRUE(hand->getm_bIsPlayAction());
    EXPECT_FALSE(hand->getSpriteCard(3)->isVisible());
    EXPECT_FALSE(hand->getSpriteCard(0)->isVisible());
    ASSERT_EQ(root->getChildrenCount(), children + 2);

    std::vector<Sprite*> backs;
    for (engine::Node* n : root->getChildren()) {
        const bool card = n->getTag() >= 101 && n->getTag() <= 105;
        if (!card && n != hand->getFrameSprite() && n != hand->getWinSprite()) backs.push_back(static_cast<Sprite*>(n));
    }
    ASSERT_EQ(backs.size(), 2u);
    const Vec2 hole = hand->getSpriteCard(0)->getPosition();
    const Vec2 third = hand->getSpriteCard(3)->getPosition();
    Sprite* toHole = backs[0]->getPosition() == third ? backs[0] : backs[1];
    Sprite* toThird = toHole == backs[0] ? backs[1] : backs[0];
    EXPECT_EQ(toHole->getPosition(), third);
    EXPECT_EQ(toThird->getPosition(), hole);
    EXPECT_EQ(toHole->getLocalZOrder(), 3);
    EXPECT_EQ(toThird->getLocalZOrder(), 0);
    EXPECT_EQ(toHole->getDisplayName(), CardPicTable[0]);

    advance(0.15f);
    EXPECT_NEAR(toHole->getPosition().x, (hole.x + third.x) / 2, 0.5f);
    EXPECT_NEAR(toHole->getPosition().y, -30, 0.5f);
    EXPECT_NEAR(toThird->getPosition().y, 30, 0.5f);
    EXPECT_TRUE(hand->getm_bIsPlayAction());

    advance(0.15f);
    EXPECT_FALSE(hand->getm_bIsPlayAction());
    EXPECT_EQ(root->getChildrenCount(), children);
    EXPECT_TRUE(hand->getSpriteCard(0)->isVisible());
    EXPECT_EQ(picture(hand, 0), CardPicTable[0]);
    EXPECT_TRUE(hand->getSpriteCard(3)->isVisible());
    EXPECT_EQ(picture(hand, 3), CardPicTable[33]);
}

TEST_F(SHHandCardNodeTest, AResetOrALeaveDuringTheExchangeShowsNothingAfterwards) {
    SHHandCardNode* hand = ownHandInARound();
    const size_t children = hand->getLayoutRoot()->getChildrenCount();
    hand->changeCard(4);
    advance(0.1f);
    hand->resetDefault();
    EXPECT_FALSE(hand->getm_bIsPlayAction());
    EXPECT_EQ(hand->getLayoutRoot()->getChildrenCount(), children);
    advance(0.5f);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(hand->getSpriteCard(i)->isVisible()) << i;

    // Leaving the table mid-exchange, with or without clean-up: the backs stop with the hand.
    for (bool cleanup : {true, false}) {
        SHHandCardNode* leaving = ownHandInARound();
        leaving->changeCard(4);
        advance(0.1f);
        leaving->removeFromParentAndCleanup(cleanup);
        advance(0.5f);
    }
}

TEST_F(SHHandCardNodeTest, AnExchangeWithABadCardOrDuringAnotherIsIgnored) {
    SHHandCardNode* hand = ownHandInARound();
    const size_t children = hand->getLayoutRoot()->getChildrenCount();
    {
        engine::LogCapture log;
        for (int index : {0, 5, -1, 100}) hand->changeCard(index);
        EXPECT_EQ(log.lines().size(), 4u) << log.joined();
    }
    EXPECT_FALSE(hand->getm_bIsPlayAction());
    EXPECT_EQ(hand->getLayoutRoot()->getChildrenCount(), children);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(hand->getSpriteCard(i)->isVisible()) << i;

    hand->changeCard(4);
    engine::LogCapture log;
    hand->changeCard(2);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(hand->getLayoutRoot()->getChildrenCount(), children + 2);
    EXPECT_FALSE(hand->getSpriteCard(4)->isVisible());
    EXPECT_TRUE(hand->getSpriteCard(2)->isVisible());
    advance(0.3f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(hand->getSpriteCard(i)->isVisible()) << i;
}

}  // namespace
