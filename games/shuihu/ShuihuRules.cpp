/*
 * Decides what the control panel and the bonus wheel do, as functions of their arguments alone:
 * nothing here keeps state or carries out an action. A button press becomes an Outcome whose
 * action, odds and bet the caller applies. For the wheel, steps gives the waits of a run, cueAt
 * names what happens at a step of it, and endingAt with endingDelay tells what follows once it
 * stands still.
 */
#include "games/shuihu/ShuihuRules.h"

namespace ShuihuPanel {

Outcome press(const Press& p) {
    Outcome out;
    // The bet is copied first, so every early return hands back the panel's bet unchanged.
    out.bet = p.bet;
    const bool won = p.panelState == SHUIHU_UI_WON;
    switch (p.tag) {
        case kOp1:
            if (won) {
                // Bonus draws still to be played block the double-up, and the odds stay at -1, not
                // written.
                if (p.maliTimes > 0) return out;
                out.betOdds = 0.5f;
                out.action = Action::DoubleUp;
            } else {
                out.bet = p.bet >= kMaxBet ? 1 : p.bet + 1;
                out.action = Action::BetUp;
            }
            return out;
        case kOp2:
            if (won) {
                if (p.maliTimes > 0) return out;
                out.betOdds = 2.0f;
                // Doubling stakes twice the held win, which the gold must cover: a win of 30 with
                // 50 gold gives no action, though the odds are already set to 2.
                if (2.0 * double(p.heldWin) > p.gold) return out;
                out.action = Action::DoubleUp;
            } else {
                out.bet = kMaxBet;
                out.action = Action::BetMax;
            }
            return out;
        case kOp3:
            if (won) {
                if (p.maliTimes > 0) return out;
                out.betOdds = 1.0f;
                out.action = Action::DoubleUp;
            } else {
                out.action = Action::AutoPlayOn;
            }
            return out;
        case kOp4:
            switch (p.gameState) {
                // In the ready game state the same button spins or takes the win, depending on
                // whether the panel is in its ready state.
                case kSlotReady: out.action = p.panelState == SHUIHU_UI_READY ? Action::Spin : Action::Take; break;
                case kSlotRolling: out.action = Action::StopRoll; break;
                case kSlotShowing: out.action = Action::StopShowTake; break;
                default: break;
            }
            return out;
        case kRank: out.action = Action::Rank; return out;
        case kHelp: out.action = Action::Help; return out;
        case kPrize:
            if (p.gameState == kSlotReady) out.action = Action::Replay;
            return out;
        default: return out;
    }
}

std::array<std::string, 4> pictureStems(int panelState, bool autoPlay) {
    const std::string autoStem = autoPlay ? "BtAutoPlayh" : "BtAutoPlay";
    switch (panelState) {
        case SHUIHU_UI_ROLLING: return {"", "", autoStem, "BtPause"};
        case SHUIHU_UI_WON: return {"Btbanbibei", "Btshuangbibei", "BtExChange", "BtMaxLine"};
        default: return {"BtPressScore", "BtMaxAll", autoStem, "BtStart"};
    }
}

std::string picture(const std::string& stem, bool pressed) {
    return "Shuihu/Public/btn/" + stem + (pressed ? "_d.png" : "_u.png");
}

// Spending the whole credit is allowed: 45 credits just cover a bet of 5.
bool canSpin(double credit, int bet) { return credit - double(bet) * 9 >= 0; }

}  // namespace ShuihuPanel

namespace ShuihuMaliRun {

const int MALI_RING_SYMBOLS[kLamps] = {8, 1, 3, 0, 6, 4, 2, 1, 7, 0, 5, 3, 1, 4, 6, 0, 5, 2, 1, 3, 7, 0, 4, 2};
const int MALI_STEP_TICKS[8] = {50, 35, 20, 15, 15, 20, 35, 50};

// From lamp 20 to lamp 3 with 2 circles, n is 48 + 3 - 20 = 31: four slowing-in waits, 23 fast
// ones and four at the end. The loop starts at 8 because those eight are added separately, so the
// list has n entries only when n is at least 8.
std::vector<int> steps(int current, int stop, int circles) {
    const int n = circles * kLamps + stop - current;
    std::vector<int> list(MALI_STEP_TICKS, MALI_STEP_TICKS + 4);
    for (int i = 8; i < n; ++i) list.push_back(kFastTicks);
    list.insert(list.end(), MALI_STEP_TICKS + 4, MALI_STEP_TICKS + 8);
    return list;
}

Cue cueAt(int index, int n) {
    // In a run of 31 steps the cues fall on steps 0, 4, 26 and 30.
    if (index == 0) return Cue::Start;
    if (index == 4) return Cue::Loop;
    if (index == n - 5) return Cue::End;
    if (index == n - 1) return Cue::Labels;
    return Cue::None;
}

Ending endingAt(int lamp, int drawsLeft) {
    // A lamp outside the ring counts as an exit lamp, which keeps the table read in bounds.
    const int symbol = lamp >= 0 && lamp < kLamps ? MALI_RING_SYMBOLS[lamp] : 0;
    if (symbol != 0) return Ending::Again;
    return drawsLeft <= 0 ? Ending::Exit : Ending::Next;
}

float endingDelay(Ending ending) {
    switch (ending) {
        case Ending::Again: return 3.5f;
        case Ending::Exit: return 3.0f;
        default: return 1.0f;
    }
}

}  // namespace ShuihuMaliRun
