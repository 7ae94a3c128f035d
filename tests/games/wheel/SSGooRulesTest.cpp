// The fruit machine's pure rules as tables: the ring, the run plan with its delays, fades and
// sounds, the idle chase, the guess's number run, the collect's steps, double and half, the
// buttons of each state and the multiple's title.
#include <gtest/gtest.h>

#include <numeric>

#include "games/wheel/ssgoo/SSGooRules.h"

namespace {

using namespace SSGoo;

TEST(SSGooRules, TheRingsIconsAndTimesThreeLamps) {
    // The table names each lamp from 0 to 23 once, so the whole ring is checked. An icon added to
    // kIconCount needs a row here, or the loop reads past the table.
    const std::vector<std::vector<int>> lampsOf = {{0, 1, 6, 12, 18}, {7, 8, 20}, {2, 13, 14}, {9, 19, 21}, {3, 4},
                                                   {15, 16},          {10, 11},  {22, 23},    {17},        {5}};
    for (int icon = 0; icon < kIconCount; ++icon) {
        for (int lamp : lampsOf[size_t(icon)]) EXPECT_EQ(getChipIconByIndex(lamp), icon) << lamp;
    }
    std::vector<int> times3;
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        if (getChipIconIs3beiByIndex(lamp)) times3.push_back(lamp);
    }
    EXPECT_EQ(times3, (std::vector<int>{1, 4, 7, 10, 13, 16, 19}));
    EXPECT_EQ(std::accumulate(kHistoryWeights.begin(), kHistoryWeights.end(), 0), 105);
    EXPECT_STREQ(bonusTypeSound(5), "Sound/SSGoo/effect/Y122.mp3");
    EXPECT_STREQ(bonusTypeSound(0), "");
}

TEST(SSGooRules, RunPlansStepsDelaysFadesAndSounds) {
    struct Case {
        int from, to, steps;
    };
    // Steps are four laps of 24 plus the way forward to the stop: 20 to 3 is 7 lamps, so 96 + 7 =
    // 103. The same stop again counts as a full lap, 96 + 24 = 120, not as none.
    for (const Case c : {Case{5, 5, 120}, Case{20, 3, 103}, Case{0, 23, 119}, Case{23, 0, 97}}) {
        const FruitRunPlan plan = fruitRunPlan(c.from, c.to);
        EXPECT_EQ(plan.stepCount, c.steps) << c.from << " to " << c.to;
        EXPECT_EQ(plan.steps.front().lamp, c.from) << "the first lamp lit is the previous stop";
        // The plan's last lamp is the one before the stop: from 20 the 103rd step is lamp (20 +
        // 102) % 24 = 2, and the cursor then moves on to 3.
        EXPECT_EQ((plan.steps.back().lamp + 1) % kLampCount, c.to) << "the cursor ends on the stop lamp";
        EXPECT_EQ(plan.endSoundStep, c.steps - 3);
    }
    const FruitRunPlan plan = fruitRunPlan(20, 3);
    const float first[] = {0.40f, 0.32f, 0.24f, 0.16f, 0.08f, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(plan.steps[size_t(i)].delay, first[i], 1e-6) << i;
    EXPECT_FLOAT_EQ(plan.steps[0].fade, 1.5f) << "0.40 s fades over 1.5 s";
    EXPECT_FLOAT_EQ(plan.steps[50].delay, 0.01f);
    EXPECT_FLOAT_EQ(plan.steps[50].fade, 0.05f);
    // Slowing down takes the last six steps: index 97 still has no delay and index 102 has 0.45 s.
    EXPECT_FLOAT_EQ(plan.steps[103 - 6].delay, 0);
    EXPECT_NEAR(plan.steps.back().delay, 0.45f, 1e-6);
    EXPECT_EQ(plan.startSoundStep, 0);
    EXPECT_EQ(plan.loopSoundStep, 4);
}

TEST(SSGooRules, TheIdleChaseAndTheGuessRun) {
    // The argument is the first lamp of the step before, so 23 starts the chase at 0. The three
    // lamps stay 8 apart and wrap round: 17, 25 and 33 become 17, 1 and 9.
    EXPECT_EQ(chaseLamps(23), (std::array<int, 3>{0, 8, 16})) << "the first step";
    EXPECT_EQ(chaseLamps(16), (std::array<int, 3>{17, 1, 9})) << "after 16, 0 and 8";
    for (int draw : {1, 7, 13}) {
        const GuessRun run = guessRun(draw);
        EXPECT_EQ(run.ticks, draw + 65);
        EXPECT_EQ(run.last, draw) << "65 is five times 13";
        EXPECT_FLOAT_EQ(run.delays.front(), 0.03f);
        EXPECT_NEAR(run.delays.back(), 0.45f, 1e-6);
        EXPECT_NEAR(run.delays[size_t(run.ticks - 9)], 0.05f, 1e-6);
    }
    EXPECT_EQ(guessRun(13).ticks, 78);
    EXPECT_EQ(guessRun(1).ticks, 66);
}

TEST(SSGooRules, CollectStepsDoubleAndHalf) {
    // A step is a fiftieth of the win, rounded: 175 / 50 = 3.5 gives 4. The steps must add up to
    // the exact win, so the last one may be smaller.
    const std::vector<int> of175 = collectSteps(175);
    EXPECT_EQ(std::accumulate(of175.begin(), of175.end(), 0), 175);
    EXPECT_EQ(of175.front(), 4) << "3.5 rounded up";
    EXPECT_EQ(of175.back(), 1);
    const std::vector<int> of60 = collectSteps(60);
    EXPECT_EQ(of60, std::vector<int>(60, 1)) << "1.2 rounds to 1";
    EXPECT_TRUE(collectSteps(0).empty());

    WinChange d = doubleWin(40, 100, 500);
    EXPECT_EQ(d.code, 0);
    EXPECT_FLOAT_EQ(d.win, 80);
    EXPECT_EQ(d.unitsChange, -40);
    // The charge is what the win really grows by: the cap of 100 leaves room for 20 on top of 80,
    // so 20 units go and not 80.
    d = doubleWin(80, 100, 500);
    EXPECT_FLOAT_EQ(d.win, 100);
    EXPECT_EQ(d.unitsChange, -20);
    d = doubleWin(100, 100, 500);
    EXPECT_EQ(d.code, -1) << "nothing once the cap is reached";
    EXPECT_FLOAT_EQ(d.win, 100);
    d = doubleWin(40, 100, 39);
    EXPECT_EQ(d.code, WRONG_MONEY) << "the units are below the added stake";
    EXPECT_FLOAT_EQ(d.win, 40);

    // An odd win keeps its larger part: 5 stays as 3 and pays out 2. A win of 1 cannot be split
    // and is refused.
    WinChange h = halfWin(5);
    EXPECT_FLOAT_EQ(h.win, 3);
    EXPECT_EQ(h.unitsChange, 2);
    h = halfWin(2);
    EXPECT_FLOAT_EQ(h.win, 1);
    EXPECT_EQ(h.unitsChange, 1);
    EXPECT_EQ(halfWin(1).code, -1);
}

TEST(SSGooRules, EachStateEnablesItsButtons) {
    const std::set<int> betting = enabledButtons(STATE_BET);
    for (int tag = 1001; tag <= 1008; ++tag) EXPECT_EQ(betting.count(tag), 1u) << tag;
    for (int tag : {1101, 1102, 1107}) EXPECT_EQ(betting.count(tag), 1u) << tag;
    for (int tag : {1103, 1104, 1105, 1106, 1108, 1109, 1110}) EXPECT_EQ(betting.count(tag), 0u) << tag;
    EXPECT_EQ(enabledButtons(STATE_WIN), (std::set<int>{1103, 1104, 1105, 1106, 1107}));
    for (int state : {STATE_NONE, STATE_RUN, STATE_GUESS}) EXPECT_TRUE(enabledButtons(state).empty()) << state;
}

TEST(SSGooRules, TheMultiplesTitleFillsItsOneNumber) {
    EXPECT_EQ(fillNumber("x%d bet", 3), "x3 bet");
    // A printf would turn %% into % and look for an argument for %s; here the first %d is replaced
    // as plain text and the rest is copied.
    EXPECT_EQ(fillNumber("%d%%d%s", 2), "2%%d%s") << "only the first, and nothing is a format";
    EXPECT_EQ(fillNumber("plain", 4), "plain");
}

}  // namespace
