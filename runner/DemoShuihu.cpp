/*
 * Plays a slot machine whose outcomes come from fixed lists, each gone round by a counter of its
 * own, and returns the reply texts. spin() sets the held win and the bonus draws that doubleUp()
 * and bonusDraw() then work on; all three keep gold_ in step.
 */
#include "runner/DemoShuihu.h"

#include <cstdio>
#include <iterator>

namespace runner {
namespace demo {

namespace {

struct Spin {
    const char* grid;
    double winPerBet;  // the win, in gold per credit bet on a line
    int draws;
};
// Line 2 of 7 0 0 0 3 counts four 7s and line 9 four 8s; 5 5 5 on line 1 three 5s; the last grid's
// line 2 holds three wilds in a row.
const Spin kSpins[] = {
    {"8,7,6,5,4,8,7,6,5,4,8,7,6,5,4", 0, 0},
    {"7,0,7,0,3,5,5,5,6,4,8,7,6,5,4", 3, 0},
    {"7,0,0,0,3,8,7,6,5,4,8,7,6,5,4", 4, 0},
    {"0,0,0,2,6,8,7,6,5,4,8,7,6,5,4", 2, 2},
};
struct Dice {
    int left, right;
};
const Dice kDice[] = {{6, 5}, {6, 6}, {1, 2}, {3, 3}};
struct Draw {
    const char* icons;
    int stop;
    double win;
    bool usesDraw;  // an exit lamp
};
const Draw kDraws[] = {{"8,1,3,0", 8, 3, false}, {"2,2,5,7", 3, 0, true}, {"6,4,1,8", 9, 1, true}};

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

int resultOf(const Dice& d) {
    // The pair is tested before the sum: 6 and 6 give 1, not 2, while 6 and 5 give 2 and 1 and 2
    // give 0.
    const int sum = d.left + d.right;
    if (d.left == d.right) return 1;
    return sum >= 7 ? 2 : 0;
}

}  // namespace

std::vector<std::string> ShuihuTable::sitDown(const std::string& roomId, const std::string& roomName) {
    // Only the held win and the draws start afresh; the gold and the places in the lists carry
    // over from an earlier login.
    held_ = 0;
    draws_ = 0;
    return {"1@7001&" + number(gold_) + "&0&0&" + roomName + "&0.05", "5@" + roomId + "&" + roomName + "&1.00"};
}

std::vector<std::string> ShuihuTable::spin(int betPerLine) {
    // A refused bet returns before spins_ moves, so it uses up no grid.
    if (betPerLine < 1 || betPerLine > 5) return {"254@The demo slot takes 1 to 5 a line."};
    const Spin& s = kSpins[spins_++ % std::size(kSpins)];
    const double win = s.winPerBet * betPerLine * kBaseStake;
    // With 2 a line, the second grid wins 3 * 2 = 6 against a bet of 18, so the gold falls by 12.
    gold_ += win - betPerLine * 9 * kBaseStake;
    // Replaces the last spin's held win, which is already in the gold; draws left unused are
    // replaced likewise.
    held_ = win;
    draws_ = s.draws;
    return {std::string("10@") + s.grid + "&" + number(win) + "&" + number(gold_) + "&" + std::to_string(s.draws)};
}

std::vector<std::string> ShuihuTable::changeScene(const std::string& name) { return {"7@" + name + "&" + number(gold_)}; }

std::vector<std::string> ShuihuTable::doubleUp(double stake, int choice) {
    const Dice& d = kDice[throws_++ % std::size(kDice)];
    const int result = resultOf(d);
    // Amounts go out rounded to two decimals, hence the half-cent of slack. With 6 held, a stake
    // of 7 or of -1 becomes 6.
    if (stake < 0 || stake > held_ + 0.005) stake = held_;
    if (result == choice) {
        held_ += stake;
        gold_ += stake;
    } else {
        // The whole held win goes, not just the stake: with 6 held, a lost stake of 2 costs 6.
        gold_ -= held_;
        held_ = 0;
    }
    return {"20@" + std::to_string(d.left) + "," + std::to_string(d.right) + "&" + std::to_string(result) + "&" +
            number(held_) + "&" + number(gold_)};
}

std::vector<std::string> ShuihuTable::bonusDraw() {
    if (draws_ <= 0) return {"254@No bonus draws are left."};
    const Draw& d = kDraws[drawsMade_++ % std::size(kDraws)];
    // Two draws therefore last three calls, winning 3, 0 and 1 and leaving 2, 1 and 0.
    if (d.usesDraw) --draws_;
    gold_ += d.win;
    held_ += d.win;
    return {std::string("11@") + d.icons + "&0&" + std::to_string(d.stop) + "&" + number(d.win) + "&" + number(held_) +
            "&" + number(gold_) + "&" + std::to_string(draws_)};
}

std::vector<std::string> ShuihuTable::rank() const {
    // The player's gold is current, but the order is fixed, even when it falls below 9800.50.
    return {"30@demo01#" + number(gold_) + "#1767225600;Ann#9800.50#1767139200;Max#7420.00#1767052800"};
}

}  // namespace demo
}  // namespace runner
