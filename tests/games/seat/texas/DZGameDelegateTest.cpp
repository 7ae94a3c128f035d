// Texas hold'em's message switch: wire texts in, records and scene calls out, against a recording
// scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/seat/texas/DZTableFixture.h"

namespace dztest {
namespace {

// What an accepted snapshot makes the scene do, in this order. Tests compare the whole list, so an
// extra call fails as well.
const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};

// Plays a hand, a winning settlement and a resumed snapshot first, so that the reset in the login
// reply has a pot, a board, marks, a result and flags to clear.
TEST_F(DZDelegateTest, LoginReplyResetsTheTableAndFillsTheRoom) {
    seatThree();
    feed("12@0&1&2&1#50#1;1#80#2;1#60#0");
    feed("13@1,2,3");
    feed("25@1#11#10");
    // These ASSERTs stop the test if the state was not set up; the checks for false and 0 after
    // the login would otherwise pass without any reset.
    ASSERT_TRUE(delegate.isRoundOver());
    ASSERT_EQ(room().getIsWin(), 1);
    feed(snapshot(1, threeSeats(), "0&1&2"));
    ASSERT_TRUE(delegate.isResume());

    EXPECT_EQ(callsOf("1@250.5&me2&k&Big room&0.05"), Calls{"onLogin"});
    EXPECT_FALSE(delegate.isRoundOver());
    EXPECT_FALSE(delegate.isResume());
    EXPECT_FLOAT_EQ(room().getGold(), 250.5f);
    EXPECT_EQ(room().getNickName(), "me2");
    EXPECT_EQ(room().getRoomName(), "Big room");
    EXPECT_FLOAT_EQ(room().getCommision(), 0.05f);
    EXPECT_EQ(room().getBanker(), -1);
    EXPECT_EQ(room().getSmaller(), -1);
    EXPECT_EQ(room().getBigger(), -1);
    EXPECT_EQ(room().getIsWin(), 0);
    EXPECT_FLOAT_EQ(room().getTotalChip(), 0);
    EXPECT_EQ(boardOf(room()), "0,0,0,0,0");
    EXPECT_FALSE(room().getPubCardIsShow(0));
    EXPECT_EQ(room().getPlayerCount(), 3) << "the count outlives the reset";
    EXPECT_EQ(seat(1).getNickName(), "");
    EXPECT_EQ(int(seat(1).getCardState()), 0);
    EXPECT_FLOAT_EQ(seat(1).getGold(), 100) << "the gold outlives the reset";
}

// Counting stops at the first empty seat, and a record with id 0 is empty even when it has a name.
// So zed, an empty record and bob count as 1, although bob's record follows.
TEST_F(DZDelegateTest, SnapshotCountsTheLeadingOccupiedSeats) {
    const std::string zed = seatRecord("101", "zed"), me = seatRecord("102", "me"), bob = seatRecord("103", "bob");
    const struct {
        std::string records;
        int count;
    } cases[] = {
        {zed + ";" + seatRecord("", "") + ";" + bob, 1},  // occupied, empty, occupied
        {zed + ";" + seatRecord("0", "ghost") + ";" + bob, 1},
        {seatRecord("", "") + ";" + me, 0},
        {zed + ";" + me + ";" + bob, 3},
        {zed + ";" + me, 2},
        {zed + ";" + me + ";" + bob + ";" + seatRecord("104", "d") + ";" + seatRecord("105", "e"), 5},
        {"", 0},
    };
    for (const auto& c : cases) {
        // The login clears the seats but not the count. The last row follows a count of 5, so its
        // 0 shows that an empty list writes the count too.
        feed("1@100&me&k&Hall&0.1");
        EXPECT_EQ(callsOf(snapshot(1, c.records)), kEntered) << c.records;
        EXPECT_EQ(room().getPlayerCount(), c.count) << c.records;
    }
}

TEST_F(DZDelegateTest, SnapshotFillsTheSeatsThePotAndTheBoard) {
    feed("1@100&me&k&Hall&0.1");
    // The arguments are id, name, hand chips, card state, round total and brought gold. The
    // closing ;; leaves the last two seats empty.
    const std::string records = seatRecord("101", "zed", 40, 1, 6, 100) + ";" + seatRecord("102", "me", 25, 2, 4, 75) +
                                ";" + seatRecord("103", "bob", 10, 1, 2, 5) + ";;";
    EXPECT_EQ(callsOf(snapshot(1, records, "0&1&2", "5,18,31", "2.5")), kEntered);
    EXPECT_EQ(room().getSeatid(), 1);
    EXPECT_TRUE(seat(1).getIsSelf());
    EXPECT_FALSE(seat(0).getIsSelf());
    EXPECT_EQ(room().getBanker(), 0);
    EXPECT_EQ(room().getSmaller(), 1);
    EXPECT_EQ(room().getBigger(), 2);
    EXPECT_FLOAT_EQ(room().getBetBottomPrice(), 2.5f);
    // The round totals are 6, 4 and 2; the empty seats add nothing.
    EXPECT_FLOAT_EQ(room().getTotalChip(), 12) << "the sum of the round totals";
    EXPECT_EQ(boardOf(room()), "5,18,31,0,0");
    EXPECT_TRUE(room().getPubCardIsShow(2));
    EXPECT_FALSE(room().getPubCardIsShow(3));

    const DZPlayerInfo me = seat(1);
    EXPECT_EQ(me.getSerialNo(), "102");
    EXPECT_EQ(me.getNickName(), "me");
    EXPECT_FLOAT_EQ(me.getHandChip(), 25);
    EXPECT_EQ(int(me.getCardState()), 2);
    EXPECT_FLOAT_EQ(me.getTotalOutChip(), 4);
    // This is 75 + 25; the round total of 4 is not taken off.
    EXPECT_FLOAT_EQ(me.getGold(), 100) << "brought gold plus hand chips";
    EXPECT_EQ(me.getStrAddress(), "at me");
    EXPECT_EQ(seat(3).getSerialNo(), "");

    // A board of one item sets nothing; every later snapshot refills every seat.
    EXPECT_EQ(callsOf(snapshot(1, seatRecord("101", "zed"), "-1&-1&-1", "7")), kEntered);
    EXPECT_EQ(boardOf(room()), "5,18,31,0,0");
    EXPECT_EQ(seat(1).getSerialNo(), "");
    EXPECT_EQ(room().getPlayerCount(), 1);
}

TEST_F(DZDelegateTest, OwnCardsRestoreTheHandOnlyWhenTheSnapshotShowedOneRunning) {
    feed("1@100&me&k&Hall&0.1");
    // A banker and a small blind do not make a running hand; the big blind decides.
    EXPECT_EQ(callsOf(snapshot(1, threeSeats(), "0&1&-1")), kEntered);
    EXPECT_FALSE(delegate.isResume());
    EXPECT_EQ(callsOf("30@5,6"), Calls{});
    EXPECT_EQ(cardsOf(seat(1)), "5,6");

    EXPECT_EQ(callsOf(snapshot(1, threeSeats(), "-1&-1&0")), kEntered) << "a big blind at seat 0 runs a hand";
    EXPECT_TRUE(delegate.isResume());
    // With the flag set, the own cards complete the restored hand and the scene is told. Without
    // it they are only stored, as 5,6 were above. Either way they go to the own seat, 1.
    EXPECT_EQ(callsOf("30@7,8"), Calls{"onConnectBack"});
    EXPECT_EQ(cardsOf(seat(1)), "7,8");
    EXPECT_EQ(cardsOf(seat(0)), "0,0");
    EXPECT_EQ(callsOf(snapshot(1, threeSeats())), kEntered);
    EXPECT_TRUE(delegate.isResume()) << "only a reset clears the flag";

    // The flag has just survived another snapshot, so the reset alone accounts for its clearing
    // and for the missing scene call on the next own cards.
    EXPECT_EQ(callsOf("9@"), Calls{});
    EXPECT_FALSE(delegate.isResume());
    EXPECT_EQ(callsOf("30@9,10"), Calls{});
}

TEST_F(DZDelegateTest, GameBeginSetsTheCountAndTheStatesWithoutASceneCall) {
    seatThree();
    // Three states come with a count of 2; the third is ignored and seat 2 keeps its 0.
    EXPECT_EQ(callsOf("11@2&9,9,9"), Calls{});
    EXPECT_EQ(room().getPlayerCount(), 2);
    EXPECT_EQ(int(seat(0).getPlayerState()), 9);
    EXPECT_EQ(int(seat(1).getPlayerState()), 9);
    EXPECT_EQ(int(seat(2).getPlayerState()), 0) << "only the seats below the count";
    // Seat 1 held 9 from the message before, so the 0 found there was written and is not left
    // over.
    EXPECT_EQ(callsOf("11@3&4"), Calls{});
    EXPECT_EQ(int(seat(1).getPlayerState()), 0) << "a state missing from the list reads as 0";
}

TEST_F(DZDelegateTest, PreflopPutsThreeBottomPricesIntoThePot) {
    feed("1@100&me&k&Hall&0.1");
    // The bottom price of 0.5 comes from the snapshot, not from the preflop message, and makes the
    // first pot 3 x 0.5 = 1.5.
    feed(snapshot(1, threeSeats(), "-1&-1&-1", "", "0.5"));
    EXPECT_EQ(callsOf("12@0&1&2&1#10#0;1#10#0;1#10#0"), Calls{"onChangeScenePreflop"});
    EXPECT_FLOAT_EQ(room().getTotalChip(), 1.5f);
    EXPECT_EQ(room().getBanker(), 0);
    EXPECT_EQ(room().getSmaller(), 1);
    EXPECT_EQ(room().getBigger(), 2);

    // No reset lies between the two messages, so the pot grows by another 1.5 to 3. Adding the
    // round totals 1 and 2 as well would give 6.
    EXPECT_EQ(callsOf("12@2&0&1&1#49#1;1#78#2;2#60#0"), Calls{"onChangeScenePreflop"});
    EXPECT_FLOAT_EQ(room().getTotalChip(), 3) << "the round totals are not added";
    EXPECT_FLOAT_EQ(seat(0).getHandChip(), 49);
    EXPECT_FLOAT_EQ(seat(0).getTotalOutChip(), 1);
    // Gold falls by the round total: 150 - 1 here and 100 - 2 at seat 1. The first message had
    // totals of 0 and took nothing.
    EXPECT_FLOAT_EQ(seat(0).getGold(), 149);
    EXPECT_FLOAT_EQ(seat(1).getGold(), 98);
    EXPECT_EQ(int(seat(2).getCardState()), 2);
    EXPECT_FLOAT_EQ(seat(2).getGold(), 100);
}

TEST_F(DZDelegateTest, BoardCardsGoToTheirSlotsStreetByStreet) {
    seatThree();
    EXPECT_EQ(callsOf("13@12,25,38"), Calls{"onPubCardUpdate 0"});
    EXPECT_EQ(callsOf("14@51"), Calls{"onPubCardUpdate 1"});
    EXPECT_EQ(callsOf("15@54"), Calls{"onPubCardUpdate 2"});
    EXPECT_EQ(boardOf(room()), "12,25,38,51,54");
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(room().getPubCardIsShow(slot)) << slot;
    // A second flop with two cards rewrites the three slots it owns, while slots 3 and 4 keep the
    // cards of the later streets.
    EXPECT_EQ(callsOf("13@1,2"), Calls{"onPubCardUpdate 0"});
    EXPECT_EQ(boardOf(room()), "1,2,0,51,54") << "a missing card reads as 0";
    EXPECT_TRUE(room().getPubCardIsShow(2)) << "only a reset clears the shown flag";
}

TEST_F(DZDelegateTest, TurnPromptAndActions) {
    seatThree();
    // Round totals of 0 leave seats 1 and 2 at gold 100, so the actions below start from plain
    // numbers.
    feed("12@0&1&2&1#50#0;1#80#0;1#60#0");
    EXPECT_EQ(callsOf("16@15&1&2&4&78&1"), Calls{"onBetChoice"});
    EXPECT_FLOAT_EQ(room().getBetime(), 15);
    EXPECT_EQ(room().getBetSeatID(), 1);
    EXPECT_FLOAT_EQ(room().getBetFollow(), 2);
    EXPECT_FLOAT_EQ(room().getBetMin(), 4);
    EXPECT_FLOAT_EQ(room().getHandChip(), 78);
    EXPECT_TRUE(room().getFirstBet());

    const float pot = room().getTotalChip();
    // Action 0 is a fold. The message claims 50 put in, which must be ignored: pot and gold stay
    // as they were, and the seat's card state goes to 2.
    EXPECT_EQ(callsOf("17@0&2&50&0&0&0"), Calls{"onBetResult"});
    EXPECT_EQ(int(seat(2).getCardState()), 2);
    EXPECT_FLOAT_EQ(room().getRTurnBet(), 0) << "a fold puts nothing in";
    EXPECT_FLOAT_EQ(room().getTotalChip(), pot);
    EXPECT_FLOAT_EQ(seat(2).getGold(), 100);

    // The amounts all differ, so reading two fields in the wrong order would show. Only the first,
    // 6.5, moves money: 100 - 6.5 = 93.5.
    EXPECT_EQ(callsOf("17@4&1&6.5&8&71.5&7"), Calls{"onBetResult"});
    EXPECT_EQ(room().getBetResult(), DZ_BetResult_Raise);
    EXPECT_EQ(room().getRBetSeatID(), 1);
    EXPECT_FLOAT_EQ(room().getRTurnBet(), 6.5f);
    EXPECT_FLOAT_EQ(room().getRTurnTotalBet(), 8);
    EXPECT_FLOAT_EQ(room().getRHandChip(), 71.5f);
    EXPECT_FLOAT_EQ(room().getRTotalBet(), 7);
    EXPECT_FLOAT_EQ(room().getTotalChip(), pot + 6.5f);
    EXPECT_FLOAT_EQ(seat(1).getGold(), 93.5f);
    EXPECT_EQ(int(seat(1).getCardState()), 1);
}

TEST_F(DZDelegateTest, ShowDownStoresTheHandsUntilACardIsMissing) {
    seatThree();
    // Cards 0,0 end the list at the first record, so seat 1's record behind it is not read and its
    // 9 is not paid. The winning type and the board highlights are fields of their own and still
    // count.
    EXPECT_EQ(callsOf("22@&&3&&1,1,0,0,0&0#0,0#0,0#1#0#5;1#3,4#1,1#6#0#9"), Calls{"onBeforeGameOver"});
    EXPECT_EQ(room().getMaxPaixing(), DZ_CardType_ThreeOfAKind);
    EXPECT_TRUE(room().getPubCardIsSelected(1));
    EXPECT_FALSE(room().getPubCardIsSelected(2));
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(cardsOf(seat(s)), "0,0") << s;
        EXPECT_FLOAT_EQ(seat(s).getGetCaijin(), 0) << s;
    }
    EXPECT_FLOAT_EQ(seat(1).getGold(), 100) << "no record stored";

    // The records come as seats 2, 0, 1 and each is stored at the seat it names. Cards, highlights
    // and hand type follow the seat; the last part is the winnings, 100 + 30 = 130 for seat 2.
    EXPECT_EQ(callsOf("22@&&8&&0,1,1,1,1&2#14,27#1,0#8#1#30;0#5,6#0,0#2#0#0;1#40,41#0,1#1#0#0"),
              Calls{"onBeforeGameOver"});
    const DZPlayerInfo bob = seat(2);
    EXPECT_EQ(cardsOf(bob), "14,27");
    EXPECT_TRUE(bob.getCardIsSelected(0));
    EXPECT_FALSE(bob.getCardIsSelected(1));
    EXPECT_EQ(bob.getMaxPaixing(), 8);
    EXPECT_FLOAT_EQ(bob.getGetCaijin(), 30);
    EXPECT_FLOAT_EQ(bob.getGold(), 130);
    EXPECT_EQ(cardsOf(seat(1)), "40,41");
    EXPECT_TRUE(seat(1).getCardIsSelected(1));
    EXPECT_FALSE(room().getPubCardIsSelected(0));
    EXPECT_TRUE(room().getPubCardIsSelected(4));
}

// A winner of an earlier hand carries no winner mark into a show-down that does not list it.
TEST_F(DZDelegateTest, ShowDownClearsTheWinningsOfTheSeatsInPlayFirst) {
    seatThree();
    EXPECT_EQ(callsOf("24@2&0&15&0&15&3,4"), Calls{"onBeforeGameOver2 2"});
    ASSERT_FLOAT_EQ(seat(2).getGetCaijin(), 15);
    feed("9@");
    feed(snapshot(1, threeSeats()));
    EXPECT_FLOAT_EQ(seat(2).getGetCaijin(), 15) << "the reset keeps the last winnings";
    // Seat 2 stands behind seat 0's empty cards, so its record is not reached. Its winnings of 0
    // can only come from clearing the seats before the list is read.
    EXPECT_EQ(callsOf("22@&&1&&0,0,0,0,0&1#7,8#0,0#1#0#20;0#0,0#0,0#0#0#0;2#9,10#0,0#0#0#0"),
              Calls{"onBeforeGameOver"});
    EXPECT_FLOAT_EQ(seat(1).getGetCaijin(), 20);
    EXPECT_FLOAT_EQ(seat(2).getGetCaijin(), 0);
    EXPECT_EQ(cardsOf(seat(2)), "0,0") << "the list ended before seat 2";
}

TEST_F(DZDelegateTest, SingleWinnerTakesThePotAndShowsItsCards) {
    seatThree();
    // Leaves the own gold at 100 and the pot at 3, so the win must give 112.5, and a pot that was
    // added to instead of replaced would read 43.
    feed("12@0&1&2&1#50#0;1#80#0;1#60#0");
    EXPECT_EQ(callsOf("24@1&x&12.5&y&40&20,33"), Calls{"onBeforeGameOver2 1"});
    EXPECT_FLOAT_EQ(seat(1).getGetCaijin(), 12.5f);
    EXPECT_FLOAT_EQ(seat(1).getGold(), 112.5f);
    EXPECT_FLOAT_EQ(room().getTotalChip(), 40) << "the pot is replaced";
    EXPECT_EQ(cardsOf(seat(1)), "20,33");
}

TEST_F(DZDelegateTest, BonusShowHandsAndHeartbeat) {
    seatThree();
    const struct {
        const char* wire;
        Calls calls;
    } cases[] = {
        {"19@2&x&7.5", {"onBackCaijin 2"}},
        {"21@1,2;3,4;5,6", {"onEndShowCard"}},
        {"119@2", {"onPlayerDisConnect 2"}},
        {"120@4", {"onPlayerConnect 4"}},
        {"250@321", {}},
        {"51@1,2", {}},  // the other seat games' own cards are no Texas message
        {"60@1&1#me#0#2#6#10", {}},
        {"77@1&2", {}},
    };
    // The rows share one table and run in order; what they leave in the records is checked after
    // the loop. Numbers with no meaning here, 51, 60 and 77, must cause no scene call.
    for (const auto& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
    // The bonus goes straight onto the gold: 100 + 7.5.
    EXPECT_FLOAT_EQ(seat(2).getGold(), 107.5f);
    EXPECT_EQ(cardsOf(seat(0)), "1,2");
    EXPECT_EQ(cardsOf(seat(2)), "5,6");
    EXPECT_EQ(room().getOnlineNums(), 321);
    EXPECT_FALSE(delegate.isRoundOver()) << "60 is no Texas settlement";
}

// seats, ids and amounts are parallel lists in the order the scene gets them. isWin and ownResult
// part ways when the own amount is 0 or absent: the room's mark keeps its earlier value, while the
// own result is 0.
struct SettlementCase {
    const char* before;  // a message before the settlement, "" for none
    const char* wire;
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<float> amounts;
    int isWin;      // the room's IsWin after it (it was 1 before)
    int ownResult;  // what the result sound follows
};

TEST_F(DZDelegateTest, SettlementPutsTheOwnEntryFirstAndTheOthersByExchange) {
    // The own entry is swapped to the front, and the rest is sorted by falling amount from the
    // second place on. In the fourth row seat 1 changes places with seat 2, then seat 0 with 9
    // passes seat 2 with -3. Without an own entry the first record is left out of the sorting, so
    // -5 stands before 3.
    const SettlementCase cases[] = {
        {"11@4&9,9,9,9", "25@1#11#10;0#10#5;2#12#30;3#13#-20", {1, 2, 0, 3}, {11, 12, 10, 13}, {10, 30, 5, -20}, 1, 1},
        // own 0, then A 5, B 5, C 7: own, C, B, A; the swap of A with C puts A behind B
        {"11@4&9,9,9,9", "25@1#11#0;0#10#5;2#12#5;3#13#7", {1, 3, 2, 0}, {11, 13, 12, 10}, {0, 7, 5, 5}, 1, 0},
        {"", "25@0#10#5;1#0#3;2#12#7", {0}, {10}, {5}, 1, 0},  // id 0 ends the list
        {"", "25@2#12#-3;1#11#-4;0#10#9", {1, 0, 2}, {11, 10, 12}, {-4, 9, -3}, -1, -1},
        {"", "25@0#10#-5;2#12#3", {0, 2}, {10, 12}, {-5, 3}, 1, 0},  // no own entry: the first stays
        {"", "25@1#11#4;1#11#-4", {1, 1}, {11, 11}, {-4, 4}, -1, -1},  // the later own entry is in front
        {"", "25@", {}, {}, {}, 1, 0},
        {"11@2&9,9", "25@0#10#5;1#11#6;2#12#7", {1, 0}, {11, 10}, {6, 5}, 1, 1},  // records of the seats in play
    };
    for (const SettlementCase& c : cases) {
        seatThree();
        // Brings IsWin to 1 before the case, so that a settlement that leaves it alone can be told
        // from one that writes 0.
        feed("25@1#11#1");
        ASSERT_EQ(room().getIsWin(), 1);
        if (*c.before) feed(c.before);
        // The number in onGameOver counts the entries kept, so it is 0 for an empty list, which
        // still ends the round.
        EXPECT_EQ(callsOf(c.wire), (Calls{"onGameOver " + std::to_string(c.seats.size()), "stopHeartBeat"})) << c.wire;
        EXPECT_TRUE(delegate.isRoundOver()) << c.wire;
        EXPECT_EQ(scene.settlement.seats, c.seats) << c.wire;
        EXPECT_EQ(scene.settlement.ids, c.ids) << c.wire;
        EXPECT_EQ(scene.settlement.amounts, c.amounts) << c.wire;
        EXPECT_EQ(room().getIsWin(), c.isWin) << c.wire;
        EXPECT_EQ(delegate.getOwnResult(), c.ownResult) << c.wire;
    }
}

TEST_F(DZDelegateTest, SettlementIdsAreReadAsUnsigned) {
    seatThree();
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed read would not
    // keep it. The list ends at -7, and the own record behind it is not reached.
    feed("25@0#4000000000#5;2#-7#1;1#11#3");
    EXPECT_EQ(scene.settlement.ids, std::vector<unsigned>{4000000000u}) << "a negative id is no id and ends the list";
}

TEST_F(DZDelegateTest, RecordsAreCopiedWholeAndResetKeepsTheLastResult) {
    seatThree();
    feed(snapshot(1, threeSeats(), "0&1&2", "1,2,3,4,5"));
    feed("30@7,8");
    feed("22@&&6&&1,0,0,0,0&1#7,8#1,1#6#0#20");
    // Both copies are taken before the reset and must keep their cards, name, board and banker
    // after it, so a copied record may not share storage that the reset clears.
    const DZPlayerInfo copy = seat(1);
    const DZRoomInfo roomCopy = room();
    feed("9@");
    EXPECT_EQ(cardsOf(copy), "7,8");
    EXPECT_EQ(copy.getNickName(), "me");
    EXPECT_EQ(boardOf(roomCopy), "1,2,3,4,5");
    EXPECT_EQ(roomCopy.getBanker(), 0);

    const DZPlayerInfo after = seat(1);
    EXPECT_EQ(cardsOf(after), "0,0");
    EXPECT_FALSE(after.getCardIsSelected(0));
    EXPECT_EQ(after.getNickName(), "");
    EXPECT_EQ(after.getSerialNo(), "");
    EXPECT_FLOAT_EQ(after.getGetCaijin(), 20);
    EXPECT_EQ(after.getMaxPaixing(), 6);
    // The snapshot's 100 plus the 20 won; the reset leaves the seat's gold and hand chips alone.
    EXPECT_FLOAT_EQ(after.getGold(), 120);
    EXPECT_FLOAT_EQ(after.getHandChip(), 80);
    EXPECT_TRUE(after.getIsSelf()) << "nothing but a snapshot sets it, nothing clears it";
    EXPECT_EQ(boardOf(room()), "0,0,0,0,0");
    EXPECT_FALSE(room().getPubCardIsSelected(0));
    EXPECT_EQ(room().getBanker(), -1);
    // Type 6 of the show-down outlives the reset in the room, just as it does at the seat.
    EXPECT_EQ(room().getMaxPaixing(), DZ_CardType_FullHouse);
    EXPECT_EQ(room().getRoomName(), "Hall");

    engine::LogCapture log;
    // Seat 5 lies past the last seat, so the caller gets a default record and a log line instead
    // of a read outside the array.
    EXPECT_EQ(describe(delegate.getPlayerInfo(5)), describe(DZPlayerInfo()));
    EXPECT_TRUE(log.contains("seat 5 outside 0..4"));
}

}  // namespace
}  // namespace dztest
