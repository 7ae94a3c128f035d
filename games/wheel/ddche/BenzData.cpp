#include "games/wheel/ddche/BenzData.h"

namespace Benz {

int BenzData::canBet(int chipIndex, int icon) const {
    if (!isCarIcon(icon) || chipIndex < 0 || chipIndex >= wheel::kChipCount) return 2;
    const float chip = getBetGold(chipIndex);
    const wheel::BetValues values{userGold_, chip, getAreaGold(icon), maxSimpleBet_, currentBetGold_, maxTotalBet_};
    switch (wheel::checkBet(values, {wheel::BetRefusal::Money, wheel::BetRefusal::Area, wheel::BetRefusal::Total})) {
        case wheel::BetRefusal::Money: return 1;
        case wheel::BetRefusal::Area: return 2;
        case wheel::BetRefusal::Total: return 3;
        case wheel::BetRefusal::None: break;
    }
    return 0;
}

void BenzData::betGold(int chipIndex, int icon) {
    if (!isCarIcon(icon)) return;
    const float chip = getBetGold(chipIndex);
    stakes_[size_t(icon)] += chip;
    currentBetGold_ += chip;
    userGold_ -= chip;
}

}  // namespace Benz
