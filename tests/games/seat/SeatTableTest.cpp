#include "games/seat/SeatDealOrder.h"
#include "games/seat/SeatTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SeatTableTest, RoomLabelShowsTheCommissionAsATruncatedPercentage) {
    const struct {
        float commission;
        const char* label;
    } cases[] = {
        {0.1f, "Hall(抽水:10%)"},
        {0.125f, "Hall(抽水:12%)"},
        {0.0f, "Hall(抽水:0%)"},
        {-0.055f, "Hall(抽水:-5%)"},
        {std::nanf(""), "Hall(抽水:0%)"},
        {std::numeric_limits<float>::infinity(), "Hall(抽水:0%)"},
        {1e30f, "Hall(抽水:0%)"},
    };
    for (const auto& c : cases) EXPECT_EQ(seatRoomLabel("Hall", c.commission), c.label) << c.commission;
    EXPECT_EQ(seatRoomLabel(std::string(300, 'n'), 0.1f).size(), 127u);
}

TEST(SeatTableTest, DealGoesBackwardFromTheBanker) {
    const struct {
        int count;
        int banker;
        std::vector<int> seats;
    } cases[] = {
        {5, 4, {4, 3, 2, 1, 0}},
        {5, 1, {1, 0, 4, 3, 2}},
        {3, 0, {0, 2, 1}},
        {4, -1, {3, 2, 1, 0}},
        {3, 4, {1, 0, 2}},  // a banker beyond the seats in play still gives seats in play
        {3, -7, {2, 1, 0}},
        {9, 2, {2, 1, 0, 4, 3}},
        {0, 2, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(dealOrderFromBanker(c.count, c.banker), c.seats) << c.count << " " << c.banker;
}

}  // namespace
