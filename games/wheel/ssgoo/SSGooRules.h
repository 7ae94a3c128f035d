// The fruit machine's pure rules: the ring of 24 lamps and its tables, the plan of a run to the
// stop lamp, the idle chase, the lucky walks, the number run of a guess, the collect's steps,
// double and half, the buttons each state enables, and the multiple's title.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "games/wheel/ssgoo/SSGooData.h"

namespace SSGoo {

constexpr int kIconCount = 10;
extern const std::array<int, kLampCount> kLampIcons;           // the icon of each lamp
extern const std::array<const char*, 8> kLampSounds;           // by icon 0 to 7
extern const std::array<const char*, kIconCount> ssgoo_icon_history_image;
extern const std::array<int, kIconCount> kHistoryWeights;
int getChipIconByIndex(int lamp);
bool getChipIconIs3beiByIndex(int lamp);
// The bonus sound of a type, "" for none.
const char* bonusTypeSound(int type);

// The forward distance from one lamp to another (23 is followed by 0).
int forwardDistance(int from, int to);

struct FruitStep {
    int lamp;       // the lamp lit by the step
    float delay;    // before the next step
    float fade;     // the lamp's fade-out: the smaller of 5 x delay and 1.5 s
};
struct FruitRunPlan {
    int stepCount = 0;  // the distance (24 when equal) + 96
    std::vector<FruitStep> steps;
    int startSoundStep = 0;  // "sgj_start"
    int loopSoundStep = 4;   // "sgj_loop", looping
    int endSoundStep = 0;    // S - 3: every sound stopped, "sgj_end"
    int stopLamp = 0;
};
FruitRunPlan fruitRunPlan(int lastStop, int stop);

// The three lamps of an idle chase step after `counter` (0 to 23).
std::array<int, 3> chaseLamps(int counter);

// The number run of a guess: the numbers shown tick by tick, the delay after each, the number it
// stops on (the draw for draws 1 to 13).
struct GuessRun {
    int ticks = 0;
    std::vector<int> shown;
    std::vector<float> delays;
    int last = 0;
};
GuessRun guessRun(int draw);

// The amounts the collect moves tick by tick from a pending win of `win` units (their sum is the win).
std::vector<int> collectSteps(int win);

// Double: the win doubles up to the cap; the balance pays the added stake. Refused (WRONG_MONEY)
// when the usable units are below the added stake; nothing once the win has reached the cap.
struct WinChange {
    int code = 0;        // 0 done, WRONG_MONEY refused, -1 nothing to do
    float win = 0;
    int unitsChange = 0;
};
WinChange doubleWin(float win, float cap, int units);
// Half: the smaller half goes to the balance (5 leaves 3 and banks 2); nothing for a win of 1 or less.
WinChange halfWin(float win);

// The buttons a state enables among the areas (1001 to 1008) and 1101 to 1107; 1108 is left as
// it is and 1109, 1110 stay hidden.
std::set<int> enabledButtons(int state);

// A text with its first "%d" replaced by n; the text is never used as a format.
std::string fillNumber(const std::string& text, int n);

}  // namespace SSGoo
