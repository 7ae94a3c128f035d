// The seat map, the reading of seats and the counting of players, shared by the seat games (five
// seats) and dou dizhu (three).
#include "games/seat/SeatMap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "games/seat/PlayerCount.h"

namespace {

// Checks the seat arithmetic that needs no scene. A SeatMap built from the own seat turns seats
// into view places and back, readSeat takes a seat from message text, clampPlayerCount bounds a
// count, and three rules count the players in the seat records. Input outside the table gives
// kNoSeat, false or a bounded count together with a log line, so the cases open a LogCapture
// before the call they examine.
TEST(SeatMapTest, OwnSeatShowsAtTheBottomAndTheOthersFollow) {
    const SeatMap map(3);
    // The view is the distance from the own seat, going round the table: with own seat 3, seat 4
    // is (4 - 3) = 1 and seat 0 is (0 - 3 + 5) = 2.
    const int viewOfSeat[5] = {2, 3, 4, 0, 1};
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(map.toView(seat), viewOfSeat[seat]) << seat;
    // The way back adds the own seat: (4 + 3) mod 5 = 2.
    EXPECT_EQ(map.toSeat(4), 2);

    for (int own = 0; own < 5; ++own) {
        const SeatMap m(own);
        EXPECT_EQ(m.toView(own), 0);
        // The two directions must undo each other for every own seat, otherwise a report for one
        // player would land on another's panel.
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
    // The last two cases have a valid seat but a bad own seat; the map then has no reference point
    // and must refuse every number, not just the bad ones.
    for (const auto& c : cases) {
        engine::LogCapture log;
        const SeatMap map(c.own);
        EXPECT_EQ(map.toView(c.seat), SeatMap::kNoSeat) << c.own << " " << c.seat;
        // The same number serves as a view here, since views and seats share the range 0 to 4.
        EXPECT_EQ(map.toSeat(c.seat), SeatMap::kNoSeat) << c.own << " " << c.seat;
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        // Building the map and converting twice leaves two lines in all, so a bad number is
        // neither passed over silently nor reported more often.
        EXPECT_EQ(log.lines().size(), 2u) << log.joined();
    }
}

// Dou dizhu's table: three seats, the same rules within 0 to 2.
TEST(SeatMapTest, AThreeSeatTableMapsWithinItsThreeSeats) {
    const SeatMap map(2, 3);
    EXPECT_EQ(map.seatCount(), 3);
    // The same distance taken mod 3: with own seat 2, seat 0 is (0 - 2 + 3) = 1.
    const int viewOfSeat[3] = {1, 2, 0};
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(map.toView(seat), viewOfSeat[seat]) << seat;
    for (int own = 0; own < 3; ++own) {
        const SeatMap m(own, 3);
        for (int view = 0; view < 3; ++view) {
            EXPECT_EQ(m.toView(m.toSeat(view)), view) << own << " " << view;
            EXPECT_TRUE(SeatMap::isSeat(m.toSeat(view), 3)) << own << " " << view;
        }
    }

    // Seats 3 and 4 exist on a table of five, so these cases fail if the seat count given to the
    // map is ignored.
    const struct {
        int own;
        int seat;
        const char* logged;
    } cases[] = {
        {0, 3, "seat map: seat 3 outside 0..2"},
        {1, 4, "seat map: seat 4 outside 0..2"},
        {0, -1, "seat map: seat -1 outside 0..2"},
        {3, 0, "own seat: seat 3 outside 0..2"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const SeatMap m(c.own, 3);
        EXPECT_EQ(m.toView(c.seat), SeatMap::kNoSeat) << c.own << " " << c.seat;
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
    }
    EXPECT_FALSE(SeatMap::isSeat(3, 3));
    // Without a seat count the check is for five seats, so 3 passes here and fails in the line
    // before.
    EXPECT_TRUE(SeatMap::isSeat(3));

    // A table without seats maps nothing (and loops nowhere).
    engine::LogCapture log;
    EXPECT_EQ(SeatMap(0, 0).toView(0), SeatMap::kNoSeat);
    EXPECT_EQ(SeatMap(0, 0).toSeat(0), SeatMap::kNoSeat);
    // With no seats, or a negative number of them, the upper bound is 0 and never below it.
    EXPECT_EQ(clampPlayerCount(2, "t", 0), 0);
    EXPECT_EQ(clampPlayerCount(2, "t", -4), 0);
}

// A seat read from a message: the text of a seat of the table, or refused with a line naming the
// message.
TEST(SeatMapTest, ASeatFieldIsReadOnlyWhenItIsASeatOfTheTable) {
    const MessagePlace place("test game", 10);
    const struct {
        const char* text;
        int seatCount;
        bool ok;
        const char* logged;  // "": no log line
    } cases[] = {
        {"0", 5, true, ""},
        {"4", 5, true, ""},
        {"2", 3, true, ""},
        {"5", 5, false, "test game message 10: seat 5 outside 0..4"},
        {"3", 3, false, "test game message 10: seat 3 outside 0..2"},
        {"-1", 3, false, "test game message 10: seat -1 outside 0..2"},
        {"", 5, false, "test game message 10: the seat is missing"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // A starting value that is no seat shows whether a refused read leaves the caller's
        // variable untouched.
        int seat = -7;
        EXPECT_EQ(readSeat(c.text, seat, place, c.seatCount), c.ok) << c.text << " of " << c.seatCount;
        EXPECT_EQ(seat, c.ok ? std::stoi(c.text) : -7) << c.text;
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.joined();
        }
    }
}

TEST(SeatMapTest, PlayerCountIsUsedWithinZeroToFive) {
    engine::LogCapture log;
    EXPECT_EQ(clampPlayerCount(0, "t"), 0);
    EXPECT_EQ(clampPlayerCount(5, "t"), 5);
    // The capture keeps all lines of the test, so the silence at both limits has to be checked
    // before the calls that log.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clampPlayerCount(6, "t"), 5);
    EXPECT_EQ(clampPlayerCount(-1, "t"), 0);
    EXPECT_TRUE(log.contains("t: player count 6 used as 5"));
    EXPECT_TRUE(log.contains("t: player count -1 used as 0"));
    // The third argument lowers the limit from the default five to the table's own number of
    // seats.
    EXPECT_EQ(clampPlayerCount(4, "dou dizhu", 3), 3);
    EXPECT_TRUE(log.contains("dou dizhu: player count 4 used as 3"));
}

// Just the fields that the counting rules read.
struct Seat {
    // The cases fill these fields by position, so their order matters: Seat{"17", 5, 1, 0, "b"}
    // has serial 17, stake 5, card state 1, seat number 0 and name b.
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
        // Counting stops at the first seat without a usable serial. In the gap case \"11\" counts,
        // \"0\" ends the run and \"13\" is not reached, which gives 1; \"x\" does not count
        // either.
        int leadingSerials;  // Texas hold'em
        // Seats with a stake count wherever they sit, so the gap case gives 2 and the case with no
        // stakes gives 0.
        int staked;          // show hand
        // A card state of 1, a seat number or a name is enough. In the last case the first three
        // seats count, while card state 2 alone does not.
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
