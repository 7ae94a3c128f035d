// The slot's evaluation of a 3 x 5 grid: the nine lines read from either end with the wild, the
// three whole-screen prizes and the entry into the bonus wheel. The server decides the grid and
// pays the win; the client evaluates every grid it gets to know which lines to light, which
// whole-screen show to play and whether the bonus wheel follows. It also makes a random grid
// without a win for the screen before the first spin. Pure code: no engine, no server.
#pragma once

#include <vector>

#include "games/shuihu/ShuihuSlotConfig.h"

// One evaluated line.
struct SlotLine {
    int cells[ShuihuSlotConfig::kColumns] = {};
    int win = 0;        // set by the all-same prize only; not read by the client
    int level = 0;      // the run's length, 3 to 5 for a counted line
    int lineNo = 0;     // 1 to 9
    int direction = 0;  // 0: the run starts at column 0; 1: it ends at column 4
    int symbol = 0;     // the paying symbol (0 for a line of wilds)
};

// specialWinType values.
enum SlotSpecialWin { kSlotNoSpecialWin = 0, kSlotAllSame = 1, kSlotAllCharacters = 2, kSlotAllWeapons = 3 };

class ShuihuSlotResultCalculator {
public:
    // The bonus draws of an all-same grid of the wild.
    static constexpr int kAllWildBonusDraws = 27;
    // The amount marker of a grid with a counted line.
    static constexpr int kLineWinMarker = 123;
    // Grids CreateNoWinResult draws before it takes the fixed grid.
    static constexpr int kNoWinTries = 5;

    ShuihuSlotResultCalculator();

    void InitLineConfig(const int lines[ShuihuSlotConfig::kLines][ShuihuSlotConfig::kColumns]);
    void InitPayTable(const int pay[ShuihuSlotConfig::kSymbolCount][ShuihuSlotConfig::kColumns],
                      const int allSame[ShuihuSlotConfig::kSymbolCount], const int anySame[2]);
    void InitSymbolTable(const int weapons[3], const int characters[3], int wild);
    // The three Init calls with the slot's own tables (ShuihuSlotConfig).
    void InitSlotTables();

    // One cell; an index outside 0 to 14 is ignored (reads as 0).
    void setSpinResult(int index, int value);
    int getSpinResult(int index) const;

    // Evaluates the grid.
    void CalculatorSlotResult();
    // Fills the grid with a random grid without a win (ShuihuRandom), at most kNoWinTries tries,
    // then the fixed grid SLOT_DEFAULT_NOWIN_RESULT; the grid is evaluated.
    void CreateNoWinResult();

    const std::vector<SlotLine>& getConnectedLines() const { return connectedLines_; }
    int getspecialWinType() const { return specialWinType_; }
    bool getenterBonusGame() const { return enterBonusGame_; }
    int getBonusGameCount() const { return bonusGameCount_; }
    int getWinAmount() const { return winAmount_; }
    bool isAllSameSymbol() const { return allSameSymbol_; }
    bool isAllCharacterSymbol() const { return allChracterSymbol_; }
    bool isAllWeaponSymbol() const { return allWeaponSymbol_; }
    const SlotLine& getLineConfig(int lineNo) const { return lineConfig_[lineNo - 1]; }

private:
    void Reset();
    bool CheckAllSameSymbol();
    void CheckAllChracterSymbol();
    void CheckAllWeaponSymbol();
    void CheckLineConnect();
    void CheckBonusGame();
    bool allIn(const int* group) const;

    bool enterBonusGame_ = false;
    int bonusGameCount_ = 0;
    int allSamePayTable_[ShuihuSlotConfig::kSymbolCount] = {};
    int anySamePayTable_[2] = {};
    const int* chracterSymbols_ = nullptr;
    const int* weaponSymbols_ = nullptr;
    bool allChracterSymbol_ = false;
    bool allWeaponSymbol_ = false;
    bool allSameSymbol_ = false;
    int specialWinType_ = kSlotNoSpecialWin;
    int payTable_[ShuihuSlotConfig::kSymbolCount][ShuihuSlotConfig::kColumns] = {};
    int wildSymbol_ = 0;
    int spinResult_[ShuihuSlotConfig::kCells] = {};
    int winAmount_ = 0;
    // Both start at 1, so a whole-screen prize gives an amount above 0 even without a line.
    int amountMultiplier_ = 1;
    int lineAmountMultiplier_ = 1;
    int symbolCount_ = ShuihuSlotConfig::kSymbolCount;
    std::vector<SlotLine> connectedLines_;
    SlotLine lineConfig_[ShuihuSlotConfig::kLines];
};
