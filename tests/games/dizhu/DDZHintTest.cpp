// Dou dizhu's hint searches on the card library alone: one hint against a table, the tapped card
// and the drag as tables over hands sorted in style 0 (suits included), and a seeded property test
// over dealt hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/dizhu/logic/DDZGameLogic.h"
#include "tests/games/dizhu/DDZCardText.h"

namespace ddztest {
namespace {

using DDZ::DDZGameLogic;

Cards hint(const Cards& hand, const Cards& table, bool lead) {
    DDZGameLogic logic;
    BYTE out[20] = {};
    int n = 0;
    logic.AutoOutCard(hand.data(), int(hand.size()), table.data(), int(table.size()), out, n, lead);
    return Cards(out, out + n);
}

TEST(DDZHintTest, OneHintAgainstTheTable) {
    const struct {
        const char* hand;
        const char* table;
        const char* hint;
    } cases[] = {
        {"358 89K", "7", "9"},            // the lowest lone single above
        {"358 89K", "9", "K"},
        {"358 89K", "K", ""},
        {"3AA5", "K", "A"},               // a pair split for a single
        {"TTTJJ", "99", "JJ"},            // lone pairs first
        {"TTTJ", "99", "TT"},             // then a triple split
        {"5555 34", "2", "5555"},         // nothing above the two but the bomb
        {"xX34", "2", "x"},
        {"xX34", "x", "X"},
        {"xX34", "X", "xX"},              // then the rocket
        {"xX34", "xX", ""},
        {"555666 89", "4443", "5558"},
        {"456789", "34567", "45678"},
        {"56789999", "34567", "9999"},    // cards of a four never stand in a run
        {"3344556677", "334455", "445566"},
        {"555666777", "333444", "555666"},
        {"555 66 777", "44433", "55566"},
        {"555666 99TT", "333444 5678", "55566699TT"},  // modes 1 and 2 alike: the pairs as kickers
        {"66667777 89", "3333 4 5", "6666"},          // nothing searched for a four with kickers: the bomb
        {"5555 7777", "4444", "5555"},
        {"5555 xX", "6666", "xX"},
        {"5555", "xX", ""},
        {"345", "34", ""},                // shape 0 on the table: only a bomb or the rocket
        {"3333 5", "34", "3333"},
        // A set the airplane search finds that does not beat the table lets the search go on:
        // four triples in a run are no answer to a 16 of three triples, the bomb is.
        {"666777888999 2222", "333444555 678", "2222"},
        {"666777888999", "333444555 678", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ranks(hint(sorted(cards(c.hand)), cards(c.table), false)), c.hint) << c.hand << " on " << c.table;
    }
}

TEST(DDZHintTest, LeadingRaisesTheGroupOfTheLastCard) {
    EXPECT_EQ(ranks(hint(sorted(cards("33 5 777 K")), {}, true)), "33");
    EXPECT_EQ(ranks(hint(sorted(cards("33 5 777 K"), 1), {}, true)), "5") << "style 1 ends with the lowest single";
    EXPECT_EQ(hint({}, {}, true), Cards{}) << "an empty hand finds nothing";
}

TEST(DDZHintTest, TheHandOrderChoosesTheSuits) {
    // Style 0 holds the higher suit first: the split pair gives its suit 1 card.
    EXPECT_EQ(hex(hint(sorted(cards("99 5")), cards("8"), false)), "18");
    EXPECT_EQ(hex(hint(sorted(cards("9/0 9/3 9/2")), cards("88"), false)), "38 28");
    EXPECT_EQ(hex(hint(sorted(cards("4 5 6 7 8/2 8/1")), cards("34567"), false)), "03 04 05 06 17")
        << "a run takes the lowest suit of each weight";
}

Cards tapped(const Cards& hand, BYTE card, const Cards& table) {
    DDZGameLogic logic;
    BYTE out[20] = {};
    int n = 0;
    logic.AITrackOutCard(hand.data(), int(hand.size()), &card, 1, table.data(), int(table.size()), out, n);
    return Cards(out, out + n);
}

TEST(DDZHintTest, TappedCardFindsTheSmallestSetHoldingIt) {
    const struct {
        const char* hand;
        const char* card;
        const char* table;
        const char* found;
    } cases[] = {
        {"456789TJQKA2xX", "X", "3", "X"},  // fourteen searches in a row
        {"456789TJQKA2xX", "9", "3", "9"},
        {"5588", "8", "33", "88"},           // a pair: the card and its partner
        {"8888 5", "8", "33", "8888"},       // never a four split: the bomb
        {"456789", "9", "34567", "56789"},
        {"3/1 456789", "3/1", "34567", ""},  // no set above the table holds it
        {"4567", "7", "34", ""},             // shape 0 on the table
        {"4567", "7", "", ""},               // leading
        {"8 9", "8", "9", ""},
        {"345678", "4", "34567", "45678"},   // a table byte equal to the tapped card: still a set of the hand
    };
    for (const auto& c : cases) {
        const Cards hand = sorted(cards(c.hand));
        const BYTE card = cards(c.card)[0];
        EXPECT_EQ(ranks(tapped(hand, card, cards(c.table))), c.found) << c.card << " of " << c.hand << " on " << c.table;
    }
    // The pair search walks the hand from its end: the tapped card first, then the lowest suit.
    EXPECT_EQ(hex(tapped(sorted(cards("8/3 8/2 8/0")), 0x27, cards("33"))), "27 07");
}

TEST(DDZHintTest, DragKeepsTheLongestStraightOrPairRun) {
    const struct {
        const char* dragged;
        const char* kept;
    } cases[] = {
        {"3456788", "345678"},
        {"3344556", "334455"},
        {"3456778899", "3456789"},
        {"33445566 7", "34567"},            // five singles beat four pairs
        {"3344556677", "3344556677"},
        {"333555777999JJJKKKAA", ""},       // no run: both loops run out
        {"345", ""},
        {"33", ""},
        {"3456 2 x", ""},
        {"3333 4567", ""},                  // a four is no part of a run
        {"89TJQKA2", "89TJQKA"},
    };
    DDZGameLogic logic;
    for (const auto& c : cases) {
        const Cards dragged = cards(c.dragged);
        BYTE out[20] = {};
        int n = 0;
        logic.DragCardAutoSetValidCard(dragged.data(), int(dragged.size()), out, n);
        EXPECT_EQ(ranks(Cards(out, out + n)), c.kept) << c.dragged;
    }
}

// Dealt hands, a valid play on the table, and every press of the hint cycle: each raised set comes
// from the hand, is a valid play and beats the table; a cycle that finds nothing at once leaves the
// hand without a bomb or rocket that would beat the table.
TEST(DDZHintTest, PropertyEveryHintBeatsTheTableAndNoPassHidesABomb) {
    Cards deck;
    for (int n = 1; n <= 54; ++n) deck.push_back(DDZ::wireToCard(n));
    DDZGameLogic logic;
    int passes = 0;
    int hints = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 random(seed);
        std::shuffle(deck.begin(), deck.end(), random);
        const Cards hand = sorted(Cards(deck.begin(), deck.begin() + 17 + (seed % 4 == 0 ? 3 : 0)));
        Cards other = sorted(Cards(deck.begin() + 20, deck.begin() + 37));
        // The table: a random valid set of the other hand, or its lead.
        Cards table;
        for (int tries = 0; tries < 300 && table.empty(); ++tries) {
            std::shuffle(other.begin(), other.end(), random);
            const int n = 1 + int(random() % 12);
            Cards pick(other.begin(), other.begin() + n);
            if (DDZGameLogic::GetCardShape(pick.data(), n) != 0) table = pick;
        }
        ASSERT_FALSE(table.empty());
        Cards previous = table;
        for (int press = 0; press < 60; ++press) {
            const Cards raised = hint(hand, previous, false);
            if (raised.empty()) {
                if (press == 0) {
                    ++passes;
                    for (int w = 3; w <= 15; ++w) {
                        Cards bomb;
                        for (BYTE c : hand) {
                            if (DDZGameLogic::GetCardBulk(c) == w) bomb.push_back(c);
                        }
                        if (bomb.size() == 4) {
                            EXPECT_FALSE(DDZGameLogic::CanOutCard(bomb.data(), 4, table.data(), int(table.size()),
                                                                  nullptr, 0, false))
                                << "seed " << seed << ": a pass while " << ranks(bomb) << " beats " << ranks(table);
                        }
                    }
                    const bool rocket = std::count(hand.begin(), hand.end(), DDZ::kSmallJoker) &&
                                        std::count(hand.begin(), hand.end(), DDZ::kBigJoker);
                    const Cards xX{DDZ::kSmallJoker, DDZ::kBigJoker};
                    if (rocket) {
                        EXPECT_FALSE(DDZGameLogic::CanOutCard(xX.data(), 2, table.data(), int(table.size()), nullptr, 0,
                                                              false))
                            << "seed " << seed;
                    }
                }
                break;
            }
            ++hints;
            Cards left = hand;
            for (BYTE c : raised) {
                auto at = std::find(left.begin(), left.end(), c);
                ASSERT_NE(at, left.end()) << "seed " << seed << ": " << ranks(raised) << " not in " << ranks(hand);
                left.erase(at);
            }
            EXPECT_NE(DDZGameLogic::GetCardShape(raised.data(), int(raised.size())), 0) << "seed " << seed;
            EXPECT_TRUE(DDZGameLogic::CanOutCard(raised.data(), int(raised.size()), table.data(), int(table.size()),
                                                 nullptr, 0, false))
                << "seed " << seed << ": " << ranks(raised) << " on " << ranks(table);
            previous = raised;
        }
    }
    EXPECT_GT(passes, 20) << "the deals reach the pass";
    EXPECT_GT(hints, 400) << "and the hints";
}

}  // namespace
}  // namespace ddztest
