// Jinhua's message switch: wire texts in, records and scene calls out, against a recording scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/seat/jinhua/JHDelegateFixture.h"

namespace jhtest {
namespace {

// A snapshot is answered by these scene calls in this order, and callsOf compares whole sequences,
// so an extra or swapped call fails too. This form is for a snapshot that enters the table without
// restoring a round.
const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};
// The restoring form differs by onConnectBack, which must come after the room is entered and
// before the heart beat starts. Snapshots with status 11 or 12 give it, and so does a lower status
// while the resume flag is still set.
const Calls kResumed{"onEnterRoom", "onConnectBack", "startHeartBeat 1"};

using Check = std::function<void(const JHDelegateTest&)>;

// The cases the table of the issue names, one row each (the senders and the continue over a
// dropped link are in JHSessionTest).
TEST_F(JHDelegateTest, TheIssuesWireTexts) {
    // A settlement is one onGameOver, carrying the number of entries kept, followed by the stop of
    // the heart beat. Entries dropped from the list must not count, so "60@3#1003#1#5;1#0#0#0"
    // expects 1.
    const auto settled = [](size_t n) { return Calls{"onGameOver " + std::to_string(n), "stopHeartBeat"}; };
    // Each row starts from a newly seated table, feeds its `before` texts without looking at their
    // calls, then compares the calls of `wire` alone and runs `check` on the records left behind.
    const struct {
        int own;
        std::vector<std::string> before;  // after sitting down with three seats
        std::string wire;
        Calls calls;
        Check check;
    } cases[] = {
        {1, {"9@"}, snapshot(1, takenSeats(3), 11), kResumed,
         [](const JHDelegateTest& t) { EXPECT_TRUE(t.delegate.isResume()); }},
        {1, {"9@", snapshot(1, takenSeats(3), 11), "9@"}, snapshot(1, takenSeats(3), 10), kEntered,
         [](const JHDelegateTest& t) { EXPECT_FALSE(t.delegate.isResume()); }},
        {3, {}, "60@3#1003#1#5;1#1001#0#-2;4#1004#1#7", settled(3),
         [](const JHDelegateTest& t) {
             // The own seat 3 leads although its 5 is less than seat 4's 7; the others follow by
             // falling amount, 7 and then -2.
             EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{3, 4, 1}));
             EXPECT_TRUE(t.delegate.isRoundOver());
         }},
        {0, {}, "60@1#11#0#-2;3#13#1#5;4#14#1#7", settled(3),
         [](const JHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, (std::vector<int>{1, 4, 3})); }},
        {3, {}, "60@3#1003#1#5;1#0#0#0", settled(1),
         [](const JHDelegateTest& t) { EXPECT_EQ(t.scene.settlement.seats, std::vector<int>{3}); }},
        {1, {}, "14@1&3&0&2&0&40&4&2&20&12", {"onBipaiResult"},
         [](const JHDelegateTest& t) {
             // The third field tells whether the asking seat won. It is 0 here, so asking seat 1
             // is out and compared seat 3 plays on; the next row turns the field to 1 and the two
             // states swap.
             EXPECT_EQ(t.seat(1).getCardState(), JH_CardState_Out);
             EXPECT_EQ(t.seat(3).getCardState(), JH_CardState_InPlay);
         }},
        {1, {}, "14@1&3&1&2&0&40&4&2&20&12", {"onBipaiResult"},
         [](const JHDelegateTest& t) {
             EXPECT_EQ(t.seat(3).getCardState(), JH_CardState_Out);
             EXPECT_EQ(t.seat(1).getCardState(), JH_CardState_InPlay);
         }},
        {1, {"22@0#0#1,2,3,4"}, snapshot(1, {seatRecord("p0", 1, "0,0,0,-1")}), kEntered,
         [](const JHDelegateTest& t) { EXPECT_EQ(t.seat(0).getPaixing(), JH_Paixing(4)) << "Paixing kept"; }},
        {1, {"17@15&2&5&40&50&1&0&1"}, "16@2&5&40&1&0", {"onKanpaiResult"},
         [](const JHDelegateTest& t) {
             // The earlier prompt ended in 1, which allowed seat 2 to look. The look result has 1
             // in its fourth field, so the seat has looked and that permission must be withdrawn.
             EXPECT_FALSE(t.seat(2).getIsCanKanpai());
             EXPECT_TRUE(t.seat(2).getIsKanPai());
         }},
    };
    for (const auto& c : cases) {
        // The rows share one fixture, so without this new seating the cards, flags and results of
        // one row would leak into the next.
        sitDown(c.own, 5);
        for (const std::string& text : c.before) feed(text);
        EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
        c.check(*this);
    }
}

// The table is first brought into a state in which the round is over, the resume flag is set and
// the own result is 1, so that the login has something to clear.
TEST_F(JHDelegateTest, LoginReplyResetsTheTableAndFillsTheRoom) {
    dealThree();
    feed("22@1#9#3,16,29,5");
    feed("60@1#1002#1#45");
    feed(snapshot(1, takenSeats(3), 11));
    // The snapshot came after the settlement and still left the round over and the own result at
    // 1. It is therefore the login below, not the snapshot, that is shown to clear them.
    ASSERT_TRUE(delegate.isRoundOver());
    ASSERT_TRUE(delegate.isResume());
    ASSERT_EQ(delegate.getOwnResult(), 1);

    // The fields after the second name the player, a key, the coins, the room, the cut, the bottom
    // price, the top limit and the top price, in that order. Top limit and top price are easily
    // swapped: 400 comes before 90.
    EXPECT_EQ(callsOf("1@r&me2&k&250.5&Big room&0.125&3&400&90"), Calls{"onLogin"});
    EXPECT_FALSE(delegate.isRoundOver());
    EXPECT_FALSE(delegate.isResume());
    EXPECT_EQ(delegate.getOwnResult(), 0);
    const JHRoomInfo r = room();
    EXPECT_EQ(r.getNickName(), "me2");
    EXPECT_FLOAT_EQ(r.getGold(), 250.5f);
    EXPECT_EQ(r.getRoomName(), "Big room");
    EXPECT_FLOAT_EQ(r.getCommision(), 0.125f);
    EXPECT_FLOAT_EQ(r.getBetBottomPrice(), 3);
    EXPECT_FLOAT_EQ(r.getTopLimit(), 400);
    EXPECT_FLOAT_EQ(r.getBetTopPrice(), 90);
    // The reset must give -1 and not 0, because 0 is a real seat and would be read as a banker.
    EXPECT_EQ(r.getBanker(), -1);
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 0);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 0);
    EXPECT_FLOAT_EQ(r.getTotalChipin(), 0);
    EXPECT_EQ(r.getPlayerCount(), 3) << "the reset keeps the count";
    const JHPlayerInfo me = seat(1);
    EXPECT_EQ(me.getNickName(), "");
    EXPECT_EQ(cardsOf(me), "0,0,0");
    EXPECT_FALSE(me.getIsSelf());
    EXPECT_EQ(me.getCardState(), JH_CardState_NoPlayer);
    // These three values come from the texts fed at the start: 45 from the settlement, 9 and type
    // 5 from the show of hands. The reset empties the name, cards and state around them and leaves
    // these alone.
    EXPECT_FLOAT_EQ(me.getWinOrLost(), 45) << "the last result outlives the reset";
    EXPECT_FLOAT_EQ(me.getGetCaijin(), 9);
    EXPECT_EQ(me.getPaixing(), JH_Paixing(5));
}

TEST_F(JHDelegateTest, SnapshotFillsTheSeatsAndCountsTheOccupiedOnes) {
    feed(kLogin);
    // A record's position is its seat number, so the empty strings at 0 and 4 are needed to put
    // ann at seat 1. Seat 3 has no name but card state 1, which is enough to count it.
    const std::vector<std::string> records = {
        "", "s1#ann#40#1#7,20,33,2#3#5#1#north", "s2#me#60#2#0,0,0,-1#1#3#0#south", "s3##0#1#0,0,0#0#0#0#", ""};
    // After two unused fields come the own seat 2, the coins 88.5, the status 3, the banker 4, the
    // follow amount 10, the highest raise 40 and the pot 8; the seat records follow, parted by
    // semicolons.
    EXPECT_EQ(callsOf("10@x&y&2&88.5&3&4&10&40&8&" + records[0] + ";" + records[1] + ";" + records[2] + ";" +
                      records[3] + ";" + records[4]),
              kEntered);
    const JHRoomInfo r = room();
    EXPECT_EQ(r.getPlayerCount(), 3) << "a name or card state 1: seats counted, not located";
    EXPECT_EQ(r.getSeatid(), 2);
    EXPECT_FLOAT_EQ(r.getGold(), 88.5f);
    EXPECT_EQ(r.getBanker(), 4);
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 10);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 40);
    EXPECT_FLOAT_EQ(r.getTotalChipin(), 8);
    // Status 3 does not restore a round, which is why the calls above were the plain ones.
    EXPECT_FALSE(delegate.isResume());

    const JHPlayerInfo ann = seat(1);
    EXPECT_EQ(ann.getSerialNo(), "s1");
    EXPECT_EQ(ann.getNickName(), "ann");
    EXPECT_FLOAT_EQ(ann.getHandChip(), 40);
    EXPECT_EQ(ann.getCardState(), JH_CardState_InPlay);
    EXPECT_EQ(cardsOf(ann), "7,20,33");
    // The card group has four items: three cards and then the type. "7,20,33,2" therefore gives
    // type 2 and no fourth card.
    EXPECT_EQ(ann.getPaixing(), JH_Paixing(2));
    EXPECT_FLOAT_EQ(ann.getOutChip(), 3);
    EXPECT_FLOAT_EQ(ann.getTotalOutChip(), 5);
    EXPECT_TRUE(ann.getIsKanPai());
    EXPECT_EQ(ann.getStrAddress(), "north");
    EXPECT_FALSE(ann.getIsSelf());
    EXPECT_FLOAT_EQ(ann.getGold(), 0) << "only the own coins are kept";

    const JHPlayerInfo me = seat(2);
    EXPECT_TRUE(me.getIsSelf());
    EXPECT_EQ(me.getCardState(), JH_CardState_Out);
    // The seat's coins are the sum 88.5 + 60, while the room record above keeps the plain 88.5.
    // Code that reads one in place of the other is off by the chips in hand.
    EXPECT_FLOAT_EQ(me.getGold(), 148.5f) << "the own coins and the own hand chips";
    EXPECT_EQ(me.getPaixing(), JH_Paixing(0)) << "a negative type leaves the new record's 0";
    EXPECT_EQ(seat(0).getNickName(), "");
    EXPECT_EQ(seat(3).getCardState(), JH_CardState_InPlay) << "nameless but holding cards";
}

// PlayerCount is a number of occupied seats and not the highest seat in use. With seat 1 alone
// taken it is 1, so a loop that runs below the count reaches seat 0 and misses the player.
TEST_F(JHDelegateTest, EmptySnapshotRecordsEmptyTheirSeats) {
    sitDown(1, 4);
    EXPECT_EQ(callsOf(snapshot(1, {"", seatRecord("me")})), kEntered);
    EXPECT_EQ(room().getPlayerCount(), 1) << "seat 1 alone is taken: the loops then look at seat 0";
    EXPECT_EQ(seat(0).getNickName(), "");
    // Seat 3 was occupied by the seating above. The snapshot carries two records, and the seats
    // past the end of its list must be emptied as well, or old players would stay at the table.
    EXPECT_EQ(seat(3).getNickName(), "") << "a missing record is an empty seat";
    EXPECT_EQ(seat(3).getCardState(), JH_CardState_NoPlayer);
}

TEST_F(JHDelegateTest, ResumeFlagHoldsUntilTheNextReset) {
    feed(kLogin);
    // The rows form one sequence on the same delegate and must stay in this order. Status 10 does
    // not set the flag and 11 does; the status 0 after it restores the round only because the flag
    // is still up, and 9@ or a login takes it down.
    const struct {
        std::string wire;
        Calls calls;
        bool resume;
    } cases[] = {
        {snapshot(0, takenSeats(2), 10), kEntered, false},
        {snapshot(0, takenSeats(2), 11), kResumed, true},
        {snapshot(0, takenSeats(2), 0), kResumed, true},  // every snapshot while it is set restores the round
        {"9@", {}, false},
        {snapshot(0, takenSeats(2), 3), kEntered, false},
        {snapshot(0, takenSeats(2), 12), kResumed, true},
        {kLogin, {"onLogin"}, false},
    };
    // There is no new seating inside this loop, since the flag carried over from the row before is
    // the thing tested.
    for (const auto& c : cases) {
        EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
        EXPECT_EQ(delegate.isResume(), c.resume) << c.wire;
    }
}

TEST_F(JHDelegateTest, GameBeginMarksTheSeatsInPlay) {
    sitDown(0, 4);
    // The first field is the new count, 3 where four were seated, and the list gives the player
    // states by position. With two items for three seats, seat 2 gets state 0 and still exists.
    EXPECT_EQ(callsOf("11@3&7,8"), Calls{"onGameBegin"});
    EXPECT_EQ(room().getPlayerCount(), 3);
    EXPECT_EQ(int(seat(0).getPlayerState()), 7);
    EXPECT_EQ(int(seat(1).getPlayerState()), 8);
    EXPECT_EQ(int(seat(2).getPlayerState()), 0) << "a missing item reads as 0";
    EXPECT_TRUE(seat(2).getIsExist());
    EXPECT_FALSE(seat(4).getIsExist());
}

TEST_F(JHDelegateTest, DealTakesTheAntesAndSetsTheBanker) {
    sitDown(1, 3);
    // The fields are banker, follow amount, highest raise and pot, then one record for each seat
    // with its number, a field not checked here, the chips in hand and the ante. The records come
    // as seats 2, 0, 1, so they must be stored by their number and not by position.
    EXPECT_EQ(callsOf("12@2&1&4&3&2#1#49#1;0#1#48.5#1.5;1#1#49#1"), Calls{"onFapai"});
    const JHRoomInfo r = room();
    EXPECT_EQ(r.getBanker(), 2);
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 1);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 4);
    EXPECT_FLOAT_EQ(r.getTotalChipin(), 3);
    EXPECT_FLOAT_EQ(seat(0).getHandChip(), 48.5f);
    EXPECT_FLOAT_EQ(seat(0).getOutChip(), 1.5f);
    EXPECT_FLOAT_EQ(seat(0).getTotalOutChip(), 1.5f);
    // Seat 0 had no coins recorded, so an ante of 1.5 takes it to -1.5. The own seat 1 pays 1 and
    // ends at 549, the starting point for the sums in the tests that use dealThree.
    EXPECT_FLOAT_EQ(seat(0).getGold(), -1.5f) << "every seat's coins lose the ante";
    EXPECT_FLOAT_EQ(seat(1).getGold(), 549);
    // An empty record list is accepted, and -1 must replace the banker 2 of the deal before it.
    EXPECT_EQ(callsOf("12@-1&1&4&3&"), Calls{"onFapai"});
    EXPECT_EQ(room().getBanker(), -1) << "no banker";
}

TEST_F(JHDelegateTest, ComparisonChargesTheAskingSeatAndPutsTheLoserOut) {
    dealThree();
    // The fields are asking seat, compared seat, asking seat won, cost 4, stake 3, chips in hand
    // 46, total staked 5, follow amount 2, highest raise 8 and pot 11.
    EXPECT_EQ(callsOf("14@1&2&1&4&3&46&5&2&8&11"), Calls{"onBipaiResult"});
    const JHRoomInfo r = room();
    EXPECT_EQ(r.getBipaiSeatid(), 1);
    EXPECT_EQ(r.getBeiBipaiSeatid(), 2);
    EXPECT_TRUE(r.getBipaiResult());
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 2);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 8);
    EXPECT_FLOAT_EQ(r.getTotalChipin(), 11);
    const JHPlayerInfo me = seat(1);
    EXPECT_FLOAT_EQ(me.getBenCiBetNum(), 4);
    // The cost alone is taken from the coins, 549 - 4 = 545. The stake, hand chips and total are
    // stored as the message gives them and are not added up here.
    EXPECT_FLOAT_EQ(me.getGold(), 545);
    EXPECT_FLOAT_EQ(me.getOutChip(), 3);
    EXPECT_FLOAT_EQ(me.getHandChip(), 46);
    EXPECT_FLOAT_EQ(me.getTotalOutChip(), 5);
    EXPECT_EQ(seat(2).getCardState(), JH_CardState_Out);
    EXPECT_FLOAT_EQ(seat(2).getBenCiBetNum(), 0) << "the compared seat pays nothing";

    // The copy of this comparison stays what it was while the next one arrives.
    const JHCompare first = delegate.getCompare();
    // Seat 0 asks seat 1 and loses. The room record now describes this comparison, so a scene
    // still showing the first one has to work from its own JHCompare.
    feed("14@0&1&0&2&1&47&2&2&8&13");
    EXPECT_EQ(first.asking, 1);
    EXPECT_EQ(first.compared, 2);
    EXPECT_EQ(first.loser(), 2);
    EXPECT_EQ(first.winner(), 1);
    const JHCompare second = delegate.getCompare();
    EXPECT_EQ(second.loser(), 0);
    EXPECT_EQ(second.winner(), 1);
    EXPECT_EQ(seat(0).getCardState(), JH_CardState_Out);
}

TEST_F(JHDelegateTest, LookResultAndTurnPrompt) {
    dealThree();
    // The fields are the time, the seat, the follow amount, the highest raise, the chips in hand
    // and then three flags: may compare, has looked, may look. "1&0&1" is a seat that can compare
    // and still look.
    EXPECT_EQ(callsOf("17@15&2&2&8&47&1&0&1"), Calls{"onBetChoice"});
    JHRoomInfo r = room();
    EXPECT_FLOAT_EQ(r.getBetTime(), 15);
    EXPECT_EQ(r.getBetSeatID(), 2);
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 2);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 8);
    JHPlayerInfo bob = seat(2);
    EXPECT_FLOAT_EQ(bob.getHandChip(), 47);
    EXPECT_TRUE(bob.getIsCanBipai());
    EXPECT_FALSE(bob.getIsKanPai());
    EXPECT_TRUE(bob.getIsCanKanpai());

    EXPECT_EQ(callsOf("16@2&3&9&1&1"), Calls{"onKanpaiResult"});
    // The getters hand out copies, so the record must be fetched again; the old r would still show
    // the follow amount 2 from the prompt.
    r = room();
    EXPECT_EQ(r.getKanpaiSeatid(), 2);
    EXPECT_FLOAT_EQ(r.getGenzhuNum(), 3);
    EXPECT_FLOAT_EQ(r.getMaxJiazhu(), 9);
    bob = seat(2);
    EXPECT_TRUE(bob.getIsKanPai());
    EXPECT_FALSE(bob.getIsCanKanpai());
    EXPECT_TRUE(bob.getIsCanBipai());
    // Has looked and may look are kept opposite by this message: the fourth field 0 clears the
    // first and gives the second back. The fifth field is the permission to compare.
    feed("16@2&3&9&0&0");
    EXPECT_TRUE(seat(2).getIsCanKanpai()) << "not looked: may look";
    EXPECT_FALSE(seat(2).getIsCanBipai());
}

TEST_F(JHDelegateTest, ActionResults) {
    // The first field picks the action: 0 gives up, 1 follows, 2 raises. After it come the seat,
    // the cost, the stake, the chips in hand, the total staked, the follow amount, the highest
    // raise and the pot.
    const struct {
        const char* wire;
        Check check;
    } cases[] = {
        {"18@0&2&0&1&49&1&2&8&3", [](const JHDelegateTest& t) {
             EXPECT_EQ(t.room().getBetResult(), JH_BetResult_GiveUp);
             EXPECT_EQ(t.room().getRBetSeatID(), 2);
             EXPECT_EQ(t.seat(2).getCardState(), JH_CardState_Out);
             // Giving up costs 0, so seat 2 stays at the -1 that its ante left.
             EXPECT_FLOAT_EQ(t.seat(2).getGold(), -1);
         }},
        {"18@1&1&2&3&47&3&2&8&5", [](const JHDelegateTest& t) {
             EXPECT_EQ(t.room().getBetResult(), JH_BetResult_Follow);
             EXPECT_EQ(t.seat(1).getCardState(), JH_CardState_InPlay);
             const JHPlayerInfo me = t.seat(1);
             EXPECT_FLOAT_EQ(me.getBenCiBetNum(), 2);
             // The own follow costs 2, so 549 becomes 547. The stake of 3 in the next field is
             // stored but is not what the coins lose.
             EXPECT_FLOAT_EQ(me.getGold(), 547);
             EXPECT_FLOAT_EQ(me.getOutChip(), 3);
             EXPECT_FLOAT_EQ(me.getHandChip(), 47);
             EXPECT_FLOAT_EQ(me.getTotalOutChip(), 3);
             EXPECT_FLOAT_EQ(t.room().getTotalChipin(), 5);
         }},
        {"18@2&0&6&7&43&7&6&8&9.5", [](const JHDelegateTest& t) {
             EXPECT_EQ(t.room().getBetResult(), JH_BetResult_Raise);
             EXPECT_FLOAT_EQ(t.room().getGenzhuNum(), 6);
             EXPECT_FLOAT_EQ(t.room().getMaxJiazhu(), 8);
             EXPECT_FLOAT_EQ(t.room().getTotalChipin(), 9.5f);
             EXPECT_FLOAT_EQ(t.seat(0).getTotalOutChip(), 7);
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 549) << "another seat's stake leaves the own coins alone";
         }},
    };
    for (const auto& c : cases) {
        dealThree();
        EXPECT_EQ(callsOf(c.wire), Calls{"onBetResult"}) << c.wire;
        c.check(*this);
    }
}

// Own seat 1 of three. The own turn opens with the own prompt and ends with the own action as the
// server reports it, a prompt for another seat, or the end of the round.
TEST_F(JHDelegateTest, OwnTurnEndsWithTheOwnActionOrAnotherSeatsPrompt) {
    // The second field names seat 1, which is the own seat after dealThree, so this text opens the
    // own turn that the rows then try to end.
    const char* const ownPrompt = "17@15&1&2&8&47&1&0&1";
    const struct {
        std::vector<std::string> texts;
        bool ownTurn;
    } cases[] = {
        {{ownPrompt}, true},
        {{"17@15&2&2&8&47&1&0&1"}, false},
        {{ownPrompt, "16@1&2&8&1&1"}, true},        // the own look keeps the turn
        {{ownPrompt, "16@2&2&8&1&1"}, true},        // so does another seat's
        {{ownPrompt, "18@1&1&2&3&47&3&2&8&5"}, false},  // the server's report of the own follow
        {{ownPrompt, "18@0&1&0&3&47&3&2&8&5"}, false},  // of the own give-up (a time-out)
        {{ownPrompt, "18@1&2&2&3&47&3&2&8&5"}, true},   // another seat's action
        {{ownPrompt, "17@15&0&2&8&47&1&0&1"}, false},   // the server moved on
        {{ownPrompt, "14@1&0&1&4&3&46&5&2&8&11"}, false},  // the own comparison
        {{ownPrompt, "14@2&1&1&4&3&46&5&2&8&11"}, false},  // lost as the compared seat
        {{ownPrompt, "14@2&0&1&4&3&46&5&2&8&11"}, true},
        {{ownPrompt, "22@1#0#3,16,29,1"}, false},
        {{ownPrompt, "60@1#1002#1#4"}, false},
        {{ownPrompt, "9@"}, false},
        {{ownPrompt, snapshot(1, takenSeats(3), 11)}, false},
        {{ownPrompt, "12@0&1&4&3&"}, false},
        {{ownPrompt, kLogin}, false},
    };
    // Every row deals again and the flag is read once, after its last text. A won comparison ends
    // the own turn just as a lost one does, while one between seats 2 and 0 leaves it open.
    for (const auto& c : cases) {
        dealThree();
        for (const std::string& text : c.texts) feed(text);
        EXPECT_EQ(delegate.isOwnTurn(), c.ownTurn) << c.texts.back();
    }
}

TEST_F(JHDelegateTest, ShowOfHandsGivesEveryHandAndTheOwnWinnings) {
    dealThree();
    // This gives seat 0 type 5 beforehand, so that the -1 in the next message can be seen to leave
    // it. The cards 1,2,3 are overwritten by 0,0,0 all the same.
    feed("22@0#0#1,2,3,5");
    // A record holds the seat, its winnings, and three cards with the type as fourth item. Three
    // seats are in play, so the fourth record, for seat 4, is not read.
    EXPECT_EQ(callsOf("22@2#30#4,17,30,3;1#7.5#3,16,29,99;0#0#0,0,0,-1;4#9#9,9,9,1"), Calls{"onBeforeGameOver"});
    const JHPlayerInfo bob = seat(2);
    EXPECT_EQ(cardsOf(bob), "4,17,30");
    EXPECT_EQ(bob.getPaixing(), JH_Paixing(3));
    EXPECT_FLOAT_EQ(bob.getGetCaijin(), 30);
    EXPECT_FLOAT_EQ(bob.getGold(), -1) << "only the own coins take the winnings";
    const JHPlayerInfo me = seat(1);
    EXPECT_EQ(me.getPaixing(), JH_Paixing_Special);
    // The own coins go from 549 to 556.5 by the winnings of 7.5; type 99 is the special one.
    EXPECT_FLOAT_EQ(me.getGold(), 556.5f);
    EXPECT_EQ(cardsOf(seat(0)), "0,0,0");
    EXPECT_EQ(seat(0).getPaixing(), JH_Paixing(5)) << "a negative type leaves Paixing";
    EXPECT_EQ(seat(4).getPaixing(), JH_Paixing(0)) << "only the records of the seats in play are read";
}

TEST_F(JHDelegateTest, OwnCards) {
    sitDown(2, 3);
    // The message carries no seat: the cards go to the own seat 2 although the first field is 1.
    // That field is the card state, which is why the next text, with a 2, leaves the seat out.
    EXPECT_EQ(callsOf("51@1#40,41,42"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(cardsOf(seat(2)), "40,41,42");
    EXPECT_EQ(callsOf("51@2#1,2,3,4"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(cardsOf(seat(2)), "1,2,3") << "a fourth item is no card";
    EXPECT_EQ(seat(2).getCardState(), JH_CardState_Out);
    EXPECT_EQ(seat(2).getPaixing(), JH_Paixing(0)) << "nor a type the own cards set";
}

// `own` decides which entry moves to the front and `count` how many records are read. In the row
// with count 2 the third record is dropped for that reason, though it is well formed.
TEST_F(JHDelegateTest, SettlementPutsTheOwnEntryFirstAndTheRestByAmount) {
    const struct {
        int own;
        int count;
        const char* list;
        std::vector<int> seats;
        std::vector<unsigned> ids;
        std::vector<bool> wins;
        std::vector<float> amounts;
        // 1 is a win, -1 a loss, and 0 stands both for an own amount of 0 and for a list without
        // the own seat.
        int ownResult;
    } cases[] = {
        {3, 5, "3#1003#1#5;1#1001#0#-2;4#1004#1#7", {3, 4, 1}, {1003, 1004, 1001}, {true, true, false}, {5, 7, -2}, 1},
        {0, 5, "1#11#0#-2;3#13#1#5;4#14#1#7", {1, 4, 3}, {11, 14, 13}, {false, true, true}, {-2, 7, 5}, 0},
        {3, 5, "3#1003#1#5;1#0#0#0;4#1004#1#7", {3}, {1003}, {true}, {5}, 1},  // id 0 ends the list
        {0, 4, "1#11#1#5;2#12#1#5;3#13#1#9;0#10#0#-19", {0, 3, 2, 1}, {10, 13, 12, 11}, {false, true, true, true},
         {-19, 9, 5, 5}, -1},  // equal amounts swap
        {0, 2, "0#10#1#3;1#11#0#-3;2#12#0#0", {0, 1}, {10, 11}, {true, false}, {3, -3}, 1},  // PlayerCount records
        {2, 3, "2#5#0#0;0#6#1#2", {2, 0}, {5, 6}, {false, true}, {0, 2}, 0},  // an own 0 plays no sound
        {1, 3, "0#4294967295#1#2;2#4294967296#0#1", {0}, {4294967295u}, {true}, {2}, 0},
    };
    for (const auto& c : cases) {
        sitDown(c.own, c.count);
        // Without this earlier win, an own result of 0 in a row could be a value that was never
        // set. With it, 0 shows that the new settlement cleared the old result.
        feed("60@" + std::to_string(c.own) + "#99#1#50");  // an earlier result of the own seat
        ASSERT_EQ(delegate.getOwnResult(), 1);
        EXPECT_EQ(callsOf(std::string("60@") + c.list),
                  (Calls{"onGameOver " + std::to_string(c.seats.size()), "stopHeartBeat"}))
            << c.list;
        EXPECT_TRUE(delegate.isRoundOver());
        EXPECT_EQ(scene.settlement.seats, c.seats) << c.list;
        EXPECT_EQ(scene.settlement.ids, c.ids) << c.list;
        EXPECT_EQ(scene.settlement.wins, c.wins) << c.list;
        EXPECT_EQ(scene.settlement.amounts, c.amounts) << c.list;
        EXPECT_EQ(delegate.getOwnResult(), c.ownResult) << c.list << ": from this list's own entry only";
        for (size_t k = 0; k < c.seats.size(); ++k) {
            // The amounts are also written to the records of the seats, so seats and amounts must
            // still match after the sorting.
            EXPECT_FLOAT_EQ(seat(c.seats[k]).getWinOrLost(), c.amounts[k]) << c.list << " seat " << c.seats[k];
        }
    }
}

TEST_F(JHDelegateTest, SharedMessages) {
    dealThree();
    // Rows with no calls are texts the scene is not told about. The order matters for the checks
    // below: 250 stores the online number first and 9@ comes last, so that number is seen to
    // outlive the reset.
    const struct {
        const char* wire;
        Calls calls;
    } cases[] = {
        {"91@Welcome, all#3", {"onGameMarquee Welcome, all 3"}},
        {"119@2", {"onPlayerDisConnect 2"}},
        {"120@4", {"onPlayerConnect 4"}},
        {"254@Careful", {"onWarning Careful 0"}},
        {"255@Goodbye", {"onWarning Goodbye 1"}},
        {"250@321", {}},
        {"13@1", {}},
        {"15@", {}},
        {"999@x", {}},
        {"9@", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
    EXPECT_EQ(room().getOnlineNums(), 321);
    EXPECT_EQ(seat(1).getNickName(), "") << "the table reset";
    EXPECT_FLOAT_EQ(room().getTotalChipin(), 0);
    EXPECT_EQ(room().getBanker(), -1);
}

TEST_F(JHDelegateTest, RecordsAreCopiedWholeAndResetKeepsTheLastResult) {
    dealThree();
    // These five texts fill the fields that a reset keeps: the prompted seat 2, the raise of 6 by
    // seat 1, its look, type 4 with winnings of 7.5, and the result 45.
    feed("17@15&2&2&8&47&1&1&0");
    feed("18@2&1&6&7&43&7&6&8&9.5");
    feed("16@1&6&8&1&1");
    feed("22@1#7.5#3,16,29,4");
    feed("60@1#1002#1#45");
    // Both copies are taken before the reset, and must keep the cards, name and pot that the
    // delegate's own records lose.
    const JHPlayerInfo copy = seat(1);
    const JHRoomInfo roomCopy = room();
    feed("9@");
    EXPECT_EQ(cardsOf(copy), "3,16,29");
    EXPECT_EQ(copy.getNickName(), "p1");
    EXPECT_FLOAT_EQ(roomCopy.getTotalChipin(), 9.5f);

    // The whole record is compared as text against a blank one with five values set, so a field
    // that the reset wrongly keeps or wrongly clears shows up without a check of its own.
    EXPECT_EQ(describe(seat(1)), describe([] {
                  JHPlayerInfo p;
                  p.setWinOrLost(45);
                  p.setIsKanPai(true);
                  p.setBenCiBetNum(6);
                  p.setPaixing(JH_Paixing(4));
                  p.setGetCaijin(7.5f);
                  return p;
              }()));
    const JHRoomInfo r = room();
    EXPECT_EQ(r.getRoomName(), "Hall");
    EXPECT_EQ(r.getBetResult(), JH_BetResult_Raise);
    EXPECT_EQ(r.getRBetSeatID(), 1);
    EXPECT_EQ(r.getBetSeatID(), 2);
    EXPECT_EQ(r.getKanpaiSeatid(), 1);

    // The capture has to be in place before the read it listens to. Seats run from 0 to 4, and
    // asking for 5 yields a blank record and a log line.
    engine::LogCapture log;
    EXPECT_EQ(describe(delegate.getPlayerInfo(5)), describe(JHPlayerInfo()));
    EXPECT_TRUE(log.contains("seat 5 outside 0..4"));
}

TEST(JHPaixingTest, SevenTypesHaveAPictureSlot) {
    const struct {
        int type;
        int slot;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {99, 6}, {6, -1}, {7, -1}, {98, -1}, {100, -1}, {-1, -1}, {-99, -1}};
    // Types 0 to 5 are their own slot, the special type 99 takes slot 6 straight after them, and
    // any other value, negative ones included, gives -1 for no picture.
    for (const auto& c : cases) EXPECT_EQ(jhPaixingSlot(c.type), c.slot) << c.type;
    EXPECT_EQ(kJHPaixingPictures, 7);
}

TEST(JHRecordsTest, CardsAreBoundedAndANewRoomHasNoBanker) {
    JHPlayerInfo p;
    p.setHandCard(2, 17);
    // Index 2 is the last card. Writes to 3 and -1 are dropped without touching the other cards,
    // and a read outside the range gives 0.
    p.setHandCard(3, 9);
    p.setHandCard(-1, 9);
    EXPECT_EQ(cardsOf(p), "0,0,17");
    EXPECT_EQ(p.getHandCard(3), 0);
    EXPECT_EQ(JHRoomInfo().getBanker(), -1);
    // Asking seat 3 did not win against seat 1, so the flag false makes the asking seat the loser.
    const JHCompare lost{3, 1, false};
    EXPECT_EQ(lost.loser(), 3);
    EXPECT_EQ(lost.winner(), 1);
}

}  // namespace
}  // namespace jhtest
