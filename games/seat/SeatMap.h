// Seats of the card tables: five seats, or as many as a table has (dou dizhu's three).
//
// A server seat is 0 to size - 1 as the server numbers the table; a view seat is 0 to size - 1 as
// the screen places it, view 0 being the own seat at the bottom. Every seat that comes from the
// server passes through checkSeat before it indexes anything, and the conversions refuse what is
// not a seat, so a bad number from the wire never reaches an array. A table size below 1 has no
// seats at all.
#pragma once

#include "games/session/SessionFields.h"

class SeatMap {
public:
    static constexpr int kSeatCount = 5;  // the five-seat tables, the default table size
    static constexpr int kNoSeat = -1;

    // True for 0 to seatCount - 1, without a log line.
    static bool isSeat(int seat, int seatCount = kSeatCount) { return seat >= 0 && seat < seatCount; }
    // The one bounds check of server seats: true for 0 to seatCount - 1; otherwise one log line
    // "<where>: seat <n> outside 0..<seatCount - 1>" and false.
    static bool checkSeat(int seat, const char* where, int seatCount = kSeatCount);

    // The own server seat of a table of seatCount seats; an own seat outside the table makes every
    // conversion give kNoSeat.
    explicit SeatMap(int ownSeat, int seatCount = kSeatCount) : own_(ownSeat), count_(seatCount) {}

    // View of a server seat: seat - own, plus the table size while negative. kNoSeat (with a log
    // line) for a seat outside the table.
    int toView(int seat) const;
    // Server seat of a view: view + own, minus the table size while past the last seat. kNoSeat
    // (with a log line) for a view outside the table.
    int toSeat(int view) const;

    int ownSeat() const { return own_; }
    int seatCount() const { return count_; }

private:
    int own_;
    int count_;
};

// A server seat of a table of seatCount seats: false, with a log line, when the text is empty (the
// seat is missing) or its number lies outside the table (SeatMap::checkSeat).
bool readSeat(const char* text, int& seat, const MessagePlace& where, int seatCount = SeatMap::kSeatCount);

// A player count as the loops over seats use it: at most the table size, never negative; a count
// outside 0 to seatCount is brought into that range with a log line naming `where`.
int clampPlayerCount(int count, const char* where, int seatCount = SeatMap::kSeatCount);
