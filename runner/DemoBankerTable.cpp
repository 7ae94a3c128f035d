/*
 * Runs a banker table as a cycle of phases 15 (betting), 17 (about to close), 20 (result) and 12
 * (free time), handing back the texts each step makes due. sitDown starts the clock, tick moves it
 * on through enterPhase, and chipIn takes bets in between. The derived game shares bets_ and gold_
 * and settles them in result(), called once as phase 20 begins; the bets are cleared at phase 12.
 * sitDown and tick need times from the same clock.
 */
#include "runner/DemoBankerTable.h"

#include <cstdio>

namespace runner {
namespace demo {

namespace {
// The same amounts in the same order as kChipValues: a chip's position in this list is the kind
// that oneChip counts.
const char* const kChips = "1,5,10,50,100,500";
const double kChipValues[6] = {1, 5, 10, 50, 100, 500};
}  // namespace

std::string bankerMoney(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string BankerDemoTable::roomParameters() const {
    // name#commission#bottom#enter gold#free#betting#opening#chips#banker need#player limit#area
    // limit#banker rounds#apply interval ms#list interval ms
    return std::string("Demo table#0.05#1#100#2#6#7#") + kChips + "#5000#20000#10000#10#3000#5000";
}

std::string BankerDemoTable::bankerRecord() const { return "-9#50000#" + std::to_string(round_) + "#0"; }

std::string BankerDemoTable::roundNumber() const { return "D" + std::to_string(round_); }

// Areas are split by ";" and chip kinds by ",": 50 on area 1 sets the fourth count of the second
// group. An amount equal to no chip value gives only zeros.
std::string BankerDemoTable::oneChip(int area, double amount) const {
    std::string counts;
    for (int a = 0; a < areas_; ++a) {
        if (a) counts += ";";
        for (int kind = 0; kind < 6; ++kind) {
            if (kind) counts += ",";
            counts += a == area && kChipValues[kind] == amount ? "1" : "0";
        }
    }
    return counts;
}

std::vector<std::string> BankerDemoTable::sitDown(const std::string& account, double now) {
    seated_ = true;
    account_ = account;
    gold_ = kStartGold;
    resultTotal_ = 0;
    round_ = 1;
    for (double& bet : bets_) bet = 0;
    phase_ = 15;
    phaseEnds_ = now + kBetSeconds;
    nextRobotChips_ = now + 1;
    // came back#phase#seconds#round#parameters#banker#...
    return {"5@0&15&" + std::to_string(int(kBetSeconds)) + "&" + roundNumber() + "&" + roomParameters() + "&" +
            bankerRecord() + "&" + roomTail()};
}

void BankerDemoTable::enterPhase(int phase, std::vector<std::string>& out) {
    phase_ = phase;
    switch (phase) {
        case 12:
            round_ += 1;
            for (double& bet : bets_) bet = 0;
            out.push_back("12@" + std::to_string(int(kFreeSeconds)) + "&" + roundNumber() + "&" + roomParameters() + "&" +
                          bankerRecord() + "&" + canBet());
            phaseEnds_ += kFreeSeconds;
            break;
        case 15:
            out.push_back("15@" + std::to_string(int(kBetSeconds)));
            phaseEnds_ += kBetSeconds;
            // phaseEnds_ has already moved on, so this is one second after betting began: a phase
            // from 116 to 122 has its first robot chips at 117.
            nextRobotChips_ = phaseEnds_ - kBetSeconds + 1;
            break;
        case 17:
            out.push_back("17@" + canBet() + "&0&");
            phaseEnds_ += kWillEndSeconds;
            break;
        default:
            out.push_back(result());
            phaseEnds_ += resultSeconds_;
            break;
    }
}

std::vector<std::string> BankerDemoTable::tick(double now) {
    std::vector<std::string> out;
    if (!seated_) return out;
    if (phase_ == 15 && now >= nextRobotChips_ && now < phaseEnds_) {
        out.push_back("16@" + canBet() + "&0&" + robotChips());
        nextRobotChips_ += 1;
    }
    // Each phase's length is added to the last deadline, not to now, so late calls cause no drift
    // and a long gap runs through several phases in order. With 7 s of result, sitting down at 100
    // gives ends at 106, 107, 114 and 116.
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

std::vector<std::string> BankerDemoTable::chipIn(int area, double amount) {
    if (phase_ != 15 && phase_ != 17) return {"14@60"};
    if (area < 0 || area >= areas_) return {"14@51"};
    if (amount <= 0) return {"14@51"};
    if (const int refusal = refusalOf(amount)) return {"14@" + std::to_string(refusal)};
    bets_[size_t(area)] += amount;
    takeBet(amount);
    char text[64];
    std::snprintf(text, sizeof text, "14@1&%d&%g", area, amount);
    return {text, "16@" + canBet() + "&0&" + oneChip(area, amount)};
}

std::vector<std::string> BankerDemoTable::applyForBank() {
    return {"24@1", "29@1&Robot Ann,50000;" + account_ + "," + bankerMoney(gold_)};
}

std::vector<std::string> BankerDemoTable::playerList() const {
    return {"93@1&" + account_ + ",Demo town;Robot Ann,Xian;Robot Max,Beijing"};
}

}  // namespace demo
}  // namespace runner
