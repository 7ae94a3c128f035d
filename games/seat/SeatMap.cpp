#include "games/seat/SeatMap.h"

#include "engine/base/Log.h"

bool SeatMap::checkSeat(int seat, const char* where) {
    if (isSeat(seat)) return true;
    engine::log("%s: seat %d outside 0..%d", where, seat, kSeatCount - 1);
    return false;
}

int SeatMap::toView(int seat) const {
    if (!checkSeat(own_, "seat map, own seat") || !checkSeat(seat, "seat map")) return kNoSeat;
    int view = seat - own_;
    while (view < 0) view += kSeatCount;
    return view;
}

int SeatMap::toSeat(int view) const {
    if (!checkSeat(own_, "seat map, own seat") || !checkSeat(view, "seat map, view")) return kNoSeat;
    int seat = view + own_;
    while (seat > kSeatCount - 1) seat -= kSeatCount;
    return seat;
}

int clampPlayerCount(int count, const char* where) {
    if (count >= 0 && count <= SeatMap::kSeatCount) return count;
    const int used = count < 0 ? 0 : SeatMap::kSeatCount;
    engine::log("%s: player count %d used as %d", where, count, used);
    return used;
}
