// How the seat games count their players from the five seat records of a table snapshot. The
// seats are counted, not located: every later loop runs over server seats 0 to count - 1, so the
// design counts on the server filling seats from 0 upward.
#pragma once

#include <array>
#include <cstddef>

#include "core/net/NetMessage.h"
#include "games/seat/SeatMap.h"

template <class Player>
using SeatRecords = std::array<Player, SeatMap::kSeatCount>;

// Texas hold'em: the leading records whose serial reads as a non-zero number; counting stops at
// the first record whose serial reads as 0 (empty or "0"), even when later records are taken.
template <class Player>
int countLeadingSerials(const SeatRecords<Player>& players) {
    int count = 0;
    while (count < SeatMap::kSeatCount &&
           NetMessage::stringToInteger(players[size_t(count)].getSerialNo().c_str()) != 0) {
        ++count;
    }
    return count;
}

// Show hand: the records whose chips of this round are above 0.
template <class Player>
int countStaked(const SeatRecords<Player>& players) {
    int count = 0;
    for (const Player& p : players) count += p.getTotalOutChip() > 0;
    return count;
}

// Jinhua, niuniu, three-card points: the records that hold cards (card state 1), have a seat
// number above 0 or a name.
template <class Player>
int countOccupied(const SeatRecords<Player>& players) {
    int count = 0;
    for (const Player& p : players) {
        count += int(p.getCardState()) == 1 || p.getSeatNo() > 0 || !p.getNickName().empty();
    }
    return count;
}
