// What show hand's table derives from the records: views, deal orders, the own turn's offer and
// the automatic keep of an exchange offer.
#include "games/seat/showhand/SHTableRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Log.h"

namespace {

// A view is the seat's distance from the own seat, going round the five: with own seat 3, seat 4
// gives view 1 and seat 0 gives (0 - 3 + 5) % 5 = 2.
TEST(SHTableRulesTest, ViewsFollowTheOwnSeatAndRefuseWhatIsNoSeat) {
    const SeatMap own3(3);
    const int views[5] = {2, 3, 4, 0, 1};
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(shViewOfSeat(own3, seat), views[seat]) << seat;
    // Capture starts after the valid seats, so the three lines counted below come from the
    // refusals alone, one each.
    engine::LogCapture log;
    EXPECT_EQ(shViewOfSeat(own3, 5), SeatMap::kNoSeat);
    EXPECT_EQ(shViewOfSeat(own3, -1), SeatMap::kNoSeat);
    EXPECT_EQ(shViewOfSeat(SeatMap(7), 0), SeatMap::kNoSeat);
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
}

// The orders run downwards from count - 1 - draw, wrapped round: 3 seats with draw 2 start at 0
// and go on to 2 and 1; draw 3 gives -1, which wraps to 2.
TEST(SHTableRulesTest, FirstDealStartsBeforeTheDrawnSeat) {
    const struct {
        int count;
        int draw;
        std::vector<int> order;
    } cases[] = {
        {3, 1, {1, 0, 2}}, {3, 0, {2, 1, 0}}, {3, 3, {2, 1, 0}}, {3, 2, {0, 2, 1}},
        {5, 4, {0, 4, 3, 2, 1}}, {1, 1, {0}}, {0, 0, {}},
        {3, 9, {2, 1, 0}},   // a draw outside 0 to n is taken as 0
        {8, 0, {4, 3, 2, 1, 0}},  // at most five seats
    };
    for (const auto& c : cases) EXPECT_EQ(shFirstDealOrder(c.count, c.draw), c.order) << c.count << " r " << c.draw;
}

// The start wraps by the count, so start 4 with 3 seats begins at 4 % 3 = 1. A count of 0 must
// give an empty order, as nothing can be taken modulo 0.
TEST(SHTableRulesTest, StreetsGoForwardFromTheirSeat) {
    const struct {
        int count;
        int start;
        std::vector<int> order;
    } cases[] = {
        {4, 2, {2, 3, 0, 1}}, {3, 0, {0, 1, 2}}, {3, 4, {1, 2, 0}}, {2, 1, {1, 0}}, {0, 3, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shStreetDealOrder(c.count, c.start), c.order) << c.count << " from " << c.start;
}

// Below five cards the amount is the call plus the bottom price, cut to the limit: 9 + 2 = 11
// becomes 10. In the five-card rows it is 40, or the limit when that is lower.
TEST(SHTableRulesTest, OwnTurnOfferFollowsTheStreetAndTheLimit) {
    const struct {
        int cards;
        float bottom, follow, limit;
        float amount;
        SH_GroupState state;
    } cases[] = {
        {3, 2, 0, 10, 2, SH_GroupState_FoldCheckRaise},
        {3, 2, 9, 10, 10, SH_GroupState_FoldCall},  // preset 11 above the limit
        {3, 2, 8, 10, 10, SH_GroupState_FoldCallRaise},  // preset 10 at the limit
        {2, 1, 3, 50, 4, SH_GroupState_FoldCallRaise},
        {5, 2, 0, 100, 40, SH_GroupState_LastNothingToCall},
        {5, 2, 0, 30, 30, SH_GroupState_LastNothingToCall},
        {5, 2, 30, 30, 30, SH_GroupState_FoldShowHand},
        {5, 2, 30, 60, 40, SH_GroupState_LastCall},
        {5, 2, 30, 20, 20, SH_GroupState_FoldShowHand},  // the limit below the call: all in or fold
    };
    for (const auto& c : cases) {
        SHRoomInfo room;
        room.setBetBottomPrice(c.bottom);
        room.setBetFollow(c.follow);
        room.setBetAddMax(c.limit);
        const SHTurnOffer offer = shOwnTurnOffer(room, c.cards);
        EXPECT_FLOAT_EQ(offer.amount, c.amount) << c.cards << " cards, call " << c.follow << ", limit " << c.limit;
        EXPECT_EQ(offer.groupState, c.state) << c.cards << " cards, call " << c.follow << ", limit " << c.limit;
    }
}

// The delay is the offer less one second, never below 0. Infinity needs its own check, as infinity
// minus 1 is still infinity.
TEST(SHTableRulesTest, ExchangeKeepComesASecondBeforeTheOfferEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float offer;
        float keep;
    } cases[] = {
        {8, 7}, {1, 0}, {1.5f, 0.5f}, {0.4f, 0}, {0, 0}, {-3, 0}, {inf, 0}, {-inf, 0}, {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(shExchangeKeepDelay(c.offer), c.keep) << c.offer;
}

}  // namespace
