// Dou dizhu's card nodes on the stand-in: the card sprite and its pictures, the hand's order,
// layout and deal, the own hand's touch script, the played cards' rows and the bottom cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dizhu/DDZCardListBoard.h"
#include "games/dizhu/DDZCardOutList.h"
#include "tests/games/dizhu/DDZDelegateFixture.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace ddztest {
namespace {

using DDZ::DDZCardListBoard;
using DDZ::DDZPokerCard;
using engine::Vec2;
using Phase = engine::EventTouch::EventCode;

// The board is a child of the scene node, so a test reaches it through a plain pointer and never
// deletes it. Touches go through the view in design coordinates, not straight to the board, so hit
// testing is part of what is checked.
class DDZCardNodesTest : public seattest::SeatNodesTest {
protected:
    // The cards are put down at once, in the order of the text and without the timed deal; a test
    // that needs display order calls reorderCard itself. An empty text gives an empty hand, which
    // the deal test starts from.
    DDZCardListBoard* ownHand(const std::string& text, DDZ::DDZGameDelegate* delegate = nullptr) {
        DDZCardListBoard* board = DDZCardListBoard::create(delegate, true, 0, DDZ::DDZ_LIST_CENTER);
        board->setPosition(kAt);
        scene->addChild(board);
        board->addCardAllOnce(cards(text));
        frame();
        return board;
    }
    // Reads the sprites back into bytes in hand order, so that ranks, hex and plain comparison
    // work on what is shown.
    static Cards values(const std::vector<DDZPokerCard*>& sprites) {
        Cards out;
        for (DDZPokerCard* c : sprites) out.push_back(c->getCardValue());
        return out;
    }
    // A design point on the visible part of card i of a 17-card own hand at kAt (step 40, width 760).
    static Vec2 onCard(int i, float dx = 0) { return Vec2(kAt.x - 380 + 40 * float(i) + 20 + dx, kAt.y + 80); }
    void touch(Phase phase, const Vec2& at) { view()->touchAtDesignPoint(phase, 0, at); }

    // The own hand is centred on x 568, so a 760 wide one starts at 568 - 380 = 188. onCard(4) is
    // then 188 + 160 + 20 = 368, with y 180.
    static constexpr Vec2 kAt{568, 100};
};

TEST_F(DDZCardNodesTest, CardPicturesForTheBytesThatHaveOne) {
    int made = 0;
    for (int b = 0; b < 256; ++b) {
        DDZPokerCard* card = DDZPokerCard::create(DDZ::BYTE(b));
        // Byte 0 is the hidden card: it has a picture although it stands for no rank or suit,
        // hence the separate test beside isCardByte.
        const bool valid = b == 0 || DDZ::isCardByte(DDZ::BYTE(b));
        EXPECT_EQ(card != nullptr, valid) << b;
        if (!card) continue;
        ++made;
        char name[32];
        std::snprintf(name, sizeof name, "ddzcard/0x%02X.png", b);
        EXPECT_EQ(card->getDisplayName(), name);
        EXPECT_EQ(card->getCardValue(), b);
    }
    // Four suits of 13 ranks make 52, the two jokers 0x4E and 0x4F make 54, and the hidden card 0
    // makes 55.
    EXPECT_EQ(made, 55);
    DDZPokerCard* card = DDZPokerCard::create(0x1D);
    // One bad byte of each kind: rank 14, rank 0 within a suit, rank 0 in the jokers' row, and a
    // row above the jokers. Value and picture must both stay at 0x1D, or a card would show one
    // thing and count as another.
    for (DDZ::BYTE bad : {DDZ::BYTE(0x0E), DDZ::BYTE(0x10), DDZ::BYTE(0x40), DDZ::BYTE(0x50)}) {
        card->setCardValue(bad);
        EXPECT_EQ(card->getCardValue(), 0x1D) << "no picture: ignored, " << int(bad);
        EXPECT_EQ(card->getDisplayName(), "ddzcard/0x1D.png");
    }
    card->setCardValue(0x4F);
    EXPECT_EQ(card->getDisplayName(), "ddzcard/0x4F.png");
    card->addTouchedLayer();
    card->addTouchedLayer();
    EXPECT_EQ(card->getChildrenCount(), 1u) << "one touch mark";
    EXPECT_EQ(card->getChildByTag(100)->getLocalZOrder(), 1);
    // After two adds one removal has to be enough, which holds because the second add made no
    // second mark.
    card->removeTouchedLayer();
    EXPECT_FALSE(card->hasTouchedLayer());
}

TEST_F(DDZCardNodesTest, DisplayOrderAndLayout) {
    // The cards get the bytes 02 01 4F 0D 4E 31 0C 22 here: the first 2 and 3 take suit 0 by
    // counting, the others the suit after the slash.
    DDZCardListBoard* board = ownHand("3 2 X A x 2/3 K 3/2");
    board->reorderCard();
    EXPECT_EQ(ranks(values(board->getCards())), "Xx22AK33");
    EXPECT_EQ(hex(values(board->getCards())), "4F 4E 31 01 0D 0C 22 02") << "one rank by suit, higher first";

    // The own step: the smaller of 40 and (w + 760) / n.
    const struct {
        // With a card 120 wide, 20 cards would allow (120 + 760) / 20 = 44 and are held at 40,
        // while 25 cards get 880 / 25 = 35.2, so that the hand never grows past what fits.
        int count;
        float step;
    } steps[] = {{20, 40}, {25, 35.2f}, {8, 40}};
    Cards deck;
    for (int n = 1; n <= 54; ++n) deck.push_back(DDZ::wireToCard(n));
    for (const auto& s : steps) {
        board->clear();
        board->addCardAllOnce(Cards(deck.begin(), deck.begin() + s.count));
        const auto& c = board->getCards();
        EXPECT_FLOAT_EQ(c[1]->getPositionX() - c[0]->getPositionX(), s.step) << s.count;
        // The last card shows its full width, the others one step each: 25 cards take 24 * 35.2 +
        // 120 = 964.8.
        EXPECT_FLOAT_EQ(board->getContentSize().width, float(s.count - 1) * s.step + 120) << s.count;
        // The last card has the highest order, so it lies on top and the cards before it show only
        // their left strip.
        EXPECT_EQ(c.back()->getLocalZOrder(), s.count);
    }

    // Another seat's hand: a tenth of the step, 0.4 scale, the count text beside it.
    DDZCardListBoard* left = DDZCardListBoard::create(nullptr, false, 2, DDZ::DDZ_LIST_LEFT);
    scene->addChild(left);
    EXPECT_FALSE(left->getCountText()->isVisible());
    left->addCardAllOnce(Cards(17, 0));
    EXPECT_FLOAT_EQ(left->getCards()[1]->getPositionX(), 10);
    EXPECT_FLOAT_EQ(left->getCards()[0]->getScale(), 0.4f);
    // Sixteen steps of 10 and one card of 120 * 0.4 = 48 make 208, the x at which the count text
    // stands below.
    EXPECT_FLOAT_EQ(left->getContentSize().width, 16 * 10 + 48);
    EXPECT_EQ(left->getCountText()->getString(), "17");
    EXPECT_TRUE(left->getCountText()->isVisible());
    EXPECT_FLOAT_EQ(left->getCountText()->getPositionX(), 208) << "at the hand's right end on the left seat";
    EXPECT_EQ(left->getAnchorPoint(), Vec2(0, 0));
    // Each byte in the list takes away one card, not every equal one: 17 hidden cards less three
    // leave 14.
    left->removeCardAllOnce(Cards(3, 0));
    EXPECT_EQ(left->getCountText()->getString(), "14");
    left->reset();
    EXPECT_FALSE(left->getCountText()->isVisible());
    // The right seat's hand is anchored at its right end, so it grows towards the middle of the
    // table.
    EXPECT_EQ(DDZCardListBoard::create(nullptr, false, 1, DDZ::DDZ_LIST_RIGHT)->getAnchorPoint(), Vec2(1, 0));
    // The own hand has no count text at all, so code that handles every seat must check the
    // pointer first.
    EXPECT_EQ(board->getCountText(), nullptr);
}

TEST_F(DDZCardNodesTest, DealOneCardEveryFifthOfASecondThenTheDelegateSorts) {
    RecordingDDZScene recorder;
    DDZ::DDZGameDelegate delegate(&recorder);
    DDZCardListBoard* board = ownHand("", &delegate);
    const Cards dealt = cards("3456789TJQKA2xX33");
    board->addCardOneByOne(dealt);
    for (int step = 1; step <= 17; ++step) {
        advance(0.2f);
        ASSERT_EQ(board->getCards().size(), size_t(step)) << step;
        Cards shown = values(board->getCards());
        Cards order = shown;
        // The comparator is the board's own, so this checks that the hand is in order after each
        // card, not which order that is.
        std::stable_sort(order.begin(), order.end(), DDZCardListBoard::compareCardForDisplay);
        EXPECT_EQ(shown, order) << "re-sorted after card " << step;
    }
    // After the 17th card the delegate has not been asked yet; it takes one more tick of the
    // timer, with nothing left to deal, to hand the hand over for sorting.
    EXPECT_TRUE(recorder.calls.empty());
    advance(0.2f);
    EXPECT_EQ(recorder.calls, Calls{"sortCardListBoard 0 "}) << "the delegate's hand of view 0 (empty here)";
    EXPECT_EQ(board->getPendingCount(), 0u);
    // A new deal stops the one running; clear stops it too.
    board->addCardOneByOne(cards("789"));
    advance(0.2f);
    // One of the three cards is out by now. If the timer survived the clear, the following second
    // would be long enough to put the other two on the table.
    board->clear();
    advance(1);
    EXPECT_TRUE(board->getCards().empty());
}

TEST_F(DDZCardNodesTest, TouchScriptOfTheOwnHand) {
    DDZCardListBoard* board = ownHand("3456789TJQKA2xX33");
    board->reorderCard();
    board->resizeCardList();
    // onCard assumes 16 * 40 + 120 = 760, so every touch below would land on a wrong card if this
    // failed; that is why it is an ASSERT.
    ASSERT_FLOAT_EQ(board->getContentSize().width, 760);
    std::vector<Cards> called;
    // The touched cards are copied inside the callback, because the marks are gone once the touch
    // has ended.
    board->setCallFunction([&](DDZCardListBoard* b) { called.push_back(b->getTouchedCards()); });
    // Taken after the reorder, so order[i] is the card under onCard(i); order[4], for example, is
    // the K after X, x, 2 and A.
    const Cards order = values(board->getCards());

    // A tap with nothing raised calls back with the card touched and raises nothing itself.
    touch(Phase::BEGAN, onCard(4));
    touch(Phase::ENDED, onCard(4));
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0], Cards{order[4]});
    EXPECT_TRUE(board->getUpCards().empty());

    // Raised by the delegate; a tap while raised toggles only the tapped card.
    board->upCards({order[4], order[6]});
    // Raising is a timed move, so the position is read only after it has had time to finish.
    advance(0.3f);
    EXPECT_FLOAT_EQ(board->getCards()[4]->getPositionY(), 30);
    touch(Phase::BEGAN, onCard(6));
    touch(Phase::ENDED, onCard(6));
    advance(0.3f);
    EXPECT_EQ(board->getUpCards(), Cards{order[4]});
    EXPECT_FLOAT_EQ(board->getCards()[6]->getPositionY(), 0);
    // The tap that toggled a raised card did not call back: the count is still the one from the
    // first tap.
    EXPECT_EQ(called.size(), 1u);

    // A touch outside the hand's rectangle lowers all.
    touch(Phase::BEGAN, Vec2(kAt.x, kAt.y + 300));
    touch(Phase::ENDED, Vec2(kAt.x, kAt.y + 300));
    advance(0.3f);
    EXPECT_TRUE(board->getUpCards().empty());
    EXPECT_EQ(called.size(), 1u);

    // A drag right from card 3 to card 8 and back to card 5 leaves 3, 4 and 5 touched.
    touch(Phase::BEGAN, onCard(3));
    for (int i = 4; i <= 8; ++i) touch(Phase::MOVED, onCard(i));
    // Ten points to the left is still on card 8, whose visible strip is 40 wide, so the drag turns
    // round without changing cards.
    touch(Phase::MOVED, onCard(8, -10));
    for (int i = 7; i >= 5; --i) touch(Phase::MOVED, onCard(i));
    // Going back takes the mark off at once, not only when the finger lifts.
    EXPECT_TRUE(board->getCards()[8]->hasTouchedLayer() == false);
    touch(Phase::ENDED, onCard(5));
    ASSERT_EQ(called.size(), 2u);
    EXPECT_EQ(called[1], (Cards{order[3], order[4], order[5]}));
    for (DDZPokerCard* c : board->getCards()) EXPECT_FALSE(c->hasTouchedLayer()) << "every mark removed at the end";

    // downCards on the own hand lowers after 0.01 s.
    board->upCards({order[0]});
    advance(0.3f);
    board->downCards();
    advance(0.25f);
    EXPECT_FLOAT_EQ(board->getCards()[0]->getPositionY(), 0);
}

TEST_F(DDZCardNodesTest, PlayedCardsInRowsOfTwelveAndTheBottomCards) {
    auto* other = DDZ::DDZCardOutList::create(DDZ::DDZ_LIST_RIGHT);
    scene->addChild(other);
    EXPECT_EQ(other->getAnchorPoint(), Vec2(1, 0));
    other->outCard(Cards(17, 0));
    const auto& c = other->getCards();
    ASSERT_EQ(c.size(), 17u);
    const float w = 120 * 0.6f;
    EXPECT_FLOAT_EQ(other->getContentSize().width, w + 275) << "the width of 12 cards";
    // Positions are sprite centres, so a row begins at half a card, 36, and its twelfth card
    // stands at 36 + 275 = 311.
    EXPECT_EQ(c[11]->getPosition(), Vec2(w / 2 + 25 * 11, 0));
    EXPECT_EQ(c[12]->getPosition(), Vec2(w / 2, -70)) << "the second row, 70 lower";
    EXPECT_EQ(c[16]->getPosition(), Vec2(w / 2 + 25 * 4, -70));
    // The tag is the card's index over all rows, not within its row.
    EXPECT_EQ(c[16]->getTag(), 16);

    auto* own = DDZ::DDZCardOutList::create(DDZ::DDZ_LIST_CENTER);
    scene->addChild(own);
    Cards twenty;
    for (int n = 1; n <= 20; ++n) twenty.push_back(DDZ::wireToCard(n));
    own->outCard(twenty);
    // The centre list does not wrap at twelve: 19 * 25 + 72 = 547 for twenty cards.
    EXPECT_FLOAT_EQ(own->getContentSize().width, 19 * 25 + w) << "one row";
    EXPECT_EQ(own->getCards()[19]->getPosition(), Vec2(w / 2 + 25 * 19, 0));
    own->outCard({0x02, 0x5F, 0x03});
    EXPECT_EQ(hex(values(own->getCards())), "02 03") << "a byte without a picture is left out";
    const float before = own->getContentSize().width;
    // An empty play takes the sprites away but leaves the size of the last play, so the width says
    // nothing about whether cards are shown.
    own->outCard({});
    EXPECT_TRUE(own->getCards().empty());
    EXPECT_FLOAT_EQ(own->getContentSize().width, before);
    // An unknown direction falls back to the centre anchor.
    own->direction(9);
    EXPECT_EQ(own->getAnchorPoint(), Vec2(0.5f, 0));

    auto* dipai = DDZ::DDZCardDipaiNode::create();
    scene->addChild(dipai);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dipai->getCard(i)->isVisible());
    // A hidden card is shown as its back, which differs from a place that has not been set and
    // stays invisible.
    dipai->setDipai(1, 0x00);
    EXPECT_TRUE(dipai->getCard(1)->isVisible());
    EXPECT_EQ(dipai->getCard(1)->getDisplayName(), "ddzcard/0x00.png");
    EXPECT_FLOAT_EQ(dipai->getCard(1)->getScale(), 0.5f);
    dipai->setDipai(2, 0x2D);
    EXPECT_EQ(dipai->getCard(2)->getCardValue(), 0x2D);
    EXPECT_FLOAT_EQ(dipai->getCard(2)->getPositionX(), 70);
    // Places outside 0 to 2 must be harmless; no fourth card appears and nothing is read past the
    // three.
    dipai->setDipai(3, 0x2D);
    dipai->setDipai(-1, 0x2D);
    dipai->resetDefault();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dipai->getCard(i)->isVisible());
}

}  // namespace
}  // namespace ddztest
