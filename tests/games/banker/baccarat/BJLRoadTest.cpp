// The road's models without nodes: entries, the bead grid with its scrolling and statistics, the
// strip's winners and the ten-a-page window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/banker/baccarat/BJLRoad.h"

namespace {

// Checks the road models as plain data, from the two-character entry codes up to the grid of beads
// and the paged strip. parseLuzi turns a letter and a digit into a winner with pairs and naturals;
// BeadRoad and HistoryStrip each take a whole road text through setRoad, which starts them afresh.
// The tests therefore reuse one object for several roads. Expected cells, shares and windows are
// small enough to work out by hand from the road text.
std::string repeat(const std::string& entry, int times) {
    std::string road;
    for (int i = 0; i < times; ++i) road += entry;
    return road;
}

// The cells that hold a bead, as "column,row" texts.
std::vector<std::string> cellsOf(const BeadRoad& road) {
    // Walks column by column and top to bottom, so the expected lists below must be in that order
    // too.
    std::vector<std::string> cells;
    for (int c = 0; c < BeadRoad::kColumns; ++c) {
        for (int r = 0; r < BeadRoad::kRows; ++r) {
            if (road.at(c, r)) cells.push_back(std::to_string(c) + "," + std::to_string(r));
        }
    }
    return cells;
}

TEST(BJLRoadTest, EntriesGiveWinnerPairsAndNaturals) {
    struct Case {
        const char* code;
        Point_Result winner;
        bool playerPair, bankerPair, playerNatural, bankerNatural;
    };
    // The letter holds the winner and the pairs, the digit the naturals: 1 is the player's, 2 the
    // banker's, 3 both, and 0 or 9 none. So f2 is a banker win with a player pair and a banker
    // natural.
    for (const Case& c : {Case{"a0", ResultXian, false, false, false, false}, Case{"f2", ResultZhuang, true, false, false, true},
                          Case{"h3", ResultZhuang, true, true, true, true}, Case{"l1", ResultPing, true, true, true, false},
                          Case{"d9", ResultXian, true, true, false, false}}) {
        SCOPED_TRACE(c.code);
        LuziEntry e;
        ASSERT_TRUE(parseLuzi(c.code[0], c.code[1], e));
        EXPECT_EQ(e.winner, c.winner);
        EXPECT_EQ(e.playerPair, c.playerPair);
        EXPECT_EQ(e.bankerPair, c.bankerPair);
        EXPECT_EQ(e.playerNatural, c.playerNatural);
        EXPECT_EQ(e.bankerNatural, c.bankerNatural);
    }
    LuziEntry e;
    // The letters m and ` are the direct neighbours of the valid range a to l, so they catch a
    // bound that is off by one.
    for (char letter : {'m', 'A', '`', 'z', '\0'}) EXPECT_FALSE(parseLuzi(letter, '0', e)) << letter;
}

TEST(BJLRoadTest, BeadsFillColumnsByRunsOfWinners) {
    struct Case {
        const char* road;
        std::vector<std::string> cells;
    };
    // A column holds six beads, so the seventh equal winner moves on to 1,0, as a change of winner
    // also does. In a0z1e the unknown z1 is skipped and the final e, which has no digit, gives no
    // bead.
    for (const Case& c : {Case{"a0a0a0a0a0a0a0", {"0,0", "0,1", "0,2", "0,3", "0,4", "0,5", "1,0"}},
                          Case{"a0e0i0", {"0,0", "1,0", "2,0"}}, Case{"e0e0a0", {"0,0", "0,1", "1,0"}},
                          Case{"", {}}, Case{"a0z1e", {"0,0"}}}) {
        SCOPED_TRACE(c.road);
        BeadRoad road;
        road.setRoad(c.road);
        EXPECT_EQ(cellsOf(road), c.cells);
    }
}

TEST(BJLRoadTest, StatisticsCutSharesToWholePercents) {
    BeadRoad road;
    road.setRoad("e2");
    EXPECT_EQ(road.shareText(ResultZhuang), "100.0%");
    EXPECT_EQ(road.shareText(ResultXian), "0.0%");
    EXPECT_EQ(road.shareText(ResultPing), "0.0%");
    EXPECT_EQ(road.naturals(true), 1);
    // Two of three is 66.67 and one of three 33.33; both are cut, not rounded, so the shares may
    // add up to 99.
    road.setRoad("a0a0e0");
    EXPECT_EQ(road.shareText(ResultZhuang), "33.0%");
    EXPECT_EQ(road.shareText(ResultXian), "66.0%");
    EXPECT_EQ(road.naturals(true), 0) << "setRoad starts the counts again";
    road.setRoad("d0h0l0");
    EXPECT_EQ(road.pairs(true), 3);
    EXPECT_EQ(road.pairs(false), 3);
    // With no beads the shares must read 0.0% and not come from a division by zero.
    road.setRoad("");
    for (Point_Result r : {ResultZhuang, ResultXian, ResultPing}) EXPECT_EQ(road.shareText(r), "0.0%");
    EXPECT_EQ(road.beadCount(), 0);
}

TEST(BJLRoadTest, TheGridScrollsAtItsLastColumnKeepingTheNaturals) {
    // 31 alternating results, the first a player natural with a player pair.
    std::string entries = "b1";
    // Each entry changes the winner and so takes a column of its own: 31 columns for a grid of 30,
    // which scrolls once. The player has 16 wins and loses the first, leaving 15 against 15.
    for (int i = 1; i < 31; ++i) entries += i % 2 ? "e0" : "a0";
    BeadRoad road;
    road.setRoad(entries);
    EXPECT_EQ(road.beadCount(), 30);
    EXPECT_EQ(road.column(), 29);
    ASSERT_NE(road.at(29, 0), nullptr);
    EXPECT_EQ(road.at(29, 0)->result, ResultXian);
    EXPECT_EQ(road.at(0, 0)->result, ResultZhuang) << "the first bead scrolled off";
    EXPECT_EQ(road.wins(ResultXian), 15);
    EXPECT_EQ(road.wins(ResultZhuang), 15);
    EXPECT_EQ(road.shareText(ResultXian), "50.0%");
    EXPECT_EQ(road.pairs(false), 0) << "a scrolled bead takes its pair along";
    EXPECT_EQ(road.naturals(false), 1) << "and leaves its natural counted";
    // The longest road a field holds stays inside the grid.
    road.setRoad(repeat("a0e0i0a0", 128));
    EXPECT_LE(road.beadCount(), BeadRoad::kColumns * BeadRoad::kRows);
    EXPECT_EQ(road.column(), 29);
}

TEST(BJLRoadTest, TheStripPagesTenAtATime) {
    HistoryStrip strip;
    strip.setRoad(repeat("a0", 25));
    // Both ends are inclusive indexes, oldest result first, so 15 to 24 is the newest ten of 25.
    auto window = [&] { return std::make_pair(strip.pager().first(), strip.pager().end()); };
    EXPECT_EQ(window(), std::make_pair(15, 24));
    EXPECT_TRUE(strip.older());
    EXPECT_EQ(window(), std::make_pair(5, 14));
    EXPECT_TRUE(strip.older());
    // Ten further back would begin at -5, so the window stops at 0 and stays full. The way forward
    // counts from there, giving 10 to 19 and then 15 to 24, not the windows seen on the way back.
    EXPECT_EQ(window(), std::make_pair(0, 9));
    EXPECT_FALSE(strip.older());
    EXPECT_EQ(window(), std::make_pair(0, 9));
    EXPECT_TRUE(strip.newer());
    EXPECT_EQ(window(), std::make_pair(10, 19));
    EXPECT_TRUE(strip.newer());
    EXPECT_EQ(window(), std::make_pair(15, 24));
    EXPECT_FALSE(strip.newer());

    strip.setRoad(repeat("e0", 7));
    EXPECT_EQ(strip.pager().shown(), 7);
    EXPECT_FALSE(strip.older()) << "a road of one page is not redrawn";
    strip.setRoad("a0z0i0");
    EXPECT_EQ(strip.results(), (std::vector<Point_Result>{ResultXian, ResultPing})) << "letters outside a to l are left out";
    EXPECT_EQ(strip.count(ResultPing), 1);
    strip.setRoad("");
    // An end of -1 with a first of 0 makes the inclusive window hold nothing.
    EXPECT_EQ(strip.pager().end(), -1);
    EXPECT_EQ(strip.pager().shown(), 0);
    strip.add(ResultZhuang);
    EXPECT_EQ(strip.results().size(), 1u) << "an empty strip grows to one";
    // Adding keeps the present length and drops the oldest, so the strip of one now holds just the
    // tie.
    strip.add(ResultPing);
    EXPECT_EQ(strip.results(), std::vector<Point_Result>{ResultPing});
}

}  // namespace
