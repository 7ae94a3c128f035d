// The demo game server's Texas hold'em table (runner/DemoTables.h passes it the texts of a player
// who logged in to a Texas hold'em room): the player on seat 0 and two robots, 200.00 each a hand
// at a bottom price of 1.00 (blinds 1 and 2), the dealer button one seat on each hand. The hands
// come from a fixed list of deals: a show-down the player's flush wins, a hand the robots fold
// (won without show-down), a show-down a robot's straight wins. The table judges the best five of
// seven cards, so winners and hand types fit the cards whatever the player does.
//
// One hand: the table (10, no hand running), the players (11), the own cards (30), the blinds
// and the deal (12), then each street's turns (16) and moves (17), the flop, turn and river (13
// to 15), and the show-down (22) or the last seat's win (24), then the settlement (25). The
// player's continue (26) begins the next hand.
#pragma once

#include "runner/DemoBetting.h"

namespace runner {
namespace demo {

class TexasTable : public BettingTable {
public:
    TexasTable();
    static const Deal kDeals[];
    static const int kDealCount;

private:
    std::string snapshot() const override;
    void beginHand(std::vector<std::string>& out) override;
    std::string prompt(int seat) const override;
    std::string result(int seat, Move move, long amount) const override;
    bool nextStreet(std::vector<std::string>& out) override;
    std::vector<int> judgedCards(int seat) const override;
    void showDownTexts(std::vector<std::string>& out) override;
    void singleWinnerTexts(int seat, std::vector<std::string>& out) override;
    int settlementId() const override;

    int street_ = 0;  // 0 preflop, 1 flop, 2 turn, 3 river
};

}  // namespace demo
}  // namespace runner
