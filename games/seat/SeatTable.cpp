#include "games/seat/SeatTable.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "games/seat/SeatMap.h"

std::string seatRoomLabel(const std::string& name, float commission) {
    const float percent = commission * 100.0f;
    const bool fits = std::isfinite(percent) && percent > float(INT_MIN) && percent < float(INT_MAX);
    char text[128];
    std::snprintf(text, sizeof text, "%s(%s:%d%%)", name.c_str(), "抽水", fits ? int(percent) : 0);
    return text;
}

std::vector<int> backwardDealOrder(int playerCount, int banker) {
    const int count = clampPlayerCount(playerCount, "deal order");
    const int from = SeatMap::isSeat(banker) ? banker : -1;
    std::vector<int> seats;
    for (int n = count - 1; n >= 0; --n) {
        int seat = n + from + 1;
        while (seat >= count) seat -= count;
        seats.push_back(seat);
    }
    return seats;
}
