// Dou dizhu's card library: the card byte and its weights, the two orders of a hand, the removal
// of played cards, the wire conversion, the shape classifier, the play comparison and the hint
// searches. Pure: it works on plain byte arrays with explicit counts, allocates nothing and keeps
// no state but the sort style. It uses the standard library only, so the tests, the benchmarks
// and the runner's demo game server link it alone (library ddzlogic).
//
// The card byte: suit 0 to 3 in the high nibble, rank code 1 to 13 in the low nibble (1 the two,
// 2 to 12 the three to the king, 13 the ace); 0x4E the small joker, 0x4F the big joker; 0x00 no
// card, or a card of another player, which the client never sees.
//
// Weight: 3 to 14 for 3 to A, 15 the two, 16 and 17 the jokers, 1 for 0x00. Fine weight orders the
// suits too: (weight) x 4 + suit for 3 to A, 60 + suit for the twos, 64 and 65 for the jokers, 4
// for 0x00. A byte that is no card (rank code 0, 14 or 15, or 0x40 to 0x4D, or above 0x4F) weighs
// as 0x00 does, so every weight lies in 1 to 17.
//
// Shape codes: 0 no valid play, 1 single, 2 pair, 4 straight, 7 triple, 8 triple with one card, 10
// triple with a pair, 12 pair run, 14 airplane alone, 16 airplane with one card per triple, 18 with
// two cards per triple, 20 with one pair per triple, 23 four with one card, 24 with two cards, 25
// with a pair, 26 with two pairs, 28 run of fours alone, 32 with two cards per four, 36 with two
// pairs per four, 39 bomb, 41 rocket. The server's turn and play messages use the same codes.
//
// The searches take at most kMaxCards cards of a hand or a table (a longer count is cut to it):
// one player never holds more (17 dealt and 3 bottom cards). An out array must hold as many bytes
// as the hand it is searched from.
#pragma once

#include <cstdint>

namespace DDZ {

using BYTE = uint8_t;

constexpr int kMaxCards = 20;     // a hand: 17 dealt, 3 bottom cards
constexpr int kMaxSortCount = 45; // SortCard sorts at most this many
constexpr int kWeightCount = 18;  // weights 0 to 17
constexpr BYTE kSmallJoker = 0x4E;
constexpr BYTE kBigJoker = 0x4F;
constexpr BYTE kPassByte = 0xFF;  // the one byte of a pass handed to the delegate's sendOutCard
constexpr int kNoCard = 100;      // the wire table's entry for a byte that is no card

// Shape codes.
enum CardShape : int {
    CT_ERROR = 0,
    CT_SINGLE = 1,
    CT_DOUBLE = 2,
    CT_SINGLE_LINE = 4,
    CT_THREE = 7,
    CT_THREE_TAKE_ONE = 8,
    CT_THREE_TAKE_TWO = 10,
    CT_DOUBLE_LINE = 12,
    CT_THREE_LINE = 14,
    CT_THREE_LINE_TAKE_ONE = 16,
    CT_THREE_LINE_TAKE_TWO_SINGLE = 18,
    CT_THREE_LINE_TAKE_TWO = 20,
    CT_FOUR_TAKE_ONE = 23,
    CT_FOUR_TAKE_TWO_SINGLE = 24,
    CT_FOUR_TAKE_TWO = 25,
    CT_FOUR_TAKE_TWO_DOUBLE = 26,
    CT_FOUR_LINE = 28,
    CT_FOUR_LINE_TAKE_TWO_SINGLE = 32,
    CT_FOUR_LINE_TAKE_TWO_DOUBLE = 36,
    CT_BOMB_CARD = 39,
    CT_MISSILE_CARD = 41,
};

// The wire conversion. The game server numbers cards 0 (face down), suit x 13 + r for the 52
// cards (r 1 the ace, 2 the two ... 13 the king), 53 the small joker, 54 the big joker.
// kCardToServerIndex: by card byte, 80 entries, kNoCard where a byte is no card.
// kServerIndexToCard: by wire number 0 to 54.
extern const int kCardToServerIndex[80];
extern const BYTE kServerIndexToCard[55];

// The wire number of a byte; kNoCard for a byte that is no card (any byte above 0x4F too).
int cardToWire(BYTE card);
// True for the wire numbers 0 to 54.
inline bool isWireCard(int number) { return number >= 0 && number <= 54; }
// The byte of a wire number; 0x00 for a number outside 0 to 54 (check with isWireCard first).
BYTE wireToCard(int number);
// True for the 54 cards of a deck (not 0x00).
bool isCardByte(BYTE card);

class DDZGameLogic {
public:
    DDZGameLogic() = default;
    virtual ~DDZGameLogic() = default;
    DDZGameLogic(const DDZGameLogic&) = default;
    DDZGameLogic& operator=(const DDZGameLogic&) = default;

    // The order a hand is sorted in: 0 by fine weight, highest first; 1 fours, triples, pairs,
    // then singles, each block highest first. Any other value acts as 1.
    int getSortStyle() const { return sortStyle_; }
    void setSortStyle(int style) { sortStyle_ = style; }

    // --- Cards ---
    // The card with its rank bits cleared (suit x 16).
    static BYTE GetCardHuaKind(BYTE card, bool = true) { return BYTE(card & 0xF0); }
    static int GetCardBulk(BYTE card, bool fine = false);
    // True when a weighs less than b.
    static bool CompareOnlyOne(BYTE a, BYTE b) { return GetCardBulk(a) < GetCardBulk(b); }
    // The first n cards (at most 45) by fine weight, highest first, `parallel` (when given, as
    // long) moved with them. reverse: then reversed, lowest first, the parallel entries too, and
    // the style is not applied; otherwise style 1 regroups them. Returns true.
    bool SortCard(BYTE* cards, BYTE* parallel, int n, bool reverse) const;
    // Style 0: SortCard without reverse. Style 1: regroups cards already sorted by SortCard.
    bool SortCardByStyle(BYTE* cards, int n) const;
    static void ReverseCard(BYTE* cards, BYTE* parallel, int n);
    // Moves the non-zero bytes of the first n to the front in their order and returns the number
    // of zero bytes; the places behind the moved bytes keep their old contents.
    static int RemoveNummCard(BYTE* cards, int n);
    // Removes the k cards of `remove` from the first n of `cards` (each the first equal byte; a
    // card missing from the hand, or a 0x00, removes nothing) and compacts the rest, zeroing the
    // places behind it. Returns the number removed, or 0 when n < k or when the hand held zero
    // bytes before (another player's hand, all 0x00, never changes).
    static int RemoveCard(const BYTE* remove, int k, BYTE* cards, int n);

    // --- Counting ---
    static bool IsSameNumCard(const BYTE* cards, int n);
    static int GetCountBySpecifyNumCount(const BYTE* cards, int n, int k);
    static int GetBulkBySpecifyCardCount(const BYTE* cards, int n, int k);
    static int GetBulkBySpecifySequence(const BYTE* cards, int n, int k);
    static int GetSequenceStartPostion(const BYTE* cards, int n, int k);
    // The lowest weight for mode 1, the highest for mode 255; 0 for an empty set.
    static int GetBulkBySepcifyMinOrMax(const BYTE* cards, int n, int mode);
    // Every card whose weight is held by exactly k cards, weight by weight upward, each group in
    // input order. Returns the number copied.
    static int TackOutBySepcifyCardNumCount(const BYTE* cards, int n, BYTE* out, int k);
    // n / k consecutive weights between 3 and 14 with exactly k cards each, and nothing else.
    static bool IsSequence(const BYTE* cards, int n, int k);

    // --- Shapes ---
    static bool IsDouble(const BYTE* cards, int n);
    static bool IsThreeX(const BYTE* cards, int n, int mode);
    static bool IsStraight(const BYTE* cards, int n);
    static bool IsDoubleSequence(const BYTE* cards, int n);
    static bool IsThreeXSequence(const BYTE* cards, int n, int mode);
    static bool IsFourX(const BYTE* cards, int n, int mode);
    static bool IsFourXSequence(const BYTE* cards, int n, int mode);
    static bool IsKingBomb(const BYTE* cards, int n);
    static bool IsBomb(const BYTE* cards, int n);
    static int GetCardShape(const BYTE* cards, int n);

    // --- Comparison ---
    // True when the selection may be played on the table (the hand is not consulted).
    static bool CanOutCard(const BYTE* selection, int selectionCount, const BYTE* table, int tableCount,
                           const BYTE* hand, int handCount, bool lead);

    // --- Hints ---
    // One hint: leading, every card of the weight of the hand's last card (nothing for an empty
    // hand); following, TackOutCardMoreThanLast, kept only when CanOutCard accepts it.
    void AutoOutCard(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out, int& outCount,
                     bool lead) const;
    // A set of the hand that beats the table, or nothing. A set a search finds that does not beat
    // the table lets the search go on with the next mode and the bomb and rocket fallbacks.
    void TackOutCardMoreThanLast(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                                 int& outCount) const;
    // The smallest set that holds the tapped card and beats the table (only while following).
    void AITrackOutCard(const BYTE* hand, int handCount, const BYTE* tapped, int tappedCount, const BYTE* table,
                        int tableCount, BYTE* out, int& outCount) const;
    // The longest straight or pair run among the dragged cards.
    void DragCardAutoSetValidCard(const BYTE* dragged, int n, BYTE* out, int& outCount) const;

    // The searches behind those. mode 1, 2, 3: runs of singles, pairs, triples (TackOutSequence);
    // kickers of one card or a pair (TackOutThreeX: 1 and 3; TrackOut3XSequence: 1, 2 and 3).
    bool TackOutSequence(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                         int& outCount, int mode, bool free) const;
    static bool TackOutThreeX(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                              int& outCount, int mode);
    bool TrackOut3XSequence(const BYTE* hand, int handCount, const BYTE* table, int tableCount, BYTE* out,
                            int& outCount, int mode) const;
    static bool TackOutCardByNoSameShape(const BYTE* hand, int handCount, BYTE* out, int& outCount, const BYTE* table,
                                         int tableCount);
    // The first exact group of k cards or more (up to 8), else the rocket; always true.
    static bool TackOutBomb(const BYTE* hand, int handCount, BYTE* out, int& outCount, int k);
    static bool TackOutKingBomb(const BYTE* hand, int handCount, BYTE* out, int& outCount);
    // Every card of the exact groups of k (4 ... 8: the first size that has any).
    static int TackOutAllBomb(const BYTE* hand, int handCount, BYTE* out, int k);
    static bool TackOutMoreThanLastShape(const BYTE* hand, int handCount, BYTE* out, int& outCount);
    static bool TackOutCardBySpecifyCard(const BYTE* hand, int handCount, BYTE* out, int& outCount, const BYTE* table,
                                         int tableCount, BYTE card);
    // Every card of the hand with the card's weight.
    static int TackOutCardBySpecifyCardNum(const BYTE* hand, int handCount, BYTE* out, BYTE card);
    // The first `few` cards of every exact group of `much`.
    static int TackOutMuchToFew(const BYTE* cards, int n, BYTE* out, int much, int few);
    // In groups of k, the index of the first group weighing more than `card` (0 when none does).
    static int GetSerialByMoreThanSpecifyCard(const BYTE* cards, int n, BYTE card, int k);
    // The number of cards of the set with the card's weight.
    static int GetCountBySpecifyCard(const BYTE* cards, int n, BYTE card);
    // The cards of the set that are not among `taken` (each taken byte once).
    static int TackOutBySpecifyCard(const BYTE* cards, int n, const BYTE* taken, int takenCount, BYTE* out);
    // The lowest (mode 1) or highest (mode 255) card ignoring twos and jokers; the first of equal
    // cards wins. 0x00 when there is none.
    static BYTE GetCardMinOrMax(const BYTE* cards, int n, int mode);

private:
    int sortStyle_ = 0;
};

}  // namespace DDZ
