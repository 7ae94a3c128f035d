// Dou dizhu hands written as text for the tests: one character a card, 3 to 9, T (ten), J, Q, K,
// A, 2, x (small joker), X (big joker); blanks are ignored. The n-th card of a rank in the text
// gets suit n mod 4 (0 first) unless a suit follows after "/" ("A/2" is the ace of suit 2).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "games/dizhu/logic/DDZGameLogic.h"

namespace ddztest {

using DDZ::BYTE;
using Cards = std::vector<BYTE>;

inline int rankCodeOf(char c) {
    switch (c) {
        case 'T': return 9;
        case 'J': return 10;
        case 'Q': return 11;
        case 'K': return 12;
        case 'A': return 13;
        case '2': return 1;
        default: return c >= '3' && c <= '9' ? c - '3' + 2 : -1;
    }
}

inline Cards cards(const std::string& text) {
    Cards out;
    int seen[16] = {};
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        if (c == 'x' || c == 'X') {
            out.push_back(c == 'x' ? DDZ::kSmallJoker : DDZ::kBigJoker);
            continue;
        }
        const int rank = rankCodeOf(c);
        if (rank < 0) continue;
        int suit = seen[rank]++ % 4;
        if (i + 2 < text.size() && text[i + 1] == '/') {
            suit = text[i + 2] - '0';
            i += 2;
        }
        out.push_back(BYTE(suit << 4 | rank));
    }
    return out;
}

// The ranks of the cards, in their order ("x" and "X" for the jokers, "?" for a byte that is no card).
inline std::string ranks(const Cards& hand) {
    static const char kRanks[] = "?23456789TJQKA";
    std::string text;
    for (BYTE c : hand) {
        if (c == DDZ::kSmallJoker) {
            text += 'x';
        } else if (c == DDZ::kBigJoker) {
            text += 'X';
        } else if ((c & 0x0F) >= 1 && (c & 0x0F) <= 13 && (c >> 4) <= 3) {
            text += kRanks[c & 0x0F];
        } else {
            text += '?';
        }
    }
    return text;
}

// The bytes in two hexadecimal digits each, joined by blanks.
inline std::string hex(const Cards& hand) {
    std::string text;
    for (BYTE c : hand) {
        char b[8];
        std::snprintf(b, sizeof b, "%s%02X", text.empty() ? "" : " ", c);
        text += b;
    }
    return text;
}

// The wire numbers of the cards joined by ",".
inline std::string wire(const Cards& hand) {
    std::string text;
    for (BYTE c : hand) text += (text.empty() ? "" : ",") + std::to_string(DDZ::cardToWire(c));
    return text;
}

// The hand sorted as the delegate keeps it (style 0: highest fine weight first).
inline Cards sorted(Cards hand, int style = 0) {
    DDZ::DDZGameLogic logic;
    logic.setSortStyle(style);
    logic.SortCard(hand.data(), nullptr, int(hand.size()), false);
    return hand;
}

}  // namespace ddztest
