// The birds-and-beasts wheel's delegate as tables of wire texts against a recording scene: what
// each text reports and stores, the chip rules and the messages it drops.
#include <gtest/gtest.h>

#include <functional>

#include "games/wheel/ffniao/AnimalDelegate.h"
#include "tests/games/wheel/WheelDelegateFixture.h"

namespace {

using namespace Animal;
using wheeltest::Calls;

// Drives the delegate with wire texts alone: feed() hands it one text, callsOf() returns the scene
// callbacks that text caused, and data() is the state it left behind. The texts read as a number,
// "@", then fields split by "&".
class AnimalDelegateTest : public wheeltest::WheelDelegateTest<IAnimalSceneCallback, AnimalDelegate> {
public:
    void logIn() { feed("1@u9&100&me&x&Zoo&0.05"); }
    // The chips come in ascending order here, so chip index 2 is 50 and index 0 is 10. The limits
    // are 1000 for the whole round and 100 for one area.
    void enterRoom() { feed("5@r2&Zoo room&1&20&10,20,50,100,500,1000&1000&100&28&3"); }
};

using WireCase = wheeltest::WireCase<AnimalData>;

TEST_F(AnimalDelegateTest, EachTextReportsAndStoresWhatItCarries) {
    // Each row holds the text, the callbacks expected in order and a check of the stored data, or
    // nullptr where only the callbacks matter.
    const WireCase cases[] = {
        {"1@u9&100&me&x&Zoo&0.05", {"onLoginSuccess", "startHeartBeat 1"},
         [](const AnimalData& d) {
             EXPECT_EQ(d.getUserId(), "u9");
             EXPECT_DOUBLE_EQ(d.getUserGold(), 100);
             EXPECT_DOUBLE_EQ(d.getLoginGold(), 100);
             EXPECT_EQ(d.getUserName(), "me");
             EXPECT_EQ(d.getRoomName(), "Zoo");
             EXPECT_FLOAT_EQ(d.getCommision(), 0.05f);
         }},
        {"5@r2&Zoo room&1&20&10,50&1000&100&28&2.5", {"onEnterRoom"},
         [](const AnimalData& d) {
             EXPECT_EQ(d.getRoomId(), "r2");
             // The text carries two chips but the list has six places, so the remaining four read
             // 0.
             EXPECT_EQ(d.getBetListMoney(), (wheel::ChipValues{10, 50, 0, 0, 0, 0}));
             EXPECT_FLOAT_EQ(d.getMaxTotalBet(), 1000);
             EXPECT_FLOAT_EQ(d.getMaxSimpleBet(), 100);
             EXPECT_EQ(d.getRandomCount(), 28);
             // A positive time is kept as sent, here 2.5. The rows below show the edges: 0 and -1
             // both become 3, and a count of 1001 is cut to 1000.
             EXPECT_FLOAT_EQ(d.getResultTime(), 2.5f);
         }},
        {"5@r&n&1&20&10&1000&100&28&0", {"onEnterRoom"}, [](const AnimalData& d) { EXPECT_FLOAT_EQ(d.getResultTime(), 3); }},
        {"5@r&n&1&20&10&1000&100&28&-1", {"onEnterRoom"}, [](const AnimalData& d) { EXPECT_FLOAT_EQ(d.getResultTime(), 3); }},
        {"5@r&n&1&20&10&1000&100&1001&3", {"onEnterRoom"}, [](const AnimalData& d) { EXPECT_EQ(d.getRandomCount(), 1000); }},
        {"10@0", {"onBetRefused"}, nullptr},
        {"10@1&8&100&30&130", {"onResult"},
         [](const AnimalData& d) {
             EXPECT_EQ(d.getPrizeIcon(), 8);
             EXPECT_DOUBLE_EQ(d.getCurrentBetGold(), 100);
             EXPECT_DOUBLE_EQ(d.getShuying(), 30);
             EXPECT_DOUBLE_EQ(d.getShuyingTotal(), 30);
             // The balance is taken from the reply's last field, so the 30 won isn't added a
             // second time.
             EXPECT_DOUBLE_EQ(d.getUserGold(), 130);
         }},
        {"10@1&20&100&30&130", {"onResult"}, [](const AnimalData& d) { EXPECT_EQ(d.getPrizeIcon(), 20); }},
        {"91@x#1", {}, nullptr},
        {"250", {}, nullptr},
        {"254@careful", {"onSystemMessage careful"}, nullptr},
        {"255@bye", {"onSystemDisconnect bye"}, nullptr},
    };
    wheeltest::expectWireCases<AnimalDelegate>(scene, cases);
}

TEST_F(AnimalDelegateTest, MessagesWithoutTheirFieldsOrWithNonFiniteNumbersAreDropped) {
    // The first texts lack their last field or carry inf or nan in a number. An empty money field
    // has to drop the whole text, because reading it as 0 would show a false balance or result.
    const char* dropped[] = {
        "1@u9&100&me&x&Zoo", "1@u9&inf&me&x&Zoo&0.05", "5@r&n&1&20&10&1000&100&28",
        "5@r&n&nan&20&10&1000&100&28&3", "10@1&8&100&30", "10@1&8&nan&30&130",
        // money missing: not 0
        "1@u9&&me&x&Zoo&0.05", "10@1&8&&30&130", "10@1&8&100&&130", "10@1&8&100&30&",
    };
    logIn();
    for (const char* wire : dropped) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(callsOf(wire), Calls{});
    }
    enterRoom();
    // A complete result still gets through afterwards, which shows that the silence above came
    // from the texts themselves and that a dropped one doesn't block the next.
    EXPECT_EQ(callsOf("10@1&8&100&30&130"), Calls{"onResult"});
}

TEST_F(AnimalDelegateTest, ResultsAddUpOverTheVisit) {
    logIn();
    feed("10@1&8&100&30&130");
    feed("10@1&2&100&-50&80");
    // 30 won and 50 lost leave -20: the total is signed and survives from one result to the next.
    EXPECT_DOUBLE_EQ(data().getShuyingTotal(), -20);
}

TEST_F(AnimalDelegateTest, ChipRulesCountTheRoundAgainstTheBalance) {
    struct Case {
        double gold, total;
        float area, areaLimit, totalLimit;
        int chip;  // index into 10, 20, 50, 100, 500, 1000
        int code;
    };
    // Code 1 means the chip exceeds gold minus total, 2 that it lifts the area over its limit, 3
    // that it lifts the round over its limit, and 0 that it's accepted. Reaching a limit exactly
    // is allowed. In the fifth row both limits break (90 + 20 > 100 and 990 + 20 > 1000), and 2 is
    // returned.
    const Case cases[] = {
        {100, 90, 0, 1000, 1000, 1, 1},   // 20 is below the balance but not below 100 - 90
        {100, 80, 0, 1000, 1000, 1, 0},
        {1000, 0, 80, 100, 1000, 1, 0},   // the area reaches 100 exactly
        {1000, 0, 90, 100, 1000, 1, 2},
        {2000, 990, 90, 100, 1000, 1, 2}, // the area test comes before the total's
        {2000, 990, 0, 100, 1000, 1, 3},
    };
    logIn();
    enterRoom();
    for (const Case& c : cases) {
        // Starts each row from a clean round, so stakes of the row before don't count; the setters
        // must follow it.
        data().reset();
        data().setUserGold(c.gold);
        data().setCurrentBetGold(c.total);
        data().setBetGold(4, c.area);
        data().setMaxSimpleBet(c.areaLimit);
        data().setMaxTotalBet(c.totalLimit);
        EXPECT_EQ(data().canBet(c.chip, 4), c.code) << c.gold << " " << c.total << " " << c.area;
    }
}

TEST_F(AnimalDelegateTest, TheStakesOfElevenAreasGoInIconOrder) {
    logIn();
    enterRoom();
    data().setMaxSimpleBet(100);
    data().betGold(2, 4);   // 50 on the eagle
    data().betGold(0, 11);  // 10 on all beasts
    // Icons count from 1 and the text's places from 0, so icon 4 fills the fourth place and icon
    // 11 the last.
    EXPECT_EQ(wheel::stakesText(data().areaStakes(), kAreaCount), "0,0,0,50,0,0,0,0,0,0,10");
    EXPECT_DOUBLE_EQ(data().getCurrentBetGold(), 60);
    // Stakes are kept apart from the balance, which is why canBet() has to subtract the round's
    // total itself.
    EXPECT_DOUBLE_EQ(data().getUserGold(), 100) << "the balance itself is not lowered";
}

}  // namespace
