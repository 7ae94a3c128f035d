// What the demo game server's tables share (runner/DemoGrabTable.h, DemoTexas.h, DemoShowhand.h):
// the card codes of hands written as text, the texts of the wire, and the judge of poker hands
// that Texas hold'em and show hand settle by.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

// Card codes (1 to 52: clubs, diamonds, hearts, spades, each ace to king) of a hand written rank
// and suit, "KS QH 5D 3C 2C" (ranks A 2-9 T J Q K, suits C D H S); 0 for a bad card.
std::vector<int> cardsOf(const std::string& hand);
int rankOf(int card);  // 1 (ace) to 13 (king)
int suitOf(int card);  // 0 to 3

// "<id>@<fields joined by &>", a text without its zero byte.
std::string wireText(int id, const std::vector<std::string>& fields);
std::string joinedWith(const std::vector<std::string>& parts, char between);
// An amount as "%.2f".
std::string moneyText(double amount);
// Card codes joined by ",".
std::string cardList(const std::vector<int>& cards);

// A poker hand as the table judges it: its type (0 high card, 1 one pair, 2 two pairs, 3 three
// of a kind, 4 straight, 5 flush, 6 full house, 7 four of a kind, 8 straight flush, 9 royal
// flush), the ranks that decide between hands of one type (ace 14), and the cards that make it.
struct PokerHand {
    int type = 0;
    std::vector<int> ranks;
    std::vector<int> cards;
};
// The best hand of five among the cards (all of them when there are five or fewer: a hand of
// fewer cards, as the face-up cards of a stud street, is judged by its pairs and high cards).
PokerHand bestPokerHand(const std::vector<int>& cards);
// Above 0 when `a` beats `b`, below 0 when `b` beats `a`, 0 for hands of equal worth.
int comparePoker(const PokerHand& a, const PokerHand& b);

}  // namespace demo
}  // namespace runner
