/*
 * Decodes two-character road entries and keeps two views of them: the bead grid with its running
 * counters, and the plain list of winners for the strip. BeadRoad::add does the placing for
 * setRoad and for single entries; when the grid is full it calls scroll, which takes the leaving
 * beads out of the win, pair and total counters. The strip reads the letter alone and tells its
 * pager the new length after a change.
 */
#include "games/banker/baccarat/BJLRoad.h"

#include <algorithm>
#include <cstdio>

// The twelve letters form three groups of four: a to d player, e to h banker, i to l tie. The
// group number is not the enum value (ResultXian is 1, ResultZhuang 0), so it is mapped and not
// cast. On false, winner is left untouched.
bool luziWinner(char letter, Point_Result& winner) {
    if (letter < 'a' || letter > 'l') return false;
    switch ((letter - 'a') / 4) {
        case 0: winner = ResultXian; break;
        case 1: winner = ResultZhuang; break;
        default: winner = ResultPing; break;
    }
    return true;
}

bool parseLuzi(char letter, char digit, LuziEntry& entry) {
    if (!luziWinner(letter, entry.winner)) return false;
    // The place inside the group of four holds the pairs as two bits. For "g3", g is 6: 6 / 4 = 1
    // gives the banker, 6 % 4 = 2 the banker pair, and digit 3 sets both naturals.
    const int pairs = (letter - 'a') % 4;
    entry.playerPair = (pairs & 1) != 0;
    entry.bankerPair = (pairs & 2) != 0;
    const int naturals = digit >= '0' && digit <= '3' ? digit - '0' : 0;
    entry.playerNatural = (naturals & 1) != 0;
    entry.bankerNatural = (naturals & 2) != 0;
    return true;
}

void BeadRoad::clear() {
    for (auto& column : grid_) column.fill(Cell{});
    // Row -1 stands for the cell above the first bead, so that the first add steps to row 0 of
    // column 0.
    column_ = 0;
    row_ = -1;
    last_ = -1;
    total_ = 0;
    wins_.fill(0);
    playerNaturals_ = bankerNaturals_ = playerPairs_ = bankerPairs_ = 0;
}

void BeadRoad::setRoad(const std::string& road) {
    clear();
    for (size_t i = 0; i + 1 < road.size(); i += 2) add(road[i], road[i + 1]);
}

bool BeadRoad::add(char letter, char digit) {
    LuziEntry entry;
    if (!parseLuzi(letter, digit, entry)) return false;
    total_ += 1;
    wins_[size_t(entry.winner)] += 1;
    if (entry.playerPair) playerPairs_ += 1;
    if (entry.bankerPair) bankerPairs_ += 1;
    if (entry.playerNatural) playerNaturals_ += 1;
    if (entry.bankerNatural) bankerNaturals_ += 1;

    const int r = int(entry.winner);
    // The first bead counts as continuing a run; otherwise it would open a new column and leave
    // column 0 empty.
    if (last_ == -1) last_ = r;
    bool newColumn = false;
    if (r == last_) {
        row_ += 1;
        if (row_ > kRows - 1) {
            row_ = 0;
            newColumn = true;
        }
    } else {
        last_ = r;
        row_ = 0;
        newColumn = true;
    }
    // At the last column the index stays at 29 and the grid moves instead. The new bead is already
    // counted here but not yet in the grid, so scroll cannot take it out again.
    if (newColumn) {
        if (column_ == kColumns - 1) {
            scroll();
        } else {
            column_ += 1;
        }
    }
    Cell& cell = grid_[size_t(column_)][size_t(row_)];
    cell.used = true;
    cell.bead = Bead{entry.winner, entry.playerPair, entry.bankerPair};
    return true;
}

void BeadRoad::remove(const Bead& bead) {
    total_ -= 1;
    wins_[size_t(bead.result)] -= 1;
    if (bead.bankerPair) bankerPairs_ -= 1;
    if (bead.playerPair) playerPairs_ -= 1;
}

void BeadRoad::scroll() {
    // The counters must be lowered before the shift overwrites column 0.
    for (Cell& cell : grid_[0]) {
        if (cell.used) remove(cell.bead);
    }
    for (int c = 1; c < kColumns; ++c) grid_[size_t(c - 1)] = grid_[size_t(c)];
    grid_[size_t(kColumns - 1)].fill(Cell{});
}

const BeadRoad::Bead* BeadRoad::at(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return nullptr;
    const Cell& cell = grid_[size_t(column)][size_t(row)];
    return cell.used ? &cell.bead : nullptr;
}

std::string BeadRoad::shareText(Point_Result result) const {
    // Integer division drops the fraction: 2 wins of 3 beads give 200 / 3 = 66, shown as "66.0%".
    // The three shares can therefore add up to less than 100.
    const int share = total_ > 0 ? wins_[size_t(result)] * 100 / total_ : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", double(share));
    return text;
}

void HistoryStrip::setRoad(const std::string& road) {
    results_.clear();
    for (size_t i = 0; i + 1 < road.size(); i += 2) {
        Point_Result winner;
        if (luziWinner(road[i], winner)) results_.push_back(winner);
    }
    pager_.reset(int(results_.size()));
}

void HistoryStrip::add(Point_Result result) {
    if (!results_.empty()) results_.erase(results_.begin());
    results_.push_back(result);
    pager_.reset(int(results_.size()));
}

int HistoryStrip::count(Point_Result result) const {
    return int(std::count(results_.begin(), results_.end(), result));
}
