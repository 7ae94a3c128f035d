// The car's and the ring's run plans as tables: step counts, step times, sounds, end cells, the
// track's sides and getAngle.
#include <gtest/gtest.h>

#include <cmath>

#include "games/wheel/ddche/BenzRunPlan.h"
#include "games/wheel/ffniao/AnimalRingPlan.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace {

// The step count is target - start + 96, where 96 is three laps of 32 cells: 16 - 5 + 96 = 107.
// The first 12 steps get faster by d each, the last 11 slower by d each, and the 84 between take
// 0.03 s.
TEST(BenzRunPlan, FromCellFiveToLogoOneOnLapTwo) {
    const Benz::CarRunPlan plan = Benz::carRunPlan(5, Benz::cellOfIcon(1, 2), 12);
    EXPECT_EQ(plan.endCell, 16);
    ASSERT_EQ(plan.stepCount, 107);
    ASSERT_EQ(plan.steps.size(), 107u);
    const float d = (0.2f - 0.03f) / 12;
    EXPECT_FLOAT_EQ(plan.steps[0].seconds, 0.2f);
    EXPECT_NEAR(plan.steps[1].seconds, 0.1858f, 1e-4);
    EXPECT_NEAR(plan.steps[11].seconds, 0.0442f, 1e-4);
    for (int i = 12; i <= 95; ++i) EXPECT_FLOAT_EQ(plan.steps[size_t(i)].seconds, 0.03f) << i;
    EXPECT_NEAR(plan.steps[96].seconds, 0.03f + d, 1e-5);
    EXPECT_NEAR(plan.steps[106].seconds, 0.1858f, 1e-4);
    // The sound stops with the first slowing step, n - 1 steps before the end: 107 - 11 = 96.
    EXPECT_EQ(plan.stopSoundStep, 96);
    EXPECT_EQ(plan.steps[0].cell, 6);
    EXPECT_EQ(plan.steps.back().cell, 16);
    EXPECT_FLOAT_EQ(plan.resultDelay, (107 - 24) * 0.03f + 0.4f * 12);
}

TEST(BenzRunPlan, StepCountsAndEndCells) {
    struct Case {
        int current, target, n, steps;
    };
    // By the same sum {31, 0} gives 0 - 31 + 96 = 65 and {0, 31} gives 127, so a target behind the
    // start shortens the run.
    const Case cases[] = {{7, 7, 12, 96}, {31, 0, 13, 65}, {0, 31, 14, 127}, {24, 3, 12, 75}};
    for (const Case& c : cases) {
        const Benz::CarRunPlan plan = Benz::carRunPlan(c.current, c.target, c.n);
        EXPECT_EQ(plan.stepCount, c.steps);
        EXPECT_EQ(plan.steps.back().cell, c.target);
        float total = 0;
        for (const auto& s : plan.steps) total += s.seconds;
        // With d = 0.17 / n, speeding up adds d * n(n + 1) / 2 and slowing down d * n(n - 1) / 2,
        // together d * n * n = 0.17 n.
        EXPECT_NEAR(total, 0.17f * c.n + 0.03f * c.steps, 1e-3) << "the run lasts 0.17 n + 0.03 S";
    }
}

TEST(BenzRunPlan, SidesCellsOfLogosAndAngles) {
    struct Side {
        int cell, side;
    };
    // Both ends of each side: cells 1-8, 9-16 and 17-24 are sides 0, 1 and 2. Side 3 runs over the
    // track's seam, 25-31 and then 0.
    for (const Side s : {Side{0, 3}, Side{1, 0}, Side{8, 0}, Side{9, 1}, Side{16, 1}, Side{17, 2}, Side{24, 2},
                         Side{25, 3}, Side{31, 3}}) {
        EXPECT_EQ(Benz::sideOfCell(s.cell), s.side) << s.cell;
    }
    // Along the track the logos go 1, 6, 2, 7, 3, 8, 4, 5.
    const int order[8] = {1, 6, 2, 7, 3, 8, 4, 5};
    for (int cell = 0; cell < 8; ++cell) {
        for (int lap = 0; lap < 4; ++lap) EXPECT_EQ(Benz::cellOfIcon(order[cell], lap), cell + 8 * lap);
    }
    // Logo numbers outside 1 to 8 give cell 0, whatever the lap.
    EXPECT_EQ(Benz::cellOfIcon(0, 2), 0);
    EXPECT_EQ(Benz::cellOfIcon(9, 1), 0);
    const engine::Vec2 c(100, 100);
    // Degrees grow clockwise from straight below, with y pointing up; the centre itself gives 0.
    EXPECT_FLOAT_EQ(Benz::getAngle({100, 50}, c), 0);    // below the centre
    EXPECT_FLOAT_EQ(Benz::getAngle({50, 100}, c), 90);   // left of it
    EXPECT_FLOAT_EQ(Benz::getAngle({150, 100}, c), 270); // right of it
    EXPECT_FLOAT_EQ(Benz::getAngle({100, 150}, c), 180); // above it
    EXPECT_FLOAT_EQ(Benz::getAngle(c, c), 0);
    EXPECT_NEAR(Benz::getAngle({50, 50}, c), 45, 1e-4);
}

TEST(AnimalRingPlan, StepCountsEndCellsAndWaits) {
    struct Case {
        int start, target, coin, steps, end;
    };
    // The step count is target - start + 84 + 28 * coin on a ring of 28 cells: 0 - 25 + 84 + 28 =
    // 87. A target of -1 goes into the same sum: -1 - 0 + 84 = 83 steps, which end on cell 27.
    const Case cases[] = {
        {0, 9, 0, 93, 9},
        {25, 0, 1, 87, 0},
        {0, -1, 0, 83, 27},   // a prize without cells ends on cell 27
        {27, -1, 0, 56, 27},
        {13, 13, 1, 112, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        const Animal::RingPlan plan = Animal::ringPlan(c.start, c.target, c.coin);
        EXPECT_EQ(plan.stepCount, c.steps);
        EXPECT_EQ(plan.endCell, c.end);
        ASSERT_EQ(plan.waits.size(), size_t(c.steps));
        const std::vector<int> head(plan.waits.begin(), plan.waits.begin() + 4);
        const std::vector<int> tail(plan.waits.end() - 4, plan.waits.end());
        EXPECT_EQ(head, (std::vector<int>{50, 35, 25, 15}));
        EXPECT_EQ(tail, (std::vector<int>{15, 25, 35, 50}));
        for (int i = 4; i < c.steps - 4; ++i) EXPECT_EQ(plan.waits[size_t(i)], 4) << i;
        int ticks = 1;
        // A wait of w takes w + 1 ticks, so 93 steps end at 1 + 2 * 129 + 85 * 5 = 684.
        for (int w : plan.waits) ticks += w + 1;
        EXPECT_EQ(plan.endTick, ticks);
    }
}

TEST(AnimalRingPlan, TheAlarmSoundsOnEvenStepsTheFirstFourAndTheLastEight) {
    const Animal::RingPlan plan = Animal::ringPlan(0, 9, 0);  // 93 steps
    for (int i = 0; i < plan.stepCount; ++i) {
        // Steps 1 and 3 complete the first four, 85 to 92 all sound, and the odd steps from 5 to
        // 83 are silent.
        const bool expected = i % 2 == 0 || i == 1 || i == 3 || i >= 93 - 8;
        EXPECT_EQ(plan.alarms[size_t(i)], expected) << i;
    }
}

TEST(AnimalRingPlan, CellsOfEachIcon) {
    for (int icon = 1; icon <= 9; ++icon) {
        for (int draw = 0; draw < 3; ++draw) {
            const int cell = Animal::ringCellOf(icon, draw);
            EXPECT_EQ(Animal::ANIMAL_RING_ICONS[size_t(cell)], icon);
        }
    }
    EXPECT_EQ(Animal::ringCellOf(1, 4), 9);
    // Icons without a cell give -1, the target that ringPlan ends on cell 27.
    for (int icon : {0, 10, 11, 12, 13, -1, 99}) EXPECT_EQ(Animal::ringCellOf(icon, 0), -1);
}

}  // namespace
