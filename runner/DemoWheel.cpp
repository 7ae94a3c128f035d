/*
 * Plays the car, ring, roulette and fruit games with results taken in turn from fixed lists, so
 * the same bets after a sitDown give the same replies. bet reads the stakes, refuses a total it
 * cannot accept and passes the rest to the game's own round, which moves round_ on by one and
 * settles balance_. The fruit machine differs: its win goes to pending_, where guess replaces it.
 */
#include "runner/DemoWheel.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "lobby/PlatformInfo.h"

namespace runner {
namespace demo {

namespace {

constexpr double kStartBalance = 10000;

// The winning areas, round after round (then again from the first).
constexpr int kCarPrizes[] = {3, 6, 1, 8};
constexpr int kRingPrizes[] = {5, 9, 2, 10};
constexpr int kNumbers[] = {19, 7, 0, 32};
// The fruit machine's stop lamps: lamp 7 (area 1), lamp 3 (area 4), lamp 0 (area 0); a win pays 5
// times the area's stake.
constexpr int kFruitStops[] = {7, 3, 0};
// Runs parallel to kFruitStops: the same index gives the lamp and its area, so both lists must
// have the same length.
constexpr int kFruitAreaOfStop[] = {1, 4, 0};
constexpr double kFruitMultiple = 5;

// What one unit on a roulette area pays back when `n` wins: 36 on the number, 2 on an even-money
// area, 3 on a dozen or a column.
double rouletteReturn(int area, int n) {
    if (area <= 36) return area == n ? 36 : 0;
    // Zero loses on all areas beyond the numbers. Without this line it would count as low, even,
    // not red, first dozen (-1 / 12 is 0) and third column.
    if (n == 0) return 0;
    static const int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    const bool red = std::find(std::begin(reds), std::end(reds), n) != std::end(reds);
    switch (area) {
        case 37: return n >= 19 ? 2 : 0;
        case 38: return n <= 18 ? 2 : 0;
        case 39: return n % 2 == 1 ? 2 : 0;
        case 40: return n % 2 == 0 ? 2 : 0;
        case 41: return red ? 2 : 0;
        case 42: return red ? 0 : 2;
        // Number 19 gives 18 / 12 = 1, the second dozen, area 44.
        case 43: case 44: case 45: return (n - 1) / 12 == area - 43 ? 3 : 0;
        // Areas 46 to 48 are the columns: 19 leaves 1 and wins on 46, 32 leaves 2 and wins on 47,
        // and multiples of three count as 3 and win on 48.
        default: return (n % 3 == 0 ? 3 : n % 3) == area - 45 ? 3 : 0;
    }
}

// What one unit on an area pays back when it wins.
double carMultiple(int icon) {
    // Icons count from 1, so entry 0 only fills the place.
    static const double multiples[] = {0, 5, 5, 5, 5, 40, 30, 20, 10};
    return icon >= 1 && icon <= 8 ? multiples[icon] : 0;
}
double ringMultiple(int icon) {
    static const double multiples[] = {0, 6, 8, 8, 12, 6, 8, 8, 12, 24, 2, 2};
    return icon >= 1 && icon <= 11 ? multiples[icon] : 0;
}

std::string number(double v) {
    char text[64];
    // %g drops trailing zeros, so 10000 is sent as "10000" and not with decimals.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::vector<double> stakesOf(const std::string& field) {
    std::vector<double> stakes;
    size_t from = 0;
    while (true) {
        const size_t comma = field.find(',', from);
        // An empty entry counts as 0 and keeps its place, so "10,,5" stakes 10, 0 and 5 and the
        // later areas do not shift.
        stakes.push_back(std::atof(field.substr(from, comma == std::string::npos ? std::string::npos : comma - from).c_str()));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return stakes;
}

}  // namespace

WheelTable::WheelTable(int game) : game_(game), balance_(kStartBalance) {}

std::vector<std::string> WheelTable::sitDown(const std::string& room, const std::string& account) {
    // A new login starts again from the full balance and the first result of the list.
    balance_ = kStartBalance;
    round_ = 0;
    const std::string name = "Demo room " + room;
    if (game_ == GAME_SSGOO) {
        return {"1@" + account + "&" + number(balance_) + "&" + account + "&0&" + name + "&0.05",
                "5@" + room + "&" + name + "&1&30&x&5000&1000&10&y&5&8888"};
    }
    if (game_ == GAME_UUPAN) {
        return {"1@" + account + "&" + number(balance_) + "&" + account + "&0&" + name + "&0.05",
                "5@" + room + "&" + name + "&1&20&10,50,100,500,1000,5000&5000&1000&10&4"};
    }
    return {
        "1@" + account + "&" + number(balance_) + "&" + account + "&0&" + name + "&0.05",
        "5@" + room + "&" + name + "&1&20&10,50,100,500,1000,5000&5000&1000&20&3",
    };
}

std::vector<std::string> WheelTable::bet(const std::string& field) {
    const std::vector<double> stakes = stakesOf(field);
    double total = 0;
    for (double s : stakes) total += s;
    // A refused bet returns before any round is played, so balance and round stay as they were.
    // Roulette has a refusal code of its own.
    if (total <= 0 || total > balance_) return {game_ == GAME_UUPAN ? "10@-9" : "10@0"};
    if (game_ == GAME_SSGOO) return fruit(stakes, total);
    return game_ == GAME_UUPAN ? roulette(stakes, total) : carOrRing(stakes, total);
}

std::vector<std::string> WheelTable::fruit(const std::vector<double>& stakes, double total) {
    const int pick = round_ % int(std::size(kFruitStops));
    ++round_;
    const size_t area = size_t(kFruitAreaOfStop[pick]);
    // Stakes of "0,10" in the first round: lamp 7 is area 1, so 50 is pending, the balance falls
    // to 9990 and the reply shows a result of 40. A list too short for the area wins nothing.
    const double win = area < stakes.size() ? stakes[area] * kFruitMultiple : 0;
    balance_ -= total;  // the win stays pending until it is collected or guessed
    pending_ = win;
    const std::string lamp = std::to_string(kFruitStops[pick]);
    return {"10@1&-1&0&" + lamp + "&" + number(total) + "&" + number(win - total) + "&" + number(balance_) + "&" +
            number(win) + "&" + number(kStartBalance)};
}

std::vector<std::string> WheelTable::guess(const std::string& stake) {
    const double s = std::atof(stake.c_str());
    if (s <= 0) return {"11@0&-9"};
    // A guess with a positive stake wins and leaves double the stake pending: 50 becomes 100. The
    // balance does not change here.
    pending_ = 2 * s;
    return {"11@1&1&7&" + number(s) + "&" + number(s) + "&" + number(balance_) + "&" + number(pending_) + "&" +
            number(kStartBalance)};
}

std::vector<std::string> WheelTable::roulette(const std::vector<double>& stakes, double total) {
    const int n = kNumbers[round_ % int(std::size(kNumbers))];
    ++round_;
    double win = 0;
    // With 10 on area 19 and 10 on area 37 the first round (19) returns 360 + 20 = 380; less the
    // 20 staked, the balance rises by 360.
    for (size_t area = 0; area < stakes.size() && area < 49; ++area) win += stakes[area] * rouletteReturn(int(area), n);
    const double result = win - total;
    balance_ += result;
    return {"10@1&" + std::to_string(n) + "&" + number(total) + "&" + number(result) + "&" + number(balance_)};
}

std::vector<std::string> WheelTable::carOrRing(const std::vector<double>& stakes, double total) {
    const bool car = game_ == GAME_DDCHE;
    const int count = car ? int(std::size(kCarPrizes)) : int(std::size(kRingPrizes));
    const int prize = car ? kCarPrizes[round_ % count] : kRingPrizes[round_ % count];
    ++round_;
    // Stakes count from 0 and icons from 1, hence the shift; an icon beyond the list has no stake.
    auto stakeOn = [&](int icon) { return icon >= 1 && icon <= int(stakes.size()) ? stakes[size_t(icon - 1)] : 0; };
    double win = stakeOn(prize) * (car ? carMultiple(prize) : ringMultiple(prize));
    // Icons 10 and 11 are group bets, on prizes 1 to 4 and 5 to 8. In the first round (5), 10 on
    // icon 5 and 10 on icon 11 return 60 + 20. Prize 9 pays neither group.
    if (!car && prize >= 1 && prize <= 4) win += stakeOn(10) * ringMultiple(10);
    if (!car && prize >= 5 && prize <= 8) win += stakeOn(11) * ringMultiple(11);
    const double result = win - total;
    balance_ += result;
    return {"10@1&" + std::to_string(prize) + "&" + number(total) + "&" + number(result) + "&" + number(balance_)};
}

}  // namespace demo
}  // namespace runner
