/*
 * Checks a chip against the balance and limits, then books it on an area.
 */
#include "games/wheel/ffniao/AnimalData.h"

namespace Animal {

int AnimalData::canBet(int chip, int icon) const {
    if (!isArea(icon) || chip < 0 || chip >= wheel::kChipCount) return 2;
    const float value = getChipValue(chip);
    const wheel::BetValues values{getUserGold() - getCurrentBetGold(), value, getBetGold(icon), getMaxSimpleBet(),
                                  getCurrentBetGold(), getMaxTotalBet()};
    return wheel::refusalCode(
        wheel::checkBet(values, {wheel::BetRefusal::Money, wheel::BetRefusal::Area, wheel::BetRefusal::Total}));
}

// Tests the area only, so canBet has to allow the chip first.
void AnimalData::betGold(int chip, int icon) {
    if (!isArea(icon)) return;
    const float value = getChipValue(chip);
    stakes_[size_t(icon)] += value;
    // The sum is rounded to float, keeping the total in the stakes' precision.
    currentBetGold_ = double(float(currentBetGold_ + value));
}

}  // namespace Animal
