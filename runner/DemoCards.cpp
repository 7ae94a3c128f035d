/*
 * Turns hands written as text into card codes, builds the wire texts the demo tables send, and
 * judges poker hands. Nothing here keeps state. bestPokerHand hands each choice of five cards to
 * judgeFive, which reduces it to a type and tie-breaking ranks, and comparePoker then orders two
 * such results.
 */
#include "runner/DemoCards.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace runner {
namespace demo {

std::vector<int> cardsOf(const std::string& hand) {
    static const std::string kRanks = "A23456789TJQK";
    static const std::string kSuits = "CDHS";
    std::vector<int> cards;
    std::istringstream words(hand);
    std::string w;
    while (words >> w) {
        const size_t rank = w.size() == 2 ? kRanks.find(w[0]) : std::string::npos;
        const size_t suit = w.size() == 2 ? kSuits.find(w[1]) : std::string::npos;
        // A bad word still takes its place as 0, so positions in the hand are kept. "KS" has suit
        // 3 and rank index 12: 3 * 13 + 12 + 1 = 52.
        cards.push_back(rank == std::string::npos || suit == std::string::npos ? 0 : int(suit * 13 + rank + 1));
    }
    return cards;
}

int rankOf(int card) { return (card - 1) % 13 + 1; }
int suitOf(int card) { return (card - 1) / 13; }

std::string wireText(int id, const std::vector<std::string>& fields) {
    return std::to_string(id) + "@" + joinedWith(fields, '&');
}

std::string joinedWith(const std::vector<std::string>& parts, char between) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += between;
        out += parts[i];
    }
    return out;
}

std::string moneyText(double amount) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", amount);
    return out;
}

std::string cardList(const std::vector<int>& cards) {
    std::vector<std::string> codes;
    for (int card : cards) codes.push_back(std::to_string(card));
    return joinedWith(codes, ',');
}

namespace {

int pokerRank(int card) { return rankOf(card) == 1 ? 14 : rankOf(card); }

// One hand of at most five cards.
PokerHand judgeFive(const std::vector<int>& cards) {
    PokerHand hand;
    hand.cards = cards;
    // Slots 2 to 14 hold the ranks; a bad card (code 0) lands in slot 0, which the loop below
    // never reads.
    int count[15] = {};
    for (int card : cards) ++count[pokerRank(card)];
    // Ranks by how many of each there are, then by rank, highest first.
    std::vector<std::pair<int, int>> groups;
    for (int r = 14; r >= 2; --r)
        if (count[r]) groups.push_back({count[r], r});
    // The sort must be stable to keep equal counts in falling rank: K K 9 5 5 becomes ranks 13, 5,
    // 9.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& g : groups) hand.ranks.push_back(g.second);

    const bool five = cards.size() == 5;
    const bool flush = five && std::all_of(cards.begin(), cards.end(), [&](int c) { return suitOf(c) == suitOf(cards[0]); });
    int straightHigh = 0;
    // Five different ranks spanning 4 must be consecutive. An ace followed by a 5 leaves only 4,
    // 3, 2 for the rest.
    if (five && groups.size() == 5) {
        if (hand.ranks[0] - hand.ranks[4] == 4) straightHigh = hand.ranks[0];
        if (hand.ranks[0] == 14 && hand.ranks[1] == 5) straightHigh = 5;  // ace to five
    }
    // Only the high card decides between straights, so ace to five counts as 5 and loses to a
    // six-high one.
    if (straightHigh) hand.ranks = {straightHigh};
    const int top = groups.empty() ? 0 : groups[0].first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    // Stronger types are tested first, since a full house would also pass the test for three of a
    // kind.
    if (straightHigh && flush) {
        hand.type = straightHigh == 14 ? 9 : 8;
    } else if (top == 4) {
        hand.type = 7;
    } else if (top == 3 && second == 2) {
        hand.type = 6;
    } else if (flush) {
        hand.type = 5;
    } else if (straightHigh) {
        hand.type = 4;
    } else if (top == 3) {
        hand.type = 3;
    } else if (top == 2 && second == 2) {
        hand.type = 2;
    } else if (top == 2) {
        hand.type = 1;
    }
    return hand;
}

}  // namespace

int comparePoker(const PokerHand& a, const PokerHand& b) {
    if (a.type != b.type) return a.type - b.type;
    for (size_t i = 0; i < a.ranks.size() && i < b.ranks.size(); ++i)
        if (a.ranks[i] != b.ranks[i]) return a.ranks[i] - b.ranks[i];
    return 0;
}

PokerHand bestPokerHand(const std::vector<int>& cards) {
    if (cards.size() <= 5) return judgeFive(cards);
    PokerHand best;
    bool any = false;
    const size_t n = cards.size();
    // Every choice of five: leave out the cards whose bits are set in `out`.
    for (unsigned out = 0; out < (1u << n); ++out) {
        // Seven cards give 128 masks, of which the 21 with two bits set are judged.
        if (__builtin_popcount(out) != int(n - 5)) continue;
        std::vector<int> five;
        for (size_t i = 0; i < n; ++i)
            if (!(out & (1u << i))) five.push_back(cards[i]);
        PokerHand hand = judgeFive(five);
        // The `any` flag lets the first hand in: a high-card hand only ties with the empty `best`.
        if (!any || comparePoker(hand, best) > 0) best = std::move(hand);
        any = true;
    }
    return best;
}

}  // namespace demo
}  // namespace runner
