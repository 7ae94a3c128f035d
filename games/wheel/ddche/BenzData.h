// The car-logo wheel's record of the room and the player, with the round's stakes and the chip
// rules. Owned by the delegate.
#pragma once

#include <array>

#include "games/wheel/WheelRecord.h"
#include "games/wheel/ddche/BenzTypes.h"

namespace Benz {

class BenzData : public wheel::WheelRecord<float> {
public:
    BenzData() { reset(); }

    // Every stake and the round's total back to 0.
    void reset() {
        stakes_.fill(0);
        currentBetGold_ = 0;
    }
    // Chip value i (0 outside 0 to 5).
    float getBetGold(int chipIndex) const { return getChipValue(chipIndex); }
    // The stake of an area (0 for no area).
    float getAreaGold(int icon) const { return isCarIcon(icon) ? stakes_[size_t(icon)] : 0; }
    void setAreaGold(int icon, float v) {
        if (isCarIcon(icon)) stakes_[size_t(icon)] = v;
    }
    // The stakes of areas 1 to 8, in area order.
    const float* areaStakes() const { return stakes_.data() + 1; }

    // 0 allowed; 1 the balance is below the chip, 2 the area's limit, 3 the round's limit, tested
    // in that order (a limit reached exactly is allowed). An unknown area or chip refuses with 2.
    int canBet(int chipIndex, int icon) const;
    // The chip on the area: its stake and the round's total up, the balance down.
    void betGold(int chipIndex, int icon);

private:
    std::array<float, 9> stakes_{};
};

}  // namespace Benz
