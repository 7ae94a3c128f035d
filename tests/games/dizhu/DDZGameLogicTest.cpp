// Dou dizhu's card library: the card byte, its weights and wire numbers, the two orders of a hand,
// the removal of played cards, the shape classifier and the play comparison, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "games/dizhu/logic/DDZGameLogic.h"
#include "tests/games/dizhu/DDZCardText.h"

namespace ddztest {
namespace {

using DDZ::DDZGameLogic;

TEST(DDZCardsTest, WeightsOfEveryByte) {
    std::set<int> fineWeights;
    for (int b = 0; b < 256; ++b) {
        const BYTE card = BYTE(b);
        const int suit = b >> 4;
        const int rank = b & 0x0F;
        int weight = 1;
        int fine = 4;  // 0x00 and every byte that is no card
        if (card == 0x4E) {
            weight = 16;
            fine = 64;
        } else if (card == 0x4F) {
            weight = 17;
            fine = 65;
        } else if (suit <= 3 && rank == 1) {
            weight = 15;
            fine = 60 + suit;
        } else if (suit <= 3 && rank >= 2 && rank <= 13) {
            weight = rank + 1;
            fine = weight * 4 + suit;
        }
        EXPECT_EQ(DDZGameLogic::GetCardBulk(card), weight) << std::hex << b;
        EXPECT_EQ(DDZGameLogic::GetCardBulk(card, true), fine) << std::hex << b;
        if (DDZ::isCardByte(card)) {
            EXPECT_TRUE(fineWeights.insert(fine).second) << "fine weights are unique: " << b;
        }
    }
    EXPECT_EQ(fineWeights.size(), 54u);
    EXPECT_EQ(DDZGameLogic::GetCardBulk(0x3D, true), 59) << "the spade ace";
    EXPECT_EQ(DDZGameLogic::GetCardBulk(0x01, true), 60) << "the club two";
    EXPECT_EQ(DDZGameLogic::GetCardBulk(0x02), 3);
    EXPECT_TRUE(DDZGameLogic::CompareOnlyOne(0x3D, 0x01));
    EXPECT_FALSE(DDZGameLogic::CompareOnlyOne(0x0D, 0x3D)) << "equal weights";
    EXPECT_EQ(DDZGameLogic::GetCardHuaKind(0x2B, true), 0x20);
}

TEST(DDZCardsTest, BothWireTablesForAll55NumbersAndNoCardElsewhere) {
    const struct {
        BYTE card;
        int wire;
    } known[] = {{0x00, 0}, {0x0D, 1}, {0x01, 2}, {0x02, 3}, {0x0C, 13}, {0x1D, 14}, {0x11, 15},
                 {0x2D, 27}, {0x3D, 40}, {0x3C, 52}, {0x4E, 53}, {0x4F, 54}};
    for (const auto& k : known) {
        EXPECT_EQ(DDZ::kCardToServerIndex[k.card], k.wire) << int(k.card);
        EXPECT_EQ(DDZ::kServerIndexToCard[k.wire], k.card) << k.wire;
    }
    for (int n = 0; n <= 54; ++n) {
        const BYTE card = DDZ::wireToCard(n);
        EXPECT_EQ(DDZ::kServerIndexToCard[n], card);
        EXPECT_EQ(DDZ::cardToWire(card), n) << "each number has its byte and back: " << n;
    }
    int cards = 0;
    for (int b = 0; b < 80; ++b) {
        const int n = DDZ::kCardToServerIndex[b];
        const bool isCard = b == 0 || b == 0x4E || b == 0x4F || ((b >> 4) <= 3 && (b & 0x0F) >= 1 && (b & 0x0F) <= 13);
        if (isCard) {
            ++cards;
            EXPECT_EQ(DDZ::kServerIndexToCard[n], BYTE(b)) << "the number gives the byte back: " << b;
        } else {
            EXPECT_EQ(n, DDZ::kNoCard) << std::hex << b;
        }
    }
    EXPECT_EQ(cards, 55);
    for (int b = 0x50; b < 256; ++b) EXPECT_EQ(DDZ::cardToWire(BYTE(b)), DDZ::kNoCard) << b;
    EXPECT_FALSE(DDZ::isWireCard(-1));
    EXPECT_FALSE(DDZ::isWireCard(55));
    EXPECT_EQ(DDZ::wireToCard(300), 0) << "never cut to a byte (300 would be 44)";
}

TEST(DDZCardsTest, SortStylesAndReverse) {
    DDZGameLogic logic;
    const Cards mixed{0x02, 0x01, DDZ::kSmallJoker, 0x0D};  // 3, 2, small joker, A of one suit
    Cards hand = mixed;
    logic.SortCard(hand.data(), nullptr, int(hand.size()), false);
    EXPECT_EQ(hand, (Cards{DDZ::kSmallJoker, 0x01, 0x0D, 0x02}));

    const struct {
        const char* hand;
        int style;
        const char* sorted;
    } cases[] = {
        {"AAAK55553 3", 1, "5555AAA33K"},
        {"3456789TJQKA2xX", 1, "Xx2AKQJT9876543"},  // no groups: as style 0
        {"3456789TJQKA2xX", 0, "Xx2AKQJT9876543"},
        {"3344555x", 1, "55544 33x"},
        {"AAAK55553 3", 0, "AAAK555533"},
    };
    for (const auto& c : cases) {
        Cards h = cards(c.hand);
        logic.setSortStyle(c.style);
        logic.SortCard(h.data(), nullptr, int(h.size()), false);
        std::string expected = c.sorted;
        expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
        EXPECT_EQ(ranks(h), expected) << c.hand << " style " << c.style;
    }

    // Style 0 is highest fine weight first: the suits of a rank from 3 down to 0.
    logic.setSortStyle(0);
    Cards aces = cards("AAAA");
    logic.SortCard(aces.data(), nullptr, 4, false);
    EXPECT_EQ(hex(aces), "3D 2D 1D 0D");

    // Reverse: lowest first, the parallel array reversed too, the style not applied.
    logic.setSortStyle(1);
    Cards h = cards("K 5 5 9");
    BYTE parallel[4] = {1, 2, 3, 4};
    logic.SortCard(h.data(), parallel, 4, true);
    EXPECT_EQ(ranks(h), "559K");
    EXPECT_EQ(hex(Cards(parallel, parallel + 4)), "02 03 04 01") << "entries move with their cards";
}

TEST(DDZCardsTest, RemoveCard) {
    const struct {
        const char* hand;
        const char* remove;
        int returned;
        const char* left;
    } cases[] = {
        {"3456", "45", 2, "36"},
        {"3456", "4 7", 1, "356"},  // a card missing from the hand: the others still go
        {"3456", "", 0, "3456"},
        {"34", "345", 0, "34"},      // more to remove than the hand holds
    };
    for (const auto& c : cases) {
        Cards hand = cards(c.hand);
        const Cards remove = cards(c.remove);
        const int n = int(hand.size());
        EXPECT_EQ(DDZGameLogic::RemoveCard(remove.data(), int(remove.size()), hand.data(), n), c.returned) << c.hand;
        const int left = int(std::string(c.left).size());
        EXPECT_EQ(ranks(Cards(hand.begin(), hand.begin() + left)), c.left) << c.hand << " - " << c.remove;
        for (int i = left; i < n; ++i) EXPECT_EQ(hand[size_t(i)], 0) << "zeroed behind the kept cards";
    }
    // A hand that held zero bytes: 0 returned, the array compacted with nothing left twice.
    BYTE hand[5] = {0x02, 0x00, 0x03, 0x04, 0x05};
    const BYTE remove[] = {0x03};
    EXPECT_EQ(DDZGameLogic::RemoveCard(remove, 1, hand, 5), 0);
    EXPECT_EQ(hex(Cards(hand, hand + 5)), "02 04 05 00 00");
    // Another player's hand, all zero bytes, never changes.
    BYTE hidden[17] = {};
    EXPECT_EQ(DDZGameLogic::RemoveCard(remove, 1, hidden, 17), 0);
    EXPECT_EQ(Cards(hidden, hidden + 17), Cards(17, 0));

    BYTE moved[5] = {0, 7, 0, 9, 6};
    EXPECT_EQ(DDZGameLogic::RemoveNummCard(moved, 5), 2);
    EXPECT_EQ(hex(Cards(moved, moved + 5)), "07 09 06 09 06") << "the places behind keep their old contents";
}

struct ShapeCase {
    const char* cards;
    int shape;
};

TEST(DDZShapeTest, EveryShapeWithItsExamplesAndEdges) {
    const ShapeCase cases[] = {
        {"", 0},
        {"3", 1}, {"X", 1}, {"2", 1},
        {"33", 2}, {"22", 2}, {"34", 0}, {"xX", 41}, {"Xx", 41}, {"x3", 0}, {"X2", 0},
        {"333", 7}, {"3334", 8}, {"333x", 8}, {"33344", 10}, {"33345", 0}, {"3333", 39},
        // straights: 5 to 12 cards, 3 to A; never a two or a joker
        {"34567", 4}, {"TJQKA", 4}, {"JQKA2", 0}, {"3456", 0}, {"3456789TJQKA", 4}, {"456789TJQKA2", 0},
        {"3456789TJQKx", 0}, {"34568", 0}, {"345677", 0},
        // pair runs: 3 to 10 pairs
        {"334455", 12}, {"3344", 0}, {"33445566778899TTJJQQ", 12}, {"KKAA22", 0}, {"3344556", 0}, {"334466", 0},
        // airplanes
        {"333444", 14}, {"3334445 6", 16}, {"33344455", 16}, {"3334445566", 20}, {"3334445555", 18},
        {"333555", 0}, {"333444555999", 0}, {"AAA222", 0}, {"KKKAAA", 14}, {"33344456", 16},
        {"333444555666777 89TJQ", 16},          // 20 cards: five triples, five singles
        {"333444555666 8899TTJJ", 20},          // 20 cards: four triples, four pairs
        {"333444555666 789TJQKA", 18},          // 20 cards: four triples, eight singles
        {"333444555 666", 14}, {"3334445556667 8 9 T", 16}, {"333444xX", 16}, {"3334445678", 18},
        // fours
        {"33334", 23}, {"333345", 24}, {"333344", 25}, {"3333xX", 24}, {"33334455", 26}, {"33334444", 28},
        {"3333444455556666", 28}, {"333344445678", 32}, {"3333444455667788", 36}, {"3333 5555", 0},
        {"3333444455", 0}, {"3333 4444 5555 6666 7 8 9 T", 0}, {"333344", 25}, {"3333445", 0},
        {"22223", 23}, {"2222", 39}, {"AAAA2222", 0},
    };
    for (const auto& c : cases) {
        const Cards set = cards(c.cards);
        EXPECT_EQ(DDZGameLogic::GetCardShape(set.data(), int(set.size())), c.shape) << c.cards;
    }
}

// The classifier counts a set once; the shape tests count it each on their own. Both must give the
// first test that succeeds in the classifier's order, on random sets of a deck and on sets built
// from groups (where the runs and kickers are).
TEST(DDZShapeTest, ClassifierAgreesWithTheShapeTestsInTheirOrder) {
    auto byTests = [](const Cards& c) {
        const BYTE* p = c.data();
        const int n = int(c.size());
        using L = DDZGameLogic;
        if (n == 1) return 1;
        if (L::IsDouble(p, n)) return 2;
        if (L::IsThreeX(p, n, 0)) return 7;
        if (L::IsThreeX(p, n, 1)) return 8;
        if (L::IsThreeX(p, n, 3)) return 10;
        if (L::IsStraight(p, n)) return 4;
        if (L::IsDoubleSequence(p, n)) return 12;
        if (L::IsThreeXSequence(p, n, 3)) return 20;
        if (L::IsThreeXSequence(p, n, 2)) return 18;
        if (L::IsThreeXSequence(p, n, 1)) return 16;
        if (L::IsThreeXSequence(p, n, 0)) return 14;
        if (L::IsFourX(p, n, 4)) return 26;
        if (L::IsFourX(p, n, 3)) return 25;
        if (L::IsFourX(p, n, 2)) return 24;
        if (L::IsFourX(p, n, 1)) return 23;
        if (L::IsFourXSequence(p, n, 4)) return 36;
        if (L::IsFourXSequence(p, n, 2)) return 32;
        if (L::IsFourXSequence(p, n, 0)) return 28;
        if (L::IsKingBomb(p, n)) return 41;
        if (L::IsBomb(p, n)) return 39;
        return 0;
    };
    Cards deck;
    for (int n = 1; n <= 54; ++n) deck.push_back(DDZ::wireToCard(n));
    std::mt19937 random(7);
    int valid = 0;
    std::set<int> shapes;
    for (int round = 0; round < 20000; ++round) {
        Cards set;
        if (round % 2 == 0) {
            std::shuffle(deck.begin(), deck.end(), random);
            set.assign(deck.begin(), deck.begin() + 1 + int(random() % 20));
        } else {
            // Groups of 1 to 4 cards of a few neighbouring weights.
            const int first = 2 + int(random() % 12);
            for (int rank = first; rank < first + 5 && set.size() < 20; ++rank) {
                const int count = int(random() % 5);
                for (int suit = 0; suit < count && set.size() < 20; ++suit) set.push_back(BYTE(suit << 4 | (rank > 13 ? rank - 13 : rank)));
            }
            if (random() % 4 == 0) set.push_back(DDZ::kBigJoker);
            if (set.empty()) continue;
        }
        const int shape = DDZGameLogic::GetCardShape(set.data(), int(set.size()));
        valid += shape != 0;
        shapes.insert(shape);
        ASSERT_EQ(shape, byTests(set)) << ranks(set);
    }
    EXPECT_GT(valid, 1000);
    EXPECT_GE(shapes.size(), 12u) << "most shapes are reached";
}

TEST(DDZShapeTest, CountingOperations) {
    const Cards set = cards("3334445555 7 xX");
    const int n = int(set.size());
    EXPECT_EQ(DDZGameLogic::GetCountBySpecifyNumCount(set.data(), n, 3), 2);
    EXPECT_EQ(DDZGameLogic::GetCountBySpecifyNumCount(set.data(), n, 1), 3);
    EXPECT_EQ(DDZGameLogic::GetBulkBySpecifyCardCount(set.data(), n, 3), 4);
    EXPECT_EQ(DDZGameLogic::GetBulkBySpecifyCardCount(set.data(), n, 1), 17);
    EXPECT_EQ(DDZGameLogic::GetBulkBySpecifyCardCount(set.data(), n, 2), 0);
    EXPECT_EQ(DDZGameLogic::GetBulkBySpecifySequence(set.data(), n, 1), 7) << "searched up to 14 only";
    EXPECT_EQ(DDZGameLogic::GetSequenceStartPostion(set.data(), n, 4), 5);
    EXPECT_EQ(DDZGameLogic::GetBulkBySepcifyMinOrMax(set.data(), n, 1), 3);
    EXPECT_EQ(DDZGameLogic::GetBulkBySepcifyMinOrMax(set.data(), n, 255), 17);
    BYTE out[20];
    const int taken = DDZGameLogic::TackOutBySepcifyCardNumCount(set.data(), n, out, 1);
    EXPECT_EQ(ranks(Cards(out, out + taken)), "7xX");
    EXPECT_TRUE(DDZGameLogic::IsSameNumCard(set.data(), 3));
    EXPECT_FALSE(DDZGameLogic::IsSameNumCard(set.data(), 4));
}

struct CompareCase {
    const char* selection;
    const char* table;
    bool lead;
    bool beats;
};

TEST(DDZCompareTest, SelectionAgainstTableAndLead) {
    const CompareCase cases[] = {
        // leading: any valid play, never shape 0
        {"3", "", true, true}, {"34", "", true, false}, {"3333xX", "KK", true, true},
        // equal weights never beat; a pair never beats a single, nor a single a pair
        {"22", "AA", false, true}, {"AA", "AA", false, false}, {"A", "AA", false, false}, {"AA", "A", false, false},
        {"3", "3", false, false}, {"4", "3", false, true}, {"x", "2", false, true}, {"X", "x", false, true},
        // runs: same count, lowest above
        {"45678", "34567", false, true}, {"456789", "34567", false, false}, {"34567", "34567", false, false},
        {"445566", "334455", false, true}, {"444555", "333444", false, true}, {"44445555", "33334444", false, true},
        // triples with kickers by the triple alone
        {"4443", "333A", false, true}, {"333A", "4443", false, false}, {"44433", "333AA", false, true},
        {"4443", "44433", false, false},
        // airplanes with kickers: same count, above
        {"44455567", "33344489", false, true}, {"4445556 7", "333444 5 5", false, true},
        {"4445556789", "33344455 66", false, false},
        // the only crosses: 18 to 20 and 24 to 25
        {"5556667788", "3334449TJQ", false, true}, {"333444JJQQ", "5556667 8 9 T", false, false},
        {"3334449TJQ", "5556667788", false, false}, {"555566", "444478", false, true},
        {"444466", "555578", false, false}, {"444478", "555566", false, false},
        {"55556677", "4444 8 9", false, false},
        // fours with kickers by the four
        {"55556", "44447", false, true}, {"44447", "55556", false, false}, {"55557788", "44446699", false, true},
        {"555566667788", "444433336699", false, true},
        // bombs and the rocket
        {"3333", "34567", false, true}, {"3333", "333444 5 6", false, true}, {"3333", "44445 6", false, true},
        {"4444", "3333", false, true}, {"3333", "4444", false, false}, {"xX", "2222", false, true},
        {"2222", "xX", false, false}, {"xX", "xX", false, false}, {"3333", "xX", false, false},
        {"3333", "33334444 5555 6666", false, true}, {"AAAA", "22", false, true},
        // shape 0 on the table: beaten only by a bomb or the rocket
        {"45", "34", false, false}, {"5", "34", false, false}, {"3333", "34", false, true}, {"xX", "34", false, true},
        {"34", "3", false, false},
    };
    for (const auto& c : cases) {
        const Cards s = cards(c.selection);
        const Cards t = cards(c.table);
        EXPECT_EQ(DDZGameLogic::CanOutCard(s.data(), int(s.size()), t.data(), int(t.size()), nullptr, 0, c.lead),
                  c.beats)
            << c.selection << " on " << c.table << (c.lead ? " leading" : "");
    }
    // A bomb of fewer cards than the table's does not beat it.
    const Cards five{0x02, 0x12, 0x22, 0x32, 0x02};
    const Cards four = cards("4444");
    EXPECT_FALSE(DDZGameLogic::CanOutCard(four.data(), 4, five.data(), 5, nullptr, 0, false));
    EXPECT_TRUE(DDZGameLogic::CanOutCard(five.data(), 5, four.data(), 4, nullptr, 0, false));
}

}  // namespace
}  // namespace ddztest
