/*
 * Evaluates a grid of 15 cells into a special prize, the connected lines and the number of bonus
 * draws. The tables are loaded first, then the cells are set, then CalculatorSlotResult clears the
 * old results and runs the checks in order. The checks pass their findings on through the members:
 * the bonus check reads the lines that the line check stored. CreateNoWinResult drives the same
 * evaluation to find a random grid that wins nothing.
 */
#include "games/shuihu/ShuihuSlotResultCalculator.h"

#include <algorithm>
#include <cstring>

#include "games/shuihu/ShuihuRandom.h"

using namespace ShuihuSlotConfig;

ShuihuSlotResultCalculator::ShuihuSlotResultCalculator() {
    connectedLines_.reserve(kLines);
    for (int k = 0; k < kLines; ++k) lineConfig_[k].lineNo = k + 1;
}

void ShuihuSlotResultCalculator::InitLineConfig(const int lines[kLines][kColumns]) {
    // Only the cells are replaced; the line numbers set by the constructor stay.
    for (int k = 0; k < kLines; ++k) std::memcpy(lineConfig_[k].cells, lines[k], sizeof lineConfig_[k].cells);
}

void ShuihuSlotResultCalculator::InitPayTable(const int pay[kSymbolCount][kColumns], const int allSame[kSymbolCount],
                                              const int anySame[2]) {
    std::memcpy(payTable_, pay, sizeof payTable_);
    std::memcpy(allSamePayTable_, allSame, sizeof allSamePayTable_);
    std::memcpy(anySamePayTable_, anySame, sizeof anySamePayTable_);
}

// The two groups are kept as pointers, so the arrays must outlive their use here; the static
// config tables do.
void ShuihuSlotResultCalculator::InitSymbolTable(const int weapons[3], const int characters[3], int wild) {
    weaponSymbols_ = weapons;
    chracterSymbols_ = characters;
    wildSymbol_ = wild;
}

void ShuihuSlotResultCalculator::InitSlotTables() {
    InitLineConfig(SLOT_LINE_CONFIG);
    InitPayTable(SLOT_PAYTABLE, SLOT_ALL_SAME_PAYTABLE, SLOT_ANY_SAME_PAYTABLE);
    InitSymbolTable(SLOT_WEAPON_SYMBOLS, SLOT_CHRACTER_SYMBOLS, SLOT_WILD_SYMBOL);
}

void ShuihuSlotResultCalculator::setSpinResult(int index, int value) {
    if (index >= 0 && index < kCells) spinResult_[index] = value;
}

int ShuihuSlotResultCalculator::getSpinResult(int index) const {
    // An index off the grid reads as 0, which is the wild in the slot's own tables.
    return index >= 0 && index < kCells ? spinResult_[index] : 0;
}

// Clears the results only; the grid, the tables and the multipliers stay, so the same grid can be
// evaluated again.
void ShuihuSlotResultCalculator::Reset() {
    specialWinType_ = kSlotNoSpecialWin;
    enterBonusGame_ = false;
    bonusGameCount_ = 0;
    allSameSymbol_ = allChracterSymbol_ = allWeaponSymbol_ = false;
    winAmount_ = 0;
    connectedLines_.clear();
}

void ShuihuSlotResultCalculator::CalculatorSlotResult() {
    Reset();
    // A full grid of one symbol has already filled in its lines and draws, so the later checks are
    // skipped; running them would add every line a second time.
    if (CheckAllSameSymbol()) return;
    CheckAllChracterSymbol();
    CheckAllWeaponSymbol();
    // Must follow the two group checks, because a connected line replaces their amount with the
    // marker while the special win type stays. It must also precede the bonus check, which walks
    // the connected lines.
    CheckLineConnect();
    CheckBonusGame();
}

bool ShuihuSlotResultCalculator::CheckAllSameSymbol() {
    const int s = spinResult_[0];
    for (int i = 1; i < kCells; ++i) {
        if (spinResult_[i] != s) return false;
    }
    if (s < 0 || s >= kSymbolCount) return false;  // not a symbol: no prize of it
    allSameSymbol_ = true;
    // Every line is connected here, so each gets the five-cell pay of the symbol, while the total
    // is the all-same prize and not the sum of the lines.
    for (const SlotLine& config : lineConfig_) {
        SlotLine line = config;
        line.win = payTable_[s][kColumns - 1] * lineAmountMultiplier_;
        line.level = kColumns;
        line.direction = 0;
        line.symbol = s;
        connectedLines_.push_back(line);
    }
    winAmount_ = allSamePayTable_[s] * amountMultiplier_;
    specialWinType_ = kSlotAllSame;
    // The bonus check is not reached for this grid, so a full grid of wilds sets its draws here.
    if (s == wildSymbol_) {
        enterBonusGame_ = true;
        bonusGameCount_ = kAllWildBonusDraws;
    }
    return true;
}

bool ShuihuSlotResultCalculator::allIn(const int* group) const {
    if (!group) return false;
    for (int v : spinResult_) {
        // Only the first and last entries are read, so a group must be consecutive symbols in
        // ascending order. With groups 1 to 3 and 4 to 6, a single wild (0) rules out both prizes.
        if (v < group[0] || v > group[2]) return false;
    }
    return true;
}

void ShuihuSlotResultCalculator::CheckAllChracterSymbol() {
    if (!allIn(chracterSymbols_)) return;
    allChracterSymbol_ = true;
    winAmount_ = anySamePayTable_[0] * amountMultiplier_;
    specialWinType_ = kSlotAllCharacters;
}

void ShuihuSlotResultCalculator::CheckAllWeaponSymbol() {
    if (!allIn(weaponSymbols_)) return;
    allWeaponSymbol_ = true;
    winAmount_ = anySamePayTable_[1] * amountMultiplier_;
    specialWinType_ = kSlotAllWeapons;
}

void ShuihuSlotResultCalculator::CheckLineConnect() {
    for (const SlotLine& config : lineConfig_) {
        int v[kColumns];
        for (int c = 0; c < kColumns; ++c) v[c] = getSpinResult(config.cells[c]);

        // The run's symbol is the first one from the left that is not wild, and wilds count
        // towards it: 0, 0, 4, 4, 2 is a run of four 4s. A line of wilds only keeps the wild
        // itself, with a run of five.
        int left = wildSymbol_;
        for (int c = 0; c < kColumns; ++c) {
            if (v[c] != wildSymbol_) {
                left = v[c];
                break;
            }
        }
        int leftRun = 0;
        while (leftRun < kColumns && (v[leftRun] == left || v[leftRun] == wildSymbol_)) ++leftRun;

        int right = wildSymbol_;
        for (int c = kColumns - 1; c >= 0; --c) {
            if (v[c] != wildSymbol_) {
                right = v[c];
                break;
            }
        }
        int rightRun = 0;
        while (rightRun < kColumns && (v[kColumns - 1 - rightRun] == right || v[kColumns - 1 - rightRun] == wildSymbol_)) {
            ++rightRun;
        }

        SlotLine line = config;
        // A line counts once, for its longer side, and a tie goes to the left: 4, 4, 0, 2, 2 has a
        // run of three from each end and is stored as three 4s.
        if (leftRun >= rightRun) {
            line.direction = 0;
            line.level = leftRun;
            line.symbol = left;
        } else {
            line.direction = 1;
            line.level = rightRun;
            line.symbol = right;
        }
        if (line.level >= 3) {
            connectedLines_.push_back(line);
            winAmount_ = kLineWinMarker;
        }
    }
}

void ShuihuSlotResultCalculator::CheckBonusGame() {
    bonusGameCount_ = 0;
    for (const SlotLine& line : connectedLines_) {
        int longest = 0;
        int run = 0;
        for (int cell : line.cells) {
            // Any other symbol restarts the count, so only adjacent wilds add up.
            run = getSpinResult(cell) == wildSymbol_ ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 3) {
            enterBonusGame_ = true;
            // Three wilds in a row give 1 draw, four give 2 and five give 3, summed over the
            // connected lines.
            bonusGameCount_ += longest - 2;
        }
    }
}

void ShuihuSlotResultCalculator::CreateNoWinResult() {
    for (int attempt = 0; attempt < kNoWinTries; ++attempt) {
        // Adding symbolCount_ and taking the remainder again brings a negative draw from a
        // replaced source into the symbol range.
        for (int& cell : spinResult_) cell = (ShuihuRandom::next() % symbolCount_ + symbolCount_) % symbolCount_;
        CalculatorSlotResult();
        // The results left behind belong to the accepted grid.
        if (winAmount_ <= 0) return;
    }
    // The number of tries is bounded, so an unlucky or constant source ends at the fixed grid,
    // which is evaluated as well to replace the results of the last failed try.
    std::memcpy(spinResult_, SLOT_DEFAULT_NOWIN_RESULT, sizeof spinResult_);
    CalculatorSlotResult();
}
