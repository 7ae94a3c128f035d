// The seat map and the counting of players, shared by the five seat games.
#include "games/seat/SeatMap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "games/seat/PlayerCount.h"

namespace {

TEST(SeatMapTest, OwnSeatShowsAtTheBottomAndTheOthersFollow) {
    const SeatMap map(3);
    const int viewOfSeat[5] = {2, 3, 4, 0, 1};
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(map.toView(seat), viewOfSeat[seat]) << seat;
    EXPECT_EQ(map.toSeat(4), 2);

    for (int own = 0; own < 5; ++own) {
        const SeatMap m(own);
        EXPECT_EQ(m.toView(own), 0);
        for (int view = 0; view < 5; ++view) EXPECT_EQ(m.toView(m.toSeat(view)), view) << own << " " << view;
    }
}

TEST(SeatMapTest, ANumberOutsideTheTableMapsToNoSeatWithALogLine) {
    const struct {
        int own;
        int seat;
        const char* logged;
    } cases[] = {
        {0, 5, "seat 5 outside 0..4"},
        {2, -1, "seat -1 outside 0..4"},
        {4, 1000, "seat 1000 outside 0..4"},
        {7, 1, "own seat: seat 7 outside 0..4"},
        {-2, 0, "own seat: seat -2 outside 0..4"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const SeatMap map(c.own);
        EXPECT_EQ(map.toView(c.seat), SeatMap::kNoSeat) << c.own << " " << c.seat;
        EXPECT_EQ(map.toSeat(c.seat), SeatMap::kNoSeat) << c.own << " " << c.seat;
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        EXPECT_EQ(log.lines().size(), 2u) << log.joined();
    }
}

TEST(SeatMapTest, PlayerCountIsUsedWithinZeroToFive) {
    engine::LogCapture log;
    EXPECT_EQ(clampPlayerCount(0, "t"), 0);
    EXPECT_EQ(clampPlayerCount(5, "t"), 5);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clampPlayerCount(6, "t"), 5);
    EXPECT_EQ(clampPlayerCount(-1, "t"), 0);
    EXPECT_TRUE(log.contains("t: player count 6 used as 5"));
    EXPECT_TRUE(log.contains("t: player count -1 used as 0"));
}

// Just the fields that the counting rules read.
struct Seat {
    std::string serial;
    float totalOutChip = 0;
    int cardState = 0;
    int seatNo = 0;
    std::string name;

    std::string getSerialNo() const { return serial; }
    float getTotalOutChip() const { return totalOutChip; }
    int getCardState() const { return cardState; }
    int getSeatNo() const { return seatNo; }
    std::string getNickName() const { return name; }
};

TEST(SeatMapTest, EachGameCountsItsPlayersByItsRule) {
    const struct {
        const char* what;
        SeatRecords<Seat> seats;
        int leadingSerials;  // Texas hold'em
        int staked;          // show hand
        int occupied;        // jinhua, niuniu, three-card points
    } cases[] = {
        {"seat 0 empty, seat 1 taken", {Seat{}, Seat{"17", 5, 1, 0, "b"}, Seat{}, Seat{}, Seat{}}, 0, 1, 1},
        {"a gap in the middle",
         {Seat{"11", 1, 1, 0, "a"}, Seat{"0", 0, 0, 0, ""}, Seat{"13", 2, 0, 0, "c"}, Seat{}, Seat{}},
         1, 2, 2},
        {"a full table",
         {Seat{"1", 1, 1, 0, "a"}, Seat{"2", 1, 1, 0, "b"}, Seat{"3", 1, 1, 0, "c"}, Seat{"4", 1, 1, 0, "d"},
          Seat{"5", 1, 1, 0, "e"}},
         5, 5, 5},
        {"each of the three marks of a taken seat",
         {Seat{"x", 0, 1, 0, ""}, Seat{"", 0, 0, 2, ""}, Seat{"", 0, 0, 0, "c"}, Seat{"", 0, 2, 0, ""}, Seat{}},
         0, 0, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countLeadingSerials(c.seats), c.leadingSerials) << c.what;
        EXPECT_EQ(countStaked(c.seats), c.staked) << c.what;
        EXPECT_EQ(countOccupied(c.seats), c.occupied) << c.what;
    }
}

}  // namespace
