// The settlement order of the seat tables: own entry first, the others by amount, largest first,
// by exchange, with every parallel list moving along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/seat/SettlementOrder.h"

namespace {

struct OrderCase {
    const char* what;
    std::vector<float> amounts;  // entry 0 is the own entry
    std::vector<std::string> expected;
};

TEST(SettlementOrder, OwnFirstThenTheOthersLargestFirstByExchange) {
    const OrderCase cases[] = {
        {"own 10, then 5, 30, -20", {10, 5, 30, -20}, {"e0", "e2", "e1", "e3"}},
        {"own 0, then A 5, B 5, C 7", {0, 5, 5, 7}, {"e0", "e3", "e2", "e1"}},
        {"own, then 5, 5, 9: the second 5 before the first", {1, 5, 5, 9}, {"e0", "e3", "e2", "e1"}},
        {"own 5, then -2, 7", {5, -2, 7}, {"e0", "e2", "e1"}},
        {"own alone", {3}, {"e0"}},
        {"nothing", {}, {}},
    };
    for (const OrderCase& c : cases) {
        std::vector<float> amounts = c.amounts;
        std::vector<std::string> names;
        std::vector<bool> flags;
        std::vector<int> seats;
        for (size_t i = 0; i < amounts.size(); ++i) {
            names.push_back("e" + std::to_string(i));
            flags.push_back(i % 2 == 1);
            seats.push_back(int(i));
        }
        orderSettlement(amounts, names, flags, seats);
        EXPECT_EQ(names, c.expected) << c.what;
        for (size_t i = 0; i < names.size(); ++i) {
            const size_t from = size_t(std::stoi(names[i].substr(1)));
            EXPECT_EQ(amounts[i], c.amounts[from]) << c.what << ", entry " << i;
            EXPECT_EQ(flags[i], from % 2 == 1) << c.what << ", entry " << i;
            EXPECT_EQ(seats[i], int(from)) << c.what << ", entry " << i;
        }
    }
}

}  // namespace
