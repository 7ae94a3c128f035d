// What the three-card points game's delegate does apart from the protocol it shares with niuniu
// (GrabTableDelegateTest runs niuniu's tables for both): hands of three cards, hand types up to
// the bomb, the stake list whose first record is empty, and the cases of its own tables.
#include "games/seat/points/YEGameDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/seat/RecordingGrabScene.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Nine parts joined by "#", the stake being the eighth: record("a", "12.50") gives
// "sa#a#1#0#0,0,0#0#0#12.50#at a". Records are joined with ";" by the caller, and a seat is the
// record's place in that list.
std::string record(const std::string& name, const std::string& stake = "0") {
    return "s" + name + "#" + name + "#1#0#0,0,0#0#0#" + stake + "#at " + name;
}

class YEGameDelegateTest : public seatdelegate::SeatDelegateTest<gctest::RecordingGrabScene<PointsGame>, YEGameDelegate> {
protected:
    // Logged in as "me", own seat 1, no banker; seats 0 to 2 taken by "zed", "me" and "bob".
    void seatThree() {
        // The order is login, then snapshot; the snapshot carries the own seat (1), the own gold
        // (100) and the banker (-1 for none) ahead of the records.
        callsOf("1@r&me&k&100&Hall&0.1&2");
        callsOf("10@x&y&1&100&0&-1&" + record("zed") + ";" + record("me") + ";" + record("bob"));
        ASSERT_EQ(delegate.getRoomInfo().getPlayerCount(), 3);
    }
    // Four card places: the fourth is outside the hand and always reads 0.
    std::string cardsOf(int seat) const {
        const YEPlayerInfo p = delegate.getPlayerInfo(seat);
        std::string text;
        // Reading one place past the three-card hand makes a fourth card that was wrongly kept
        // show up as a number other than 0.
        for (int i = 0; i < 4; ++i) text += (i ? "," : "") + std::to_string(p.getHandCard(i));
        return text;
    }
    // Every record, for "nothing changed".
    std::string table() const {
        const YERoomInfo r = delegate.getRoomInfo();
        std::string text = std::to_string(r.getPlayerCount()) + "|" + std::to_string(r.getBanker()) + "|" +
                           std::to_string(r.getGold());
        // Goes over five seats whatever the player count is, so a write to a seat beyond the count
        // changes the text too.
        for (int s = 0; s < 5; ++s) {
            const YEPlayerInfo p = delegate.getPlayerInfo(s);
            text += "|" + p.getNickName() + "," + std::to_string(p.getOutChip()) + "," + std::to_string(p.getGold()) +
                    "," + std::to_string(p.getCanChip()) + "," + std::to_string(p.getHasBainiu()) + "," +
                    std::to_string(int(p.getPlayerCardType())) + "," + cardsOf(s);
        }
        return text;
    }
};

TEST_F(YEGameDelegateTest, HandsHoldThreeCardsAndTheTypesGoUpToTheBomb) {
    callsOf("1@r&me&k&100&Hall&0.1&2");
    EXPECT_EQ(callsOf("10@x&y&0&50&0&-1&s#me#1#0#1,2,3,4#12#0#5#here"), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    EXPECT_EQ(cardsOf(0), "1,2,3,0");
    EXPECT_EQ(delegate.getPlayerInfo(0).getPlayerCardType(), YE_CardType_Bomb);

    // Starts after the snapshot, whose card list also has four items, so the line looked for below
    // can only come from message 51.
    engine::LogCapture log;
    // The hand lands at seat 0, the own seat given by the snapshot, although the first part of
    // this message is 1.
    EXPECT_EQ(callsOf("51@1#0#7,8,9,10#11#9"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(cardsOf(0), "7,8,9,0") << "a card list with four items sets three cards";
    EXPECT_EQ(delegate.getPlayerInfo(0).getPlayerCardType(), YE_CardType_ThreeFaces);
    EXPECT_TRUE(log.contains("4 cards where at most 3"));

    // Two cards replace three: the third place must go back to 0 and not keep the 9 of the hand
    // before.
    EXPECT_EQ(callsOf("19@0#20,21#10#21"), Calls{"onGameBainiuResult 0"});
    EXPECT_EQ(cardsOf(0), "20,21,0,0");

    // Forgets the lines so far, so the hand type line has to come from the next message.
    log.clear();
    EXPECT_EQ(callsOf("19@0#1,2,3#13#0"), Calls{});
    EXPECT_TRUE(log.contains("points message 19: hand type 13 outside 0..12"));
}

TEST_F(YEGameDelegateTest, SnapshotCountsTheOccupiedRecordsAndCutsTheStake) {
    callsOf("1@r&me&k&100&Hall&0.1&2");
    // Five places, of which 1 and 3 are empty. The count is the number of occupied records (3),
    // not the last index plus one (5), and loops bounded by it stop at seat 2.
    callsOf("10@x&y&0&100&0&-1&" + record("a", "12.50") + ";;" + record("b") + ";;" + record("c"));
    EXPECT_EQ(delegate.getRoomInfo().getPlayerCount(), 3) << "records 0, 2 and 4";
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo(0).getOutChip(), 12) << "a stake 12.50 is read as a whole number";

    // Both ends of the count show here: seat 1 has no player but lies inside it and gets the right
    // to stake, while seat 4 holds "c" and does not.
    callsOf("14@8&1,2,5,10,20");
    EXPECT_FALSE(delegate.getPlayerInfo(0).getCanChip()) << "seat 0 has staked";
    EXPECT_TRUE(delegate.getPlayerInfo(1).getCanChip()) << "the loops cover seats 0 to 2";
    EXPECT_TRUE(delegate.getPlayerInfo(2).getCanChip());
    EXPECT_FALSE(delegate.getPlayerInfo(4).getCanChip()) << "seat 4 is past the count";
}

TEST_F(YEGameDelegateTest, TheLastGrabAnswerMakesTheBankerWhoMayNotStake) {
    seatThree();
    callsOf("11@4&1,1,1,1");
    // Arrival order decides, not the answer: seat 1 says 1, seat 3 says 0 after it, and the banker
    // is 3.
    EXPECT_EQ(callsOf("13@1&1"), Calls{"onQZResult 1 1"});
    EXPECT_EQ(callsOf("13@3&0"), Calls{"onQZResult 3 0"});
    EXPECT_EQ(delegate.getRoomInfo().getBanker(), 3);
    EXPECT_EQ(callsOf("14@8&1,2,5,10,20"), Calls{"onBetChoice 8"});
    EXPECT_FALSE(delegate.getPlayerInfo(3).getCanChip());
    for (int s : {0, 1, 2}) EXPECT_TRUE(delegate.getPlayerInfo(s).getCanChip()) << s;
}

// The one rule the points game does not share with niuniu: a stake list whose first record is
// empty stakes nothing, whatever follows it (niuniu skips that record and reads the rest).
TEST_F(YEGameDelegateTest, AStakeListWithAnEmptyFirstRecordChangesNothing) {
    struct Case {
        const char* wire;
        Calls calls;
        const char* logged;  // "" for no log line
    };
    // The cases with no calls must leave the table alone. The last one has its empty record in the
    // middle, which costs one log line while seats 1 and 2 still stake; it has to stay last,
    // because the check after the loop reads the gold it leaves.
    const Case cases[] = {
        {"16@", {}, ""},
        {"16@;1#5", {}, "points message 16: the first stake record is empty; nothing staked"},
        {"16@;", {}, "the first stake record is empty"},
        {"16@;1#5;2#7", {}, "the first stake record is empty"},
        {"16@1#5;;2#7", {"onBetResult 1", "onBetResult 2"}, "stake record 1: the stake (part 1) is missing; skipped"},
    };
    for (const Case& c : cases) {
        // Seats everybody afresh for each case, and before the table text and the log capture are
        // taken, so neither holds anything from the seating or the previous case.
        seatThree();
        const std::string before = table();
        engine::LogCapture log;
        EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
        if (c.calls.empty()) {
            EXPECT_EQ(table(), before) << c.wire;
        }
        // An empty expected text is a check of its own: the message must then log nothing at all.
        // Otherwise exactly one line is wanted, and a part of it is enough to match.
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.wire << " logged: " << log.joined();
            EXPECT_EQ(log.lines().size(), 1u) << c.wire << " logged: " << log.joined();
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.wire << " logged: " << log.joined();
        }
    }
    // 100 - 5 = 95: only the stake of seat 1 comes off the own gold; taking seat 2's 7 as well
    // would leave 88.
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo(1).getGold(), 95) << "the own stake of the last list";
}

TEST_F(YEGameDelegateTest, SettlementWithoutAListOnlyAsksForTheNextRound) {
    seatThree();
    const std::string before = table();
    // The exact list of calls also shows that the heartbeat is not stopped, unlike after a
    // settlement with entries.
    EXPECT_EQ(callsOf("60@0"), Calls{"onGameContinue"});
    EXPECT_FALSE(delegate.isRoundOver());
    EXPECT_EQ(table(), before);
}

TEST_F(YEGameDelegateTest, SettlementPutsTheOwnEntryFirstAndTheOthersByAmount) {
    seatThree();
    // In each entry the fifth part is the amount and the sixth the hand type. The own -2 is the
    // smallest amount, so sorting alone would put "me" last, and zed (1) is sent before bob (7),
    // so keeping the wire order would fail as well.
    EXPECT_EQ(callsOf("60@1&1#me#0#2#-2#3;0#zed#1#0#1#5;2#bob#0#2#7#12"), (Calls{"onGameOver 3", "stopHeartBeat"}));
    EXPECT_EQ(scene.settlement.names, (std::vector<std::string>{"me", "bob", "zed"}));
    // Names, amounts and types run in parallel: index 1 is bob in all three, with 7 and type 12.
    EXPECT_EQ(scene.settlement.amounts, (std::vector<float>{-2, 7, 1}));
    EXPECT_EQ(scene.settlement.types, (std::vector<int>{3, 12, 5}));
    EXPECT_TRUE(delegate.isRoundOver());
}

}  // namespace
