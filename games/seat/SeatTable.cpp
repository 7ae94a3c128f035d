/*
 * Formats the room label in a fixed stack buffer.
 */
#include "games/seat/SeatTable.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "games/seat/SeatMap.h"

std::string seatRoomLabel(const std::string& name, float commission) {
    const float percent = commission * 100.0f;
    // float(INT_MAX) rounds up to 2147483648, which int cannot hold, so the upper bound must be
    // strict.
    const bool fits = std::isfinite(percent) && percent > float(INT_MIN) && percent < float(INT_MAX);
    char text[128];
    std::snprintf(text, sizeof text, "%s(%s:%d%%)", name.c_str(), "抽水", fits ? int(percent) : 0);
    return text;
}
