// What show hand's table derives from the records, beside the delegate: the view of a server seat,
// the deal orders, the offer of an own turn and the automatic keep of an exchange offer. Plain
// functions of the records' values, so the table scene, the action widgets and their tests share
// one reading.
#pragma once

#include <vector>

#include "games/seat/SeatMap.h"
#include "games/seat/showhand/SHRecords.h"

// The view of a server seat: the seat map's arithmetic, then show hand's table Moren_UI_seatID,
// which maps the five views onto themselves. SeatMap::kNoSeat (with a log line) for a seat outside
// 0 to 4 or an own seat outside the table.
int shViewOfSeat(const SeatMap& map, int seat);

// The first deal: one pass of the seats in play, from seat n - 1 - r backward, where r is the
// table's random draw from 0 to n (r = n deals as r = 0; a draw outside is taken as 0). With three
// seats, r = 1 gives 1, 0, 2; r = 0 or 3 gives 2, 1, 0.
std::vector<int> shFirstDealOrder(int playerCount, int draw);
// A street: forward from FapaiPos, seat (FapaiPos + j) mod n. With four seats and FapaiPos 2:
// 2, 3, 0, 1.
std::vector<int> shStreetDealOrder(int playerCount, int fapaiPos);

// What the action bar offers at an own turn, and the amount the raise panel is preset to.
struct SHTurnOffer {
    float amount = 0;
    SH_GroupState groupState = SH_GroupState_None;
};
// By the own CardNum. Up to four cards: the call plus one base stake, or fold and call at most
// BetAddMax when that exceeds it. Five cards (the last street): 20 base stakes, at most BetAddMax;
// open when there is nothing to call, else call or show hand when the limit exceeds the call,
// else fold or show hand (also when the limit is below the call: the player can only go all in).
SHTurnOffer shOwnTurnOffer(const SHRoomInfo& room, int ownCardNum);

// The table keeps the hole card on its own 1 s before an exchange offer of `seconds` ends; an
// offer under 1 s, or a time that is no finite number, keeps at once (0).
float shExchangeKeepDelay(float seconds);
