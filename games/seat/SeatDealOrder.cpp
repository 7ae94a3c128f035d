/*
 * Builds the seat order of one dealing pass by modular steps from the banker, downward or upward,
 * after bringing the count into 0 to 5.
 */
#include "games/seat/SeatDealOrder.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
constexpr int kMaxSeats = 5;

int seatsInPlay(int playerCount) { return std::clamp(playerCount, 0, kMaxSeats); }
}  // namespace

std::vector<int> dealOrderFromBanker(int playerCount, int banker) {
    const int count = seatsInPlay(playerCount);
    if (banker < -1) {
        engine::log("deal order: banker %d taken as none", banker);
        banker = -1;
    }
    std::vector<int> order;
    // Must come before the modulo, which would divide by zero for an empty table.
    if (count == 0) return order;
    banker %= count;
    // Banker 2 of 5 gives 2, 1, 0, 4, 3; banker -1 gives 4 down to 0, as the added 1 keeps the sum
    // from going negative.
    for (int n = count - 1; n >= 0; --n) order.push_back((n + banker + 1) % count);
    return order;
}

std::vector<int> dealOrderAfterBanker(int playerCount, int banker) {
    const int count = seatsInPlay(playerCount);
    if (banker < 0) {
        engine::log("deal order: banker %d taken as seat 0", banker);
        banker = 0;
    }
    std::vector<int> order;
    if (count == 0) return order;
    banker %= count;
    for (int i = 0; i < count; ++i) order.push_back((i + banker) % count);
    return order;
}
