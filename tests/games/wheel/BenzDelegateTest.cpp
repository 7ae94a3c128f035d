// The car-logo wheel's delegate as tables of wire texts against a recording scene: what each text
// reports and stores, the chip rules and the messages it drops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "games/wheel/ddche/BenzDelegate.h"
#include "tests/games/wheel/WheelDelegateFixture.h"

namespace {

using namespace Benz;
using wheeltest::Calls;

// Both helpers send text through feed, so state is reached the way a live message would set it.
// After logIn the balance is 1234.5, the figure that later expectations count from.
class BenzDelegateTest : public wheeltest::WheelDelegateTest<IBenzSceneCallback, BenzDelegate> {
public:
    void logIn() { feed("1@u7&1234.5&me&x&Hall&0.05"); }
    // The tail holds, in order, the limit for the whole round, the limit for one area, the random
    // count and the result time. The defaults therefore allow 100 on an area and 1000 in total.
    // The chips form one field of their own, split by commas inside the text's & fields.
    void enterRoom(const std::string& chips = "10,50,100,500,1000,5000", const std::string& tail = "1000&100&20&3") {
        feed("5@r1&Room one&1&20&" + chips + "&" + tail);
    }
};

using WireCase = wheeltest::WireCase<BenzData>;

TEST_F(BenzDelegateTest, EachTextReportsAndStoresWhatItCarries) {
    // Each case pairs a text with the exact calls the scene must receive, in order, and a check of
    // the stored data. A null check means that only the calls matter.
    const WireCase cases[] = {
        {"1@u7&1234.5&me&x&Hall&0.05", {"onLoginSuccess", "startHeartBeat 1"},
         [](const BenzData& d) {
             EXPECT_EQ(d.getUserId(), "u7");
             EXPECT_DOUBLE_EQ(d.getUserGold(), 1234.5);
             EXPECT_EQ(d.getUserName(), "me");
             EXPECT_EQ(d.getRoomName(), "Hall");
             EXPECT_FLOAT_EQ(d.getCommision(), 0.05f);
         }},
        {"5@r1&Room one&1.5&20&10,50,100,500,1000,5000&1000&100&20&2.5", {"onEnterRoom"},
         [](const BenzData& d) {
             EXPECT_EQ(d.getRoomId(), "r1");
             EXPECT_EQ(d.getRoomName(), "Room one");
             EXPECT_FLOAT_EQ(d.getRate(), 1.5f);
             EXPECT_FLOAT_EQ(d.getBetTime(), 20);
             EXPECT_EQ(d.getBetListMoney(), (wheel::ChipValues{10, 50, 100, 500, 1000, 5000}));
             EXPECT_FLOAT_EQ(d.getMaxTotalBet(), 1000);
             EXPECT_FLOAT_EQ(d.getMaxSimpleBet(), 100);
             EXPECT_EQ(d.getRandomCount(), 20);
             EXPECT_FLOAT_EQ(d.getResultTime(), 2.5f);
         }},
        {"5@r&n&1&20&10,50&1000&100&20&0", {"onEnterRoom"},
         [](const BenzData& d) {
             // A chip list shorter than six is filled up with zeros, so the chip indexes stay
             // valid whatever the room sends.
             EXPECT_EQ(d.getBetListMoney(), (wheel::ChipValues{10, 50, 0, 0, 0, 0}));
             // A result time of 0 is replaced by 3 seconds, and the next case shows the same for
             // -1. The 2.5 above is kept as sent.
             EXPECT_FLOAT_EQ(d.getResultTime(), 3);
         }},
        {"5@r&n&1&20&10&1000&100&20&-1", {"onEnterRoom"}, [](const BenzData& d) { EXPECT_FLOAT_EQ(d.getResultTime(), 3); }},
        {"5@r&n&1&20&10&1000&100&-4&3", {"onEnterRoom"}, [](const BenzData& d) { EXPECT_EQ(d.getRandomCount(), 0); }},
        {"5@r&n&1&20&10&1000&100&99999&3", {"onEnterRoom"},
         [](const BenzData& d) { EXPECT_EQ(d.getRandomCount(), wheel::kMaxHistory); }},
        {"10@0&3&100&50&900", {"onBetRefused"}, [](const BenzData& d) { EXPECT_EQ(d.getPrizeIcon(), 0); }},
        {"10@0", {"onBetRefused"}, nullptr},
        {"10@1&3&100&-30&870", {"onResult"},
         [](const BenzData& d) {
             // After the leading 1 of an accepted reply come the prize, the stake, the round's
             // result and the new balance. A leading 0 is a refusal, and the prize 3 sent with one
             // above is not stored.
             EXPECT_EQ(d.getPrizeIcon(), 3);
             EXPECT_FLOAT_EQ(d.getCurrentBetGold(), 100);
             EXPECT_FLOAT_EQ(d.getShuying(), -30);
             EXPECT_FLOAT_EQ(d.getShuyingTotal(), -30);
             // The balance is the reply's own figure and is not worked out from the stake and the
             // result.
             EXPECT_DOUBLE_EQ(d.getUserGold(), 870);
         }},
        {"10@1&12&100&50&1050", {"onResult"}, [](const BenzData& d) { EXPECT_EQ(d.getPrizeIcon(), 12); }},
        {"91@hello#2", {}, nullptr},
        {"250@12", {}, nullptr},
        {"254@careful", {"onSystemMessage careful"}, nullptr},
        {"255@bye", {"onSystemDisconnect bye"}, nullptr},
        {"77@1&2", {}, nullptr},
    };
    wheeltest::expectWireCases<BenzDelegate>(scene, cases);
}

TEST_F(BenzDelegateTest, MessagesWithoutTheirFieldsOrWithNonFiniteNumbersAreDropped) {
    const char* dropped[] = {
        "1@u7&1234.5&me&x&Hall",                      // 5 fields
        "1@u7&nan&me&x&Hall&0.05",                    // a balance that is no number
        "1@u7&100&me&x&Hall&inf",
        "5@r&n&1&20&10,50&1000&100&20",               // 8 fields
        "5@r&n&1&20&10,50&1e39&100&20&3",             // a limit past float
        "5@r&n&1&20&10,50&1000&nan&20&3",
        "10@1&3&100&50",                              // an accepted reply of 4 fields
        "10@1&3&100&inf&900",
        "10@1&3&100&50&-nan",
        "1@u7&&me&x&Hall&0.05",                       // money missing: not 0
        "10@1&3&&50&900",
        "10@1&3&100&&900",
        "10@1&3&100&50&",
    };
    // The login comes first so that there is a known balance which a wrongly accepted text would
    // overwrite.
    logIn();
    for (const char* wire : dropped) {
        SCOPED_TRACE(wire);
        // An empty list means that the scene hears nothing at all, not even a refusal.
        EXPECT_EQ(callsOf(wire), Calls{});
    }
    // Several of the dropped replies have a readable balance of 900 next to a bad field. Finding
    // 1234.5 here shows that a text is checked as a whole before any of it is stored.
    EXPECT_DOUBLE_EQ(data().getUserGold(), 1234.5);
    EXPECT_FLOAT_EQ(data().getShuyingTotal(), 0);
    // Still playable: a good round goes through.
    enterRoom();
    EXPECT_EQ(callsOf("10@1&3&100&50&1284.5"), Calls{"onResult"});
}

// The total is a running sum of the results: -30 and then +10 leave -20. The balance plays no part
// in it.
TEST_F(BenzDelegateTest, ResultsAddUpOverTheVisit) {
    logIn();
    feed("10@1&3&100&-30&870");
    EXPECT_FLOAT_EQ(data().getShuyingTotal(), -30);
    feed("10@1&5&100&10&880");
    EXPECT_FLOAT_EQ(data().getShuyingTotal(), -20);
}

// The codes are 0 for accepted, 1 for too little money, 2 for the area and 3 for the total. When
// several rules fail, the first in that order gives the code, and the scene picks its warning by
// it.
TEST_F(BenzDelegateTest, ChipRulesTestMoneyThenTheAreaThenTheTotal) {
    struct Case {
        double gold;
        float area, total, areaLimit, totalLimit;
        int chip;  // index into 10, 50, 100, 500, 1000, 5000
        int code;
    };
    const Case cases[] = {
        {1000, 90, 90, 100, 1000, 0, 0},   // reaches the area limit exactly
        {1000, 90, 90, 100, 1000, 1, 2},   // 50 passes it
        {5, 500, 500, 100, 100, 0, 1},     // money first
        {1000, 0, 995, 100, 1000, 0, 3},
        {1000, 0, 990, 100, 1000, 0, 0},
        {10, 0, 0, 100, 1000, 0, 0},       // the balance equals the chip
    };
    logIn();
    enterRoom();
    for (const Case& c : cases) {
        // Each case starts from a reset and then sets all five of its values, so no case leans on
        // the one before.
        data().reset();
        data().setUserGold(c.gold);
        data().setAreaGold(2, c.area);
        data().setCurrentBetGold(c.total);
        data().setMaxSimpleBet(c.areaLimit);
        data().setMaxTotalBet(c.totalLimit);
        // The chip is added before the comparison. With a total of 995 the chip of 10 makes 1005
        // and passes 1000, giving 3, while 990 makes exactly 1000 and is accepted.
        EXPECT_EQ(data().canBet(c.chip, 2), c.code) << c.gold << " " << c.area << " " << c.total;
    }
    // Areas count from 1, so 0 is no area. The last case left a balance of 10, which pays for chip
    // 0, so the 2 cannot come from the money rule.
    EXPECT_EQ(data().canBet(0, 0), 2) << "no area";
    EXPECT_EQ(data().canBet(6, 1), 2) << "no chip";
}

TEST_F(BenzDelegateTest, AcceptedChipsRaiseTheStakesAndLowerTheBalance) {
    logIn();
    enterRoom();
    // Ten chips of 10 fill area 1 to exactly 100. betGold books the chip, so canBet is asked first
    // each time.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(data().canBet(0, 1), 0) << i;
        data().betGold(0, 1);
    }
    EXPECT_EQ(data().canBet(0, 1), 2) << "the eleventh 10 passes the area limit of 100";
    // Chip 2 is worth 100 and area 8 is the last one. The round now holds 100 + 100 = 200, and the
    // balance is 1234.5 - 200 = 1034.5.
    data().betGold(2, 8);
    EXPECT_FLOAT_EQ(data().getAreaGold(1), 100);
    EXPECT_FLOAT_EQ(data().getCurrentBetGold(), 200);
    EXPECT_DOUBLE_EQ(data().getUserGold(), 1034.5);
    // The text has one value for each area in order, with zeros kept, because a value's place is
    // what tells its area.
    EXPECT_EQ(wheel::stakesText(data().areaStakes(), kAreaCount), "100,0,0,0,0,0,0,100");
    delegate.resetCurrentTurnData();
    EXPECT_EQ(wheel::stakesText(data().areaStakes(), kAreaCount), "0,0,0,0,0,0,0,0");
    EXPECT_FLOAT_EQ(data().getCurrentBetGold(), 0);
}

TEST_F(BenzDelegateTest, AStakesTextOverTheMessageLimitIsNotSent) {
    // With six digits or more for each value and the commas between them, 200 stakes make a text
    // of well over a thousand characters.
    const std::vector<float> huge(200, 123456.7f);
    // The qualified name calls the base class's sendBet directly, with a free choice of values and
    // count. The false is how a caller learns that nothing went out.
    EXPECT_FALSE(delegate.WheelDelegate::sendBet(huge.data(), int(huge.size())));
}

}  // namespace
