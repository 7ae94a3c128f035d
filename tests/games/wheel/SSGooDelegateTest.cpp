// The fruit machine's record and delegate as tables: the unit rules (presses, the multiple, all
// +1, the repeat, reset), the units from money, and the wire texts against a recording scene both
// ways, with the messages it drops or settles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/config/ChineseConfig.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/ssgoo/SSGooDelegate.h"
#include "tests/games/wheel/WheelDelegateFixture.h"

namespace {

using namespace SSGoo;
using wheeltest::Calls;

// Adds the fruit machine's own three reports to the shared recorder, so that they appear in the
// same ordered list as the common ones.
class RecordingFruitScene : public wheeltest::RecordingWheelScene<ISSGooSceneCallback> {
public:
    void onCaiDaxiaoResult() override { calls.push_back("onCaiDaxiaoResult"); }
    void onGetCaichi() override { calls.push_back("onGetCaichi"); }
    void onRoundSettled() override { calls.push_back("onRoundSettled"); }
};

class SSGooDelegateTest : public seatdelegate::SeatDelegateTest<RecordingFruitScene, SSGooDelegate> {
public:
    SSGooData& data() { return *delegate.getGameData(); }
};

// A record with a rate of 1, limits of 1000 an area and 5000 a round, and u units.
SSGooData recordWith(int units, int multiple = 1) {
    SSGooData d;
    // A rate of 1 makes one unit worth one unit of money, so limits and units can be compared
    // directly in the cases.
    d.setRate(1);
    d.setMaxSimpleBet(1000);
    d.setMaxTotalBet(5000);
    d.setUseAbleUserGold(units);
    d.setBetBeiShu(multiple);
    return d;
}

TEST(SSGooData, PressesAreRefusedByTheirFirstRule) {
    SSGooData d = recordWith(5, 6);
    // One press costs the multiple, here 6 units, and only 5 are left.
    EXPECT_EQ(d.getCanBetGold(0), WRONG_MONEY) << "u 5 at a multiple of 6";
    d = recordWith(1000);
    for (int i = 0; i < 99; ++i) ASSERT_EQ(d.addBetGold(3), 0) << i;
    // The limits of 1000 are far away, so this refusal comes from a separate cap of 99 presses on
    // one area.
    EXPECT_EQ(d.getCanBetGold(3), WRONG_AREA) << "the 100th press";
    // A press takes its units from the balance at once: 1000 - 99 = 901.
    EXPECT_EQ(d.getUseAbleUserGold(), 901);
    EXPECT_EQ(d.getHasBetGold(), 99);
    d = recordWith(1000);
    d.setMaxSimpleBet(3);
    d.addBetGold(1);
    d.addBetGold(1);
    d.addBetGold(1);
    EXPECT_EQ(d.getCanBetGold(1), WRONG_AREA) << "the area's limit in units";
    d.setMaxTotalBet(4);
    d.addBetGold(2);
    // Three presses on area 1 and one on area 2 make 4, the whole limit. Area 2 alone is still
    // under its own limit of 3, so the total is what refuses.
    EXPECT_EQ(d.getCanBetGold(2), WRONG_TOTAL);
    // Areas count from 0 here, so 8 is one past the last.
    EXPECT_EQ(d.getCanBetGold(8), WRONG_AREA) << "no such area";
}

TEST(SSGooData, RaisingTheMultipleRepricesEveryPress) {
    SSGooData d = recordWith(100, 2);
    d.setBetGold(0, 4);
    d.setBetGold(5, 1);
    // The record stores presses, not units: 4 + 1 presses at a multiple of 2 make 10.
    EXPECT_EQ(d.getHasBetGold(), 10);
    // setBetGold places presses without paying for them, so the 10 units are taken off by hand to
    // match a real round.
    d.setUseAbleUserGold(90);
    ASSERT_EQ(d.getCanJiabei(), 0);
    d.changeBetBeiShu(3);
    // Going from 2 to 3 costs one more unit for each of the 5 presses, 90 - 5 = 85, and the stakes
    // become 5 * 3 = 15.
    EXPECT_EQ(d.getUseAbleUserGold(), 85);
    EXPECT_EQ(d.getHasBetGold(), 15);
    d.setBetBeiShu(10);
    EXPECT_EQ(d.getCanJiabei(), WRONG_MULTIPLE) << "the multiple stops at 10";
    d.setBetBeiShu(3);
    // Raising the multiple by one needs as many units as there are presses, and 4 do not cover 5.
    d.setUseAbleUserGold(4);
    EXPECT_EQ(d.getCanJiabei(), WRONG_MONEY) << "a count above the units";
    d.setUseAbleUserGold(100);
    d.setMaxSimpleBet(15);
    // The check looks at the multiple to come, not the present one: 4 presses at 3 are 12 and
    // would fit, but at 4 they are 16.
    EXPECT_EQ(d.getCanJiabei(), WRONG_AREA) << "4 presses at 4 pass 15";
    d.setMaxSimpleBet(1000);
    // With the area limit out of the way, 5 presses at 4 make 20 and pass 19.
    d.setMaxTotalBet(19);
    EXPECT_EQ(d.getCanJiabei(), WRONG_TOTAL);
    // One press on each of the eight areas costs 8 units at a multiple of 1, so 7 are too few and
    // 8 are just enough.
    EXPECT_EQ(recordWith(7).getCanAllAdd1(), WRONG_MONEY);
    EXPECT_EQ(recordWith(8).getCanAllAdd1(), 0);
}

TEST(SSGooData, ResetKeepsTheLastRoundWithStakesForTheRepeat) {
    SSGooData d = recordWith(100);
    d.addBetGold(2);
    d.addBetGold(2);
    d.addBetGold(6);
    d.setIconPositon(11);
    d.litPositions() = {11};
    // The reset moves the round into the last-round fields before it clears the stakes and the lit
    // lamps.
    d.reset();
    EXPECT_EQ(d.getLastBetGold(2), 2);
    EXPECT_EQ(d.getLastHasBetGold(), 3);
    EXPECT_EQ(d.getBetGold(2), 0);
    EXPECT_EQ(d.getLastIconPositon(), 11);
    EXPECT_TRUE(d.litPositions().empty());
    // Only a round with stakes may replace the remembered one. Otherwise a single idle round would
    // leave nothing to repeat.
    d.reset();  // a round without stakes
    EXPECT_EQ(d.getLastBetGold(2), 2) << "still the first round";
    EXPECT_TRUE(d.getHasGoldToGoLast());
    EXPECT_EQ(d.getCanGoLast(), 0);
    // The repeat costs 3 units and is refused with exactly 3 left, so it needs at least 4. A
    // normal press may use up the last unit.
    d.setUseAbleUserGold(3);
    EXPECT_FALSE(d.getHasGoldToGoLast()) << "strictly less";
    EXPECT_EQ(d.getCanGoLast(), WRONG_MONEY);
    d.setUseAbleUserGold(100);
    // The remembered round had 2 presses on area 2, above this limit of 1.
    d.setMaxSimpleBet(1);
    EXPECT_EQ(d.getCanGoLast(), WRONG_AREA) << "the repeat is held to the area limit";
    d.setMaxSimpleBet(1000);
    d.setMaxTotalBet(2);
    EXPECT_EQ(d.getCanGoLast(), WRONG_TOTAL);
    // Giving the round's stakes back.
    d = recordWith(10);
    d.addBetGold(0);
    d.addBetGold(0);
    // resetBetGold pays the stakes back: 10 - 2 + 2 = 10. A round that is called off thus costs
    // nothing.
    d.resetBetGold();
    EXPECT_EQ(d.getUseAbleUserGold(), 10);
    EXPECT_EQ(d.getHasBetGold(), 0);
}

TEST(SSGooData, MoneyToUnits) {
    // 0.1 has no exact binary form, yet no unit may be lost in the division.
    EXPECT_EQ(unitsOfBalance(1000, 0.1), 10000);
    // A balance is cut down, because a part of a unit cannot be staked. Wins are rounded to the
    // nearest unit instead, as below.
    EXPECT_EQ(unitsOfBalance(999.99, 1), 999);
    EXPECT_EQ(unitsOfBalance(5, 0), 0);
    EXPECT_EQ(roundedUnits(250, 100), 3) << "2.5 away from zero";
    EXPECT_EQ(roundedUnits(-250, 100), -3);
    EXPECT_EQ(roundedUnits(240, 100), 2);
    // Converting a double beyond the range of int is undefined in C++, so the value is held to the
    // limits of int before the conversion.
    EXPECT_EQ(unitsOfBalance(1e30, 0.5), std::numeric_limits<int>::max()) << "clamped, not overflowed";
    EXPECT_EQ(roundedUnits(-1e30, 1), std::numeric_limits<int>::min());
    EXPECT_EQ(clampedInt(std::nan("")), 0);
}

using WireCase = wheeltest::WireCase<SSGooData>;

TEST_F(SSGooDelegateTest, EachTextReportsAndStoresWhatItCarries) {
    auto* texts = ChineseConfig::getInstance();
    // The server refuses with a negative number, and its digit picks the text: -3 leads to
    // SSGoo_Wrong_3.
    const std::string wrong3 = "onSystemMessage " + texts->getValueByName("SSGoo_Wrong_3");
    const WireCase cases[] = {
        {"1@u&1000&me&x&Fruit&0.05", {"onLoginSuccess", "startHeartBeat 1"},
         [](const SSGooData& d) {
             EXPECT_DOUBLE_EQ(d.getUserGold(), 1000);
             EXPECT_EQ(d.getUserName(), "me");
             EXPECT_EQ(d.getRoomName(), "Fruit");
         }},
        {"10@1&-1&0&7,12&20&30&1030&50,250&1000", {"onResult"},
         [](const SSGooData& d) {
             EXPECT_EQ(d.getIconPositon(), 7);
             // The -1 in the second field means no bonus. The case after this one sends 3 there
             // and turns the bonus on.
             EXPECT_FALSE(d.getIsBonusTime());
             EXPECT_EQ(d.litPositions(), (std::vector<int>{7, 12}));
             EXPECT_EQ(d.winUnits(), (std::vector<int>{50, 250}));
             EXPECT_FLOAT_EQ(d.getCaiDaxiaoMaxNum(), 1000);
         }},
        {"10@1&3&5&3,9,15&20&30&1030&10,0,5&1000", {"onResult"},
         [](const SSGooData& d) {
             EXPECT_EQ(d.getIconPositon(), 3);
             EXPECT_TRUE(d.getIsBonusTime());
             EXPECT_EQ(d.winUnits(), (std::vector<int>{10, 0, 5})) << "a win for each lit lamp";
         }},
        {"10@1&3&5&3,9,15&20&30&1030&10&1000", {}, nullptr},  // lamps 9 and 15 without their wins
        {"10@1&-1&99&99&20&30&1030&500&1000", {"onRoundSettled"}, nullptr},  // lamp 99 without its cell
        {"10@1&-1&0&24&20&30&1030&5&1000", {"onRoundSettled"}, nullptr},
        {"10@1&30&0&3&20&30&1030&5&1000", {"onRoundSettled"}, nullptr},
        {"10@1&-1&0&-2&20&30&1030&5&1000", {"onRoundSettled"}, nullptr},
        {"10@0&-3", {wrong3, "onBetRefused"},
         [](const SSGooData& d) { EXPECT_EQ(d.getGameState(), STATE_BET); }},
        {"11@1&1&7&10&10&1010&20&500", {"onCaiDaxiaoResult"},
         [](const SSGooData& d) {
             EXPECT_EQ(d.getCaiDaxiaoDianShu(), 7);
             EXPECT_FLOAT_EQ(d.getTouzhu(), 20);
             EXPECT_EQ(d.getCaiDaxiaoResult(), GUESS_WON);
         }},
        {"11@1&6&7&10&-10&990&0&500", {"onCaiDaxiaoResult"},
         [](const SSGooData& d) { EXPECT_EQ(d.getCaiDaxiaoResult(), GUESS_LOST) << "object 6 of 0"; }},
        {"11@1&3&7&10&10&1010&20&500", {"onCaiDaxiaoResult"},
         [](const SSGooData& d) { EXPECT_EQ(d.getCaiDaxiaoResult(), GUESS_WON_THREE); }},
        {"11@1&1&14&10&10&1010&20&500", {"onBetRefused"},
         [](const SSGooData& d) { EXPECT_EQ(d.getGameState(), STATE_WIN) << "a draw outside 1..13"; }},
        {"11@0&-2", {"onSystemMessage " + ChineseConfig::getInstance()->getValueByName("SSGoo_Wrong_2"), "onBetRefused"},
         [](const SSGooData& d) { EXPECT_EQ(d.getGameState(), STATE_WIN); }},
        {"12@123.5", {"onGetCaichi"}, [](const SSGooData& d) { EXPECT_FLOAT_EQ(d.getCaiChi(), 123.5f); }},
        {"91@x#1", {}, nullptr},
        {"250", {}, nullptr},
    };
    // Wins are divided by the rate, and no text in the table sets one. With a rate of 1 the
    // amounts in the texts equal the expected units.
    wheeltest::expectWireCases<SSGooDelegate>(scene, cases, [](SSGooDelegate& fresh) { fresh.getGameData()->setRate(1); });
}

TEST_F(SSGooDelegateTest, TheRoomTurnsTheBalanceIntoUnitsAndWinsAreRoundedAtItsRate) {
    feed("1@u&1000&me&x&Fruit&0.05");
    // The third field is the rate, so the login's 1000 becomes 1000 / 0.1 = 10000 units. The login
    // must come first, as the room text has no balance.
    feed("5@r&Fruit room&0.1&30&x&5000&1000&10&y&5&777");
    EXPECT_EQ(data().getUseAbleUserGold(), 10000);
    EXPECT_EQ(data().getGameState(), STATE_BET);
    EXPECT_FLOAT_EQ(data().getGetCaichiSpace(), 5);
    EXPECT_FLOAT_EQ(data().getCaiChi(), 777);
    // A second room text replaces the rate with 100, which the next reply is then measured by.
    feed("5@r&n&100&30&x&5000&1000&10&y&5&777");
    feed("10@1&-1&0&4&20&30&1030&250&1000");
    // 250 / 100 is 2.5 and rounds up to 3. The largest double is turned into units as well, 1000 /
    // 100 = 10.
    EXPECT_EQ(data().winUnits(), std::vector<int>{3});
    EXPECT_FLOAT_EQ(data().getCaiDaxiaoMaxNum(), 10);
}

TEST_F(SSGooDelegateTest, MessagesWithoutTheirFieldsARateOfZeroOrNonFiniteNumbersAreDropped) {
    // The login is accepted, so the state checked at the end shows the effect of the dropped texts
    // alone.
    feed("1@u&1000&me&x&Fruit&0.05");
    for (const char* wire : {"1@u&1000&me&x&Fruit", "5@r&n&1&30&x&5000&1000&10&y&5", "5@r&n&0&30&x&5000&1000&10&y&5&1",
                             "5@r&n&-1&30&x&5000&1000&10&y&5&1", "5@r&n&nan&30&x&5000&1000&10&y&5&1",
                             "10@1&-1&0&4&20&30&1030&5", "10@1&-1&0&4&20&30&inf&5&1000", "10@1&-1&0&4&20&30&1030&nan&1000",
                             "11@1&1&7&10&10&1010&20", "11@1&1&7&10&10&1010&inf&500", "12@nan",
                             // money missing, not 0: the login's balance, a bet reply's stake,
                             // result, balance and largest double, the win of a lit lamp (the
                             // only one, the second of two), a guess reply's amounts, a jackpot
                             "1@u&&me&x&Fruit&0.05", "10@1&-1&0&4&&30&1030&5&1000", "10@1&-1&0&4&20&&1030&5&1000",
                             "10@1&-1&0&4&20&30&&5&1000", "10@1&-1&0&4&20&30&1030&5&", "10@1&-1&0&4&20&30&1030&&1000",
                             "10@1&5&2&5,9&20&30&1030&5&1000", "11@1&1&7&&10&1010&20&500", "11@1&1&7&10&&1010&20&500",
                             "11@1&1&7&10&10&&20&500", "11@1&1&7&10&10&1010&&500", "11@1&1&7&10&10&1010&20&", "12@",
                             // a room's jackpot, missing or not finite, as the jackpot reply's
                             "5@r&n&1&30&x&5000&1000&10&y&5&", "5@r&n&1&30&x&5000&1000&10&y&5&inf"}) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(callsOf(wire), Calls{});
    }
    // An accepted room text would have moved the state to betting, and a refused or settled reply
    // would have reported something above.
    EXPECT_EQ(data().getGameState(), STATE_NONE);
}

TEST_F(SSGooDelegateTest, TheStakesTextAndTheGuessStake) {
    data().setRate(0.5f);
    data().setMaxSimpleBet(1000);
    data().setMaxTotalBet(5000);
    // Units and limits are set high enough that none of the three presses below is refused, as
    // their return values are not looked at.
    data().setUseAbleUserGold(1000);
    data().setBetBeiShu(3);
    data().addBetGold(0);
    data().addBetGold(7);
    data().addBetGold(7);
    float stakes[kAreaCount];
    // A stake in money is presses * multiple * rate. One press on area 0 gives 1 * 3 * 0.5 = 1.5,
    // and two on area 7 give 3.
    for (int a = 0; a < kAreaCount; ++a) stakes[a] = data().getBetGold(a) * 3 * 0.5f;
    EXPECT_EQ(wheel::stakesText(stakes, kAreaCount), "1.5,0,0,0,0,0,0,3");
    // A float holds this whole number exactly. A format of six significant digits would have sent
    // 1.23457e+06 and changed the amount.
    EXPECT_EQ(wheel::stakeText(float(1234567.0)), "1234567") << "a guess stake of seven digits";
}

}  // namespace
