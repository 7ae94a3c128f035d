// The light's run round the ring as a plan: the wait of every step in ticks of 0.01 s, the steps
// that sound the alarm and the cell where the light stops, worked out from the start cell, the
// target cell and a coin toss (three turns or four). The game layer plays it tick by tick.
#pragma once

#include <vector>

namespace Animal {

struct RingPlan {
    int stepCount = 0;          // S = 84 + 28 coin + target - start
    std::vector<int> waits;     // one wait per step, in ticks
    std::vector<bool> alarms;   // the steps that play the alarm sound
    int endCell = 0;            // (start + S) mod 28
    int endTick = 0;            // the tick (counted from 1) after the last step, when the run ends
};

// The run from `start` to `target` (a cell, or -1 for a prize without cells: the run then ends on
// cell 27); coin 0 or 1.
RingPlan ringPlan(int start, int target, int coin);

// A cell of the icon (1 to 9), the draw picking one of its three; -1 for any other icon.
int ringCellOf(int icon, int draw);

}  // namespace Animal
