// The demo game server's banker niuniu table (runner/DemoTables.h passes it the texts of a player
// who logged in to a banker niuniu room, and asks it for the texts its clock makes due), on the
// banker tables' clock (runner/DemoBankerTable.h), from a fixed list of deals of five hands (Tian,
// Di, Xuan, Huang, the banker's). It judges each hand with the demo niuniu table's judge, a gold
// niu counted as niuniu, and sends each area's win against the banker as the WinMask. The player
// may bet half the coins a round; bets leave the coins, and the result pays a won area 1 to 1 and
// takes a lost one.
#pragma once

#include <string>

#include "runner/DemoBankerTable.h"

namespace runner {
namespace demo {

class BankerNiuniuTable : public BankerDemoTable {
public:
    static constexpr int kHands = 5;  // Tian, Di, Xuan, Huang, the banker's
    static const char* const kDeals[][kHands];
    static const int kDealCount;

    // The result: the hands at 4 s, the panel at 7 s, then a while.
    static constexpr double kResultSeconds = 9;

    BankerNiuniuTable() : BankerDemoTable(4, kResultSeconds) {}

    // The login reply: the serial, the name, -, the coins, the result total and the can-chip
    // number (half the coins).
    std::string loginReply(const std::string& serial, const std::string& account) const;
    // The WinMask character of a deal.
    static char winMaskOf(int deal);

private:
    std::string roomTail() const override;
    std::string canBet() const override { return "20000"; }
    std::string robotChips() const override { return "0,0,1,0,0,0;0,0,0,1,0,0;;1,0,0,0,0,0"; }
    int refusalOf(double amount) const override;
    void takeBet(double) override {}
    std::string result() override;

    std::string history_ = "93f0a";  // newest first, as the wire carries it
};

}  // namespace demo
}  // namespace runner
