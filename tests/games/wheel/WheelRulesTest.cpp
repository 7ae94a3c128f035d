// The wheel games' shared pure pieces as tables: the stakes text, the chip list, the betting
// limits in each game's order, the bet gate and the paged history window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/wheel/WheelRules.h"

namespace {

using namespace wheel;

// Pins down the results of the wheels' pure betting and history rules, with no scene or server
// involved. Most tests run a table of inputs through one function and compare the outcome, so a
// new edge case is usually one more row. The bet gate and the history window carry state, so there
// the order of the calls is part of what is tested.
TEST(WheelStakes, EachStakeIsGPrintedUnlessThatWouldNotReadBack) {
    struct Case {
        float stake;
        const char* text;
    };
    // %g keeps six significant digits. 1234567 would become 1.23457e+06, which reads back as
    // 1234570, so the whole number is written out; 5000000 becomes 5e+06, which reads back exactly
    // and stays.
    const Case cases[] = {
        {0, "0"},          {10, "10"},          {1500, "1500"},      {0.5f, "0.5"},
        {999999, "999999"}, {1234567, "1234567"}, {5000000, "5e+06"}, {1e7f, "1e+07"},
        {16777216, "16777216"}, {2.5e9f, "2.5e+09"}, {-30, "-30"},
    };
    for (const Case& c : cases) EXPECT_EQ(stakeText(c.stake), c.text) << c.stake;
}

TEST(WheelStakes, TheFieldJoinsEveryAreaInOrder) {
    const float car[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(stakesText(car, 8), "100,0,0,0,0,0,0,0");
    float ring[11] = {};
    ring[3] = 50;   // the eagle, icon 4
    ring[10] = 10;  // all beasts, icon 11
    EXPECT_EQ(stakesText(ring, 11), "0,0,0,50,0,0,0,0,0,0,10");
    // With a count of 0 the field is empty, whatever the array holds.
    EXPECT_EQ(stakesText(ring, 0), "");
}

TEST(WheelChips, TheFirstSixItemsMissingOnesZero) {
    struct Case {
        std::string list;
        ChipValues chips;
    };
    // Builds 10,20,...,310, which is 31 items; the ones after the sixth must be ignored without
    // spoiling the first six.
    std::string long31;
    for (int i = 1; i <= 31; ++i) long31 += (i > 1 ? "," : "") + std::to_string(i * 10);
    // An empty or unreadable item counts as 0 but keeps its place: "5,,7" puts 7 in the third
    // slot, not the second.
    const Case cases[] = {
        {"10,50,100,500,1000,5000", {10, 50, 100, 500, 1000, 5000}},
        {"10,50", {10, 50, 0, 0, 0, 0}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6}},
        {"", {0, 0, 0, 0, 0, 0}},
        {"5,,7", {5, 0, 7, 0, 0, 0}},
        {"x,20", {0, 20, 0, 0, 0, 0}},
        {long31, {10, 20, 30, 40, 50, 60}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseChipList(c.list.c_str()), c.chips) << c.list;
    EXPECT_EQ(parseChipList(nullptr), ChipValues{});
}

TEST(WheelLimits, EachGameOrderSaysWhichTestRefusedFirst) {
    const auto M = BetRefusal::Money, A = BetRefusal::Area, T = BetRefusal::Total, N = BetRefusal::None;
    struct Case {
        BetValues v;
        std::initializer_list<BetRefusal> order;
        BetRefusal refused;
    };
    // A limit refuses only when passed: 90 + 10 meets the area limit of 100 and is accepted, 90 +
    // 50 = 140 is not. The chip of 60 breaks both limits, 50 + 60 = 110 over 100 and 990 + 60 =
    // 1050 over 1000, so the order alone decides which refusal is reported.
    const Case cases[] = {
        // available, chip, area stake, area limit, round total, total limit
        {{1000, 10, 90, 100, 90, 1000}, {M, A, T}, N},   // the area limit reached exactly
        {{1000, 50, 90, 100, 90, 1000}, {M, A, T}, A},
        {{5, 10, 500, 100, 500, 100}, {M, A, T}, M},     // money first even with both limits passed
        {{1000, 10, 0, 100, 995, 1000}, {M, A, T}, T},
        {{1000, 10, 0, 100, 990, 1000}, {M, A, T}, N},   // the total limit reached exactly
        {{10, 20, 0, 100, 0, 1000}, {M, A, T}, M},
        {{1000, 60, 50, 100, 990, 1000}, {M, T, A}, T},  // a game that tests the total first
        {{1000, 60, 50, 100, 990, 1000}, {A}, A},
        {{0, 0, 0, 0, 0, 0}, {M, A, T}, N},              // a chip of 0 passes
    };
    for (const Case& c : cases) EXPECT_EQ(checkBet(c.v, c.order), c.refused);
}

// close() returns true only to the caller that found the gate open, so its result says whether to
// send. A failed close leaves the gate shut until open() is called.
TEST(WheelBetGate, OneSendAtATime) {
    BetGate gate;
    EXPECT_TRUE(gate.isOpen());
    EXPECT_TRUE(gate.close());
    EXPECT_FALSE(gate.isOpen());
    EXPECT_FALSE(gate.close()) << "a second send while the first is out";
    gate.open();
    EXPECT_TRUE(gate.close());
}

// The window after each step: "+n" inserts n results, "<" and ">" page, "c n" sets the capacity.
struct PagingCase {
    const char* name;
    int page;
    int capacity;
    std::vector<std::string> steps;
    // Both ends are inclusive and count from the oldest result at 0; an empty history reads 0, -1.
    std::vector<std::pair<int, int>> windows;  // first, last after each step
    // Results held after the last step.
    int size;
};

// Inserts consecutive numbers; the counter is passed by reference so that the numbering runs on
// across the steps of a case.
void play(PagedHistory& h, const std::string& step, int& counter) {
    if (step == "<") {
        h.turnLeft();
    } else if (step == ">") {
        h.turnRight();
    } else if (step[0] == 'c') {
        h.setCapacity(std::stoi(step.substr(2)));
    } else {
        for (int i = 0; i < std::stoi(step.substr(1)); ++i) h.insert(counter++);
    }
}

TEST(WheelHistory, PagesOfTheCarAndTheRing) {
    // With 30 results and a page of 13 the window starts at 17 to 29. One page left gives 4 to 16,
    // the next would begin below 0 and stops at 0 to 12. Lowering the capacity leaves the window
    // alone until an insert trims the history: 28 results cut to 10 show as 0 to 9.
    const PagingCase cases[] = {
        {"car, 30 results", 13, 30, {"+30", "<", "<", "<"}, {{17, 29}, {4, 16}, {0, 12}, {0, 12}}, 30},
        {"car, 20 on the last page", 13, 26, {"+20", ">"}, {{7, 19}, {7, 19}}, 20},
        {"car, 26 results kept to 20", 13, 20, {"+26"}, {{7, 19}}, 20},
        {"car, capacity 0 keeps nothing", 13, 0, {"+3", "<", ">"}, {{0, -1}, {0, -1}, {0, -1}}, 0},
        {"car, fewer than a page", 13, 26, {"+5", "<", ">"}, {{0, 4}, {0, 4}, {0, 4}}, 5},
        {"ring, 20 entries", 14, 28, {"+20", "<", "<", ">"}, {{6, 19}, {0, 13}, {0, 13}, {6, 19}}, 20},
        {"ring, a full history drops its oldest", 14, 28, {"+28", "+1"}, {{14, 27}, {14, 27}}, 28},
        {"a smaller capacity trims on the next insert", 14, 28, {"+28", "c 10", "+1"}, {{14, 27}, {14, 27}, {0, 9}}, 10},
        {"negative and huge capacities are clamped", 14, -5, {"+2", "c 5000", "+1"}, {{0, -1}, {0, -1}, {0, 0}}, 1},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        PagedHistory h(c.page, c.capacity);
        int counter = 0;
        // The loop below reads windows with the index of steps, so the two lists must be equally
        // long.
        ASSERT_EQ(c.steps.size(), c.windows.size());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            play(h, c.steps[i], counter);
            EXPECT_EQ(h.first(), c.windows[i].first) << "after step " << i << " " << c.steps[i];
            EXPECT_EQ(h.last(), c.windows[i].second) << "after step " << i << " " << c.steps[i];
        }
        EXPECT_EQ(h.size(), c.size);
        // A history of capacity 0 stays empty although the counter has moved on. Otherwise the
        // newest result is the last number inserted, even after older ones were dropped.
        if (h.size() > 0) {
            EXPECT_EQ(h.newest(-1), counter - 1);
        }
    }
    EXPECT_EQ(PagedHistory(13, 26).newest(0), 0);
    // The constructor also holds the capacity to the maximum.
    EXPECT_EQ(PagedHistory(13, 5000).capacity(), kMaxHistory);
}

}  // namespace
