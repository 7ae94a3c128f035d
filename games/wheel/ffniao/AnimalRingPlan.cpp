/*
 * Turns a prize icon into a stop cell, and a start and a stop cell into the timed step list of a
 * run.
 */
#include "games/wheel/ffniao/AnimalRingPlan.h"

#include <cstddef>

#include "games/wheel/ffniao/AnimalTypes.h"

namespace Animal {

namespace {
constexpr int kBaseSteps = 84;
constexpr int kRampSteps = 4;
}  // namespace

int ringCellOf(int icon, int draw) {
    if (!isRingIcon(icon)) return -1;
    // A negative draw is folded back after the remainder: -4 gives -1, then index 1.
    const int pick = draw % 3;
    return ANIMAL_ICON_CELLS[size_t(icon)][size_t(pick < 0 ? -pick : pick)];
}

RingPlan ringPlan(int start, int target, int coin) {
    RingPlan plan;
    // The extra steps are whole turns, so the run still stops on the target: start 5, target 20,
    // coin 1 give 127 steps, and (5 + 127) % 28 = 20.
    const int S = kBaseSteps + kRingCells * (coin & 1) + target - start;
    plan.stepCount = S;
    for (int i = 0; i < S; ++i) {
        int wait = kMiddleStepTicks;
        if (i < kRampSteps) {
            wait = ANIMAL_STEP_TICKS[size_t(i)];
        } else if (i >= S - kRampSteps) {
            wait = ANIMAL_STEP_TICKS[size_t(kRampSteps + i - (S - kRampSteps))];
        }
        plan.waits.push_back(wait);
        plan.alarms.push_back(i == S - 1 || i <= 3 || i >= S - 8 || i % 2 == 0);
        plan.endTick += wait + 1;
    }
    plan.endTick += 1;
    plan.endCell = ((start + S) % kRingCells + kRingCells) % kRingCells;
    return plan;
}

}  // namespace Animal
