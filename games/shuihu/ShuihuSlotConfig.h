// The slot's rule tables: the nine lines, the pays, the symbol groups and the grid without a win.
// Symbols are 0 to 8: 0 the wild, 1 to 3 the weapons, 4 to 6 the characters, 7 and 8 the two
// highest. A grid is 15 cells, cell = row x 5 + column (rows 0 to 2, columns 0 to 4).
#pragma once

namespace ShuihuSlotConfig {

constexpr int kSymbolCount = 9;
constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr int kCells = kRows * kColumns;
constexpr int kLines = 9;

// The cells of each line, from column 0 to column 4; line k is entry k - 1.
extern const int SLOT_LINE_CONFIG[kLines][kColumns];
// The pay of a symbol (row) for a run of 1 to 5 cells (column).
extern const int SLOT_PAYTABLE[kSymbolCount][kColumns];
// The pay when all 15 cells show one symbol.
extern const int SLOT_ALL_SAME_PAYTABLE[kSymbolCount];
// 0: every cell a character; 1: every cell a weapon.
extern const int SLOT_ANY_SAME_PAYTABLE[2];
extern const int SLOT_WEAPON_SYMBOLS[3];
extern const int SLOT_CHRACTER_SYMBOLS[3];
extern const int SLOT_WILD_SYMBOL;
extern const int SLOT_DEFAULT_NOWIN_RESULT[kCells];

}  // namespace ShuihuSlotConfig
