// The slot's evaluation as tables of grids: the counted lines (number, symbol, level, direction)
// in order, the whole-screen type, the bonus flag and count; and the no-win maker with a source of
// draws the test chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/shuihu/ShuihuRandom.h"
#include "games/shuihu/ShuihuSlotResultCalculator.h"

namespace {

using namespace ShuihuSlotConfig;

ShuihuSlotResultCalculator makeCalculator() {
    ShuihuSlotResultCalculator c;
    c.InitSlotTables();
    return c;
}

// "line:symbol:level:direction" of each counted line, in order.
std::string linesOf(const ShuihuSlotResultCalculator& c) {
    std::string text;
    for (const SlotLine& l : c.getConnectedLines()) {
        if (!text.empty()) text += " ";
        text += std::to_string(l.lineNo) + ":" + std::to_string(l.symbol) + ":" + std::to_string(l.level) + ":" +
                std::to_string(l.direction);
    }
    return text;
}

void fill(ShuihuSlotResultCalculator& c, const std::vector<int>& grid) {
    for (int i = 0; i < kCells; ++i) c.setSpinResult(i, grid[size_t(i)]);
}

// A grid without any counted line, to put lines into: columns 0 to 4 show 8, 7, 6, 5, 4 on every
// row, so every line reads 8 7 6 5 4. Lines share cells, so a line put into it can make another
// count too; the tables list every counted line.
std::vector<int> quiet() {
    std::vector<int> grid;
    for (int row = 0; row < kRows; ++row) grid.insert(grid.end(), {8, 7, 6, 5, 4});
    return grid;
}
// Columns of one group: 4 5 6 4 5 (characters) or 1 2 3 1 2 (weapons); no line counts.
std::vector<int> columns(std::vector<int> five) {
    std::vector<int> grid;
    for (int row = 0; row < kRows; ++row) grid.insert(grid.end(), five.begin(), five.end());
    return grid;
}

// The quiet grid with the cells of line `lineNo` (1 to 9) set to `values`, column 0 first.
std::vector<int> withLine(int lineNo, std::vector<int> values, std::vector<int> grid = quiet()) {
    for (int col = 0; col < kColumns; ++col) grid[size_t(SLOT_LINE_CONFIG[lineNo - 1][col])] = values[size_t(col)];
    return grid;
}

TEST(ShuihuCalculatorTest, GridsGiveTheirLinesTypeAndBonus) {
    const struct {
        const char* name;
        std::vector<int> grid;
        std::string lines;
        int type;
        bool bonus;
        int bonusCount;
    } cases[] = {
        {"the fixed no-win grid", std::vector<int>(SLOT_DEFAULT_NOWIN_RESULT, SLOT_DEFAULT_NOWIN_RESULT + kCells), "", 0,
         false, 0},
        {"the background", quiet(), "", 0, false, 0},
        // Line 2 reads 7 0 0 0 3: both runs are 4, the left one counts; line 9 reads 8 0 0 0 4.
        // Each has three wilds in a row: a draw each.
        {"tie of 7 left and 3 right: the left wins", withLine(2, {7, 0, 0, 0, 3}), "2:7:4:0 9:8:4:0", 0, true, 2},
        {"8 2 0 0 8: three 8s from the right", withLine(2, {8, 2, 0, 0, 8}), "2:8:3:1 9:4:3:1", 0, false, 0},
        {"right run longer", withLine(1, {6, 5, 5, 5, 5}), "1:5:4:1", 0, false, 0},
        {"five alike from the left", withLine(3, {4, 4, 4, 4, 4}), "3:4:5:0 8:4:4:1", 0, false, 0},
        {"a run of three from the left", withLine(3, {2, 2, 2, 1, 1}), "3:2:3:0", 0, false, 0},
        {"a run of two does not count", withLine(1, {6, 6, 2, 3, 1}), "", 0, false, 0},
        {"five wilds: symbol 0 and 3 draws", withLine(1, {0, 0, 0, 0, 0}), "1:0:5:0", 0, true, 3},
        {"wilds apart: no draws", withLine(2, {1, 0, 1, 0, 1}), "2:1:5:0", 0, false, 0},
        // Line 6 reads 0 0 6 2 6 and line 9 8 0 0 2 4: counted, but with two wilds only.
        {"three wilds in a row: one draw", withLine(2, {0, 0, 0, 2, 6}), "2:2:4:0 6:6:3:0 9:8:3:0", 0, true, 1},
        {"wilds ending a right run", withLine(3, {4, 3, 0, 0, 0}), "3:3:4:1 7:6:3:1 8:4:3:1", 0, true, 1},
    };
    for (const auto& c : cases) {
        auto calc = makeCalculator();
        fill(calc, c.grid);
        calc.CalculatorSlotResult();
        EXPECT_EQ(linesOf(calc), c.lines) << c.name;
        EXPECT_EQ(calc.getspecialWinType(), c.type) << c.name;
        EXPECT_EQ(calc.getenterBonusGame(), c.bonus) << c.name;
        EXPECT_EQ(calc.getBonusGameCount(), c.bonusCount) << c.name;
        EXPECT_EQ(calc.getWinAmount(), c.lines.empty() ? 0 : ShuihuSlotResultCalculator::kLineWinMarker) << c.name;
    }
}

TEST(ShuihuCalculatorTest, WholeScreenPrizes) {
    // A characters-only grid, and the same with one wild cell (no longer all characters).
    const std::vector<int> men = columns({4, 5, 6, 4, 5});
    std::vector<int> menWild = men;
    menWild[14] = 0;
    const std::vector<int> arms = columns({1, 2, 3, 1, 2});
    const struct {
        const char* name;
        std::vector<int> grid;
        int type;
        int amount;
        bool bonus;
        int bonusCount;
        size_t lines;
    } cases[] = {
        {"15 wilds", std::vector<int>(15, 0), 1, 5000, true, 27, 9},
        {"15 eights", std::vector<int>(15, 8), 1, 2500, false, 0, 9},
        {"15 ones", std::vector<int>(15, 1), 1, 50, false, 0, 9},
        {"characters only, no line", men, 2, 50, false, 0, 0},
        {"characters and a wild", menWild, 0, 0, false, 0, 0},
        {"weapons only, no line", arms, 3, 15, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto calc = makeCalculator();
        fill(calc, c.grid);
        calc.CalculatorSlotResult();
        EXPECT_EQ(calc.getspecialWinType(), c.type) << c.name;
        EXPECT_EQ(calc.getWinAmount(), c.amount) << c.name;
        EXPECT_EQ(calc.getenterBonusGame(), c.bonus) << c.name;
        EXPECT_EQ(calc.getBonusGameCount(), c.bonusCount) << c.name;
        EXPECT_EQ(calc.getConnectedLines().size(), c.lines) << c.name << " " << linesOf(calc);
    }
    // All same: nine records of level 5 from the left, in line order, each with the five-run pay.
    auto calc = makeCalculator();
    fill(calc, std::vector<int>(15, 7));
    calc.CalculatorSlotResult();
    EXPECT_EQ(linesOf(calc), "1:7:5:0 2:7:5:0 3:7:5:0 4:7:5:0 5:7:5:0 6:7:5:0 7:7:5:0 8:7:5:0 9:7:5:0");
    EXPECT_EQ(calc.getConnectedLines()[0].win, 400);
    EXPECT_TRUE(calc.isAllSameSymbol());
}

TEST(ShuihuCalculatorTest, AGroupPrizeKeepsItsLines) {
    auto calc = makeCalculator();
    fill(calc, withLine(2, {4, 4, 4, 5, 6}, columns({4, 5, 6, 4, 5})));
    calc.CalculatorSlotResult();
    EXPECT_EQ(calc.getspecialWinType(), 2);
    EXPECT_TRUE(calc.isAllCharacterSymbol());
    EXPECT_EQ(linesOf(calc), "2:4:3:0 9:4:3:0");
    EXPECT_EQ(calc.getWinAmount(), ShuihuSlotResultCalculator::kLineWinMarker);
}

TEST(ShuihuCalculatorTest, TheNoWinMakerTakesTheFirstGridWithoutAWin) {
    struct Restore {
        ~Restore() { ShuihuRandom::setSource(nullptr); }
    } restore;
    // First grid: all draws 8 (all same, a win); second: the fixed grid's values (no win).
    int drawn = 0;
    ShuihuRandom::setSource([&drawn] {
        const int i = drawn++;
        return i < 15 ? 8 : SLOT_DEFAULT_NOWIN_RESULT[(i - 15) % 15] + 9 * 1000;
    });
    auto calc = makeCalculator();
    calc.CreateNoWinResult();
    EXPECT_EQ(drawn, 30);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(calc.getSpinResult(i), SLOT_DEFAULT_NOWIN_RESULT[i]) << i;
    EXPECT_EQ(calc.getWinAmount(), 0);

    // Five winning grids (a group prize without a line counts as a win): the fixed grid.
    drawn = 0;
    const std::vector<int> men = columns({4, 5, 6, 4, 5});
    ShuihuRandom::setSource([&drawn, &men] { return men[size_t(drawn++ % 15)]; });
    calc.CreateNoWinResult();
    EXPECT_EQ(drawn, 75);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(calc.getSpinResult(i), SLOT_DEFAULT_NOWIN_RESULT[i]) << i;
    EXPECT_EQ(calc.getspecialWinType(), 0);
    EXPECT_TRUE(calc.getConnectedLines().empty());

    // A source giving negative numbers still gives symbols.
    ShuihuRandom::setSource([] { return -7; });
    calc.CreateNoWinResult();
    for (int i = 0; i < kCells; ++i) EXPECT_GE(calc.getSpinResult(i), 0);
}

}  // namespace
