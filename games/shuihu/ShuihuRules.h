// The slot's pure rules, without engine or server: the control panel's answer to a button (by
// game state, panel state, tag, draws, held win and gold), its button pictures by state, the spin's
// credit check, and the bonus wheel's step list and its sounds by step index.
#pragma once

#include <array>
#include <string>
#include <vector>

// The slot screen's gameState.
enum ShuihuGameState { kSlotLeaving = 0, kSlotReady = 1, kSlotRolling = 2, kSlotShowing = 3 };
// The control panel's state.
enum SHUIHU_UI_STATES { SHUIHU_UI_READY = 0, SHUIHU_UI_ROLLING = 1, SHUIHU_UI_WON = 2 };

namespace ShuihuPanel {

enum Tag { kOp1 = 101, kOp2 = 102, kOp3 = 103, kOp4 = 104, kRank = 106, kHelp = 107, kPrize = 108 };
constexpr int kMaxBet = 5;

enum class Action {
    None,
    BetUp,         // bet + 1, after 5 back to 1
    BetMax,        // bet 5
    AutoPlayOn,    // auto play on again
    DoubleUp,      // MsgSceneChange "bibei" with the odds
    Spin,          // sendBet
    Take,          // back to the ready state, the win taken
    StopRoll,      // the reels stop at once
    StopShowTake,  // the show stops and the win is taken
    Rank,          // MsgSlotRank
    Help,          // the help pages
    Replay,        // the result show again
};

struct Press {
    int gameState;
    int panelState;
    int tag;
    int maliTimes;
    float heldWin;  // thisRoundIncome
    double gold;    // playerGold
    int bet;        // the panel's bet
};

struct Outcome {
    Action action = Action::None;
    float betOdds = -1;  // the odds written to the record; -1: not written
    int bet = 0;         // the panel's bet afterwards
};

Outcome press(const Press& p);

// The four main buttons' picture stems ("" hidden) for a panel state; the third follows auto play.
std::array<std::string, 4> pictureStems(int panelState, bool autoPlay);
// "Shuihu/Public/btn/" + stem + "_u.png" (normal) or "_d.png" (pressed).
std::string picture(const std::string& stem, bool pressed);

// A spin of `bet` per line on nine lines fits the credit.
bool canSpin(double credit, int bet);

}  // namespace ShuihuPanel

namespace ShuihuMaliRun {

constexpr int kLamps = 24;
// The symbol of each lamp; 0 marks the four exit lamps (3, 9, 15, 21).
extern const int MALI_RING_SYMBOLS[kLamps];
// The waits, in ticks of 0.01 s, of the first four and the last four steps of a run.
extern const int MALI_STEP_TICKS[8];
// The wait of every step between them.
constexpr int kFastTicks = 2;

// The per-step waits of a run from `current` to `stop` after `circles` whole circles (2 to 4):
// circles x 24 + stop - current steps.
std::vector<int> steps(int current, int stop, int circles);

enum class Cue { None, Start, Loop, End, Labels };
// What a step of a run of n steps plays or shows when it moves (the first that applies): 0 the
// start sound, 4 the looping sound, n - 5 all sounds stopped and the end sound, n - 1 the labels.
Cue cueAt(int index, int n);

// After a run that stood still on `lamp` with `drawsLeft`: Again (3.5 s), Exit (3 s) or Next (1 s).
enum class Ending { Again, Exit, Next };
Ending endingAt(int lamp, int drawsLeft);
float endingDelay(Ending ending);

}  // namespace ShuihuMaliRun
