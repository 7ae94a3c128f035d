// The pure pieces every wheel game shares: the stakes text of MsgBet, the room's chip list, the
// betting limits, the gate that lets one MsgBet out at a time and the paged history window. None of
// them touches the engine, so each is tested as a table.
#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <string>

namespace wheel {

// --- stakes ----------------------------------------------------------------------------------

// One stake as MsgBet carries it: "%g", unless that text would not read back as the same
// single-precision value (six significant digits lose the last of "1234567"); then the fewest
// digits that do ("1234567", not "1.23457e+06").
std::string stakeText(float stake);
// The stakes of `count` areas in area order, joined by "," ("X,0,0,0,0,0,0,0").
std::string stakesText(const float* stakes, int count);

// --- chips -----------------------------------------------------------------------------------

constexpr int kChipCount = 6;
using ChipValues = std::array<float, kChipCount>;

// The room's chip list, items joined by ",": the first six items read as integers, the missing
// ones 0. A list of any length gives its first six (the list is not cut as message fields are).
ChipValues parseChipList(const char* text);

// --- limits ----------------------------------------------------------------------------------

// Which test refused a chip.
enum class BetRefusal { None, Money, Area, Total };

// The values the three tests compare. A limit reached exactly is allowed.
struct BetValues {
    double available;   // what the player may still stake (the balance, or the balance less the round)
    double chip;        // the chip's value
    double areaStake;   // the area's stake so far
    double areaLimit;   // the most one area may hold
    double roundTotal;  // the round's stake so far
    double totalLimit;  // the most a round may hold
};

// Runs the tests in the order the game gives and says which one refused first (None: the chip is
// allowed). Money: available < chip; area: areaStake + chip > areaLimit; total: roundTotal + chip >
// totalLimit.
BetRefusal checkBet(const BetValues& values, std::initializer_list<BetRefusal> order);
// The car-logo and birds-and-beasts wheels' codes of a refusal: 0 none, 1 money, 2 area, 3 total.
int refusalCode(BetRefusal refusal);

// --- the bet gate ----------------------------------------------------------------------------

// One MsgBet at a time: closed from the send to its reply, when no chip is taken and the send
// button is off; a refusal, a cleared round or a lost link opens it again (the stakes are kept).
class BetGate {
public:
    bool isOpen() const { return open_; }
    // Closes the gate for a send; false (and nothing changes) while a send is out already.
    bool close() {
        if (!open_) return false;
        open_ = false;
        return true;
    }
    void open() { open_ = true; }

private:
    bool open_ = true;
};

// --- history ---------------------------------------------------------------------------------

// The most results a history keeps, whatever the room says.
constexpr int kMaxHistory = 1000;

// A strip of past results in pages: the results oldest first, at most `capacity` of them, and the
// window of the indexes first to last (inclusive) shown, at most one page. The newest window is the
// last page; the buttons page left and right by a whole page.
class PagedHistory {
public:
    PagedHistory(int page, int capacity) : page_(page), capacity_(clampLength(capacity)) {}

    // The room's history length, clamped to 0 .. kMaxHistory; the results beyond it go with the
    // next insert.
    void setCapacity(int length) { capacity_ = clampLength(length); }
    // Appends a result, drops the oldest ones beyond the capacity and shows the newest window.
    void insert(int result);
    void turnLeft();
    void turnRight();

    int size() const { return int(results_.size()); }
    int capacity() const { return capacity_; }
    int page() const { return page_; }
    int first() const { return first_; }
    // -1 while the history is empty.
    int last() const { return last_; }
    int at(int i) const { return results_[size_t(i)]; }
    // The newest result, or `none` for an empty history.
    int newest(int none) const { return results_.empty() ? none : results_.back(); }

    static int clampLength(int length) { return length < 0 ? 0 : (length > kMaxHistory ? kMaxHistory : length); }

private:
    void showNewest();

    int page_;
    int capacity_;
    std::deque<int> results_;
    int first_ = 0;
    int last_ = -1;
};

}  // namespace wheel
