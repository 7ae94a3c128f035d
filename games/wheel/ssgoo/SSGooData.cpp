/*
 * Keeps the bets of a round as presses per area times one shared multiple, betBeiShu_. The getCan
 * functions only test and return 0 or the code of the first rule broken; addBetGold,
 * changeBetBeiShu and resetBetGold move the same amount between useAbleUserGold_ and hasBetGold_,
 * so their sum stays put. reset closes the round and saves its bets as the last ones.
 */
#include "games/wheel/ssgoo/SSGooData.h"

#include <cmath>
#include <limits>

#include "games/wheel/WheelRules.h"

namespace SSGoo {

// Casting a double outside the range of int is undefined, so such values are cut to the limits
// first: 3e9 gives 2147483647.
int clampedInt(double v) {
    if (!(v == v)) return 0;  // not a number
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

int unitsOfBalance(double money, double rate) {
    if (!(rate > 0)) return 0;
    // Rounding to six decimals before the cut to int absorbs division error: 0.3 / 0.1 comes out
    // just below 3 and would be cut to 2, while 2.5 still gives 2.
    return clampedInt(std::round(money / rate * 1e6) / 1e6);
}

int roundedUnits(double money, double rate) {
    if (!(rate > 0)) return 0;
    return clampedInt(std::round(money / rate));
}

int SSGooData::getCanBetGold(int area) const {
    if (!validArea(area)) return WRONG_AREA;
    const int m = betBeiShu_;
    const int count = counts_[size_t(area)];
    if (useAbleUserGold_ < m) return WRONG_MONEY;
    if (float((count + 1) * m) > areaLimitUnits() || count > kMaxPresses - 1) return WRONG_AREA;
    if (float(m + hasBetGold_) > totalLimitUnits()) return WRONG_TOTAL;
    return 0;
}

int SSGooData::addBetGold(int area) {
    const int code = getCanBetGold(area);
    if (code != 0) return code;
    counts_[size_t(area)] += 1;
    hasBetGold_ += betBeiShu_;
    useAbleUserGold_ -= betBeiShu_;
    return 0;
}

void SSGooData::setBetGold(int area, int count) {
    if (!validArea(area) || count < 0) return;
    hasBetGold_ += betBeiShu_ * (count - counts_[size_t(area)]);
    counts_[size_t(area)] = count;
}

int SSGooData::getTotalBetGold() const {
    int sum = 0;
    for (int c : counts_) sum += c;
    return sum;
}

int SSGooData::getLastTotalBetGold() const {
    int sum = 0;
    for (int c : lastCounts_) sum += c;
    return sum;
}

void SSGooData::changeBetBeiShu(int n) {
    // 4 presses going from multiple 2 to 5 give d = 12, taken from the balance; a lower multiple
    // makes d negative and pays back.
    const int d = getTotalBetGold() * (n - betBeiShu_);
    betBeiShu_ = n;
    useAbleUserGold_ -= d;
    hasBetGold_ += d;
}

void SSGooData::resetBetGold() {
    counts_.fill(0);
    useAbleUserGold_ += hasBetGold_;
    hasBetGold_ = 0;
}

int SSGooData::getCanJiabei() const {
    const int m = betBeiShu_;
    if (m > kMaxMultiple - 1) return WRONG_MULTIPLE;
    for (int count : counts_) {
        if (count > useAbleUserGold_) return WRONG_MONEY;
        if (float((m + 1) * count) > areaLimitUnits()) return WRONG_AREA;
    }
    int raised = 0;
    for (int count : counts_) raised += (m + 1) * count;
    if (float(raised) > totalLimitUnits()) return WRONG_TOTAL;
    if (getTotalBetGold() > useAbleUserGold_) return WRONG_MONEY;
    return 0;
}

int SSGooData::getCanAllAdd1() const { return useAbleUserGold_ < kAreaCount * betBeiShu_ ? WRONG_MONEY : 0; }

bool SSGooData::getHasGoldToGoLast() const { return betBeiShu_ * getLastTotalBetGold() < useAbleUserGold_; }

int SSGooData::getCanGoLast() const {
    const int m = betBeiShu_;
    int total = 0;
    for (int count : lastCounts_) {
        // The old presses are priced at the current multiple. count is already the final number,
        // so it may equal kMaxPresses, while getCanBetGold tests before one more press.
        if (float(count * m) > areaLimitUnits() || count > kMaxPresses) return WRONG_AREA;
        total += count * m;
    }
    if (float(total) > totalLimitUnits()) return WRONG_TOTAL;
    if (!getHasGoldToGoLast()) return WRONG_MONEY;
    return 0;
}

void SSGooData::reset() {
    // A round without a bet leaves the previous lastCounts_ in place. Unlike in resetBetGold,
    // nothing goes back to the balance.
    if (hasBetGold_ > 0) {
        lastCounts_ = counts_;
        counts_.fill(0);
        lastHasBetGold_ = hasBetGold_;
        hasBetGold_ = 0;
    }
    isBonusTime_ = false;
    lastIconPositon_ = iconPositon_;
    lit_.clear();
    wins_.clear();
}

}  // namespace SSGoo
