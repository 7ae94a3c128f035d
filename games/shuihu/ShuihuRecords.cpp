/*
 * Converts between gold and credits through whole hundredths of gold, so both setters of the
 * player record use the same unit and keep the balance and credit in step.
 */
#include "games/shuihu/ShuihuRecords.h"

#include <climits>
#include <cmath>

namespace ShuihuMoney {

double hundredths(float dizhu) {
    // The float product matters: 0.01f x 100 rounds to 1 here, while a double product would stay
    // just below 1 and floor to 0.
    const float product = dizhu * 100.0f;
    return std::floor(double(product));
}

bool isCountable(float dizhu) { return std::isfinite(dizhu) && hundredths(dizhu) >= 1; }

int wholeCredits(double credits) {
    if (!std::isfinite(credits)) return 0;
    const double cut = std::trunc(std::round(credits * 1e4) / 1e4);
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (cut >= double(INT_MAX)) return INT_MAX;
    if (cut <= double(INT_MIN)) return INT_MIN;
    return int(cut);
}

}  // namespace ShuihuMoney

void ShuihuPlayerInfo::setCreditWP(double gold) {
    playerGold_ = gold;
    const double unit = ShuihuMoney::hundredths(dizhu_);
    // With dizhu 0.5 the unit is 50, so 10 gold gives 20 credits; the test also prevents a
    // division by zero.
    if (unit >= 1) credit_ = gold * 100 / unit;
}

void ShuihuPlayerInfo::setPlayerGoldWC(double credit) {
    credit_ = credit;
    playerGold_ = credit * ShuihuMoney::hundredths(dizhu_) / 100;
}

void ShuihuPlayerInfo::reset() {
    dizhu_ = 1;
    bet_ = 1;
    playerID_ = 0;
    thisRoundIncome_ = 0;
    playerGold_ = 0;
    loginGold_ = 0;
    credit_ = 0;
    lastShuying_ = 0;
}
