/*
 * Works out which track cell a logo stops on and how the car gets there, with fixed arithmetic and
 * no state.
 */
#include "games/wheel/ddche/BenzRunPlan.h"

#include <cmath>
#include <cstddef>

#include "games/wheel/ddche/BenzTypes.h"

namespace Benz {

namespace {
constexpr int kLaps = 3;
}  // namespace

int sideOfCell(int cell) { return cell == 0 ? 3 : (cell - 1) / 8; }

int cellOfIcon(int icon, int r) {
    if (!isCarIcon(icon)) return 0;
    return CAR_ICON_BASE_CELL[size_t(icon)] + 8 * (r & 3);
}

CarRunPlan carRunPlan(int current, int target, int n) {
    CarRunPlan plan;
    // Three extra laps keep S positive whatever the cells: from 31 to 0 it is 0 - 31 + 96 = 65.
    const int S = target - current + kLaps * kCellCount;
    plan.stepCount = S;
    plan.rampSteps = n;
    plan.endCell = target;
    // The step times add up to 0.03 S + 0.17 n, so this delay runs 0.17 n longer: 2.04 s at n =
    // 12.
    plan.resultDelay = float(S - 2 * n) * kFastStep + 0.4f * float(n);
    const float d = (kSlowStep - kFastStep) / float(n);
    for (int i = 0; i < S; ++i) {
        float t = kFastStep;
        if (i < n) {
            t = kSlowStep - float(i) * d;
        } else if (S - i < n) {
            if (plan.stopSoundStep < 0) plan.stopSoundStep = i;
            t = float(i - S + n) * d + kFastStep;
        }
        plan.steps.push_back({(current + i + 1) % kCellCount, t});
    }
    return plan;
}

// Passing atan2 dx before dy measures clockwise from up, so dx = dy = 1 gives 45.
float getAngle(const engine::Vec2& p, const engine::Vec2& c) {
    const float dx = c.x - p.x;
    const float dy = c.y - p.y;
    if (dy == 0) return dx < 0 ? 270.0f : (dx > 0 ? 90.0f : 0.0f);
    if (dx == 0) return dy > 0 ? 0.0f : 180.0f;
    const float product = float(std::atan2(dx, dy)) * 180.0f;
    return float(double(product) / 3.1415926);
}

}  // namespace Benz
