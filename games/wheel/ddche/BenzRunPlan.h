// The car's run round the track as a plan: the cell, the time and the sound of every step, worked
// out before the run from the car's cell, the target cell and the ramp length. The game layer plays
// it step by step; the plan itself is pure.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace Benz {

constexpr float kSlowStep = 0.2f;
constexpr float kFastStep = 0.03f;
constexpr int kMinRamp = 12;
constexpr int kMaxRamp = 14;

// The side of a cell: 0 and 2 the straights (cells 1 to 8, 17 to 24), 1 the right curve (9 to 16),
// 3 the left curve (25 to 31 and 0).
int sideOfCell(int cell);
constexpr bool isCurve(int side) { return side == 1 || side == 3; }
// Cell r (0 to 3) of a logo's four cells; 0 for no logo.
int cellOfIcon(int icon, int r);

struct CarStep {
    int cell;       // the cell the step drives to
    float seconds;  // the step's time
};

struct CarRunPlan {
    int stepCount = 0;       // S: target - current + 96
    int rampSteps = 0;       // n
    std::vector<CarStep> steps;
    int stopSoundStep = -1;  // the step at whose start the stop sound plays (the first slowing one)
    int endCell = 0;         // where the car stops: the target
    float resultDelay = 0;   // T = 0.03 (S - 2n) + 0.4 n, in single precision
};

// The run from `current` to `target` (both 0 to 31) with a ramp of n steps.
CarRunPlan carRunPlan(int current, int target, int n);

// The direction from p to c in degrees clockwise from straight up (the engine's sense of rotation).
float getAngle(const engine::Vec2& p, const engine::Vec2& c);

}  // namespace Benz
