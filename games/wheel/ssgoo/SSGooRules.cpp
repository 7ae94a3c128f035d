/*
 * Computes the fruit machine's runs, amounts and button sets from plain arguments, without
 * touching the screen or the session. A run or a guess is worked out in full beforehand as lists
 * of lamps or numbers with their delays, which the layer then only has to play. Double and half
 * return a change to apply and alter nothing themselves.
 */
#include "games/wheel/ssgoo/SSGooRules.h"

#include <algorithm>
#include <cmath>

namespace SSGoo {

namespace {
// Four full rounds of 24 lamps, so adding them lengthens a run without moving its end.
constexpr int kLaps = 96;
constexpr float kRampDelay = 0.08f;
constexpr float kBrakeDelay = 0.09f;
constexpr float kFastDelay = 0.01f;
constexpr float kLongestFade = 1.5f;
constexpr int kGuessTicks = 65;
constexpr int kDraws = 13;
constexpr int kCollectParts = 50;
}  // namespace

const std::array<int, kLampCount> kLampIcons = {0, 0, 2, 4, 4, 9, 0, 1, 1, 3, 6, 6,
                                                0, 2, 2, 5, 5, 8, 0, 3, 1, 3, 7, 7};

// Eight entries for ten icons: icons 8 and 9, found on lamps 17 and 5, must not be used as an
// index here.
const std::array<const char*, 8> kLampSounds = {
    "Sound/SSGoo/effect/Y101.mp3", "Sound/SSGoo/effect/Y102.mp3", "Sound/SSGoo/effect/Y103.mp3",
    "Sound/SSGoo/effect/Y104.mp3", "Sound/SSGoo/effect/Y105.mp3", "Sound/SSGoo/effect/Y106.mp3",
    "Sound/SSGoo/effect/Y107.mp3", "Sound/SSGoo/effect/Y108.mp3",
};

const std::array<const char*, kIconCount> ssgoo_icon_history_image = {
    "Fruit/item777_009.png", "Fruit/item777_008.png", "Fruit/item777_006.png", "Fruit/item777_007.png",
    "Fruit/item777_005.png", "Fruit/item777_010.png", "Fruit/item777_001.png", "Fruit/item777_002.png",
    "Fruit/item777_011.png", "Fruit/item777_012.png",
};

const std::array<int, kIconCount> kHistoryWeights = {30, 20, 15, 10, 10, 7, 5, 2, 3, 3};

int getChipIconByIndex(int lamp) { return lamp >= 0 && lamp < kLampCount ? kLampIcons[size_t(lamp)] : 0; }

// True for lamps 1, 4, 7, 10, 13, 16 and 19. Lamp 22 also leaves 1 when divided by 3, so the upper
// bound is what excludes it.
bool getChipIconIs3beiByIndex(int lamp) { return lamp >= 1 && lamp <= 19 && lamp % 3 == 1; }

const char* bonusTypeSound(int type) {
    switch (type) {
        case 2: return "Sound/SSGoo/effect/Y115.mp3";
        case 3: return "Sound/SSGoo/effect/Y114.mp3";
        case 4: return "Sound/SSGoo/effect/Y117.mp3";
        case 5: return "Sound/SSGoo/effect/Y122.mp3";
        case 6: return "Sound/SSGoo/effect/Y123.mp3";
        case 7: return "Sound/SSGoo/effect/Y119.mp3";
        case 99: return "Sound/SSGoo/effect/Y120.mp3";
        default: return "";
    }
}

// The remainder of a negative number is negative in C++, hence the added ring: from 20 to 3 gives
// -17, then 7.
int forwardDistance(int from, int to) { return ((to - from) % kLampCount + kLampCount) % kLampCount; }

FruitRunPlan fruitRunPlan(int lastStop, int stop) {
    FruitRunPlan plan;
    const int d = forwardDistance(lastStop, stop);
    const int S = (d == 0 ? kLampCount : d) + kLaps;
    plan.stepCount = S;
    plan.endSoundStep = S - 3;
    plan.stopLamp = stop;
    int cursor = lastStop;
    for (int i = 0; i < S; ++i) {
        float delay = kFastDelay;
        // The first six delays fall from 0.4 s to 0 and the last six rise from 0 to 0.45 s. S is
        // at least 97, so the two ranges can't overlap.
        if (i <= 5) {
            delay = float(5 - i) * kRampDelay;
        } else if (S - i <= 6) {
            delay = float(i - S + 6) * kBrakeDelay;
        }
        // Step 0 lights lastStop itself, so the last step lights the lamp before the stop: from 20
        // to 3, S is 103 and step 102 lights lamp 2. The stop is passed on separately in stopLamp.
        plan.steps.push_back({cursor, delay, std::min(5 * delay, kLongestFade)});
        cursor = (cursor + 1) % kLampCount;
    }
    return plan;
}

std::array<int, 3> chaseLamps(int counter) {
    const int c = (counter + 1) % kLampCount;
    return {c, (c + 8) % kLampCount, (c + 16) % kLampCount};
}

GuessRun guessRun(int draw) {
    GuessRun run;
    // The 65 extra ticks are five rounds of 13, so a draw of 4 runs 69 ticks and ends on 4.
    // Changing either constant alone would break this.
    run.ticks = draw + kGuessTicks;
    int shown = 0;
    for (int tick = 0; tick < run.ticks; ++tick) {
        shown = shown % kDraws + 1;
        run.shown.push_back(shown);
        // The last nine ticks slow down from 0.05 s to 0.45 s.
        run.delays.push_back(run.ticks - tick > 9 ? 0.03f : float(tick - run.ticks + 10) * 0.05f);
    }
    run.last = shown;
    return run;
}

std::vector<int> collectSteps(int win) {
    std::vector<int> steps;
    if (win <= 0) return steps;
    int step = std::max(1, int(std::lround(double(win) / kCollectParts)));
    int left = win;
    while (left > 0) {
        // The remainder is paid in single units, so the sum stays exact: 243 gives a step of 5, 48
        // times, then three steps of 1.
        if (left < step) step = 1;
        steps.push_back(step);
        left -= step;
    }
    return steps;
}

WinChange doubleWin(float win, float cap, int units) {
    WinChange change;
    change.win = win;
    if (win >= cap) {
        change.code = -1;  // the win has reached the cap: nothing to double
        return change;
    }
    int extra = 0;
    float doubled = 0;
    // With a cap of 1000, a win of 600 is raised by only 400 and the balance pays 400; a win of
    // 300 becomes 600 for 300.
    if (int(cap - 2 * win) < 0) {
        extra = int(cap - win);
        doubled = cap;
    } else {
        extra = int(win);
        doubled = 2 * win;
    }
    if (units < extra) {
        change.code = WRONG_MONEY;
        return change;
    }
    change.win = doubled;
    change.unitsChange = -extra;
    return change;
}

WinChange halfWin(float win) {
    WinChange change;
    change.win = win;
    if (!(win > 1)) {
        change.code = -1;
        return change;
    }
    // Only whole units are banked and any fraction stays in the win: 7.5 banks 3 and leaves 4.5.
    const int bank = int(win - std::ceil(win * 0.5f));
    change.win = win - float(bank);
    change.unitsChange = bank;
    return change;
}

std::set<int> enabledButtons(int state) {
    std::set<int> on;
    if (state == STATE_BET) {
        for (int tag = 1001; tag <= 1008; ++tag) on.insert(tag);
        for (int tag : {1101, 1102, 1107}) on.insert(tag);
    } else if (state == STATE_WIN) {
        for (int tag = 1103; tag <= 1107; ++tag) on.insert(tag);
    }
    return on;
}

std::string fillNumber(const std::string& text, int n) {
    const size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + std::to_string(n) + text.substr(at + 2);
}

}  // namespace SSGoo
