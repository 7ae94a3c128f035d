// The birds-and-beasts wheel's record of the room and the player, with the round's stakes on the
// eleven areas and the chip rules. Owned by the delegate.
#pragma once

#include <array>

#include "games/wheel/WheelRecord.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace Animal {

class AnimalData : public wheel::WheelRecord<double> {
public:
    AnimalData() { reset(); }

    // The balance of the login reply; kept, not used.
    virtual double getLoginGold() const { return loginGold_; }
    virtual void setLoginGold(double v) { loginGold_ = v; }

    // Every stake (keys 0 to 13) and the round's total back to 0.
    void reset() {
        stakes_.fill(0);
        currentBetGold_ = 0;
    }
    float getBetGold(int icon) const { return isIcon(icon) ? stakes_[size_t(icon)] : 0; }
    void setBetGold(int icon, float v) {
        if (isIcon(icon)) stakes_[size_t(icon)] = v;
    }
    // The stakes of areas 1 to 11, in area order.
    const float* areaStakes() const { return stakes_.data() + 1; }

    // 0 allowed; 1 the chip is above the balance less the round's stake, 2 the area's limit, 3 the
    // round's limit, tested in that order (a limit reached exactly is allowed). An unknown area or
    // chip refuses with 2.
    int canBet(int chip, int icon) const;
    // The chip on the area: its stake and the round's total up (the balance shown while betting is
    // the balance less the round's total).
    void betGold(int chip, int icon);

private:
    double loginGold_ = 0;
    std::array<float, kIconCount> stakes_{};
};

}  // namespace Animal
