// Baccarat's message switch: wire texts in, records and scene calls out, against a recording scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/banker/baccarat/BJLGameDelegate.h"
#include "tests/games/banker/BankerDelegateFixture.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"

namespace {

using namespace bjlwire;
using bankertest::Calls;

// Checks the delegate by its two outputs: the lines in the recording scene and the copies of the
// room and player records. The first tests set up bare records without a delegate; the others log
// the fixture's delegate in and feed it one text after another, so an expectation often rests on
// the state that earlier texts of the same test left. callsOf clears the recorded lines first,
// which keeps the login and room calls out of later comparisons. A record held in a local is a
// snapshot and does not follow later texts.
class BJLDelegateTest : public bankertest::BankerDelegateTest<BJLGameDelegate> {
protected:
    // Logged in as "me" with 1000 coins, in a room in phase 15 with the room's chips.
    void inRoom() {
        // Besides the gold, tests count from what these two texts leave behind: a result total of
        // 5, the road "e1a0" and an own bet of 10 on Zhuang.
        feed(kLogin);
        feed(roomMessage(BeginBet));
    }
};

TEST(BJLRecordsTest, AFreshRoomHasTheSystemBankerNoChipsAndEmptyLists) {
    const BJLRoomInfo room;
    EXPECT_EQ(room.getBankerNickName(), "-9");
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(room.getChipsValue(kind), 0.0f);
    EXPECT_TRUE(room.getPlayerListNickName().empty());
    EXPECT_TRUE(room.getBankerListNickName().empty());
    // With no history there is no last entry to read, and both sides answer 0. A real score can be
    // 0 too, so the value alone does not tell whether a round has points.
    EXPECT_EQ(room.getHistoryPos(1), 0);
    EXPECT_EQ(room.getHistoryPos(0), 0);
}

TEST(BJLRecordsTest, HistoryPosFallsBackToTheBankerValueAndCopiesAreDeep) {
    BJLRoomInfo room;
    // The player's points go first and the banker's second; the getter takes 1 for the player and
    // 0 for the banker.
    room.setHistoryPos(4, 7);
    EXPECT_EQ(room.getHistoryPos(1), 4);
    EXPECT_EQ(room.getHistoryPos(0), 7);
    BJLRoomInfo onlyBanker;
    onlyBanker.setHistoryPos(0, 0);
    onlyBanker.clearHistoryPos();
    EXPECT_EQ(onlyBanker.getHistoryPos(1), 0);

    BJLRoomInfo copy = room;
    // Each change hits a different container of the copy. If the two records shared one, a
    // snapshot taken by a test would change with the next text.
    copy.setHistoryPos(1, 2);
    copy.setPlayerList_NickName("A");
    copy.setBankerList_NickName("B");
    copy.setAreaChipNum(2, 3, 9);
    copy.playerCards().push_back(5);
    // The one entry is the (4, 7) from above; the copy's (1, 2) must not show up here.
    EXPECT_EQ(room.getPlayerPoints().size(), 1u);
    EXPECT_TRUE(room.getPlayerListNickName().empty());
    EXPECT_TRUE(room.getBankerListNickName().empty());
    EXPECT_EQ(room.getAreaChipNum(2, 3), 0);
    EXPECT_TRUE(room.getPlayerCards().empty());
}

TEST(BJLRecordsTest, ResetKeepsCanBetChipValuesRoadAndLists) {
    BJLRoomInfo room;
    room.setCanChipValue(3, 50);
    room.setChipsValue(1, 5);
    room.setLuziStr("a0e1");
    room.setPlayerList_NickName("A");
    room.setAreaChipNum(6, 5, 3);
    room.setAreaHasChipIn(6, 12.5);
    // Of the six fields set above, the chip count and the total of area 6 go back to 0, while the
    // four that outlive a round stay.
    room.resetData();
    EXPECT_EQ(room.getCanChipValue(3), 50);
    EXPECT_EQ(room.getChipsValue(1), 5.0f);
    EXPECT_EQ(room.getLuziStr(), "a0e1");
    EXPECT_EQ(room.getPlayerListNickName().size(), 1u);
    EXPECT_EQ(room.getAreaChipNum(6, 5), 0);
    EXPECT_EQ(room.getAreaHasChipIn(6), 0);

    BJLPlayerInfo player;
    player.setGold(100);
    player.setChipinValue(Zhuang, 10);
    // The player's reset drops the bets but not the gold, which comes from the server and could
    // not be worked out again here.
    player.resetData();
    EXPECT_EQ(player.getChipinValue(Zhuang), 0.0f);
    EXPECT_EQ(player.getGold(), 100);
    // 5 was stored as chip 1 before the reset. 6 equals no chip value and gives -1, so the result
    // needs a check before it is used as an index.
    EXPECT_EQ(room.chipIndexOf(5), 1);
    EXPECT_EQ(room.chipIndexOf(6), -1);
}

TEST_F(BJLDelegateTest, LoginReplyResetsAndStoresThePlayer) {
    feed(kLogin);
    // Puts a bet on area 1, so that the 0 expected after the second login shows the reset at work.
    feed("14@1&1&10");
    EXPECT_EQ(callsOf("1@s9&bob&x&250.5&-3"), Calls{"onLogin"});
    EXPECT_EQ(player().getSerialNo(), "s9");
    EXPECT_EQ(player().getNickName(), "bob");
    EXPECT_EQ(player().getGold(), 250.5);
    EXPECT_EQ(player().getResultTotal(), -3);
    EXPECT_EQ(player().getChipinValue(Zhuang), 0.0f);
    // Without its result total (or gold) the reply is dropped: neither reads as 0.
    for (const char* reply : {"1@s7&al&x&99", "1@s7&al&x"}) {
        // bob's name, gold and total must survive, so a reply has to be judged complete before its
        // first field is stored.
        EXPECT_EQ(callsOf(reply), Calls{}) << reply;
        EXPECT_EQ(player().getNickName(), "bob");
        EXPECT_EQ(player().getGold(), 250.5);
        EXPECT_EQ(player().getResultTotal(), -3);
    }
}

TEST_F(BJLDelegateTest, RoomMessageStoresEveryFieldAndStartsTheHeartbeat) {
    feed(kLogin);
    // The order counts: the scene hears of the room before the heartbeat starts.
    EXPECT_EQ(callsOf(roomMessage(GameBegin)), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    const BJLRoomInfo r = room();
    EXPECT_TRUE(r.getIsConnectBack());
    EXPECT_EQ(r.getSceneNow(), 12);
    EXPECT_EQ(r.getRemainTimeNow(), 8);
    EXPECT_EQ(r.getPaiJuHao(), "R1");
    EXPECT_EQ(r.getRoomName(), "Hall");
    // 0.05 has no exact binary form, so this check allows for rounding; values such as 250.5 are
    // exact and can be compared with EXPECT_EQ.
    EXPECT_FLOAT_EQ(r.getCommision(), 0.05f);
    EXPECT_EQ(r.getEnterRoomBottomGold(), 100);
    EXPECT_EQ(r.getXiazhuTime(), 15);
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(r.getChipsValue(kind), kChipValues[kind]);
    EXPECT_EQ(r.getJoinBankNeed(), 1000);
    EXPECT_EQ(r.getMaxCanBetTotal(), 5000);
    EXPECT_EQ(r.getMaxCanBetArea(), 2000);
    EXPECT_EQ(r.getApplyBankerTimeLimit(), 3000);
    EXPECT_EQ(r.getApplyPlayerListTimeLimit(), 5000);
    // The wire calls the system banker "-9", but the record holds the app's text for it. Looking
    // for "-9" after a room message would not find the system banker.
    EXPECT_EQ(r.getBankerNickName(), text("bjl_system_is_banker"));
    EXPECT_EQ(r.getBankerCoins(), 100000);
    EXPECT_EQ(r.getBankerGameTimes(), 3);
    EXPECT_EQ(r.getBankerResults(), 250.5);
    EXPECT_FALSE(r.getIsChangeBanker()) << "a room message always clears the flag";
    for (int area = 0; area < 7; ++area) EXPECT_EQ(r.getCanChipValue(area), area + 1);
    EXPECT_EQ(player().getChipinValue(Zhuang), 10.0f);
    // The two lists run in parallel, oldest round first: the newest round is the last entry of
    // each, 9 for the player and 8 for the banker.
    EXPECT_EQ(r.getPlayerPoints(), (std::vector<int>{0, 9}));
    EXPECT_EQ(r.getBankerPoints(), (std::vector<int>{7, 8}));
    EXPECT_EQ(r.getLuziStr(), "e1a0");
    // Counts entries of two characters, not characters: "e1a0" is four characters long and gives
    // 2.
    EXPECT_EQ(r.getLuziMaxLength(), 2);
}

TEST_F(BJLDelegateTest, RoomMessageReadsTotalsCountsAndResultByPhase) {
    struct Case {
        int phase;
        bool totals;
        bool result;
    };
    // The text grows with the phase: GameBegin has neither totals nor counts, the two betting
    // phases add them, and GameResult adds the result on top.
    for (const Case& c : {Case{GameBegin, false, false}, Case{BeginBet, true, false}, Case{BetWillEnd, true, false},
                          Case{GameResult, true, true}}) {
        SCOPED_TRACE(c.phase);
        // A new login puts the gold back to 1000 and clears the own bets, so no case leans on the
        // one before it.
        feed(kLogin);
        feed(roomMessage(c.phase));
        const BJLRoomInfo r = room();
        EXPECT_EQ(r.getAreaHasChipIn(Zhuang), c.totals ? 40.5 : 0);
        EXPECT_EQ(r.getAreaChipNum(Zhuang, 2), c.totals ? 3 : 0);
        EXPECT_EQ(r.getAreaChipNum(ZhuangDui, 5), c.totals ? 1 : 0);
        EXPECT_EQ(r.getPlayerCards().size(), c.result ? 3u : 0u);
        EXPECT_EQ(r.getResultBankWin(), c.result ? 30 : 0);
        // The result carries the gold as it stands after the round: 1040 replaces the 1000 of the
        // login and is not added to it.
        EXPECT_EQ(player().getGold(), c.result ? 1040 : 1000);
        EXPECT_EQ(r.getBenjuHasPoints(), c.result) << "the round's points: the newest of the history";
    }
    // Here the road has an entry and the points history is empty, so the flag has to follow the
    // points and not the road.
    feed(roomMessageWith(GameResult, "", "a0"));
    EXPECT_FALSE(room().getBenjuHasPoints()) << "no points history, no points";
}

TEST_F(BJLDelegateTest, BankerChangeFlagFollowsTheStoredName) {
    feed(kLogin);
    feed(roomMessage(GameBegin));
    // The stored name starts as "-9", the stored text is the replaced one.
    BJLGameDelegate fresh(&scene);
    NetMessage m;
    // Parsed by hand because feed() hands its message to the fixture's delegate, whose banker name
    // the room message has already replaced.
    ASSERT_TRUE(m.parseMessage(("12@9&R2&" + std::string(kParams) + "&-9#1#0#0&1").c_str(), '@', '&'));
    fresh.onMessageReceived(m);
    // The stored "-9" differs from the app's text that takes its place, so the first message
    // counts as a change. The second one compares the app's text with itself and clears the flag.
    EXPECT_TRUE(fresh.getRoomInfo().getIsChangeBanker());
    fresh.onMessageReceived(m);
    EXPECT_FALSE(fresh.getRoomInfo().getIsChangeBanker());
    feed("12@9&R2&" + std::string(kParams) + "&zed#500#1#2&1,1,1,1,1,1,1");
    EXPECT_TRUE(room().getIsChangeBanker());
    EXPECT_EQ(room().getBankerNickName(), "zed");
    EXPECT_EQ(room().getSceneNow(), 12);
    EXPECT_EQ(room().getPaiJuHao(), "R2");
    EXPECT_EQ(room().getRemainTimeNow(), 9);
}

TEST_F(BJLDelegateTest, AcceptedBetsAndRefusals) {
    inRoom();
    // The second number is the chip's index, not the amount: 10 stands at index 2 of the room's
    // chip values.
    EXPECT_EQ(callsOf("14@1&1&10"), Calls{"onBetResult 1 2"});
    // 10 from the room message plus the 10 just accepted; the gold goes from 1000 to 990.
    EXPECT_EQ(player().getChipinValue(Zhuang), 20.0f);
    EXPECT_EQ(player().getGold(), 990);
    // An amount that is no chip value changes the bet and gold, no onBetResult.
    EXPECT_EQ(callsOf("14@1&0&7"), Calls{});
    EXPECT_EQ(player().getChipinValue(Xian), 7.0f);
    EXPECT_EQ(player().getGold(), 983);
    // The amount is a number: 2.5 counts 2.5.
    feed("12@9&R2&Hall#0#1#100#5#15#10#2.5,5,10,50,100,500#1000#5000#2000#10#3000#5000&-9#1#0#0&1");
    // The round message above brought a new chip list that starts with 2.5, hence index 0. The
    // gold falls from 983 to 980.5, so the fraction must not be cut off anywhere on the way.
    EXPECT_EQ(callsOf("14@1&2&2.5"), Calls{"onBetResult 2 0"});
    EXPECT_EQ(player().getChipinValue(Ping), 2.5f);
    EXPECT_EQ(player().getGold(), 980.5);

    struct Refusal {
        int code;
        const char* key;
    };
    // The reply to a bet (14) and the reply to a banker application (24) share one table of codes.
    // 0 and 99 have no entry of their own and fall back to the general error text.
    for (const Refusal& r : {Refusal{51, "bjl_other_error"}, Refusal{52, "bjl_nomoney"},
                             Refusal{53, "bjl_up_common_can_chip"}, Refusal{54, "bjl_up_area_can_chip"},
                             Refusal{55, "bjl_up_zxp_can_chip"}, Refusal{56, "bjl_applying_or_in_banker"},
                             Refusal{57, "bjl_nomoney_apply_banker"}, Refusal{58, "bjl_bankerlist_is_full"},
                             Refusal{59, "bjl_chip_paijushu_error"}, Refusal{60, "bjl_notin_xiazhu"},
                             Refusal{61, "bjl_banker_cannot_chip"}, Refusal{62, "bjl_upspeed_apply_banker"},
                             Refusal{63, "bjl_upspeed_apply_playerlist"}, Refusal{0, "bjl_other_error"},
                             Refusal{99, "bjl_other_error"}}) {
        SCOPED_TRACE(r.code);
        // If the text were empty, the two comparisons below would still match, since both sides
        // are built from the same lookup.
        EXPECT_FALSE(text(r.key).empty());
        EXPECT_EQ(callsOf("14@" + std::to_string(r.code) + "&1&10"), Calls{warning(r.key)});
        EXPECT_EQ(callsOf("24@" + std::to_string(r.code)), Calls{warning(r.key)});
    }
    EXPECT_EQ(player().getGold(), 980.5) << "a refused bet changes nothing";
}

TEST_F(BJLDelegateTest, PhaseMessagesAndChipCounts) {
    inRoom();
    EXPECT_EQ(callsOf("15@14"), Calls{"onBeginBet"});
    EXPECT_EQ(room().getSceneNow(), 15);
    EXPECT_EQ(room().getRemainTimeNow(), 14);
    // Records are split by ";" in area order and their values by "," in chip order. "1,0,0,0,0,2"
    // is area 0 with one chip of kind 0 and two of kind 5; the short "0,1" gives area 1 one chip
    // of kind 1.
    EXPECT_EQ(callsOf("16@9,9,9,9,9,9,9&x&1,0,0,0,0,2;0,1"), Calls{"onUpdateChipAreaAdd"});
    EXPECT_EQ(room().getSceneNow(), 15) << "16 leaves the phase";
    EXPECT_EQ(room().getCanChipValue(Ping), 9);
    EXPECT_EQ(room().getAreaChipNum(Xian, 0), 1);
    EXPECT_EQ(room().getAreaChipNum(Xian, 5), 2);
    EXPECT_EQ(room().getAreaChipNum(Zhuang, 1), 1);
    EXPECT_EQ(callsOf("17@8,8,8,8,8,8,8&x&1,0,0,0,0,0"), Calls{"onBetWillEnd"});
    EXPECT_EQ(room().getSceneNow(), 17);
    // One chip from message 16 plus one from 17. The limits in the first field work the other way:
    // 8 replaces the 9.
    EXPECT_EQ(room().getAreaChipNum(Xian, 0), 2) << "increments add";
    EXPECT_EQ(room().getCanChipValue(Xian), 8);
}

TEST_F(BJLDelegateTest, ResultExtendsTheRoadAndPointsAndPicksTheWinner) {
    inRoom();
    struct Case {
        const char* code;
        const char* points;
        const char* road;
        Point_Result winner;
    };
    // The road entered with two entries keeps two.
    for (const Case& c : {Case{"f2", "36", "a0f2", ResultZhuang}, Case{"a1x", "63", "f2a1", ResultXian},
                          Case{"i0", "55", "a1i0", ResultPing}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(callsOf(std::string("20@12&") + c.code + "&" + c.points + "&" + kResult), Calls{"onGameResult"});
        const BJLRoomInfo r = room();
        EXPECT_EQ(r.getSceneNow(), 20);
        EXPECT_EQ(r.getRemainTimeNow(), 12);
        // The round's own code is kept as sent, so "a1x" keeps its third character. The road takes
        // just the first two, because it is read in steps of two.
        EXPECT_EQ(r.getBenjuLuziStr(), c.code);
        // Adding "f2" to "e1a0" would make three entries, so the oldest, "e1", drops off the front
        // and "a0f2" remains.
        EXPECT_EQ(r.getLuziStr(), c.road);
        EXPECT_EQ(r.getBenjuResult(), c.winner);
        EXPECT_TRUE(r.getBenjuHasPoints());
        EXPECT_EQ(r.getHistoryPos(1), c.points[0] - '0');
        EXPECT_EQ(r.getHistoryPos(0), c.points[1] - '0');
    }
    const BJLRoomInfo r = room();
    // kResult has now been fed three times. Cards, gold and total are replaced by each result, so
    // there are three player cards rather than nine, and the gold is 1040.
    EXPECT_EQ(r.getPlayerCards(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.getBankerCards(), (std::vector<int>{14, 15}));
    EXPECT_EQ(r.getResultBankCom(), 1.5);
    EXPECT_EQ(r.getResultPlayerWin(), 40);
    EXPECT_EQ(r.getResultPlayerCom(), 2);
    EXPECT_EQ(player().getGold(), 1040);
    EXPECT_EQ(player().getResultTotal(), 55);
}

TEST_F(BJLDelegateTest, AnEmptyRoadGrowsAndShortCodesOrBadPointsChangeNothing) {
    feed(kLogin);
    // Enters with no points and no road, so there is no length from the room to hold the road to,
    // and both results below stay in it.
    feed(roomMessageWith(GameBegin, "", ""));
    feed(std::string("20@1&e0&36&") + kResult);
    feed(std::string("20@1&a0&63&") + kResult);
    EXPECT_EQ(room().getLuziStr(), "e0a0");
    feed(std::string("20@1&a&63&") + kResult);
    EXPECT_EQ(room().getLuziStr(), "e0a0") << "a code under two characters leaves the road";
    feed(std::string("20@1&e0&3x&") + kResult);
    EXPECT_FALSE(room().getBenjuHasPoints());
    // The three entries are 36, 63 and the 63 that came with the short code "a": road and points
    // are judged separately, and a bad code does not hold back good points.
    EXPECT_EQ(room().getPlayerPoints().size(), 3u) << "points that are not two digits add none";
}

// A result without its money parts (the wins, commissions, gold and result total) is no result:
// its message is dropped, the room message in the result phase too, and the own gold, total and
// road stay as they were.
TEST_F(BJLDelegateTest, AResultWithoutItsMoneyPartsDropsItsMessage) {
    inRoom();
    // The first four results have too few parts: five, seven, one and none.
    for (const char* result : {"1,2;3,4;30;1.5;40", "1,2,3;14,15;30;1.5;40;2;1040", "1,2,3", "",
                               // all eight parts, one amount of money empty or no number
                               "1,2,3;14,15;30;1.5;;2;1040;55", "1,2,3;14,15;30;1.5;40;2;;55",
                               "1,2,3;14,15;30;1.5;40;2;1040;", "1,2,3;14,15;inf;1.5;40;2;1040;55"}) {
        SCOPED_TRACE(result);
        EXPECT_EQ(callsOf(std::string("20@12&f2&36&") + result), Calls{});
        // The heartbeat starts even though the room message is dropped, but onEnterRoom must not
        // come, since the scene would then draw a room that was not stored.
        EXPECT_EQ(callsOf(roomMessageWith(GameResult, "36", "f2", result)), Calls{"startHeartBeat 1"});
        const BJLRoomInfo r = room();
        // Still the phase from inRoom(). The phase and the code stand before the result in the
        // text, so they may be stored only once the result has been accepted.
        EXPECT_EQ(r.getSceneNow(), 15);
        EXPECT_EQ(r.getLuziStr(), "e1a0");
        EXPECT_EQ(r.getPlayerPoints(), (std::vector<int>{0, 9}));
        EXPECT_TRUE(r.getPlayerCards().empty());
        EXPECT_EQ(r.getResultPlayerWin(), 0);
        EXPECT_EQ(player().getGold(), 1000);
        EXPECT_EQ(player().getResultTotal(), 5);
    }
    // The same text with a full result goes through, which shows that the drops above were due to
    // the result part alone.
    EXPECT_EQ(callsOf(std::string("20@12&f2&36&") + kResult), Calls{"onGameResult"}) << "all eight parts";
    EXPECT_EQ(player().getGold(), 1040);
}

// The other money of the table: a login reply and an accepted bet without it are dropped, a
// banker record without its coins or result keeps the banker as it was, and an area total or own
// bet that is missing leaves its area as it was; the rest of the message is read.
TEST_F(BJLDelegateTest, MoneyMissingIsNotZero) {
    inRoom();
    for (const char* login : {"1@s1&me&x&&5", "1@s1&me&x&1000&", "1@s1&me&x&inf&5"}) {
        EXPECT_EQ(callsOf(login), Calls{}) << login;
        EXPECT_EQ(player().getGold(), 1000) << login;
    }
    // An empty amount is not a bet of 0: the message is dropped, and the scene hears nothing.
    EXPECT_EQ(callsOf("14@1&1&"), Calls{});
    EXPECT_EQ(player().getChipinValue(1), 10) << "the own bet of the room message stays";
    EXPECT_EQ(player().getGold(), 1000);

    // The coins between the first two "#" are empty. That costs the banker record only, so the
    // round still begins and takes its number R2.
    EXPECT_EQ(callsOf("12@5&R2&" + std::string(kParams) + "&Bob##3#250.5&1,2,3,4,5,6,7"), Calls{"onGameBegin"});
    EXPECT_EQ(room().getBankerCoins(), 100000) << "the banker record is kept as before";
    EXPECT_EQ(room().getPaiJuHao(), "R2") << "the rest is read";
    EXPECT_EQ(callsOf("12@5&R3&" + std::string(kParams) + "&Bob#900#3#&1,2,3,4,5,6,7"), Calls{"onGameBegin"});
    // This time the coins are there and the result is empty. The 250.5 is still the one from the
    // room message.
    EXPECT_EQ(room().getBankerResults(), 250.5);

    // Area 1 is left empty in both the own bets ("0,,0,...") and the totals ("1,,3,..."), while
    // the areas around it carry values.
    const std::string room5 = "5@1&15&8.7&R4&" + std::string(kParams) + "&" + kBanker + "&1,2,3,4,5,6,7&0,,0,0,0,0,9&" +
                              "9807&a0e1&1,,3,4,5,6,7&" + kCounts;
    EXPECT_EQ(callsOf(room5), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    // The 10 dates from the first room message; neither the two round starts in between nor this
    // text clears it.
    EXPECT_EQ(player().getChipinValue(1), 10) << "an empty own bet is none of 0";
    EXPECT_EQ(player().getChipinValue(6), 9);
    EXPECT_EQ(room().getAreaHasChipIn(1), 40.5) << "an empty total is none of 0";
    // The gap does not shift the values after it: 3 still belongs to area 2.
    EXPECT_EQ(room().getAreaHasChipIn(2), 3);
}

TEST_F(BJLDelegateTest, QueueAndPlayerLists) {
    inRoom();
    EXPECT_EQ(callsOf("24@1"), Calls{"onApplyBankerResult"});
    // The reply holds nothing but its code, so the new queue record is built from the player's own
    // name and gold.
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"me"}));
    EXPECT_EQ(room().getBankerListCoin(), (std::vector<double>{1000}));

    // In mode 1 the second value is the coins. ",9" has no name and is skipped together with its
    // coins, which keeps the two lists in step.
    EXPECT_EQ(callsOf("29@1&A,1234.5;,9;B,20"), Calls{"onUpdateBankList 1"});
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(room().getBankerListCoin(), (std::vector<double>{1234.5, 20}));
    EXPECT_EQ(callsOf("29@1&A;B,20;C"), Calls{"onUpdateBankList 1"}) << "coins missing: the record is skipped";
    // Each 29 replaces the whole queue: the A from the text before is gone, and B is the one
    // record here with coins.
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(room().getBankerListCoin(), (std::vector<double>{20}));
    EXPECT_EQ(callsOf("29@1&A,;B,20;C,nan"), Calls{"onUpdateBankList 1"}) << "empty coins too";
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(callsOf("29@0&A"), Calls{"onUpdateBankList 0"}) << "an address missing reads as empty";
    EXPECT_EQ(room().getBankerListAddress(), (std::vector<std::string>{""}));
    // In mode 2 the second value is an address. The coin list has to be emptied, or old coins
    // would stand beside new names.
    EXPECT_EQ(callsOf("29@2&C,here"), Calls{"onUpdateBankList 2"});
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"C"}));
    EXPECT_TRUE(room().getBankerListCoin().empty());
    EXPECT_EQ(room().getBankerListAddress(), (std::vector<std::string>{"here"}));

    EXPECT_EQ(callsOf("93@1&A,x;,y;B,y"), Calls{"onUpDataPlayerList"});
    // The nameless record takes its address "y" with it; the "y" that remains is B's.
    EXPECT_EQ(room().getPlayerListNickName(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(room().getPlayerListAddress(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(callsOf("94@1&C,z"), Calls{"onUpDataPlayerListAdd"});
    // 94 adds to the list that 93 replaced: A and B plus C.
    EXPECT_EQ(room().getPlayerListNickName().size(), 3u);
    // With a status of 0 the record is not added, and the scene is not told.
    EXPECT_EQ(callsOf("94@0&D,z"), Calls{});
    EXPECT_EQ(callsOf("93@0&63"), Calls{warning("bjl_upspeed_apply_playerlist")}) << "the code of 93 stands in field 1";
    // The refusal leaves the list as it was, still with A, B and C.
    EXPECT_EQ(room().getPlayerListNickName().size(), 3u);

    // Lists of more than 30 records are read whole.
    std::string many;
    // Puts ";" before each record but the first: "p0,a;p1,a;" and so on up to p39.
    for (int i = 0; i < 40; ++i) many += (i ? ";" : "") + std::string("p") + std::to_string(i) + ",a";
    feed("93@1&" + many);
    EXPECT_EQ(room().getPlayerListNickName().size(), 40u);
    feed("29@1&" + many);
    EXPECT_EQ(room().getBankerListNickName().size(), 40u);
}

TEST_F(BJLDelegateTest, RoadMessageReplacesTheRoadAndWarningsAndLinksReachTheScene) {
    inRoom();
    EXPECT_EQ(callsOf("92@a0e1i2"), Calls{"onUpdateLuziList"});
    // The wire has the newest entry first and the record has it last, where results are appended.
    // The reversal goes by pairs, so "a0e1i2" becomes "i2e1a0" and each letter stays before its
    // digit.
    EXPECT_EQ(room().getLuziStr(), "i2e1a0");
    EXPECT_EQ(callsOf("91@hello#3"), Calls{});
    // 254 and 255 differ only in the flag: 0 shows the text and stays, 1 asks the scene to leave
    // afterwards.
    EXPECT_EQ(callsOf("254@careful"), Calls{"onWarning careful 0"});
    EXPECT_EQ(callsOf("255@bye"), Calls{"onWarning bye 1"});
    EXPECT_EQ(callsOf("250@"), Calls{});
    // The link callbacks are called directly and not through callsOf, so the list has to be
    // cleared by hand.
    scene.calls.clear();
    delegate.onDisconnected();
    delegate.onConnectTimeout();
    delegate.onExceptionCaught(SocketStatusConnectFailed);
    // All three ways of losing the link end in a warning with the exit flag set, each with its own
    // text from the app's table.
    EXPECT_EQ(scene.calls, (Calls{"onWarning " + text("Disconnect") + " 1", "onWarning " + text("Connect_Timeout") + " 1",
                                  "onWarning " + text("Connect_Error") + " 1"}));
}

}  // namespace
