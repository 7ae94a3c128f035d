// The demo game server's baccarat table (runner/DemoTables.h passes it the texts of a player who
// logged in to a baccarat room, and asks it for the texts its clock makes due), on the banker
// tables' clock (runner/DemoBankerTable.h), from a fixed list of deals. Bets lower the coins
// (within them) and are paid at the result: the player 1 to 1, the banker 0.95 to 1, a tie 8 to
// 1, a natural 2 to 1, a pair 11 to 1; a tie returns the player and banker bets.
#pragma once

#include <string>

#include "runner/DemoBankerTable.h"

namespace runner {
namespace demo {

class BaccaratTable : public BankerDemoTable {
public:
    struct Deal {
        const char* player;  // card codes
        const char* banker;
        const char* code;    // the road entry
        const char* points;  // player's, then banker's
    };
    static const Deal kDeals[];
    static const int kDealCount;

    // The result: 2.2 to 3.3 s of cards, 2 s of flashes, then the panel a while.
    static constexpr double kResultSeconds = 7;

    BaccaratTable() : BankerDemoTable(7, kResultSeconds) {}

private:
    std::string roomTail() const override;
    std::string canBet() const override { return "9000,9000,2000,3000,3000,1000,1000"; }
    std::string robotChips() const override;
    int refusalOf(double amount) const override { return amount > gold_ ? 52 : 0; }
    void takeBet(double amount) override { gold_ -= amount; }
    std::string result() override;

    std::string road_ = "e0a0i0e2a1";  // newest first, as the wire carries it
};

}  // namespace demo
}  // namespace runner
