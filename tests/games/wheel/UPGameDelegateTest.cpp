// The roulette plate's delegate and pure rules as tables: the wire texts against a recording
// scene, the breakdown of numbers, the areas' coverage, the chip rule's order, the angle table and
// the spin plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "core/config/ChineseConfig.h"
#include "games/wheel/uupan/UPGameDelegate.h"
#include "tests/games/wheel/WheelDelegateFixture.h"

namespace {

using wheeltest::Calls;

// Stands in for the screen: callbacks are written to a list in the order they come, so a test can
// compare both which ones were made and their sequence.
class RecordingUPScene : public wheeltest::RecordingWheelScene<IUPUISceneCallback> {
public:
    void onUpdateGold() override { calls.push_back("onUpdateGold"); }
};

class UPGameDelegateTest : public seatdelegate::SeatDelegateTest<RecordingUPScene, UPGameDelegate> {
public:
    void logIn() { feed("1@u&1000&me&x&Plate&0.05"); }
    // The limits the tests below count on: 500 for the whole table, 100 for an area, 5 history
    // lines and a result time of 4 s.
    void enterRoom() { feed("5@r&n&1&20&10,20,50,100,500,1000&500&100&5&4"); }
    UPPlayerInfo& player() { return delegate.getPlayerInfo(); }
};

using WireCase = wheeltest::WireCase<UPGameDelegate>;

TEST_F(UPGameDelegateTest, EachTextReportsAndStoresWhatItCarries) {
    auto* texts = ChineseConfig::getInstance();
    // A refusal reaches the screen as a system message with the text of its code: -3 has one of
    // its own, while 0 falls back to the general text 9.
    const std::string wrong3 = "onSystemMessage " + texts->getValueByName("SSGoo_Wrong_3");
    const std::string wrong9 = "onSystemMessage " + texts->getValueByName("SSGoo_Wrong_9");
    // Each row gives a wire text, the callbacks it must cause in order, and a check of what was
    // stored; nullptr means that the callbacks alone are compared.
    const WireCase cases[] = {
        {"1@u&1000&me&x&Plate&0.05", {"onLoginSuccess", "startHeartBeat 1"},
         [](const UPGameDelegate& d) {
             EXPECT_EQ(d.getPlayerInfo().getSerialNo(), "u");
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getGold(), 1000);
             EXPECT_EQ(d.getPlayerInfo().getNickName(), "me");
             EXPECT_EQ(d.getRoomInfo().getRoomName(), "Plate");
             EXPECT_FLOAT_EQ(d.getRoomInfo().getCommision(), 0.05f);
         }},
        {"5@r&n&1&20&10,20&500&100&5&4", {"onEnterRoom"},
         [](const UPGameDelegate& d) {
             EXPECT_DOUBLE_EQ(d.getRoomInfo().getBetTime(), 20);
             EXPECT_FLOAT_EQ(d.getRoomInfo().getChipsValue(1), 20);
             // The room offers two chips here, so index 2 lies past the list and reads 0 instead
             // of failing.
             EXPECT_FLOAT_EQ(d.getRoomInfo().getChipsValue(2), 0);
             EXPECT_DOUBLE_EQ(d.getRoomInfo().getMaxCanBetTotal(), 500);
             EXPECT_DOUBLE_EQ(d.getRoomInfo().getMaxCanBetArea(), 100);
             EXPECT_EQ(d.getRoomInfo().getMaxLuziNum(), 5);
             EXPECT_DOUBLE_EQ(d.getRoomInfo().getEndKuangTime(), 4);
         }},
        {"5@r&n&1&20&10&500&100&-2&-1", {"onEnterRoom"},
         [](const UPGameDelegate& d) {
             // Numbers below zero are no error: the history maximum becomes 0 lines and the result
             // time falls back to 3 s.
             EXPECT_EQ(d.getRoomInfo().getMaxLuziNum(), 0);
             EXPECT_DOUBLE_EQ(d.getRoomInfo().getEndKuangTime(), 3);
         }},
        {"10@1&19&30&-30&970", {"onResult"},
         [](const UPGameDelegate& d) {
             EXPECT_EQ(d.getRoomInfo().getResultType().number, 19);
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getOutChip(), 30);
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getResult(), -30);
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getResultTotal(), -30);
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getGold(), 970);
             EXPECT_TRUE(d.hasResultNumber());
         }},
        {"10@1&37&30&-30&970", {"onResult"},
         [](const UPGameDelegate& d) {
             // 37 is outside 0..36, so the money is taken but the number is not. The row before
             // stored 19, yet 0 is expected: the rows do not share a delegate, and 0 is where a
             // new one starts.
             EXPECT_FALSE(d.hasResultNumber());
             EXPECT_EQ(d.getRoomInfo().getResultType().number, 0) << "the previous number stays";
         }},
        {"10@-3", {wrong3}, nullptr},
        {"10@0", {wrong9}, nullptr},
        {"15@1000&2", {"onUpdateGold"},
         [](const UPGameDelegate& d) {
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getGold(), 1000);
             EXPECT_DOUBLE_EQ(d.getPlayerInfo().getSeverFee(), 2);
         }},
        {"91@a#2", {}, nullptr},
        {"254@careful", {"onSystemMessage careful"}, nullptr},
        {"255@bye", {"onSystemDisconnect bye"}, nullptr},
    };
    wheeltest::expectWireCases<UPGameDelegate>(scene, cases);
    EXPECT_EQ(UPGameDelegate::getMessageResultByID(-3), ChineseConfig::getInstance()->getValueByName("SSGoo_Wrong_3"));
    EXPECT_EQ(UPGameDelegate::getMessageResultByID(0), ChineseConfig::getInstance()->getValueByName("SSGoo_Wrong_9"));
    EXPECT_EQ(UPGameDelegate::getMessageResultByID(-9), ChineseConfig::getInstance()->getValueByName("SSGoo_Wrong_9"));
}

TEST_F(UPGameDelegateTest, MessagesWithoutTheirFieldsOrWithNonFiniteNumbersAreDropped) {
    logIn();
    // Each text lacks a field, has a money field left empty or carries nan or inf. An empty amount
    // read as 0 would wipe the balance, and a nan would spread through every later sum.
    for (const char* wire : {"1@u&1000&me&x&Plate", "1@u&nan&me&x&Plate&0.05", "5@r&n&1&20&10&500&100&5",
                             "5@r&n&1&20&10&500&100&5&inf", "10@1&19&30&-30", "10@1&19&30&nan&970", "15@1000",
                             "15@inf&1",
                             // money missing: not 0
                             "1@u&&me&x&Plate&0.05", "10@1&19&&-30&970", "10@1&19&30&&970", "10@1&19&30&-30&", "15@&1",
                             "15@1000&"}) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(callsOf(wire), Calls{});
    }
    // The balance of the login is still there, so the texts are thrown out whole, before a part of
    // them is stored.
    EXPECT_DOUBLE_EQ(player().getGold(), 1000);
}

TEST_F(UPGameDelegateTest, GoldUpdatesTakeOffTheStakesOnTheTableButNotPlayedOnes) {
    logIn();
    enterRoom();
    player().setChipinValue(7, 10);
    player().setChipinValue(41, 20);
    // The server's figure does not know the stakes that merely lie on the table, so they are taken
    // off here: 1000 - 10 - 20 = 970.
    feed("15@1000&0");
    EXPECT_DOUBLE_EQ(player().getGold(), 970) << "30 on the table";
    // The result's balance already includes the stakes of 30. They stay on the table until the
    // reset but count as played, or the next update would show 1045 instead of 1075.
    feed("10@1&7&30&70&1070");
    feed("15@1075&0");
    EXPECT_DOUBLE_EQ(player().getGold(), 1075) << "the played stakes are not taken off again";
    // The reset starts a new round: the played stakes go, and those placed afterwards are taken
    // off updates again, as the 5 below shows with 995. The running result of 70 is kept.
    delegate.resetData();
    EXPECT_DOUBLE_EQ(player().getBetTotal(), 0);
    player().setChipinValue(3, 5);
    feed("15@1000&0");
    EXPECT_DOUBLE_EQ(player().getGold(), 995);
    EXPECT_DOUBLE_EQ(player().getResultTotal(), 70);
    // The clear button gives the stakes back.
    player().resetChipinValue();
    // 995 plus the 5 lying on the table; unlike a played round, clearing the table costs nothing.
    EXPECT_DOUBLE_EQ(player().getGold(), 1000);
    EXPECT_DOUBLE_EQ(player().getBetTotal(), 0);
}

TEST_F(UPGameDelegateTest, TheStakesOfFortyNineAreasOneBetAtATime) {
    logIn();
    enterRoom();
    player().setChipinValue(7, 10);
    player().setChipinValue(41, 20);
    // The text has one figure for each area in order, zeros included, since the position alone
    // tells which area is meant: 49 figures make 48 commas.
    const std::string text = wheel::stakesText(player().stakes(), UP::kAreaCount);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 48);
    EXPECT_EQ(text.rfind("0,0,0,0,0,0,0,10,0,", 0), 0u);
    // Area 41 is followed by the seven areas 42 to 48, so the text must end in seven zeros; one
    // fewer would move the stake to another area.
    EXPECT_EQ(text.substr(text.size() - 17), ",20,0,0,0,0,0,0,0");
    // Sending closes a gate until an answer arrives, so that a second press cannot stake the same
    // chips twice. The stakes themselves stay, which lets the send after the refusal go out
    // without placing them again.
    EXPECT_TRUE(delegate.sendChipIn());
    EXPECT_TRUE(delegate.isBetOut());
    EXPECT_FALSE(delegate.sendChipIn()) << "one at a time";
    feed("10@-2");
    EXPECT_FALSE(delegate.isBetOut()) << "a refusal opens the gate";
    EXPECT_TRUE(delegate.sendChipIn());
    // No answer can come over a lost link, and without this the gate would stay shut after the
    // connection returns.
    delegate.onDisconnected();
    EXPECT_FALSE(delegate.isBetOut()) << "a lost link opens it";
}

TEST(UPRules, BreakdownsOfNumbers) {
    struct Case {
        int n, bigSmall, colour, oddEven, dozen, column;
    };
    // Codes count from 1 and 0 means none, which is why the number 0 is all zeros. For 18: not
    // above 18 gives 2, even gives 2, (18 - 1) / 12 + 1 is dozen 2 and (18 - 1) % 3 + 1 is column
    // 3. Colour 1 is red. 18 and 19 lie on the two sides of the big and small border.
    const Case cases[] = {{0, 0, 0, 0, 0, 0}, {36, 1, 1, 2, 3, 3}, {19, 1, 1, 1, 2, 1}, {1, 2, 1, 1, 1, 1},
                          {2, 2, 2, 2, 1, 2}, {18, 2, 1, 2, 2, 3}, {13, 2, 2, 1, 2, 1}, {25, 1, 1, 1, 3, 1}};
    for (const Case& c : cases) {
        const UP::UPResultType t = UP::resultTypeOf(c.n);
        EXPECT_EQ(t.bigSmall, c.bigSmall) << c.n;
        EXPECT_EQ(t.colour, c.colour) << c.n;
        EXPECT_EQ(t.oddEven, c.oddEven) << c.n;
        EXPECT_EQ(t.dozen, c.dozen) << c.n;
        EXPECT_EQ(t.column, c.column) << c.n;
    }
    // The order is part of the check: the number, size, colour, odd or even, dozen, column. Dozens
    // start at area 43 and columns at 46, so 19 in dozen 2 and column 1 gives 44 and 46.
    EXPECT_EQ(UP::winningAreas(19), (std::vector<int>{19, 37, 41, 39, 44, 46}));
    EXPECT_EQ(UP::winningAreas(0), (std::vector<int>{0}));
    EXPECT_TRUE(UP::winningAreas(40).empty());
    UPRoomInfo room;
    room.setResultType(36);
    room.setResultType(40);
    EXPECT_EQ(room.getResultType().number, 36) << "outside 0..36 changes nothing";
}

TEST(UPRules, EachOutsideAreaCoversItsEighteenTwelveOrNoneOfZero) {
    const int sizes[] = {18, 18, 18, 18, 18, 18, 12, 12, 12, 12, 12, 12};
    for (int area = 37; area < 49; ++area) {
        int covered = 0;
        // Each yes counts as 1, so the sum is how many numbers the area pays for; a number missing
        // or one too many changes it.
        for (int n = 0; n <= 36; ++n) covered += UP::areaCovers(area, n);
        EXPECT_EQ(covered, sizes[area - 37]) << area;
        EXPECT_FALSE(UP::areaCovers(area, 0));
    }
    for (int n = 0; n <= 36; ++n) EXPECT_TRUE(UP::areaCovers(n, n));
    EXPECT_FALSE(UP::areaCovers(5, 6));
    EXPECT_EQ(int(UP::UP_RED_NUMBERS.size()), 18);
}

TEST(UPRules, TheChipRuleTestsMoneyThenTheTotalThenTheArea) {
    struct Case {
        double gold, total;
        float stake, chip;
        int code;
    };
    // The limits are 500 and 100, and the code is that of the first rule broken. The third row
    // breaks all three and reports money. 450 + 50 and 50 + 50 land exactly on the limits and are
    // allowed, as is a chip that takes the last of the gold.
    const Case cases[] = {
        {100, 0, 0, 50, 0},  {40, 0, 0, 50, 3},   {40, 480, 90, 50, 3}, {1000, 480, 90, 50, 2},
        {1000, 450, 90, 50, 1}, {1000, 450, 50, 50, 0}, {1000, 450, 0, 50, 0},  {50, 0, 0, 50, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UP::getCanChipIn(c.gold, c.total, c.stake, c.chip, 500, 100), c.code) << c.gold << " " << c.total << " " << c.stake;
    }
}

TEST(UPRules, AnglesRiseInTheWheelOrderAndSpinsEndOnTheirNumber) {
    std::vector<int> numbers(37);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Sorting by angle turns the table of angles into the order of the pockets, so two swapped
    // entries show up as two swapped numbers.
    std::sort(numbers.begin(), numbers.end(),
              [](int a, int b) { return UP::getRotationByResult(a) < UP::getRotationByResult(b); });
    EXPECT_EQ(numbers, (std::vector<int>{0, 26, 3, 35, 12, 28, 7, 29, 18, 22, 9, 31, 14, 20, 1, 33, 16, 24, 5,
                                         10, 23, 8, 30, 11, 36, 13, 27, 6, 34, 17, 25, 2, 21, 4, 19, 15, 32}));
    struct Case {
        float from;
        int number;
        float turn, seconds, end;
    };
    // The turn is the way from the start to the number's angle plus three laps: 725 stands at 5
    // degrees, already on 0, so 1080 remain; 361 needs 4 + 1080. A start of exactly 360 counts as
    // 360 and not as 0: 5 - 360 + 1080 = 725. The time is the turn divided by 70.
    const Case cases[] = {{725, 0, 1080, 1080.0f / 70, 1805}, {0, 32, 1435, 20.5f, 1435}, {360, 0, 725, 725.0f / 70, 1085},
                          {361, 0, 1084, 1084.0f / 70, 1445}};
    for (const Case& c : cases) {
        const UP::SpinPlan plan = UP::spinPlan(c.from, c.number);
        EXPECT_FLOAT_EQ(plan.turn, c.turn) << c.from;
        EXPECT_NEAR(plan.seconds, c.seconds, 1e-4) << c.from;
        EXPECT_FLOAT_EQ(plan.endRotation, c.end) << c.from;
        EXPECT_NEAR(std::fmod(plan.endRotation, 360.0f), UP::getRotationByResult(c.number), 1e-3);
    }
    EXPECT_FLOAT_EQ(UP::easedTurn(0), 0);
    // Three quarters of the turn are done at half the time: the wheel starts fast and slows
    // towards its number.
    EXPECT_FLOAT_EQ(UP::easedTurn(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(UP::easedTurn(1), 1);
    // An unknown number gets the same angle as 0, so the angle cannot tell whether a number has a
    // place; that must be tested before.
    EXPECT_FLOAT_EQ(UP::getRotationByResult(99), 5);
}

}  // namespace
