/*
 * Tests a chip against the balance and the limits, and books it.
 */
#include "games/wheel/ddche/BenzData.h"

namespace Benz {

int BenzData::canBet(int chipIndex, int icon) const {
    if (!isCarIcon(icon) || chipIndex < 0 || chipIndex >= wheel::kChipCount) return 2;
    const float chip = getBetGold(chipIndex);
    const wheel::BetValues values{getUserGold(), chip, getAreaGold(icon), getMaxSimpleBet(), getCurrentBetGold(),
                                  getMaxTotalBet()};
    return wheel::refusalCode(
        wheel::checkBet(values, {wheel::BetRefusal::Money, wheel::BetRefusal::Area, wheel::BetRefusal::Total}));
}

void BenzData::betGold(int chipIndex, int icon) {
    // Books without testing the limits, so canBet has to be asked first; a chip index out of range
    // has the value 0 and changes no amount.
    if (!isCarIcon(icon)) return;
    const float chip = getBetGold(chipIndex);
    stakes_[size_t(icon)] += chip;
    currentBetGold_ += chip;
    setUserGold(getUserGold() - chip);
}

}  // namespace Benz
