/*
 * Works out, from the room record and the seat map, where a seat is shown, in which order cards
 * are dealt and what an own turn offers. The functions keep no state, so the same values give the
 * same answer.
 */
#include "games/seat/showhand/SHTableRules.h"

#include <algorithm>
#include <cmath>

#include "games/seat/SeatDealOrder.h"

namespace {
// The view table of show hand: nine entries, the five views onto themselves.
constexpr int Moren_UI_seatID[9] = {0, 1, 2, 3, 4, 0, 0, 0, 0};
}  // namespace

int shViewOfSeat(const SeatMap& map, int seat) {
    const int view = map.toView(seat);
    // kNoSeat is -1 and must be passed through before it can index the table.
    return view == SeatMap::kNoSeat ? view : Moren_UI_seatID[view];
}

std::vector<int> shFirstDealOrder(int playerCount, int draw) {
    const int n = std::clamp(playerCount, 0, SeatMap::kSeatCount);
    if (draw < 0 || draw > n) draw = 0;
    // Backward from seat n - 1 - r is the order backward from a banker there; r = n is no banker.
    return dealOrderFromBanker(n, n - 1 - draw);
}

std::vector<int> shStreetDealOrder(int playerCount, int fapaiPos) { return dealOrderAfterBanker(playerCount, fapaiPos); }

SHTurnOffer shOwnTurnOffer(const SHRoomInfo& room, int ownCardNum) {
    const float follow = room.getBetFollow();
    const float limit = room.getBetAddMax();
    SHTurnOffer offer;
    if (ownCardNum < ShowHandGame::kHandCards) {
        const float preset = follow + room.getBetBottomPrice();
        // With a call of 20 and a stake of 10 the preset is 30: a limit of 30 still allows a
        // raise, a limit of 25 does not.
        if (preset > limit) {
            offer.amount = limit;
            offer.groupState = SH_GroupState_FoldCall;
        } else {
            offer.amount = preset;
            offer.groupState = follow == 0 ? SH_GroupState_FoldCheckRaise : SH_GroupState_FoldCallRaise;
        }
        return offer;
    }
    offer.amount = std::min(20 * room.getBetBottomPrice(), limit);
    if (follow == 0) {
        offer.groupState = SH_GroupState_LastNothingToCall;
    } else if (limit > follow) {
        offer.groupState = SH_GroupState_LastCall;
    } else {
        offer.groupState = SH_GroupState_FoldShowHand;
    }
    return offer;
}

float shExchangeKeepDelay(float seconds) {
    // NaN compares false with 1, so only isfinite catches it.
    if (!std::isfinite(seconds) || seconds < 1) return 0;
    return seconds - 1;
}
