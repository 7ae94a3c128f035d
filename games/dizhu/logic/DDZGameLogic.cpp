/*
 * Holds dou dizhu's card rules: it maps card bytes to wire numbers and weights, names the shape of
 * a set, decides whether a set beats the table and finds plays for hints, taps and drags. Most of
 * the work is done on the number of cards per weight. A hint runs from AutoOutCard through the
 * searches, which copy groups out of the hand, to CanOutCard, which compares shapes from
 * GetCardShape. The searches write into the caller's buffer and report through outCount, where 0
 * means no play. No state is kept between calls; sortStyle_ affects only the order that sorting
 * gives.
 */
#include "games/dizhu/logic/DDZGameLogic.h"

#include <cstring>

namespace DDZ {

namespace {

// Also the size of scratch buffers for whole sets; longer input is refused or cut before it is
// copied into one.
constexpr int kDeck = 54;

// Each suit takes 13 numbers and starts with rank 13, because rank % 13 makes it 0: 0x0D gives 1,
// 0x01 gives 2, 0x0C gives 13 and 0x1D gives 14. Zero and the jokers are answered ahead of the
// suit and rank test.
constexpr int wireOfByte(int card) {
    if (card == 0x00) return 0;
    if (card == kSmallJoker) return 53;
    if (card == kBigJoker) return 54;
    const int suit = card >> 4;
    const int rank = card & 0x0F;
    if (suit > 3 || rank < 1 || rank > 13) return kNoCard;
    return suit * 13 + (rank % 13) + 1;
}

// Undoes wireOfByte for 0 to 54: 14 gives s = 1 and r = 0, which stands for rank 13, so the byte
// is 0x1D. The range is not checked here; wireToCard tests the number first.
constexpr BYTE byteOfWire(int n) {
    if (n == 0) return 0x00;
    if (n == 53) return kSmallJoker;
    if (n == 54) return kBigJoker;
    const int s = (n - 1) / 13;
    const int r = (n - 1) % 13;
    return BYTE(s * 16 + (r == 0 ? 13 : r));
}

// Weight and fine weight of every byte; a byte that is no card weighs as 0x00.
struct WeightTable {
    BYTE weight[256];
    BYTE fine[256];
};

// Rank 1 weighs 15, above ranks 2 to 13 with 3 to 14; the jokers weigh 16 and 17. The fine weight
// of a suited card is weight * 4 + suit, so 0x12 weighs 3 and has fine weight 13: suits order
// cards of equal weight without reaching the next weight. The big joker's 65 does not follow the
// formula, so a weight cannot be had by dividing a fine weight by 4.
constexpr WeightTable makeWeights() {
    WeightTable t{};
    for (int b = 0; b < 256; ++b) {
        const int suit = b >> 4;
        const int rank = b & 0x0F;
        // Weight 1 lies below the lightest card, so the zero byte and bytes that are no card sort
        // to the end of a descending hand.
        int weight = 1;
        int fine = 4;
        if (b == kSmallJoker) {
            weight = 16;
            fine = 64;
        } else if (b == kBigJoker) {
            weight = 17;
            fine = 65;
        } else if (suit <= 3 && rank == 1) {
            weight = 15;
            fine = 60 + suit;
        } else if (suit <= 3 && rank >= 2 && rank <= 13) {
            weight = rank + 1;
            fine = weight * 4 + suit;
        }
        t.weight[b] = BYTE(weight);
        t.fine[b] = BYTE(fine);
    }
    return t;
}

constexpr WeightTable kWeights = makeWeights();

// Working sets live in fixed buffers, so counts are cut to the buffer's size; a negative count
// becomes 0.
int clampCount(int n, int max) { return n < 0 ? 0 : (n > max ? max : n); }

// Cards per weight (0 to 17) of a set.
struct Counts {
    int of[kWeightCount] = {};
    Counts(const BYTE* cards, int n) {
        for (int i = 0; i < n; ++i) ++of[DDZGameLogic::GetCardBulk(cards[i])];
    }
    // Weights held by exactly k cards.
    int groups(int k) const {
        int found = 0;
        for (int w = 0; w < kWeightCount; ++w) found += of[w] == k;
        return found;
    }
};

bool contains(const BYTE* cards, int n, BYTE card) {
    for (int i = 0; i < n; ++i) {
        if (cards[i] == card) return true;
    }
    return false;
}

void copyCards(BYTE* to, const BYTE* from, int n) {
    // A negative count cast to size_t would be huge, so only positive counts reach memcpy.
    if (n > 0) std::memcpy(to, from, size_t(n));
}

}  // namespace

// The macros spell out the indices 0 to 79 in order, so entry b is wireOfByte(b), worked out from
// the same rule as the reverse table.
const int kCardToServerIndex[80] = {
#define DDZ_W(i) wireOfByte(i)
#define DDZ_W8(i) DDZ_W(i), DDZ_W(i + 1), DDZ_W(i + 2), DDZ_W(i + 3), DDZ_W(i + 4), DDZ_W(i + 5), DDZ_W(i + 6), DDZ_W(i + 7)
    DDZ_W8(0),  DDZ_W8(8),  DDZ_W8(16), DDZ_W8(24), DDZ_W8(32),
    DDZ_W8(40), DDZ_W8(48), DDZ_W8(56), DDZ_W8(64), DDZ_W8(72),
#undef DDZ_W8
#undef DDZ_W
};

const BYTE kServerIndexToCard[55] = {
#define DDZ_B(i) byteOfWire(i)
#define DDZ_B5(i) DDZ_B(i), DDZ_B(i + 1), DDZ_B(i + 2), DDZ_B(i + 3), DDZ_B(i + 4)
    DDZ_B5(0),  DDZ_B5(5),  DDZ_B5(10), DDZ_B5(15), DDZ_B5(20), DDZ_B5(25),
    DDZ_B5(30), DDZ_B5(35), DDZ_B5(40), DDZ_B5(45), DDZ_B5(50),
#undef DDZ_B5
#undef DDZ_B
};

// The table ends at 79, so larger bytes must be turned away before the lookup.
int cardToWire(BYTE card) { return card < 80 ? kCardToServerIndex[card] : kNoCard; }

BYTE wireToCard(int number) { return isWireCard(number) ? kServerIndexToCard[number] : BYTE(0); }

// Zero has a wire number of its own, 0, so it needs the separate test to count as no card.
bool isCardByte(BYTE card) { return card != 0 && cardToWire(card) != kNoCard; }

// ---------------------------------------------------------------------------------------------
// Cards

int DDZGameLogic::GetCardBulk(BYTE card, bool fine) { return fine ? kWeights.fine[card] : kWeights.weight[card]; }

// A bubble sort by fine weight, heaviest first, that stops after a pass without a swap. The fine
// weights move along with the cards, so they are looked up once. Entries beyond kMaxSortCount stay
// where they are.
bool DDZGameLogic::SortCard(BYTE* cards, BYTE* parallel, int n, bool reverse) const {
    n = clampCount(n, kMaxSortCount);
    int fine[kMaxSortCount];
    for (int i = 0; i < n; ++i) fine[i] = GetCardBulk(cards[i], true);
    for (int last = n - 1; last > 0; --last) {
        bool swapped = false;
        for (int i = 0; i < last; ++i) {
            if (fine[i] >= fine[i + 1]) continue;
            const int w = fine[i];
            fine[i] = fine[i + 1];
            fine[i + 1] = w;
            const BYTE c = cards[i];
            cards[i] = cards[i + 1];
            cards[i + 1] = c;
            if (parallel) {
                const BYTE p = parallel[i];
                parallel[i] = parallel[i + 1];
                parallel[i + 1] = p;
            }
            swapped = true;
        }
        if (!swapped) break;
    }
    if (reverse) {
        // Ascending order is the descending one turned round. It returns before the regrouping by
        // style, so callers that ask for it get plain weight order whatever sortStyle_ holds.
        ReverseCard(cards, parallel, n);
        return true;
    }
    if (sortStyle_ != 0) SortCardByStyle(cards, n);
    return true;
}

// Moves larger groups to the front. With a style set, equal weights must already lie side by side,
// as the loop in SortCard leaves them. Weights 15 14 14 9 9 9 5 become 9 9 9 14 14 15 5: the
// triple moves at g = 3, the pair at g = 2.
bool DDZGameLogic::SortCardByStyle(BYTE* cards, int n) const {
    n = clampCount(n, kMaxSortCount);
    if (sortStyle_ == 0) {
        // The copy has style 0 as well, so its SortCard does not call back into this method.
        DDZGameLogic plain(*this);
        return plain.SortCard(cards, nullptr, n, false);
    }
    int placed = 0;
    // Groups before placed are finished and not looked at again. Groups of equal size keep the
    // order in which they are found, so a descending hand keeps the heavier one in front.
    for (int g = 8; g >= 2; --g) {
        int pos = placed;
        while (pos < n) {
            const int w = GetCardBulk(cards[pos]);
            int run = 1;
            while (pos + run < n && GetCardBulk(cards[pos + run]) == w) ++run;
            if (run >= g) {
                BYTE group[8];
                copyCards(group, cards + pos, g);
                // Shifts the cards passed over to the right to open g places at placed. The group
                // was copied out first because the shift overwrites its old place.
                std::memmove(cards + placed + g, cards + placed, size_t(pos - placed));
                copyCards(cards + placed, group, g);
                placed += g;
            }
            pos += run;
        }
    }
    return true;
}

void DDZGameLogic::ReverseCard(BYTE* cards, BYTE* parallel, int n) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        const BYTE c = cards[i];
        cards[i] = cards[j];
        cards[j] = c;
        if (parallel) {
            const BYTE p = parallel[i];
            parallel[i] = parallel[j];
            parallel[j] = p;
        }
    }
}

// Shifts the nonzero bytes to the front in order and returns how many zeros were dropped. The
// places behind them keep their old contents, so the caller has to clear them, as RemoveCard does.
int DDZGameLogic::RemoveNummCard(BYTE* cards, int n) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (cards[i] != 0) cards[kept++] = cards[i];
    }
    return n < 0 ? 0 : n - kept;
}

// Takes out one card for each nonzero entry of remove. An entry that is not in cards is passed
// over, so the result can be below k: asked for two cards with one present, it removes that one
// and returns 1.
int DDZGameLogic::RemoveCard(const BYTE* remove, int k, BYTE* cards, int n) {
    if (n < k || n <= 0) return 0;
    int removed = 0;
    for (int r = 0; r < k; ++r) {
        if (remove[r] == 0) continue;
        for (int i = 0; i < n; ++i) {
            if (cards[i] == remove[r]) {
                // The place is only marked here and closed up later; a repeated entry in remove
                // therefore finds the next copy.
                cards[i] = 0;
                ++removed;
                break;
            }
        }
    }
    const int zeros = RemoveNummCard(cards, n);
    // The places behind the kept cards are zeroed in both outcomes, so no card is left twice.
    std::memset(cards + (n - zeros), 0, size_t(zeros));
    // Zeros that stood in cards beforehand make the two counts differ; the result is then 0
    // although the cards are gone.
    return zeros == removed ? removed : 0;
}

// ---------------------------------------------------------------------------------------------
// Counting

bool DDZGameLogic::IsSameNumCard(const BYTE* cards, int n) {
    if (n <= 0) return false;
    const int w = GetCardBulk(cards[0]);
    for (int i = 1; i < n; ++i) {
        if (GetCardBulk(cards[i]) != w) return false;
    }
    return true;
}

int DDZGameLogic::GetCountBySpecifyNumCount(const BYTE* cards, int n, int k) { return Counts(cards, n).groups(k); }

// Scans from the heaviest, so weights 5 5 5 9 9 9 with k = 3 give 9. Returning 0 can mean none,
// because no byte weighs 0.
int DDZGameLogic::GetBulkBySpecifyCardCount(const BYTE* cards, int n, int k) {
    const Counts c(cards, n);
    for (int w = kWeightCount - 1; w >= 1; --w) {
        if (c.of[w] == k) return w;
    }
    return 0;
}

// Gives the lightest group, so weights 5 5 5 9 9 9 with k = 3 give 5. Weights from 15 up are left
// out because they cannot stand in a sequence.
int DDZGameLogic::GetBulkBySpecifySequence(const BYTE* cards, int n, int k) {
    const Counts c(cards, n);
    for (int w = 0; w <= 14; ++w) {
        if (c.of[w] == k) return w;
    }
    return 0;
}

// Unlike GetBulkBySpecifySequence, this also finds groups of weight 15 to 17. TackOutSequence
// takes the result as the weight its own run must start above.
int DDZGameLogic::GetSequenceStartPostion(const BYTE* cards, int n, int k) {
    const Counts c(cards, n);
    for (int w = 0; w < kWeightCount; ++w) {
        if (c.of[w] == k) return w;
    }
    return 0;
}

int DDZGameLogic::GetBulkBySepcifyMinOrMax(const BYTE* cards, int n, int mode) {
    if (n <= 0) return 0;
    int low = GetCardBulk(cards[0]);
    int high = low;
    for (int i = 1; i < n; ++i) {
        const int w = GetCardBulk(cards[i]);
        if (w < low) low = w;
        if (w > high) high = w;
    }
    return mode == 1 ? low : high;
}

// Copies whole groups, lightest first, so callers may step through out k cards at a time. The
// count must match exactly: weights 7 7 7 9 9 with k = 2 give just the nines. out needs room for n
// cards.
int DDZGameLogic::TackOutBySepcifyCardNumCount(const BYTE* cards, int n, BYTE* out, int k) {
    const Counts c(cards, n);
    int copied = 0;
    for (int w = 0; w < kWeightCount; ++w) {
        if (c.of[w] != k) continue;
        for (int i = 0; i < n; ++i) {
            if (GetCardBulk(cards[i]) == w) out[copied++] = cards[i];
        }
    }
    return copied;
}

// True for consecutive weights of k cards each, none above 14. The first loop skips heavier cards,
// but they still count in n: weights 10 to 15 with k = 1 give length 6, and the second loop
// refuses them at 15. A remainder of n / k is dropped, so n has to be a multiple of k.
bool DDZGameLogic::IsSequence(const BYTE* cards, int n, int k) {
    if (k <= 0 || n <= 0) return false;
    const Counts c(cards, n);
    int lowest = -1;
    for (int w = 0; w <= 14; ++w) {
        if (c.of[w] == 0) continue;
        if (c.of[w] != k) return false;
        if (lowest < 0) lowest = w;
    }
    if (lowest < 0) return false;
    const int length = n / k;
    for (int w = lowest; w < lowest + length; ++w) {
        if (w >= 15 || c.of[w] != k) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Shapes

bool DDZGameLogic::IsDouble(const BYTE* cards, int n) { return n == 2 && IsSameNumCard(cards, n); }

// mode says what goes with the triple: 0 nothing, 1 one card, 3 a pair. Mode 2 is refused.
bool DDZGameLogic::IsThreeX(const BYTE* cards, int n, int mode) {
    if (n < 3 || n > 5) return false;
    const Counts c(cards, n);
    if (c.groups(3) != 1) return false;
    switch (mode) {
        case 0: return n == 3;
        case 1: return n == 4;
        case 3: return c.groups(2) == 1;
        default: return false;
    }
}

bool DDZGameLogic::IsStraight(const BYTE* cards, int n) { return n >= 5 && IsSequence(cards, n, 1); }

bool DDZGameLogic::IsDoubleSequence(const BYTE* cards, int n) {
    return n >= 6 && n % 2 == 0 && IsSequence(cards, n, 2);
}

// mode says what each triple carries: 0 nothing, 1 one card, 2 any two cards, 3 a pair. Weights 3
// 3 3 4 4 4 8 9 give taken = 6 and t = 2, so n = 8 fits mode 1. A lone triple cannot pass with
// side cards, as it would need 4 or 5 cards and n is at least 6.
bool DDZGameLogic::IsThreeXSequence(const BYTE* cards, int n, int mode) {
    if (n < 6) return false;
    if (mode == 0) return n % 3 == 0 && IsSequence(cards, n, 3);
    BYTE triples[kDeck];
    // Must come before the copy below, which can write up to n cards into triples.
    if (n > kDeck) return false;
    const int taken = TackOutBySepcifyCardNumCount(cards, n, triples, 3);
    const int t = taken / 3;
    if (taken == 0) return false;
    switch (mode) {
        case 1: return n == 4 * t && IsSequence(triples, taken, 3);
        case 2: return n == 5 * t && IsSequence(triples, taken, 3);
        case 3: return n == 5 * t && IsSequence(triples, taken, 3) && GetCountBySpecifyNumCount(cards, n, 2) == t;
        default: return false;
    }
}

// mode says what goes with the four: 1 one card, 2 any two, 3 a pair, 4 two pairs. A four with a
// pair therefore passes modes 2 and 3 alike.
bool DDZGameLogic::IsFourX(const BYTE* cards, int n, int mode) {
    if (n < 4 || n > 8) return false;
    const Counts c(cards, n);
    if (c.groups(4) != 1) return false;
    switch (mode) {
        case 1: return n == 5;
        case 2: return n == 6;
        case 3: return n == 6 && c.groups(2) == 1;
        case 4: return n == 8 && c.groups(2) == 2;
        default: return false;
    }
}

// mode 2 wants any two cards per four, mode 4 two pairs per four. One four with two pairs also
// passes mode 4 with t = 1; GetCardShape gives that set the name of the single four.
bool DDZGameLogic::IsFourXSequence(const BYTE* cards, int n, int mode) {
    if (n < 8) return false;
    if (mode == 0) return n % 4 == 0 && IsSequence(cards, n, 4);
    BYTE fours[kDeck];
    if (n > kDeck) return false;
    const int taken = TackOutBySepcifyCardNumCount(cards, n, fours, 4);
    const int t = taken / 4;
    if (taken == 0) return false;
    switch (mode) {
        case 2: return n == 6 * t && IsSequence(fours, taken, 4);
        case 4: return n == 8 * t && GetCountBySpecifyNumCount(cards, n, 2) == 2 * t && IsSequence(fours, taken, 4);
        default: return false;
    }
}

// The jokers weigh 16 and 17, so a test for equal weights would miss the pair of them; the bytes
// are compared instead.
bool DDZGameLogic::IsKingBomb(const BYTE* cards, int n) {
    auto joker = [](BYTE c) { return c == kSmallJoker || c == kBigJoker; };
    return n == 2 && joker(cards[0]) && joker(cards[1]);
}

bool DDZGameLogic::IsBomb(const BYTE* cards, int n) { return n >= 4 && IsSameNumCard(cards, n); }

namespace {

// What the shape tests read of a set, counted once: the cards per weight and the number of weights
// held by exactly 1 to 4 cards. Each test below gives the answer of the member of the same name.
struct ShapeFacts {
    int n;
    int of[kWeightCount] = {};
    // Filled for 1 to 4; a group of five or more shows only in of and present.
    int groups[5] = {};
    int present = 0;

    ShapeFacts(const BYTE* cards, int count) : n(count) {
        for (int i = 0; i < n; ++i) ++of[DDZGameLogic::GetCardBulk(cards[i])];
        for (int w = 0; w < kWeightCount; ++w) {
            if (of[w] == 0) continue;
            ++present;
            if (of[w] <= 4) ++groups[of[w]];
        }
    }
    bool same() const { return n > 0 && present == 1; }
    // IsSequence(cards, n, k) on the whole set.
    bool sequenceOfAll(int k) const {
        int lowest = -1;
        for (int w = 0; w <= 14; ++w) {
            if (of[w] == 0) continue;
            if (of[w] != k) return false;
            if (lowest < 0) lowest = w;
        }
        return lowest >= 0 && run(lowest, n / k, k);
    }
    // IsSequence on the cards of the exact k groups (TackOutBySepcifyCardNumCount with k).
    bool sequenceOfExact(int k) const {
        // The lightest group of k has to open a run of all t groups. Side cards held in other
        // counts do not disturb it.
        const int t = groups[k];
        for (int w = 0; w <= 14; ++w) {
            if (of[w] == k) return run(w, t, k);
        }
        return false;
    }
    bool run(int from, int length, int k) const {
        for (int w = from; w < from + length; ++w) {
            if (w >= 15 || of[w] != k) return false;
        }
        return true;
    }
};

}  // namespace

// The order of the tests decides the name where a set fits more than one, so they cannot be moved
// freely. The counts are gathered once in ShapeFacts and shared by the tests.
int DDZGameLogic::GetCardShape(const BYTE* cards, int n) {
    if (n <= 0) return CT_ERROR;
    if (n == 1) return CT_SINGLE;
    const ShapeFacts f(cards, n);
    const int* g = f.groups;
    if (n == 2 && f.same()) return CT_DOUBLE;
    if (n >= 3 && n <= 5 && g[3] == 1) {
        if (n == 3) return CT_THREE;
        if (n == 4) return CT_THREE_TAKE_ONE;
        if (g[2] == 1) return CT_THREE_TAKE_TWO;
    }
    if (n >= 5 && f.sequenceOfAll(1)) return CT_SINGLE_LINE;
    if (n >= 6 && n % 2 == 0 && f.sequenceOfAll(2)) return CT_DOUBLE_LINE;
    if (n >= 6) {
        const int t = g[3];
        const bool triples = t > 0 && f.sequenceOfExact(3);
        // Triples with pairs also meet the looser count of the next line, so the pair form has to
        // be tested first.
        if (triples && n == 5 * t && g[2] == t) return CT_THREE_LINE_TAKE_TWO;
        if (triples && n == 5 * t) return CT_THREE_LINE_TAKE_TWO_SINGLE;
        if (triples && n == 4 * t) return CT_THREE_LINE_TAKE_ONE;
        if (n % 3 == 0 && f.sequenceOfAll(3)) return CT_THREE_LINE;
    }
    // A bare four of a kind enters here too, matches none of the counts and is named a bomb
    // further down.
    if (n >= 4 && n <= 8 && g[4] == 1) {
        if (n == 8 && g[2] == 2) return CT_FOUR_TAKE_TWO_DOUBLE;
        // Tested before the plain count of 6, which a four with a pair also meets.
        if (n == 6 && g[2] == 1) return CT_FOUR_TAKE_TWO;
        if (n == 6) return CT_FOUR_TAKE_TWO_SINGLE;
        if (n == 5) return CT_FOUR_TAKE_ONE;
    }
    if (n >= 8) {
        const int t = g[4];
        const bool fours = t > 0 && f.sequenceOfExact(4);
        if (fours && n == 8 * t && g[2] == 2 * t) return CT_FOUR_LINE_TAKE_TWO_DOUBLE;
        if (fours && n == 6 * t) return CT_FOUR_LINE_TAKE_TWO_SINGLE;
        if (n % 4 == 0 && f.sequenceOfAll(4)) return CT_FOUR_LINE;
    }
    // One joker of each kind gets this far because their weights differ; two equal jokers were
    // already named a double.
    if (IsKingBomb(cards, n)) return CT_MISSILE_CARD;
    if (n >= 4 && f.same()) return CT_BOMB_CARD;
    return CT_ERROR;
}

// ---------------------------------------------------------------------------------------------
// Comparison

bool DDZGameLogic::CanOutCard(const BYTE* selection, int selectionCount, const BYTE* table, int tableCount,
                              const BYTE*, int, bool lead) {
    // The numeric order of the shape constants is part of the rule. A selection with a lower
    // constant than the table's is refused; one with a higher constant wins only as a bomb, as a
    // missile or as the pair form of a looser shape. Renumbering the constants would change which
    // sets win.
    const int s = GetCardShape(selection, selectionCount);
    if (s == CT_ERROR) return false;
    // A lead needs only a known shape; the table is not read and may be empty.
    if (lead) return true;
    const int t = GetCardShape(table, tableCount);
    const bool sameCount = selectionCount == tableCount;
    auto lowest = [](const BYTE* c, int n) { return GetBulkBySepcifyMinOrMax(c, n, 1); };
    auto highestOf = [](const BYTE* c, int n, int k) { return GetBulkBySpecifyCardCount(c, n, k); };
    auto lowestOf = [](const BYTE* c, int n, int k) { return GetBulkBySpecifySequence(c, n, k); };
    if (t > s) return false;
    if (t < s) {
        if (s == CT_BOMB_CARD || s == CT_MISSILE_CARD) return true;
        if (!sameCount) return false;
        // Loose side cards may be answered with pairs: 3 3 3 4 4 4 5 6 7 8 on the table loses to 5
        // 5 5 6 6 6 8 8 9 9, since 4 < 6 among the triples.
        if (t == CT_THREE_LINE_TAKE_TWO_SINGLE && s == CT_THREE_LINE_TAKE_TWO) {
            return highestOf(table, tableCount, 3) < highestOf(selection, selectionCount, 3);
        }
        if (t == CT_FOUR_TAKE_TWO_SINGLE && s == CT_FOUR_TAKE_TWO) {
            return highestOf(table, tableCount, 4) < highestOf(selection, selectionCount, 4);
        }
        return false;
    }
    switch (s) {
        case CT_SINGLE:
        case CT_DOUBLE:
        case CT_THREE: return lowest(table, tableCount) < lowest(selection, selectionCount);
        case CT_THREE_TAKE_ONE:
        case CT_THREE_TAKE_TWO: return highestOf(table, tableCount, 3) < highestOf(selection, selectionCount, 3);
        case CT_THREE_LINE_TAKE_ONE:
        case CT_THREE_LINE_TAKE_TWO_SINGLE:
        case CT_THREE_LINE_TAKE_TWO:
            return sameCount && lowestOf(table, tableCount, 3) < highestOf(selection, selectionCount, 3);
        case CT_FOUR_TAKE_ONE:
        case CT_FOUR_TAKE_TWO_SINGLE:
        case CT_FOUR_TAKE_TWO:
        case CT_FOUR_TAKE_TWO_DOUBLE: return highestOf(table, tableCount, 4) < highestOf(selection, selectionCount, 4);
        case CT_FOUR_LINE_TAKE_TWO_SINGLE:
        case CT_FOUR_LINE_TAKE_TWO_DOUBLE:
            return sameCount && lowestOf(table, tableCount, 4) < highestOf(selection, selectionCount, 4);
        case CT_BOMB_CARD:
            // Size decides before weight: five cards of weight 3 beat four of weight 14.
            if (selectionCount != tableCount) return selectionCount > tableCount;
            return lowest(table, tableCount) < lowest(selection, selectionCount);
        case CT_MISSILE_CARD: return false;
        case CT_SINGLE_LINE:
        case CT_DOUBLE_LINE:
        case CT_THREE_LINE:
        case CT_FOUR_LINE: return sameCount && lowest(table, tableCount) < lowest(selection, selectionCount);
        default: return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Hints

void DDZGameLogic::AutoOutCard(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                               int& outCount, bool lead) const {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    tableCount = clampCount(tableCount, kMaxCards);
    if (lead) {
        // Leads all cards that share the last card's weight. In a hand sorted heaviest first that
        // is the lightest group, so a hand ending in 5 5 leads the pair.
        if (handCount > 0) outCount = TackOutCardBySpecifyCardNum(hand, handCount, out, hand[handCount - 1]);
        return;
    }
    TackOutCardMoreThanLast(hand, handCount, table, tableCount, out, outCount);
    // The bomb fallbacks in TackOutCardMoreThanLast return their find untested, so the rules have
    // the last word here.
    if (outCount > 0 && !CanOutCard(out, outCount, table, tableCount, hand, handCount, false)) outCount = 0;
}

// Tries the table's own shape first, then splits a larger group for a single or a pair, and only
// then offers a bomb, so the costlier answers come last.
void DDZGameLogic::TackOutCardMoreThanLast(const BYTE* hand, int handCount, const BYTE* table, int tableCount,
                                           BYTE* out, int& outCount) const {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    tableCount = clampCount(tableCount, kMaxCards);
    if (tableCount == 0) return;
    const int t = GetCardShape(table, tableCount);
    // A set found by a search counts only when it beats the table; otherwise the next search runs.
    auto beats = [&](bool found) {
        // The search runs while the argument is evaluated, so out and outCount are filled before
        // this line reads them. A refused set is dropped by setting outCount to 0.
        if (found && outCount > 0 && CanOutCard(out, outCount, table, tableCount, hand, handCount, false)) return true;
        outCount = 0;
        return false;
    };
    switch (t) {
        case CT_SINGLE:
        case CT_DOUBLE:
        case CT_THREE:
        case CT_BOMB_CARD: {
            // The table's count serves as the group size, and only groups of just that size are
            // looked at. Against a single 9, a hand of 10 10 11 answers with the 11 and keeps the
            // pair.
            const int k = tableCount;
            BYTE groups[kMaxCards];
            const int m = TackOutBySepcifyCardNumCount(hand, handCount, groups, k);
            if (m >= k) {
                const int at = GetSerialByMoreThanSpecifyCard(groups, m, table[0], k);
                // The index is 0 also when no group is heavier, so the weight is compared again
                // before anything is copied.
                if (GetCardBulk(groups[at]) > GetCardBulk(table[0])) {
                    copyCards(out, groups + at, k);
                    outCount = k;
                }
            }
            if (beats(outCount > 0)) return;
            break;
        }
        case CT_SINGLE_LINE:
            if (beats(TackOutSequence(hand, handCount, table, tableCount, out, outCount, 1, false))) return;
            break;
        case CT_DOUBLE_LINE:
            if (beats(TackOutSequence(hand, handCount, table, tableCount, out, outCount, 2, false))) return;
            break;
        case CT_THREE_LINE:
            if (beats(TackOutSequence(hand, handCount, table, tableCount, out, outCount, 3, false))) return;
            break;
        case CT_THREE_TAKE_ONE:
            if (beats(TackOutThreeX(hand, handCount, table, tableCount, out, outCount, 1))) return;
            break;
        case CT_THREE_TAKE_TWO:
            if (beats(TackOutThreeX(hand, handCount, table, tableCount, out, outCount, 3))) return;
            break;
        case CT_THREE_LINE_TAKE_ONE:
        case CT_THREE_LINE_TAKE_TWO_SINGLE:
        case CT_THREE_LINE_TAKE_TWO: {
            // Starts with the table's own kind and moves towards pairs. A table that carries pairs
            // starts at 3, since loose cards do not beat it.
            const int first = t == CT_THREE_LINE_TAKE_ONE ? 1 : (t == CT_THREE_LINE_TAKE_TWO_SINGLE ? 2 : 3);
            for (int mode = first; mode <= 3; ++mode) {
                if (beats(TrackOut3XSequence(hand, handCount, table, tableCount, out, outCount, mode))) return;
            }
            break;
        }
        default: break;
    }
    if (t == CT_SINGLE || t == CT_DOUBLE) {
        if (beats(TackOutCardByNoSameShape(hand, handCount, out, outCount, table, tableCount))) return;
    }
    if (t == CT_BOMB_CARD) {
        // Bombs of the table's own size were tried above, so the search goes on one card larger.
        TackOutBomb(hand, handCount, out, outCount, tableCount + 1);
        return;
    }
    // Shapes without a search of their own, such as a four with side cards, come straight here and
    // can only be answered with a bomb or the jokers.
    TackOutMoreThanLastShape(hand, handCount, out, outCount);
}

// Builds the lowest run of k cards per weight that starts above the table's. Table weights 3 to 7
// give start 3 and length 5; a hand with 4 to 8 completes the run at w = 8, and 4 to 8 go to out,
// lightest first. With free set, table is not read and may be null; tableCount then just says how
// many cards are wanted.
bool DDZGameLogic::TackOutSequence(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                                   int& outCount, int mode, bool free) const {
    outCount = 0;
    if (mode < 1 || mode > 3) return false;
    const int k = mode;
    handCount = clampCount(handCount, kMaxCards);
    BYTE bombs[kMaxCards];
    // Bombs are set aside so that a run does not use them up. TackOutAllBomb reports one group
    // size per call, so groups of another size stay in rest.
    const int bombCount = TackOutAllBomb(hand, handCount, bombs, 4);
    BYTE rest[kMaxCards];
    const int restCount = TackOutBySpecifyCard(hand, handCount, bombs, bombCount, rest);
    DDZGameLogic plain;
    plain.SortCard(rest, nullptr, restCount, true);
    const Counts c(rest, restCount);

    // The loop begins at start + 1, so 2 lets a free run open with weight 3, the lightest card.
    const int start = free ? 2 : GetSequenceStartPostion(table, clampCount(tableCount, kMaxCards), k);
    const int length = tableCount / k;
    if (length <= 0) return false;
    int run = 0;
    int top = 0;
    for (int w = start + 1; w <= 14; ++w) {
        // A weight with more than k cards also serves, so pairs and triples may be split here. A
        // gap sets the run back to 0, and stopping at 14 keeps out the heavier cards.
        run = c.of[w] >= k ? run + 1 : 0;
        if (run == length) {
            top = w;
            break;
        }
    }
    if (top == 0) return false;
    for (int w = top - length + 1; w <= top; ++w) {
        int took = 0;
        for (int i = 0; i < restCount && took < k; ++i) {
            if (GetCardBulk(rest[i]) == w) {
                out[outCount++] = rest[i];
                ++took;
            }
        }
    }
    return true;
}

// Takes the lightest triple above the table's and fills up with side cards from the rest of the
// hand: loose ones in mode 1, a pair in mode 3. Table 5 5 5 9 and hand 10 10 7 7 7 3 give 7 7 7 3.
bool DDZGameLogic::TackOutThreeX(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                                 int& outCount, int mode) {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    tableCount = clampCount(tableCount, kMaxCards);
    if (handCount < tableCount || tableCount < 3) return false;
    const int tableTriple = GetBulkBySpecifyCardCount(table, tableCount, 3);
    BYTE triples[kMaxCards];
    const int tripleCount = TackOutBySepcifyCardNumCount(hand, handCount, triples, 3);
    int at = -1;
    for (int i = 0; i + 3 <= tripleCount; i += 3) {
        if (GetCardBulk(triples[i]) > tableTriple) {
            at = i;
            break;
        }
    }
    if (at < 0) return false;
    BYTE rest[kMaxCards];
    const int restCount = TackOutBySpecifyCard(hand, handCount, triples + at, 3, rest);
    copyCards(out, triples + at, 3);
    outCount = 3;
    const int need = tableCount - 3;
    BYTE kick[kMaxCards];
    int kickCount = 0;
    if (mode == 1) {
        // Each search overwrites kick and kickCount, and the chain stops at the first one that
        // finds enough, so an empty branch means kick is ready. Singles go before split pairs and
        // split triples; fours are not touched.
        if ((kickCount = TackOutBySepcifyCardNumCount(rest, restCount, kick, 1)) >= need ||
            (kickCount = TackOutBySepcifyCardNumCount(rest, restCount, kick, 2)) >= need) {
        } else if ((kickCount = TackOutBySepcifyCardNumCount(rest, restCount, kick, 3)) > 2 && kickCount >= need) {
        } else {
            outCount = 0;
            return false;
        }
    } else if (mode == 3) {
        // A triple is split only when no pair is left. Groups lie together in kick, so its first
        // two cards share a weight either way.
        if ((kickCount = TackOutBySepcifyCardNumCount(rest, restCount, kick, 2)) > 0 && kickCount >= need) {
        } else if ((kickCount = TackOutBySepcifyCardNumCount(rest, restCount, kick, 3)) > 2 && kickCount >= need) {
        } else {
            outCount = 0;
            return false;
        }
    } else {
        outCount = 0;
        return false;
    }
    copyCards(out + outCount, kick, need);
    outCount += need;
    if (outCount != tableCount) {
        outCount = 0;
        return false;
    }
    return true;
}

// Passes only the table's triples to TackOutSequence, so the run found has the same number of
// triples, then collects the side cards. Modes 1 and 2 share one search because need already holds
// the number wanted. The set counts only if it reaches the table's size.
bool DDZGameLogic::TrackOut3XSequence(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                                      int& outCount, int mode) const {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    tableCount = clampCount(tableCount, kMaxCards);
    if (handCount < tableCount || mode < 1 || mode > 3) return false;
    BYTE tableTriples[kMaxCards];
    const int tableTripleCount = TackOutBySepcifyCardNumCount(table, tableCount, tableTriples, 3);
    if (tableTripleCount < 6) return false;
    int bodyCount = 0;
    if (!TackOutSequence(hand, handCount, tableTriples, tableTripleCount, out, bodyCount, 3, false)) return false;
    BYTE rest[kMaxCards];
    const int restCount = TackOutBySpecifyCard(hand, handCount, out, bodyCount, rest);
    outCount = bodyCount;
    int need = tableCount - bodyCount;
    BYTE stage[kMaxCards];
    auto takeAll = [&](int n) {
        copyCards(out + outCount, stage, n);
        outCount += n;
        need -= n;
    };
    bool done = false;
    if (mode == 1 || mode == 2) {
        // Singles are used up before pairs are split: with need = 2, one single and one pair, the
        // single goes first and one card of the pair fills the last place.
        for (int k = 1; k <= 2 && !done; ++k) {
            const int n = TackOutBySepcifyCardNumCount(rest, restCount, stage, k);
            if (n < need) {
                takeAll(n);
            } else {
                takeAll(need);
                done = true;
            }
        }
        if (!done) {
            const int n = TackOutBySepcifyCardNumCount(rest, restCount, stage, 3);
            if (n >= need) {
                takeAll(need);
                done = true;
            }
        }
    } else {
        const int pairs = TackOutBySepcifyCardNumCount(rest, restCount, stage, 2);
        if (pairs < need) {
            takeAll(pairs);
            // The whole pairs are taken by now, and two cards of each triple make up the rest.
            // With need = 4 and one pair, need drops to 2 and one triple is enough.
            const int halves = TackOutMuchToFew(rest, restCount, stage, 3, 2);
            if (halves >= need) {
                takeAll(need);
                done = true;
            }
        } else {
            takeAll(need);
            done = true;
        }
    }
    if (!done || outCount != tableCount) {
        outCount = 0;
        return false;
    }
    return true;
}

// Splits a larger group: a single 5 on the table and 8 8 8 in the hand give one 8. Groups of the
// table's own size are skipped because the caller has tried them, and groups of four or more are
// kept as bombs.
bool DDZGameLogic::TackOutCardByNoSameShape(const BYTE* hand, int handCount, BYTE* out, int& outCount,
                                            const BYTE* table, int tableCount) {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    if (tableCount <= 0) return false;
    const Counts c(hand, handCount);
    for (int w = GetCardBulk(table[0]) + 1; w < kWeightCount; ++w) {
        if (c.of[w] <= tableCount || c.of[w] >= 4) continue;
        for (int i = 0; i < handCount && outCount < tableCount; ++i) {
            if (GetCardBulk(hand[i]) == w) out[outCount++] = hand[i];
        }
        return true;
    }
    return false;
}

// Takes the smallest group from k cards up and, among equal sizes, the lightest.
bool DDZGameLogic::TackOutBomb(const BYTE* hand, int handCount, BYTE* out, int& outCount, int k) {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    BYTE group[kMaxCards];
    for (int g = k < 1 ? 1 : k; g <= 8; ++g) {
        if (TackOutBySepcifyCardNumCount(hand, handCount, group, g) >= g) {
            copyCards(out, group, g);
            outCount = g;
            return true;
        }
    }
    // This returns true even when the jokers are not both there, so callers have to go by
    // outCount.
    return TackOutKingBomb(hand, handCount, out, outCount);
}

bool DDZGameLogic::TackOutKingBomb(const BYTE* hand, int handCount, BYTE* out, int& outCount) {
    outCount = 0;
    int small = 0;
    int big = 0;
    for (int i = 0; i < handCount; ++i) {
        small += hand[i] == kSmallJoker;
        big += hand[i] == kBigJoker;
    }
    if (small == 1 && big == 1) {
        out[0] = kSmallJoker;
        out[1] = kBigJoker;
        outCount = 2;
    }
    return true;
}

// Stops at the first size that occurs: a hand with a group of four and a group of five returns the
// four alone.
int DDZGameLogic::TackOutAllBomb(const BYTE* hand, int handCount, BYTE* out, int k) {
    for (int g = k < 4 ? 4 : k; g <= 8; ++g) {
        const int n = TackOutBySepcifyCardNumCount(hand, handCount, out, g);
        if (n > 0) return n;
    }
    return 0;
}

// The table plays no part in the choice, so whether the bomb found really beats it is left to the
// caller's test.
bool DDZGameLogic::TackOutMoreThanLastShape(const BYTE* hand, int handCount, BYTE* out, int& outCount) {
    return TackOutBomb(hand, handCount, out, outCount, 4);
}

// Puts card first and fills up with cards of its weight from the end of the hand. card is written
// without a lookup, so it has to be one of the hand's cards.
bool DDZGameLogic::TackOutCardBySpecifyCard(const BYTE* hand, int handCount, BYTE* out, int& outCount,
                                            const BYTE* table, int tableCount, BYTE card) {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    if (tableCount <= 0 || GetCardBulk(card) <= GetCardBulk(table[0])) return false;
    // With four of the weight in hand the call fails as soon as a second card is needed, so a bomb
    // is not broken up for a pair. A table of one card does not get that far.
    const bool four = GetCountBySpecifyCard(hand, handCount, card) == 4;
    const int w = GetCardBulk(card);
    out[outCount++] = card;
    for (int i = handCount - 1; i >= 0 && outCount < tableCount; --i) {
        if (hand[i] == card || GetCardBulk(hand[i]) != w) continue;
        if (four) {
            outCount = 0;
            return false;
        }
        out[outCount++] = hand[i];
    }
    if (outCount != tableCount) {
        outCount = 0;
        return false;
    }
    return true;
}

int DDZGameLogic::TackOutCardBySpecifyCardNum(const BYTE* hand, int handCount, BYTE* out, BYTE card) {
    const int w = GetCardBulk(card);
    int n = 0;
    for (int i = 0; i < handCount; ++i) {
        if (GetCardBulk(hand[i]) == w) out[n++] = hand[i];
    }
    return n;
}

// Takes the first few cards of each group of just much cards: weights 7 7 7 9 9 9 with 3 and 2
// give 7 7 9 9.
int DDZGameLogic::TackOutMuchToFew(const BYTE* cards, int n, BYTE* out, int much, int few) {
    BYTE groups[kDeck];
    if (n > kDeck) n = kDeck;
    const int found = TackOutBySepcifyCardNumCount(cards, n, groups, much);
    int copied = 0;
    for (int i = 0; much > 0 && i + much <= found; i += much) {
        for (int j = 0; j < few && j < much; ++j) out[copied++] = groups[i + j];
    }
    return copied;
}

// cards must hold groups of k, lightest first, as TackOutBySepcifyCardNumCount leaves them, since
// only the first card of each group is compared. 0 means either the first group or no heavier one;
// the caller has to check the weight there.
int DDZGameLogic::GetSerialByMoreThanSpecifyCard(const BYTE* cards, int n, BYTE card, int k) {
    if (k <= 0) return 0;
    const int w = GetCardBulk(card);
    for (int i = 0; i + k <= n; i += k) {
        if (GetCardBulk(cards[i]) > w) return i;
    }
    return 0;
}

// Compares weights, so the card's rank counts in all its suits.
int DDZGameLogic::GetCountBySpecifyCard(const BYTE* cards, int n, BYTE card) {
    const int w = GetCardBulk(card);
    int found = 0;
    for (int i = 0; i < n; ++i) found += GetCardBulk(cards[i]) == w;
    return found;
}

// Copies cards without taken, in their old order. used lets each taken entry cancel one card only,
// so removing one of two equal bytes leaves the other. Bytes are compared, not weights, so suits
// matter.
int DDZGameLogic::TackOutBySpecifyCard(const BYTE* cards, int n, const BYTE* taken, int takenCount, BYTE* out) {
    bool used[kDeck] = {};
    if (takenCount > kDeck) takenCount = kDeck;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        bool skip = false;
        for (int j = 0; j < takenCount; ++j) {
            if (!used[j] && taken[j] == cards[i]) {
                used[j] = true;
                skip = true;
                break;
            }
        }
        if (!skip) out[kept++] = cards[i];
    }
    return kept;
}

// Considers only weights 3 to 14, those a sequence can use, and returns the card's byte; 0 means
// there was none.
BYTE DDZGameLogic::GetCardMinOrMax(const BYTE* cards, int n, int mode) {
    BYTE best = 0;
    int bestWeight = 0;
    for (int i = 0; i < n; ++i) {
        const int w = GetCardBulk(cards[i]);
        if (w < 3 || w > 14) continue;
        if (best == 0 || (mode == 1 ? w < bestWeight : w > bestWeight)) {
            best = cards[i];
            bestWeight = w;
        }
    }
    return best;
}

// Finds a play with the first tapped card by letting AutoOutCard answer its own last answer until
// that card turns up. With 5 on the table, hand 9 7 6 and the 9 tapped, the walk goes through 6
// and 7 and ends at 9.
void DDZGameLogic::AITrackOutCard(const BYTE* hand, int handCount, const BYTE* tapped, int tappedCount,
                                  const BYTE* table, int tableCount, BYTE* out, int& outCount) const {
    outCount = 0;
    handCount = clampCount(handCount, kMaxCards);
    tableCount = clampCount(tableCount, kMaxCards);
    if (tappedCount <= 0 || tableCount <= 0) return;
    const BYTE card = tapped[0];
    const int shape = GetCardShape(table, tableCount);
    if (shape == CT_ERROR) return;
    // A pair is first built round the tapped card itself, because the walk may pick other suits of
    // the same rank and miss it.
    if (shape == CT_DOUBLE && TackOutCardBySpecifyCard(hand, handCount, out, outCount, table, tableCount, card)) return;
    outCount = 0;
    BYTE cur[kMaxCards];
    int curCount = tableCount;
    copyCards(cur, table, tableCount);
    BYTE next[kMaxCards];
    // Each step beats the one before, so the walk ends; the bound only guards against a table the
    // rules do not know. The walk starts with a search, so the result is always a set of the hand
    // (even when the table holds a byte equal to the tapped card).
    bool found = false;
    for (int step = 0; step < 64 && !found; ++step) {
        int nextCount = 0;
        AutoOutCard(hand, handCount, cur, curCount, next, nextCount, false);
        if (nextCount == 0) return;
        copyCards(cur, next, nextCount);
        curCount = nextCount;
        found = contains(cur, curCount, card);
    }
    if (!found) return;
    copyCards(out, cur, curCount);
    outCount = curCount;
}

// Offers the longest straight or the longest run of pairs among the dragged cards, and nothing
// when neither is found.
void DDZGameLogic::DragCardAutoSetValidCard(const BYTE* dragged, int n, BYTE* out, int& outCount) const {
    outCount = 0;
    n = clampCount(n, kMaxCards);
    const BYTE low = GetCardMinOrMax(dragged, n, 1);
    const BYTE high = GetCardMinOrMax(dragged, n, 255);
    if (low == 0 || high == 0) return;
    // Between weights 3 and 14 the low nibble is the weight less 1, so the difference of the
    // nibbles is that of the weights: weights 3 to 8 give span 5 and d = 6 ranks.
    const int span = (low & 0x0F) > (high & 0x0F) ? (low & 0x0F) - (high & 0x0F) : (high & 0x0F) - (low & 0x0F);
    const int d = span + 1;
    if (d <= 2) return;
    BYTE straight[kMaxCards];
    int straightCount = 0;
    // Goes from the longest length down, so the first success is the longest straight. A failed
    // call leaves the count at 0.
    for (int length = d; length >= 5; --length) {
        if (TackOutSequence(dragged, n, nullptr, length, straight, straightCount, 1, true)) break;
    }
    BYTE pairs[kMaxCards];
    int pairCount = 0;
    // An odd count asks for the same number of pairs as the even count below it, because
    // TackOutSequence drops the remainder.
    for (int count = 2 * d; count >= 6; --count) {
        if (TackOutSequence(dragged, n, nullptr, count, pairs, pairCount, 2, true)) break;
    }
    // Compares ranks covered, not cards. Weights 3 3 4 4 5 5 6 7 give a straight of 5 ranks
    // against 3 pairs, so the straight wins; 3 3 4 4 5 5 6 6 7 7 ties at 5 and goes to the pairs,
    // which use all ten cards.
    if (straightCount >= 1 && straightCount > pairCount / 2) {
        copyCards(out, straight, straightCount);
        outCount = straightCount;
    } else if (pairCount >= 1) {
        copyCards(out, pairs, pairCount);
        outCount = pairCount;
    }
}

}  // namespace DDZ
