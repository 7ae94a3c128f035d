#include "games/wheel/ffniao/AnimalData.h"

namespace Animal {

int AnimalData::canBet(int chip, int icon) const {
    if (!isArea(icon) || chip < 0 || chip >= wheel::kChipCount) return 2;
    const float value = getChipValue(chip);
    const wheel::BetValues values{userGold_ - currentBetGold_, value, getBetGold(icon), maxSimpleBet_,
                                  currentBetGold_, maxTotalBet_};
    switch (wheel::checkBet(values, {wheel::BetRefusal::Money, wheel::BetRefusal::Area, wheel::BetRefusal::Total})) {
        case wheel::BetRefusal::Money: return 1;
        case wheel::BetRefusal::Area: return 2;
        case wheel::BetRefusal::Total: return 3;
        case wheel::BetRefusal::None: break;
    }
    return 0;
}

void AnimalData::betGold(int chip, int icon) {
    if (!isArea(icon)) return;
    const float value = getChipValue(chip);
    stakes_[size_t(icon)] += value;
    currentBetGold_ = double(float(currentBetGold_ + value));
}

}  // namespace Animal
