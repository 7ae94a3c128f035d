// Baccarat's road as models without nodes: one road entry (LuziCode), the bead grid of the road
// popup with its statistics, and the winners of the history strip with its paging. The popup and
// the strip draw what these hold.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/banker/BankerHistoryPager.h"
#include "games/banker/baccarat/BJLTypes.h"

// One road entry: a letter "a" to "l" (winner and pairs) and a digit "0" to "3" (naturals).
struct LuziEntry {
    Point_Result winner = ResultXian;
    bool playerPair = false;
    bool bankerPair = false;
    bool playerNatural = false;  // digit bit 0; other digits give no natural
    bool bankerNatural = false;  // digit bit 1
};

// False for a letter outside "a" to "l": such an entry has no bead, circle, flash or voice.
bool parseLuzi(char letter, char digit, LuziEntry& entry);
// The winner of a road letter; false outside "a" to "l".
bool luziWinner(char letter, Point_Result& winner);

// The bead grid: 30 columns of 6 rows. A column holds a run of equal winners, at most six; a
// change of winner starts a new column, and at the last column the grid scrolls left by one.
class BeadRoad {
public:
    static constexpr int kColumns = 30;
    static constexpr int kRows = 6;

    struct Bead {
        Point_Result result = ResultXian;
        bool playerPair = false;
        bool bankerPair = false;
    };

    BeadRoad() { clear(); }

    // The grid and counters emptied, then every two-character entry of the road added (a last
    // single character is ignored).
    void setRoad(const std::string& road);
    // One entry; false (nothing added) for a letter outside "a" to "l".
    bool add(char letter, char digit);

    // The bead at a cell, nullptr where there is none.
    const Bead* at(int column, int row) const;
    int column() const { return column_; }
    int row() const { return row_; }
    int beadCount() const { return total_; }
    int wins(Point_Result result) const { return wins_[size_t(result)]; }
    int naturals(bool banker) const { return int(banker ? bankerNaturals_ : playerNaturals_); }
    int pairs(bool banker) const { return int(banker ? bankerPairs_ : playerPairs_); }
    // Shares of the beads, cut to whole percents: "33.0%"; "0.0%" without beads.
    std::string shareText(Point_Result result) const;

private:
    struct Cell {
        bool used = false;
        Bead bead;
    };
    void clear();
    void scroll();
    void remove(const Bead& bead);

    std::array<std::array<Cell, kRows>, kColumns> grid_{};
    int column_ = 0;
    int row_ = -1;
    int last_ = -1;
    int total_ = 0;
    std::array<int, 3> wins_{};
    // Counted as the entries come; a scrolled bead keeps its naturals counted (a bead does not
    // record them).
    float playerNaturals_ = 0;
    float bankerNaturals_ = 0;
    float playerPairs_ = 0;
    float bankerPairs_ = 0;
};

// The winners of the history strip, oldest first, with the window of ten on show.
class HistoryStrip {
public:
    // The history emptied, then the winner of every entry with a letter "a" to "l" appended.
    void setRoad(const std::string& road);
    // The oldest entry dropped (when there is one) and the result appended: the length stays.
    void add(Point_Result result);
    bool older() { return pager_.older(); }
    bool newer() { return pager_.newer(); }

    const std::vector<Point_Result>& results() const { return results_; }
    const BankerHistoryPager& pager() const { return pager_; }
    int count(Point_Result result) const;

private:
    std::vector<Point_Result> results_;
    BankerHistoryPager pager_;
};
