#include "runner/DemoNiuniu2.h"

#include <algorithm>

#include "runner/DemoCards.h"
#include "runner/DemoGrabTable.h"

namespace runner {
namespace demo {

namespace {

constexpr int kBankerHand = 4;
constexpr int kNiuniu = 10;

// The hand as banker niuniu shows it: a gold niu counts as niuniu.
NiuniuTable::Judged judged(const char* hand) {
    NiuniuTable::Judged j = NiuniuTable::judge(cardsOf(hand));
    j.type = std::min(j.type, kNiuniu);
    return j;
}

}  // namespace

// Round 1: niuniu on Tian and a gold niu (niuniu) on Huang beat the banker's niu five; round 2:
// the banker's niu nine beats all but Xuan's niuniu.
const char* const BankerNiuniuTable::kDeals[][kHands] = {
    {"KS QH 5D 3C 2C", "7H 6S 4D 9C 8H", "AH 3S 6D 7C 2H", "JC QD KH JS QS", "9D 8D 3H JD 5C"},
    {"3C 8H KD 2S 4C", "AC 3D 5S 7S 9H", "9C 9S 2D QC KC", "6C 4H TD 8S 5H", "AD AS 8C 5S 4S"},
};
const int BankerNiuniuTable::kDealCount = sizeof(kDeals) / sizeof(kDeals[0]);

char BankerNiuniuTable::winMaskOf(int deal) {
    const NiuniuTable::Judged banker = judged(kDeals[deal][kBankerHand]);
    int mask = 0;
    for (int area = 0; area < 4; ++area) {
        if (NiuniuTable::beats(judged(kDeals[deal][area]), banker)) mask |= 8 >> area;
    }
    return "0123456789abcdef"[mask];
}

std::string BankerNiuniuTable::loginReply(const std::string& serial, const std::string& account) const {
    return "1@" + serial + "&" + account + "&0&" + bankerMoney(kStartGold) + "&0&" + bankerMoney(kStartGold / 2);
}

// can-bet#own bets#history#totals#counts
std::string BankerNiuniuTable::roomTail() const { return canBet() + "&0,0,0,0&" + history_ + "&0,0,0,0&;;;"; }

int BankerNiuniuTable::refusalOf(double amount) const {
    double out = 0;
    for (double bet : bets_) out += bet;
    return out + amount > gold_ / 2 ? 52 : 0;
}

std::string BankerNiuniuTable::result() {
    const int deal = (round_ - 1) % kDealCount;
    const char mask = winMaskOf(deal);
    const int value = mask <= '9' ? mask - '0' : mask - 'a' + 10;
    std::string hands;
    for (int hand = 0; hand < kHands; ++hand) {
        const NiuniuTable::Judged j = judged(kDeals[deal][hand]);
        const bool won = hand < 4 && (value & (8 >> hand)) != 0;
        hands += cardList(cardsOf(kDeals[deal][hand])) + "," + std::to_string(j.type) + "," +
                 std::to_string(j.deciding) + "," + (won ? "1" : "0") + ";";
    }
    double win = 0;
    for (int area = 0; area < 4; ++area) win += (value & (8 >> area)) ? bets_[size_t(area)] : -bets_[size_t(area)];
    gold_ += win;
    resultTotal_ += win;
    history_ = std::string(1, mask) + history_;
    // The banker's own win: the robots' and the player's losses, made up by the mask.
    const double bankerWin = value == 0xf ? -300 : 200 - win;
    return "20@" + std::to_string(int(kResultSeconds)) + "&" + mask + "&" + hands + bankerMoney(bankerWin) + ";0;" +
           bankerMoney(win) + ";0;" + bankerMoney(gold_) + ";" + bankerMoney(resultTotal_);
}

}  // namespace demo
}  // namespace runner
