#include "runner/DemoBaccarat.h"

namespace runner {
namespace demo {

namespace {
// Robots' chips each second of betting: ten on the player, fifty on the banker, one on the tie.
const char* const kRobotChips = "0,0,1,0,0,0;0,0,0,1,0,0;1,0,0,0,0,0;;;;";
const char* const kPoints = "79878855";  // newest first, player's then banker's
}  // namespace

// Round 1: the banker's natural nine beats seven; round 2: the player's natural eight beats seven;
// round 3: a tie of six with a player pair.
const BaccaratTable::Deal BaccaratTable::kDeals[] = {
    {"3,17", "35,49", "e2", "79"},
    {"8,26", "31,41", "a1", "87"},
    {"2,15,41", "32,13", "j0", "66"},
};
const int BaccaratTable::kDealCount = sizeof(kDeals) / sizeof(kDeals[0]);

// can-bet#own bets#points#road#totals#counts
std::string BaccaratTable::roomTail() const {
    return canBet() + "&0,0,0,0,0,0,0&" + kPoints + "&" + road_ + "&0,0,0,0,0,0,0&;;;;;;";
}

std::string BaccaratTable::robotChips() const { return kRobotChips; }

std::string BaccaratTable::result() {
    const Deal& deal = kDeals[(round_ - 1) % kDealCount];
    const char letter = deal.code[0];
    const int digit = deal.code[1] - '0';
    const int winner = (letter - 'a') / 4;  // 0 player, 1 banker, 2 tie
    const int pairs = (letter - 'a') % 4;
    // What each area pays back, the stake included (0 for a lost bet).
    const double payout[7] = {
        winner == 0 ? 2.0 : winner == 2 ? 1.0 : 0.0,
        winner == 1 ? 1.95 : winner == 2 ? 1.0 : 0.0,
        winner == 2 ? 9.0 : 0.0,
        winner == 0 && (digit & 1) ? 3.0 : 0.0,
        winner == 1 && (digit & 2) ? 3.0 : 0.0,
        pairs & 1 ? 12.0 : 0.0,
        pairs & 2 ? 12.0 : 0.0,
    };
    double staked = 0;
    double back = 0;
    for (int a = 0; a < 7; ++a) {
        staked += bets_[size_t(a)];
        back += bets_[size_t(a)] * payout[a];
    }
    const double win = back - staked;
    const double commission = bets_[1] * (payout[1] > 1.5 ? 0.05 : 0);
    gold_ += back;
    resultTotal_ += win;
    road_ = std::string(deal.code) + road_;
    return "20@" + std::to_string(int(kResultSeconds)) + "&" + deal.code + "&" + deal.points + "&" + deal.player + ";" +
           deal.banker + ";" + bankerMoney(-win) + ";0;" + bankerMoney(win) + ";" + bankerMoney(commission) + ";" +
           bankerMoney(gold_) + ";" + bankerMoney(resultTotal_);
}

}  // namespace demo
}  // namespace runner
