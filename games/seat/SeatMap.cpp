/*
 * Converts between server seats and view seats by rotating around the own seat, and checks seats
 * and player counts against the table size. The conversions and readSeat share checkSeat, so a
 * seat out of range leaves a log line.
 */
#include "games/seat/SeatMap.h"

#include "engine/base/Log.h"

bool SeatMap::checkSeat(int seat, const char* where, int seatCount) {
    if (isSeat(seat, seatCount)) return true;
    engine::log("%s: seat %d outside 0..%d", where, seat, seatCount - 1);
    return false;
}

int SeatMap::toView(int seat) const {
    if (!checkSeat(own_, "seat map, own seat", count_) || !checkSeat(seat, "seat map", count_)) return kNoSeat;
    // Own seat 3 of 5: server seat 1 gives -2, then view 3. Both seats have passed the check, so
    // one addition is enough.
    int view = seat - own_;
    while (view < 0) view += count_;
    return view;
}

int SeatMap::toSeat(int view) const {
    if (!checkSeat(own_, "seat map, own seat", count_) || !checkSeat(view, "seat map, view", count_)) return kNoSeat;
    int seat = view + own_;
    while (seat > count_ - 1) seat -= count_;
    return seat;
}

bool readSeat(const char* text, int& seat, const MessagePlace& where, int seatCount) {
    if (*text == '\0') {
        engine::log("%s: the seat is missing", where.c_str());
        return false;
    }
    const int value = NetMessage::stringToInteger(text);
    if (!SeatMap::checkSeat(value, where.c_str(), seatCount)) return false;
    // Written only after both checks, so on failure the caller's variable keeps its value.
    seat = value;
    return true;
}

int clampPlayerCount(int count, const char* where, int seatCount) {
    // A negative table size counts as 0, which keeps the result from going negative.
    const int size = seatCount > 0 ? seatCount : 0;
    if (count >= 0 && count <= size) return count;
    const int used = count < 0 ? 0 : size;
    engine::log("%s: player count %d used as %d", where, count, used);
    return used;
}
