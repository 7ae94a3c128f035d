#include "runner/DemoBaccarat.h"

#include <cstdio>

namespace runner {
namespace demo {

namespace {

const char* const kGold = "10000";
const double kStartGold = 10000;
const char* const kChips = "1,5,10,50,100,500";
const double kChipValues[6] = {1, 5, 10, 50, 100, 500};
// Robots' chips each second of betting: ten on the player, fifty on the banker, one on the tie.
const char* const kRobotChips = "0,0,1,0,0,0;0,0,0,1,0,0;1,0,0,0,0,0;;;;";
const char* const kRoad = "e0a0i0e2a1";  // newest first
const char* const kPoints = "79878855";  // newest first, player's then banker's

std::string money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// Round 1: the banker's natural nine beats seven; round 2: the player's natural eight beats seven;
// round 3: a tie of six with a player pair.
const BaccaratTable::Deal BaccaratTable::kDeals[] = {
    {"3,17", "35,49", "e2", "79"},
    {"8,26", "31,41", "a1", "87"},
    {"2,15,41", "32,13", "j0", "66"},
};
const int BaccaratTable::kDealCount = sizeof(kDeals) / sizeof(kDeals[0]);

std::string BaccaratTable::roomParameters() const {
    // name#commission#bottom#enter gold#free#betting#opening#chips#banker need#player limit#area
    // limit#banker rounds#apply interval ms#list interval ms
    return std::string("Demo baccarat#0.05#1#100#2#6#7#") + kChips + "#5000#20000#10000#10#3000#5000";
}

std::string BaccaratTable::bankerRecord() const { return "-9#50000#" + std::to_string(round_) + "#0"; }

std::string BaccaratTable::roundNumber() const { return "D" + std::to_string(round_); }

std::vector<std::string> BaccaratTable::sitDown(const std::string& account, double now) {
    seated_ = true;
    account_ = account;
    gold_ = kStartGold;
    resultTotal_ = 0;
    round_ = 1;
    road_ = kRoad;
    for (double& bet : bets_) bet = 0;
    phase_ = 15;
    phaseEnds_ = now + kBetSeconds;
    nextRobotChips_ = now + 1;
    (void)kGold;
    // came back#phase#seconds#round#parameters#banker#can-bet#own bets#points#road#totals#counts
    return {"5@0&15&" + std::to_string(int(kBetSeconds)) + "&" + roundNumber() + "&" + roomParameters() + "&" +
            bankerRecord() + "&9000,9000,2000,3000,3000,1000,1000&0,0,0,0,0,0,0&" + kPoints + "&" + road_ +
            "&0,0,0,0,0,0,0&;;;;;;"};
}

void BaccaratTable::enterPhase(int phase, std::vector<std::string>& out) {
    phase_ = phase;
    switch (phase) {
        case 12:
            round_ += 1;
            for (double& bet : bets_) bet = 0;
            out.push_back("12@" + std::to_string(int(kFreeSeconds)) + "&" + roundNumber() + "&" + roomParameters() + "&" +
                          bankerRecord() + "&9000,9000,2000,3000,3000,1000,1000");
            phaseEnds_ += kFreeSeconds;
            break;
        case 15:
            out.push_back("15@" + std::to_string(int(kBetSeconds)));
            phaseEnds_ += kBetSeconds;
            nextRobotChips_ = phaseEnds_ - kBetSeconds + 1;
            break;
        case 17:
            out.push_back("17@8000,8000,1800,2800,2800,900,900&0&");
            phaseEnds_ += kWillEndSeconds;
            break;
        default:
            out.push_back(result());
            phaseEnds_ += kResultSeconds;
            break;
    }
}

std::vector<std::string> BaccaratTable::tick(double now) {
    std::vector<std::string> out;
    if (!seated_) return out;
    if (phase_ == 15 && now >= nextRobotChips_ && now < phaseEnds_) {
        out.push_back(std::string("16@8500,8500,1900,2900,2900,950,950&0&") + kRobotChips);
        nextRobotChips_ += 1;
    }
    while (now >= phaseEnds_) {
        switch (phase_) {
            case 15: enterPhase(17, out); break;
            case 17: enterPhase(20, out); break;
            case 20: enterPhase(12, out); break;
            default: enterPhase(15, out); break;
        }
    }
    return out;
}

std::vector<std::string> BaccaratTable::chipIn(int area, double amount) {
    if (phase_ != 15 && phase_ != 17) return {"14@60"};
    if (area < 0 || area > 6) return {"14@51"};
    if (amount <= 0 || amount > gold_) return {"14@52"};
    bets_[area] += amount;
    gold_ -= amount;
    std::string counts;
    for (int a = 0; a < 7; ++a) {
        if (a) counts += ";";
        for (int kind = 0; kind < 6; ++kind) {
            if (kind) counts += ",";
            counts += a == area && kChipValues[kind] == amount ? "1" : "0";
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "14@1&%d&%g", area, amount);
    return {text, "16@8000,8000,1800,2800,2800,900,900&0&" + counts};
}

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
        staked += bets_[a];
        back += bets_[a] * payout[a];
    }
    const double win = back - staked;
    const double commission = bets_[1] * (payout[1] > 1.5 ? 0.05 : 0);
    gold_ += back;
    resultTotal_ += win;
    road_ = std::string(deal.code) + road_;
    return "20@" + std::to_string(int(kResultSeconds)) + "&" + deal.code + "&" + deal.points + "&" + deal.player + ";" +
           deal.banker + ";" + money(-win) + ";0;" + money(win) + ";" + money(commission) + ";" + money(gold_) + ";" +
           money(resultTotal_);
}

std::vector<std::string> BaccaratTable::applyForBank() {
    return {"24@1", "29@1&Robot Ann,50000;" + account_ + "," + money(gold_)};
}

std::vector<std::string> BaccaratTable::playerList() const {
    return {"93@1&" + account_ + ",Demo town;Robot Ann,Xian;Robot Max,Beijing"};
}

}  // namespace demo
}  // namespace runner
