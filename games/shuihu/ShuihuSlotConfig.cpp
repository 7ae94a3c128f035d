/*
 * Fixed data that the result calculator copies or points to; the symbol tables are indexed by
 * symbol, the lines by line number less one.
 */
#include "games/shuihu/ShuihuSlotConfig.h"

namespace ShuihuSlotConfig {

const int SLOT_LINE_CONFIG[kLines][kColumns] = {
    {5, 6, 7, 8, 9},   {0, 1, 2, 3, 4},  {10, 11, 12, 13, 14}, {0, 6, 12, 8, 4}, {10, 6, 2, 8, 14},
    {0, 1, 7, 3, 4},   {10, 11, 7, 13, 14}, {5, 11, 12, 13, 9}, {5, 1, 2, 3, 9},
};

// The wild pays only for five cells; the other symbols pay from three.
const int SLOT_PAYTABLE[kSymbolCount][kColumns] = {
    {0, 0, 0, 0, 2000}, {0, 0, 2, 5, 20},    {0, 0, 3, 10, 40},   {0, 0, 5, 15, 60},     {0, 0, 7, 20, 100},
    {0, 0, 10, 30, 160}, {0, 0, 15, 40, 200}, {0, 0, 20, 80, 400}, {0, 0, 50, 200, 1000},
};

const int SLOT_ALL_SAME_PAYTABLE[kSymbolCount] = {5000, 50, 100, 150, 250, 400, 500, 1000, 2500};
const int SLOT_ANY_SAME_PAYTABLE[2] = {50, 15};
const int SLOT_WEAPON_SYMBOLS[3] = {1, 2, 3};
const int SLOT_CHRACTER_SYMBOLS[3] = {4, 5, 6};
const int SLOT_WILD_SYMBOL = 0;
// It holds no wild, and no line has three matching cells from either end.
const int SLOT_DEFAULT_NOWIN_RESULT[kCells] = {2, 8, 8, 7, 1, 2, 6, 5, 5, 1, 8, 1, 5, 7, 3};

}  // namespace ShuihuSlotConfig
