// Messages jinhua's table cannot use: seats, banker, card codes, hand types and actions outside
// their tables, counts beyond the five seats, missing fields, lists that are too long, texts that
// are no message. Each is dropped or its record skipped with one log line, and a whole hand is
// still played after them. Run under the sanitizers, this is also the check that nothing from the
// wire indexes past an array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/HostileTable.h"
#include "tests/games/seat/jinhua/JHDelegateFixture.h"

namespace jhtest {
namespace {

using hostile::repeated;

// Each of these is dropped whole: no scene call, no change to the records, one log line.
TEST_F(JHDelegateTest, BadMessagesAreDroppedWithALogLine) {
    const std::string records = ";" + seatRecord("me") + ";;;";
    const hostile::Dropped cases[] = {
        {"1@r&me&k&500&Hall&0.05&10&1000", "8 fields where 9 are read"},
        {"10@x&y&5&500&0&0&10&40&6&" + records, "seat 5 outside 0..4"},
        {"10@x&y&-1&500&0&0&10&40&6&" + records, "seat -1 outside 0..4"},
        {"10@x&y&&500&0&0&10&40&6&" + records, "the seat is missing"},
        {"10@x&y&1&500&0&0&10&40&6", "9 fields where 10 are read"},
        {"11@3", "1 fields where 2 are read"},
        {"12@0&1&4&3", "4 fields where 5 are read"},
        {"14@5&1&1&4&3&46&5&2&8&11", "seat 5 outside 0..4"},
        {"14@-1&1&1&4&3&46&5&2&8&11", "seat -1 outside 0..4"},
        {"14@&1&1&4&3&46&5&2&8&11", "the seat is missing"},
        {"14@1&5&1&4&3&46&5&2&8&11", "seat 5 outside 0..4"},
        {"14@1&-3&0&4&3&46&5&2&8&11", "seat -3 outside 0..4"},
        {"14@1&&0&4&3&46&5&2&8&11", "the seat is missing"},
        {"14@1&2&1&4&3&46&5&2&8", "9 fields where 10 are read"},
        {"16@5&3&9&1&1", "seat 5 outside 0..4"},
        {"16@-2&3&9&1&1", "seat -2 outside 0..4"},
        {"16@2&3&9&1", "4 fields where 5 are read"},
        {"17@15&5&2&8&47&1&0&1", "seat 5 outside 0..4"},
        {"17@15&-1&2&8&47&1&0&1", "seat -1 outside 0..4"},
        {"17@15&&2&8&47&1&0&1", "the seat is missing"},
        {"17@15&1&2&8&47&1&0", "7 fields where 8 are read"},
        {"18@1&5&2&3&47&3&2&8&5", "seat 5 outside 0..4"},
        {"18@1&-1&2&3&47&3&2&8&5", "seat -1 outside 0..4"},
        {"18@3&1&2&3&47&3&2&8&5", "action 3 outside 0..2"},
        {"18@-1&1&2&3&47&3&2&8&5", "action -1 outside 0..2"},
        {"18@1&1&2&3&47&3&2&8", "8 fields where 9 are read"},
        {"51@1#1,2,55", "card code 55 outside 0..54"},
        {"51@1#-1,2,3", "card code -1 outside 0..54"},
        {"119@5", "seat 5 outside 0..4"},
        {"120@-3", "seat -3 outside 0..4"},
        {"119@", "the seat is missing"},
        // money that is there in count but empty
        {"1@r&me&k&&Hall&0.05&10&1000&200", "the gold (field 3) is missing"},
        {"10@x&y&1&&0&0&10&40&6&" + records, "the own coins (field 3) is missing"},
        {"10@x&y&1&500&0&0&10&40&&" + records, "the pot (field 8) is missing"},
        {"12@0&1&4&&0#1#49#1", "the pot (field 3) is missing"},
        {"14@1&2&1&&3&46&5&2&8&11", "the amount (field 3) is missing"},
        {"18@1&1&2&3&&3&2&8&5", "the hand chips (field 4) is missing"},
        {"18@1&1&2&3&47&3&2&8&", "the pot (field 8) is missing"},
    };
    hostile::dropped(*this, &JHDelegateTest::dealThree, &JHDelegateTest::tableText, cases);
}

// A bad record of a list is skipped and the rest of the list goes on; a list longer than it may be
// is read to its limit; a count or banker outside its range is brought into it; a hand type
// without a picture is stored as none. One log line each (two where two records are bad).
TEST_F(JHDelegateTest, BadEntriesAreSkippedAndTheRestIsRead) {
    const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};
    const auto snap = [](const std::vector<std::string>& records, const std::string& banker = "0") {
        std::string text = "10@x&y&1&500&0&" + banker + "&10&40&6&";
        for (size_t i = 0; i < records.size(); ++i) text += (i ? ";" : "") + records[i];
        return text;
    };
    const std::string p0 = seatRecord("p0"), me = seatRecord("me");
    const hostile::Skipped<JHDelegateTest> cases[] = {
        // snapshot records and values
        {snap({p0, me, seatRecord("bob", 1, "0,1,60,2")}), kEntered, "seat record 2: card code 60 outside 0..54",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.seat(2).getNickName(), "p2") << "the seat keeps what it had";
             EXPECT_EQ(t.seat(1).getNickName(), "me");
         }},
        {snap({p0, me, seatRecord("bob", 1, "0,-4,1")}), kEntered, "seat record 2: card code -4", nullptr},
        {snap({p0, me, seatRecord("bob", 1, "1,2,3,4,5,6,7")}), kEntered, "7 card items where at most 4",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(cardsOf(t.seat(2)), "1,2,3");
             EXPECT_EQ(t.seat(2).getPaixing(), JH_Paixing(4));
         }},
        {snap({p0, me, seatRecord("bob", 1, "1,2,3,7")}), kEntered, "seat record 2: hand type 7 is none of 0..5 and 99",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.seat(2).getPaixing(), JH_Paixing_None);
             EXPECT_EQ(jhPaixingSlot(t.seat(2).getPaixing()), -1) << "no picture";
             EXPECT_EQ(cardsOf(t.seat(2)), "1,2,3") << "the cards are kept";
         }},
        {snap({p0, me, "", "", "", seatRecord("extra")}), kEntered, "6 seat records where at most 5",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 2); }},
        {snap({p0, me}, "5"), kEntered, "banker 5 is neither -1 nor a seat 0..4; read as -1",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.room().getBanker(), -1); }},
        {snap({p0, me}, "-2"), kEntered, "banker -2 is neither",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.room().getBanker(), -1); }},
        // the count of the seats in play
        {"11@7&1,1,1,1,1", {"onGameBegin"}, "player count 7 used as 5",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.room().getPlayerCount(), 5);
             EXPECT_TRUE(t.seat(4).getIsExist());
         }},
        {"11@-2&", {"onGameBegin"}, "player count -2 used as 0",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.room().getPlayerCount(), 0); }},
        {"11@3&1,1,1,1,1,1,1", {"onGameBegin"}, "7 seat states where at most 5", nullptr},
        // the deal
        {"12@9&1&4&3&0#1#49#1;1#1#49#1;2#1#49#1", {"onFapai"}, "banker 9 is neither -1 nor a seat",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.room().getBanker(), -1);
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), -2) << "the deal goes on";
         }},
        {"12@0&1&4&3&7#1#49#1;1#1#49#1;2#1#49#1", {"onFapai"}, "deal record 0: seat 7 outside 0..4",
         [](const JHDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), -1) << "seat 0 paid the first ante only";
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 548);
         }},
        {"12@0&1&4&3&" + repeated("0#1#49#1;", 6) + "0#1#49#1", {"onFapai"}, "7 deal records where at most 5",
         [](const JHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(0).getGold(), -4) << "the seats in play: three"; }},
        // the show of hands
        {"22@9#3#1,2,3,4;1#5#3,16,29,1", {"onBeforeGameOver"}, "hand record 0: seat 9 outside 0..4",
         [](const JHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 554); }},
        {"22@2#3#1,2,55,4;1#5#3,16,29,1", {"onBeforeGameOver"}, "hand record 0: card code 55",
         [](const JHDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(2).getGetCaijin(), 0) << "the record is skipped whole";
             EXPECT_EQ(t.seat(1).getPaixing(), JH_Paixing(1));
         }},
        {"22@2#3#1,2,3,6;1#5#3,16,29,50", {"onBeforeGameOver"},
         "hand record 0: hand type 6 is none of 0..5 and 99; no picture\n"
         "jinhua message 22, hand record 1: hand type 50 is none",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.seat(2).getPaixing(), JH_Paixing_None);
             EXPECT_EQ(t.seat(1).getPaixing(), JH_Paixing_None);
             EXPECT_FLOAT_EQ(t.seat(2).getGetCaijin(), 3) << "the winnings stand";
         }},
        {"22@1;2#3#5,18,31,1", {"onBeforeGameOver"}, "hand record 0: 1 parts where 3 are read; skipped",
         [](const JHDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 549) << "no winnings is not winnings of 0: nothing is added";
             EXPECT_EQ(cardsOf(t.seat(1)), "3,16,29");
             EXPECT_FLOAT_EQ(t.seat(2).getGetCaijin(), 3);
         }},
        {"22@" + repeated("1#1#1,2,3,1;", 6), {"onBeforeGameOver"}, "7 hand records where at most 5",
         [](const JHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 552) << "the seats in play: three"; }},
        // the settlement
        {"60@7#1001#1#5;2#1003#0#-5", {"onGameOver 1", "stopHeartBeat"}, "settlement record 0: seat 7 outside 0..4",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{2}); }},
        {"60@-1#1001#1#5;1#1003#1#5", {"onGameOver 1", "stopHeartBeat"}, "settlement record 0: seat -1",
         [](const JHDelegateTest& t) { EXPECT_EQ(t.delegate.getOwnResult(), 1); }},
        {"60@1#1002#1;2#1003#0#-5;0#1001#1#5", {"onGameOver 2", "stopHeartBeat"},
         "settlement record 0: 3 parts where 4 are read; skipped",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{2, 0})) << "no own entry: no amount is not 0";
             EXPECT_EQ(t.delegate.getOwnResult(), 0);
             EXPECT_TRUE(t.delegate.isRoundOver());
         }},
        {"60@" + repeated("0#1#1#1;", 6), {"onGameOver 3", "stopHeartBeat"}, "7 settlement records where at most 5",
         [](const JHDelegateTest& t) { EXPECT_TRUE(t.delegate.isRoundOver()); }},
        // records whose money is there in count but empty: only they are skipped
        {snap({p0, me, "sbob#bob##1#0,0,0,-1#2#2#0#at bob"}), kEntered,
         "seat record 2: the hand chips (part 2) is missing; skipped",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.seat(2).getNickName(), "p2") << "the seat keeps what it had";
             EXPECT_EQ(t.seat(1).getNickName(), "me");
         }},
        {"12@0&1&4&3&0#1#49#1;1#1#49#;2#1#49#1", {"onFapai"}, "deal record 1: the ante (part 3) is missing; skipped",
         [](const JHDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 549) << "no ante is taken";
             EXPECT_FLOAT_EQ(t.seat(0).getGold(), -2);
         }},
        {"22@2##1,2,3,4;1#5#3,16,29,1", {"onBeforeGameOver"},
         "hand record 0: the winnings (part 1) is missing; skipped",
         [](const JHDelegateTest& t) { EXPECT_FLOAT_EQ(t.seat(1).getGold(), 554) << "only seat 1 is paid"; }},
        {"60@1#1002#1#;2#1003#0#-5;0#1001#1#5", {"onGameOver 2", "stopHeartBeat"},
         "settlement record 0: the amount (part 3) is missing; skipped",
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{2, 0})) << "an empty amount is not 0";
             EXPECT_EQ(t.delegate.getOwnResult(), 0);
         }},
    };
    hostile::skipped(*this, &JHDelegateTest::dealThree, cases);
}

const std::vector<std::string> kBadTexts = {
    // not a message
    "hello",
    "@@@&&&",
    "14@5&1@7",
    "17@" + repeated("9", 1500),
    // missing fields
    "1@",
    "1@r&me&k",
    "10@x&y",
    "11@",
    "12@",
    "14@",
    "16@",
    "17@",
    "18@",
    "18@1&1",
    "22@",
    "51@",
    "60@",
    "119@",
    "120@",
    // seats outside 0 to 4
    "10@x&y&9&500&0&0&10&40&6&s#zed#1#1#0,0,0#0#0#0#",
    "10@x&y&-1&500&0&0&10&40&6&s#zed#1#1#0,0,0#0#0#0#",
    "14@7&1&1&4&3&46&5&2&8&11",
    "14@1&9&0&4&3&46&5&2&8&11",
    "14@-4&-4&0&4&3&46&5&2&8&11",
    "16@5&3&9&1&1",
    "16@-9&3&9&1&1",
    "17@15&5&2&8&47&1&0&1",
    "17@15&-7&2&8&47&1&0&1",
    "18@1&9&2&3&47&3&2&8&5",
    "18@0&-1&2&3&47&3&2&8&5",
    "12@0&1&4&3&9#1#49#1;-1#1#49#1;5#1#49#1",
    "22@9#3#1,2,3,4;-3#3#1,2,3,4",
    "60@9#1001#1#5;-2#1003#0#-5",
    "119@9",
    "120@-2",
    // records without their money
    "22@1;2#3;0",
    "60@1#1002#1;2#1003;0#1001#1",
    "1@r&me&k&&Hall&0.05&10&1000&200",
    "10@x&y&1&&0&0&10&40&6&s#zed#1#1#0,0,0#0#0#0#",
    "10@x&y&1&500&0&0&10&40&&s#zed#1#1#0,0,0#0#0#0#",
    "12@0&1&4&&0#1#49#1",
    "14@1&2&1&&3&46&5&2&8&11",
    "18@1&1&2&3&47&3&2&8&",
    "12@0&1&4&3&0#1##1;1#1#49#",
    "22@0##4,17,30,0",
    "60@1#1002#1#;0#1001#1#",
    "10@x&y&1&500&0&0&10&40&6&s#zed##1#0,0,0#0#0#0#",
    // banker and counts outside their ranges
    "10@x&y&1&500&0&7&10&40&6&s#zed#1#1#0,0,0#0#0#0#",
    "12@-5&1&4&3&0#1#49#1",
    "12@2147483647&1&4&3&0#1#49#1",
    "11@9&1,1,1,1,1,1,1,1,1",
    "11@-4&1",
    "11@3&1,1,1",
    // card codes, hand types and actions outside their tables
    "12@0&1&4&3&0#1#49#1;1#1#49#1;2#1#49#1",
    "22@0#1#0,99,1,1;1#1#0,-1,1,1;2#1#0,55,1,1",
    "22@0#1#0,1,2,7;1#1#0,1,2,98;2#1#0,1,2,-2147483647",
    "10@x&y&1&500&0&0&10&40&6&s#zed#1#1#0,0,60,1#0#0#0#;s#me#1#1#1,2,3,1000#0#0#0#",
    "51@1#3,16,60",
    "51@1#" + repeated("2,", 29) + "2",
    "18@3&1&2&3&47&3&2&8&5",
    "18@-1&1&2&3&47&3&2&8&5",
    "18@100&1&2&3&47&3&2&8&5",
    // lists longer than the table
    "22@2#1#" + repeated("1,", 40),
    "12@0&1&4&3&" + repeated("0#1#1#1;", 29),
    "60@" + repeated("0#1#1#1;", 29),
    "22@" + repeated("1#1#1,2,3,4,5,6,7;", 20),
    "10@x&y&1&500&0&0&10&40&6&" + repeated("s#zed#1#1#0,0,0#0#0#0#;", 12),
    "12",
    "60",
    // unknown ids
    "999@junk",
    "13@1&2",
};

// A hand from the snapshot to the settlement with the own look, follow and raise, a robot giving
// up, a comparison and the show of hands: the calls and records it must give.
void playAHand(JHDelegateTest& t) {
    EXPECT_EQ(t.callsOf("11@3&1,1,1"), Calls{"onGameBegin"});
    EXPECT_EQ(t.callsOf("12@0&1&4&3&0#1#49#1;1#1#49#1;2#1#49#1"), Calls{"onFapai"});
    EXPECT_EQ(t.callsOf("51@1#3,16,29"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(t.callsOf("17@15&1&1&4&49&0&0&1"), Calls{"onBetChoice"});
    EXPECT_TRUE(t.delegate.isOwnTurn());
    EXPECT_EQ(t.callsOf("16@1&1&4&1&1"), Calls{"onKanpaiResult"});
    EXPECT_TRUE(t.delegate.isOwnTurn());
    EXPECT_EQ(t.callsOf("18@1&1&2&2&47&3&1&4&5"), Calls{"onBetResult"});
    EXPECT_FALSE(t.delegate.isOwnTurn());
    EXPECT_EQ(t.callsOf("17@15&2&1&4&49&1&0&1"), Calls{"onBetChoice"});
    EXPECT_EQ(t.callsOf("18@0&2&0&1&49&1&1&4&5"), Calls{"onBetResult"});
    EXPECT_EQ(t.callsOf("17@15&0&1&4&49&1&0&1"), Calls{"onBetChoice"});
    EXPECT_EQ(t.callsOf("18@2&0&3&4&46&4&3&4&8"), Calls{"onBetResult"});
    EXPECT_EQ(t.callsOf("17@15&1&3&4&47&1&1&0"), Calls{"onBetChoice"});
    EXPECT_EQ(t.callsOf("14@1&0&1&6&9&41&9&3&4&14"), Calls{"onBipaiResult"});
    EXPECT_EQ(t.callsOf("22@0#0#4,17,30,0;1#14#3,16,29,3;2#0#5,18,31,1"), Calls{"onBeforeGameOver"});
    EXPECT_EQ(t.callsOf("60@0#1001#0#-4;1#1002#1#5;2#1003#0#-1"), (Calls{"onGameOver 3", "stopHeartBeat"}));

    const JHRoomInfo r = t.room();
    EXPECT_FLOAT_EQ(r.getTotalChipin(), 14);
    EXPECT_EQ(r.getBanker(), 0);
    EXPECT_EQ(t.delegate.getCompare().loser(), 0);
    EXPECT_EQ(cardsOf(t.seat(1)), "3,16,29");
    EXPECT_EQ(t.seat(1).getPaixing(), JH_Paixing(3));
    EXPECT_EQ(t.seat(0).getCardState(), JH_CardState_Out);
    EXPECT_EQ(t.seat(2).getCardState(), JH_CardState_Out);
    EXPECT_FLOAT_EQ(t.seat(1).getGold(), 555) << "550, the ante, the follow, the comparison, the winnings";
    EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(t.scene.settlement.amounts, (std::vector<float>{5, -1, -4}));
    EXPECT_EQ(t.delegate.getOwnResult(), 1);
    EXPECT_TRUE(t.delegate.isRoundOver());
}

// What every value of the records keeps to whatever came: each seat, count, banker, action, card
// code and hand type inside its table.
void expectBounds(const JHDelegateTest& t) {
    const JHRoomInfo r = t.room();
    ASSERT_GE(r.getPlayerCount(), 0);
    ASSERT_LE(r.getPlayerCount(), 5);
    ASSERT_GE(r.getBanker(), -1);
    ASSERT_LE(r.getBanker(), 4);
    for (int s : {r.getSeatid(), r.getBetSeatID(), r.getRBetSeatID(), r.getKanpaiSeatid(), r.getBipaiSeatid(),
                  r.getBeiBipaiSeatid()}) {
        ASSERT_TRUE(SeatMap::isSeat(s)) << s;
    }
    ASSERT_GE(int(r.getBetResult()), 0);
    ASSERT_LT(int(r.getBetResult()), 3);
    for (int s = 0; s < 5; ++s) {
        const JHPlayerInfo p = t.seat(s);
        for (int i = 0; i < 3; ++i) ASSERT_LE(unsigned(p.getHandCard(i)), 54u);
        ASSERT_TRUE(p.getPaixing() == JH_Paixing_None || jhPaixingSlot(p.getPaixing()) >= 0) << p.getPaixing();
    }
}

TEST_F(JHDelegateTest, BadMessagesLeaveTheTableUsableAndAHandIsStillPlayed) {
    sitDown(1, 3);
    ASSERT_NO_FATAL_FAILURE(hostile::flood(*this, kBadTexts, expectBounds));

    // The table as the next round finds it: a reset, a snapshot, a whole hand.
    feed("9@");
    EXPECT_EQ(callsOf(snapshot(1, takenSeats(3))), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    playAHand(*this);
}

}  // namespace
}  // namespace jhtest
