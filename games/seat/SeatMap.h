// Seats of the five-seat card tables.
//
// A server seat is 0 to 4 as the server numbers the table; a view seat is 0 to 4 as the screen
// places it, view 0 being the own seat at the bottom. Every seat that comes from the server passes
// through checkSeat before it indexes anything, and the conversions refuse what is not a seat, so
// a bad number from the wire never reaches an array.
#pragma once

class SeatMap {
public:
    static constexpr int kSeatCount = 5;
    static constexpr int kNoSeat = -1;

    // True for 0 to 4, without a log line.
    static bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }
    // The one bounds check of server seats: true for 0 to 4; otherwise one log line
    // "<where>: seat <n> outside 0..4" and false.
    static bool checkSeat(int seat, const char* where);

    // The own server seat; one outside 0 to 4 makes every conversion give kNoSeat.
    explicit SeatMap(int ownSeat) : own_(ownSeat) {}

    // View of a server seat: seat - own, plus 5 while negative. kNoSeat (with a log line) for a
    // seat outside 0 to 4.
    int toView(int seat) const;
    // Server seat of a view: view + own, minus 5 while above 4. kNoSeat (with a log line) for a
    // view outside 0 to 4.
    int toSeat(int view) const;

    int ownSeat() const { return own_; }

private:
    int own_;
};

// A player count as the loops over seats use it: at most 5, never negative; a count outside 0 to 5
// is brought into that range with a log line naming `where`.
int clampPlayerCount(int count, const char* where);
