// Show hand's message switch: wire texts in, records and scene calls out, against a recording
// scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/seat/showhand/SHDelegateFixture.h"

namespace shtest {
namespace {

// The calls of a snapshot without a round to resume. With one, onConnectBack comes between these
// two.
const Calls kEntered{"onEnterRoom", "startHeartBeat 1"};

TEST_F(SHDelegateTest, LoginReplyResetsTheTableAndFillsTheRoom) {
    // A table in play gives the reset something to clear: names, cards, a pot and the own mark.
    dealThree();
    // Marks the round as over and stores the result 45 at seat 1, the one value expected to
    // survive at the end.
    feed("60@1#1002#45");
    // 11 in field 4 sets the resume flag. The one record also leaves the count at 3: zed has 5
    // chips of this round, and me and bob still have their antes of 1.
    feed("10@x&y&1&500&11&" + seatRecord("zed", "5"));
    // Both flags must be set beforehand, or finding them false after the login would prove
    // nothing.
    ASSERT_TRUE(delegate.isRoundOver());
    ASSERT_TRUE(delegate.isResume());

    EXPECT_EQ(callsOf("1@r&me2&k&250.5&Big room&0.05&3&400"), Calls{"onLogin"});
    EXPECT_FALSE(delegate.isRoundOver());
    EXPECT_FALSE(delegate.isResume());
    const SHRoomInfo r = room();
    EXPECT_EQ(r.getNickName(), "me2");
    EXPECT_FLOAT_EQ(r.getGold(), 250.5f);
    EXPECT_EQ(r.getRoomName(), "Big room");
    EXPECT_FLOAT_EQ(r.getCommision(), 0.05f);
    EXPECT_FLOAT_EQ(r.getBetBottomPrice(), 3);
    EXPECT_FLOAT_EQ(r.getTopBet(), 400);
    EXPECT_FLOAT_EQ(r.getTotalChip(), 0);
    // A cleared table starts at turn 1, not 0.
    EXPECT_EQ(r.getGameTurn(), 1);
    // -1 stands for no seat, because 0 is a real one.
    EXPECT_EQ(r.getBanker(), -1);
    EXPECT_EQ(r.getSmaller(), -1);
    EXPECT_EQ(r.getBigger(), -1);
    EXPECT_EQ(r.getPlayerCount(), 3) << "the reset keeps the count";
    const SHPlayerInfo me = seat(1);
    EXPECT_EQ(me.getNickName(), "");
    EXPECT_EQ(me.getCardNum(), 0);
    EXPECT_EQ(cardsOf(me), "0,0,0,0,0");
    EXPECT_FALSE(me.getIsSelf());
    EXPECT_FLOAT_EQ(me.getWinOrLost(), 45) << "the last result outlives the reset";
}

TEST_F(SHDelegateTest, SnapshotCountsTheSeatsWithChipsInThisRound) {
    feed("1@r&me&k&500&Hall&0.1&2&200");
    // The own seat is 2 and has an empty seat before it, so that a count of seats and a seat
    // number cannot be mistaken for each other.
    const std::string records = "s0#ann#40#1#0,14,27#2#5#north;" + seatRecord("", "0", "") + ";" +
                                "s2#me#60#1#7,20#1#3#south;" + seatRecord("", "0", "") + ";" + seatRecord("", "0", "");
    EXPECT_EQ(callsOf("10@x&y&2&88.5&3&" + records), kEntered);

    const SHRoomInfo r = room();
    // The count of 2 belongs to seats 0 and 2, so a loop over the seats below the count would miss
    // seat 2. The game begin message sets the count again.
    EXPECT_EQ(r.getPlayerCount(), 2) << "chips 5, 0, 3, 0, 0: seats counted, not located";
    EXPECT_FLOAT_EQ(r.getTotalChip(), 8);
    EXPECT_EQ(r.getSeatid(), 2);
    EXPECT_FLOAT_EQ(r.getGold(), 88.5f);
    // ann's three cards give index 2; the own two cards would give 1.
    EXPECT_EQ(r.getGameTurn(), 2) << "raised to the highest card index";

    const SHPlayerInfo ann = seat(0);
    EXPECT_EQ(ann.getSerialNo(), "s0");
    EXPECT_EQ(ann.getNickName(), "ann");
    EXPECT_FLOAT_EQ(ann.getHandChip(), 40);
    EXPECT_EQ(ann.getCardState(), SH_CardState_InRound);
    EXPECT_EQ(ann.getCardNum(), 3);
    EXPECT_EQ(cardsOf(ann), "0,14,27,0,0");
    EXPECT_FLOAT_EQ(ann.getOutChip(), 2);
    EXPECT_FLOAT_EQ(ann.getTotalOutChip(), 5);
    EXPECT_EQ(ann.getStrAddress(), "north");
    EXPECT_FALSE(ann.getIsSelf());
    // The hand chips of another seat are kept, but they are not added to its coins as they are for
    // the own seat.
    EXPECT_FLOAT_EQ(ann.getGold(), 0);

    const SHPlayerInfo me = seat(2);
    EXPECT_TRUE(me.getIsSelf());
    // 88.5 from field 3 plus 60 from the own record.
    EXPECT_FLOAT_EQ(me.getGold(), 148.5f) << "the own coins and the own chips on the table";
    EXPECT_EQ(me.getCardNum(), 2);

    // Splitting an empty field gives one empty piece, and that reads as card 0. A count of 1
    // therefore does not mean that somebody sits there.
    EXPECT_EQ(seat(1).getCardNum(), 1) << "an empty card field is one card, face down";
    EXPECT_EQ(seat(1).getHandCard(0), 0);
}

TEST_F(SHDelegateTest, SnapshotOfARoundInProgressResumesUntilTheNextReset) {
    feed("1@r&me&k&500&Hall&0.1&2&200");
    const std::string records = "&" + seatRecord("me", "5");
    const Calls resumed{"onEnterRoom", "onConnectBack", "startHeartBeat 1"};
    // The rows run in order on one delegate and build on each other. 10 does not resume and 11
    // does; the 0 after it resumes just because the flag is still set; the reset clears the flag,
    // so the 3 in the last row is a plain entry again.
    const struct {
        const char* wire;
        Calls calls;
        bool resume;
    } cases[] = {
        {"10@x&y&0&1&10", kEntered, false},
        {"10@x&y&0&1&11", resumed, true},
        {"10@x&y&0&1&0", resumed, true},  // every snapshot while the flag is set restores the round
        {"9@", {}, false},
        {"10@x&y&0&1&3", kEntered, false},
    };
    for (const auto& c : cases) {
        // The reset has no fields, so the seat records are added to the snapshots alone, told
        // apart by the first character.
        const std::string wire = std::string(c.wire) + (c.wire[0] == '9' ? "" : records);
        EXPECT_EQ(callsOf(wire), c.calls) << c.wire;
        EXPECT_EQ(delegate.isResume(), c.resume) << c.wire;
    }
}

TEST_F(SHDelegateTest, GameBeginSetsTheCountAndTheStatesOfTheSeatsInPlay) {
    seatThree();
    // Three states come with a count of 2. The third must not be stored, so seat 2 keeps the 1
    // that seatThree gave it.
    EXPECT_EQ(callsOf("11@2&7,8,9"), Calls{});
    EXPECT_EQ(room().getPlayerCount(), 2);
    EXPECT_EQ(int(seat(0).getPlayerState()), 7);
    EXPECT_EQ(int(seat(1).getPlayerState()), 8);
    EXPECT_EQ(int(seat(2).getPlayerState()), 1) << "only the seats below the count";
}

TEST_F(SHDelegateTest, FirstDealGivesTheOthersTwoCardsAndTakesTheAnte) {
    seatThree();
    // The own cards are sent before the deal here, so the check below can show that the deal does
    // not overwrite them.
    feed("51@3,16");
    // A deal record is card state#cards#hand chips#chips this round, and its place in the list is
    // the seat. Four records come for a count of three, so the last one must have no effect.
    EXPECT_EQ(callsOf("12@1#0,14#99#1;2#5,6#98.5#1.5;1#0,27#97#3;1#1,1#1#1"), Calls{"onChangeScenePreflop"});
    const SHRoomInfo r = room();
    EXPECT_EQ(r.getGameTurn(), 1);
    // 1 + 1.5 + 3; the unread fourth record would have made it 6.5.
    EXPECT_FLOAT_EQ(r.getTotalChip(), 5.5f) << "the seats in play only";
    const SHPlayerInfo zed = seat(0);
    EXPECT_EQ(cardsOf(zed), "0,14,0,0,0");
    EXPECT_EQ(zed.getCardNum(), 2);
    EXPECT_FLOAT_EQ(zed.getHandChip(), 99);
    EXPECT_FLOAT_EQ(zed.getTotalOutChip(), 1);
    const SHPlayerInfo me = seat(1);
    EXPECT_EQ(cardsOf(me), "3,16,0,0,0") << "the own cards come with MsgOwnCards";
    // The own record is not skipped as a whole: its state, chips and ante are taken, just its
    // cards are not.
    EXPECT_EQ(int(me.getCardState()), 2);
    // 500 coins and 100 chips, less the ante of 1.5.
    EXPECT_FLOAT_EQ(me.getGold(), 598.5f) << "the ante leaves the own coins";
    EXPECT_EQ(cardsOf(seat(2)), "0,27,0,0,0");
    EXPECT_FLOAT_EQ(seat(3).getTotalOutChip(), 0) << "only the seats in play";
}

TEST_F(SHDelegateTest, NextCardsStartAStreetFromItsSeat) {
    using Check = std::function<void(const SHDelegateTest&)>;
    const struct {
        const char* wire;
        Check check;
    } cases[] = {
        {"13@-1&2#0,14,27", [](const SHDelegateTest& t) {
             // -1 is allowed on the wire but is stored as seat 0.
             EXPECT_EQ(t.room().getFapaiPos(), 0);
             EXPECT_EQ(cardsOf(t.seat(2)), "0,14,27,0,0");
             EXPECT_EQ(t.seat(2).getCardNum(), 3);
             EXPECT_EQ(t.room().getGameTurn(), 2);
         }},
        {"14@2&1#40,41,42,43;0#0,14,28,29", [](const SHDelegateTest& t) {
             EXPECT_EQ(t.room().getFapaiPos(), 2);
             // The record's 40 is dropped in favour of the known hole card 3, and the cards after
             // it are taken from the message.
             EXPECT_EQ(cardsOf(t.seat(1)), "3,41,42,43,0") << "the own hole card stays";
             EXPECT_EQ(t.seat(1).getCardNum(), 4);
             EXPECT_EQ(cardsOf(t.seat(0)), "0,14,28,29,0");
             // The turn is 2, 3 and 4 for messages 13, 14 and 15, which is also the index of the
             // last card dealt.
             EXPECT_EQ(t.room().getGameTurn(), 3);
         }},
        {"15@1&2#0,27,30,31,32", [](const SHDelegateTest& t) {
             EXPECT_EQ(t.room().getFapaiPos(), 1);
             EXPECT_EQ(t.seat(2).getCardNum(), 5);
             EXPECT_EQ(t.room().getGameTurn(), 4);
             EXPECT_EQ(t.seat(0).getCardNum(), 2) << "a seat without a record keeps its hand";
         }},
    };
    for (const auto& c : cases) {
        // Each row starts from a new deal, so a longer hand from one street does not carry over
        // into the next row.
        dealThree();
        // Seat 0 needs chips on this street, or the check for 0 after the new cards would pass
        // without anything having been cleared.
        feed("17@3&0&4&4&95&5");
        ASSERT_FLOAT_EQ(seat(0).getOutChip(), 4);
        EXPECT_EQ(callsOf(c.wire), Calls{"onPubCardUpdate"}) << c.wire;
        // Two of the three messages have no record for seat 0, so the chips of a street must be
        // cleared for seats that get no cards as well.
        EXPECT_FLOAT_EQ(seat(0).getOutChip(), 0) << c.wire << ": a new street";
        c.check(*this);
    }
}

TEST_F(SHDelegateTest, TurnPromptStoresTheOffer) {
    dealThree();
    // The call carries no values: the scene has to take the offer from the room, which must be
    // filled before the call. The six numbers differ, except for the seat and the last flag, so
    // that swapped fields show.
    EXPECT_EQ(callsOf("16@15&1&4&2&40&96.5&1"), Calls{"onBetChoice"});
    const SHRoomInfo r = room();
    EXPECT_FLOAT_EQ(r.getBetime(), 15);
    EXPECT_EQ(r.getBetSeatID(), 1);
    EXPECT_FLOAT_EQ(r.getBetFollow(), 4);
    EXPECT_FLOAT_EQ(r.getBetMin(), 2);
    EXPECT_FLOAT_EQ(r.getBetAddMax(), 40);
    EXPECT_FLOAT_EQ(r.getHandChip(), 96.5f);
    EXPECT_TRUE(r.getFirstBet());
}

TEST_F(SHDelegateTest, ActionResults) {
    using Check = std::function<void(const SHDelegateTest&)>;
    const struct {
        const char* wire;
        Check check;
    } cases[] = {
        {"17@0&2&9", [](const SHDelegateTest& t) {
             EXPECT_EQ(t.seat(2).getCardState(), SH_CardState_Out);
             // For a fold the third field is the seat's total for the round. It replaces the ante
             // of 1 and is not added to it, and it must not be taken for a bet, which would have
             // put 9 into the pot.
             EXPECT_FLOAT_EQ(t.seat(2).getTotalOutChip(), 9);
             EXPECT_FLOAT_EQ(t.room().getRTotalBet(), 9);
             EXPECT_FLOAT_EQ(t.room().getRTurnBet(), 0);
             EXPECT_FLOAT_EQ(t.room().getTotalChip(), 3) << "a fold leaves the pot";
         }},
        {"17@4&0&6&7&93&7", [](const SHDelegateTest& t) {
             EXPECT_FLOAT_EQ(t.seat(0).getOutChip(), 6);
             EXPECT_FLOAT_EQ(t.seat(0).getTotalOutChip(), 7);
             EXPECT_FLOAT_EQ(t.room().getRTurnBet(), 6);
             EXPECT_FLOAT_EQ(t.room().getRTurnTotalBet(), 7);
             EXPECT_FLOAT_EQ(t.room().getRHandChip(), 93);
             EXPECT_FLOAT_EQ(t.room().getRTotalBet(), 7);
             // The pot grows by the 6 of this action, 3 + 6, and not by the round's total of 7,
             // which already contains the ante.
             EXPECT_FLOAT_EQ(t.room().getTotalChip(), 9);
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 599) << "another seat's chips leave the own coins alone";
         }},
        {"17@2&1&6&6&93&7", [](const SHDelegateTest& t) {
             // 599 - 6. The ante was taken at the deal, so using the total of 7 would charge it
             // twice.
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 593);
             EXPECT_FLOAT_EQ(t.seat(1).getOutChip(), 6);
             EXPECT_EQ(t.room().getBetResult(), SH_BetResult_Call);
             EXPECT_EQ(t.room().getRBetSeatID(), 1);
         }},
        {"17@0&1&1", [](const SHDelegateTest& t) {
             EXPECT_EQ(t.seat(1).getCardState(), SH_CardState_Out);
             EXPECT_FLOAT_EQ(t.seat(1).getGold(), 599);
         }},
        {"17@6&2&0&0&99&1", [](const SHDelegateTest& t) {
             EXPECT_EQ(t.room().getBetResult(), SH_BetResult_Open);
             // An action with 0 chips is still stored and reported, but it leaves the pot as it
             // was.
             EXPECT_FLOAT_EQ(t.room().getTotalChip(), 3);
         }},
    };
    for (const auto& c : cases) {
        // The deal is repeated for each row, so the sums always start from a pot of 3 and own
        // coins of 599.
        dealThree();
        ASSERT_FLOAT_EQ(room().getTotalChip(), 3);
        EXPECT_EQ(callsOf(c.wire), Calls{"onBetResult"}) << c.wire;
        c.check(*this);
    }
}

TEST_F(SHDelegateTest, FoldOfSeatThreeOfFourPutsItOut) {
    seatThree();
    // Raises the count before the deal, since a fourth deal record is not read while three are in
    // play. Seat 3 then has an ante and is the last seat below the count.
    feed("11@4&1,1,1,1");
    feed("12@1#0,14#99#1;1#0,0#99#1;1#0,27#99#1;1#0,40#99#1");
    EXPECT_EQ(callsOf("17@0&3&9"), Calls{"onBetResult"});
    EXPECT_EQ(seat(3).getCardState(), SH_CardState_Out);
    EXPECT_FLOAT_EQ(room().getTotalChip(), 4) << "the pot is unchanged";
}

TEST_F(SHDelegateTest, BonusesGoToTheOwnCoins) {
    dealThree();
    EXPECT_EQ(callsOf("19@1&x&12.5"), Calls{"onBackCaijin 1"});
    // 599 + 12.5.
    EXPECT_FLOAT_EQ(seat(1).getGold(), 611.5f);
    EXPECT_EQ(callsOf("19@2&x&7"), Calls{"onBackCaijin 2"});
    // Another seat's coins start at 0 and the deal takes the ante from them too, hence -1. The
    // bonus of 7 is reported to the scene but not added.
    EXPECT_FLOAT_EQ(seat(2).getGold(), -1) << "another seat's coins are not kept";
}

TEST_F(SHDelegateTest, ShowDownShowsEveryHandInPlay) {
    dealThree();
    // A hand record is seat#cards#hand type#a mark read by getIsExsit#bonus. The records name
    // their seats and so may come in any order. With three in play the fourth record is left
    // unread.
    EXPECT_EQ(callsOf("22@x&8&2#1,2,3,4,5#8#1#30;1#3,16,17,18,19#2#1#0;0#0,14,28,29#1#0#0;4#9,9,9,9,9#3#1#5"),
              Calls{"onBeforeGameOver"});
    EXPECT_EQ(room().getMaxPaixing(), SH_CardType(8));
    const SHPlayerInfo bob = seat(2);
    EXPECT_EQ(cardsOf(bob), "1,2,3,4,5");
    EXPECT_EQ(bob.getCardNum(), 5);
    EXPECT_EQ(bob.getMaxPaixing(), 8);
    EXPECT_EQ(bob.getIsExsit(), 1);
    EXPECT_FLOAT_EQ(bob.getGetCaijin(), 30);
    EXPECT_FLOAT_EQ(bob.getGold(), -1) << "only the own coins take the bonus";
    EXPECT_EQ(seat(0).getCardNum(), 4);
    EXPECT_EQ(seat(1).getMaxPaixing(), 2);
    EXPECT_EQ(seat(4).getMaxPaixing(), 0) << "only the records of the seats in play are read";

    EXPECT_EQ(callsOf("22@x&0&1#3,16,17,18,19#2#1#7.5"), Calls{"onBeforeGameOver"});
    // 599 + 7.5; the first show-down brought the own seat a bonus of 0.
    EXPECT_FLOAT_EQ(seat(1).getGold(), 606.5f);
}

TEST_F(SHDelegateTest, RoundWonWithoutAShowDownPaysTheWinner) {
    dealThree();
    EXPECT_EQ(callsOf("24@2&12&x&2#0,27,30;0#0,14,28"), Calls{"onBeforeGameOver2 2"});
    EXPECT_FLOAT_EQ(seat(2).getGetCaijin(), 12);
    // -1 after the ante plus 12. A show-down would have left the coins of this seat alone, so the
    // two ways to end a round must not share that rule.
    EXPECT_FLOAT_EQ(seat(2).getGold(), 11) << "any winner's coins take the bonus";
    EXPECT_EQ(cardsOf(seat(2)), "0,27,30,0,0");
    EXPECT_EQ(seat(2).getCardNum(), 3);
    EXPECT_EQ(cardsOf(seat(0)), "0,14,28,0,0");
}

TEST_F(SHDelegateTest, HoleCardExchangeAndCardUpdates) {
    dealThree();
    EXPECT_EQ(callsOf("31@8"), Calls{"onChangeCard 8"});
    // For the own seat two fields are enough, as the new hand arrives separately. For another seat
    // the cards are a required third field.
    EXPECT_EQ(callsOf("32@1&1"), Calls{"onChangeCardResult 1 1"});
    EXPECT_EQ(cardsOf(seat(1)), "3,16,0,0,0") << "the own new card comes with MsgOwnCards";
    // The list is the complete new hand, not just the exchanged card: the seat goes from two cards
    // to three.
    EXPECT_EQ(callsOf("32@2&1&0,27,44"), Calls{"onChangeCardResult 2 1"});
    EXPECT_EQ(cardsOf(seat(2)), "0,27,44,0,0");
    EXPECT_EQ(seat(2).getCardNum(), 3);
    // The result 0 is passed on like the 1, and the cards that come with it are accepted.
    EXPECT_EQ(callsOf("32@0&0&0,14"), Calls{"onChangeCardResult 0 0"});

    // Records go by place, so the own seat has to have one even though it is not used.
    EXPECT_EQ(callsOf("33@0,14,15;1,1,1;0,27,28,29"), Calls{"onUpdatePlayersCard"});
    EXPECT_EQ(cardsOf(seat(0)), "0,14,15,0,0");
    EXPECT_EQ(cardsOf(seat(1)), "3,16,0,0,0") << "the own record is skipped";
    EXPECT_EQ(seat(2).getCardNum(), 4);

    EXPECT_EQ(callsOf("51@50,16,17"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(cardsOf(seat(1)), "50,16,17,0,0");
    EXPECT_EQ(seat(1).getCardNum(), 3);
}

TEST_F(SHDelegateTest, SettlementPutsTheOwnEntryFirstAndTheRestByAmount) {
    // A list entry is seat#id#amount. In the first row the id 0 stops the reading, so seat 2 with
    // its 99 is lost although four are in play. In the third row the own -19 leads although it is
    // the lowest amount, and seats 1 and 2 with 5 each end up in reverse order.
    const struct {
        int own;
        int count;
        const char* list;
        std::vector<int> seats;
        std::vector<unsigned> ids;
        std::vector<float> amounts;
    } cases[] = {
        {1, 4, "3#1001#-20;1#1002#45;4#0#0;2#1003#99", {1, 3}, {1002, 1001}, {45, -20}},  // the id 0 ends the list
        {4, 3, "0#7#5;1#8#30;2#9#12", {0, 1, 2}, {7, 8, 9}, {5, 30, 12}},  // no own entry: the first stays
        {0, 4, "1#11#5;2#12#5;3#13#9;0#10#-19", {0, 3, 2, 1}, {10, 13, 12, 11}, {-19, 9, 5, 5}},  // equal amounts swap
        {0, 2, "0#10#3;1#11#-3;2#12#0", {0, 1}, {10, 11}, {3, -3}},  // at most PlayerCount records
    };
    for (const auto& c : cases) {
        std::string records;
        // Five seats are filled because the own seat goes up to 4 in these rows.
        for (int s = 0; s < 5; ++s) records += (s ? ";" : "") + seatRecord("p" + std::to_string(s));
        // The login clears the round-over flag of the row before, so each settlement has to set it
        // anew.
        feed("1@r&me&k&500&Hall&0.1&2&200");
        feed("10@x&y&" + std::to_string(c.own) + "&500&0&" + records);
        // This must follow the snapshot, which counts seats by their chips of this round. Here
        // they have none, so the count would be 0 and no entry would be read.
        feed("11@" + std::to_string(c.count) + "&1,1,1,1,1");
        // onGameOver gets the number of entries kept, not the player count: 2 in the first row,
        // where four are in play.
        EXPECT_EQ(callsOf(std::string("60@") + c.list), (Calls{"onGameOver " + std::to_string(c.seats.size()), "stopHeartBeat"}))
            << c.list;
        EXPECT_TRUE(delegate.isRoundOver());
        EXPECT_EQ(scene.settlement.seats, c.seats) << c.list;
        EXPECT_EQ(scene.settlement.ids, c.ids) << c.list;
        EXPECT_EQ(scene.settlement.amounts, c.amounts) << c.list;
        for (size_t k = 0; k < c.seats.size(); ++k) {
            // The lists are in display order, while the results are stored by seat number, so
            // sorting must not mix them up.
            EXPECT_FLOAT_EQ(seat(c.seats[k]).getWinOrLost(), c.amounts[k]) << c.list << " seat " << c.seats[k];
        }
    }
    // Seat 2 is cut off in the first row, gets 12 in the second and 5 in the third, and lies past
    // the count in the last.
    EXPECT_FLOAT_EQ(seat(2).getWinOrLost(), 5) << "a seat after the end keeps its earlier result";
}

TEST_F(SHDelegateTest, SharedMessages) {
    dealThree();
    // The rows share one table and the reset comes last. The online number arrives before it and
    // must survive it, while the name and the pot must not.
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
        {"18@1&2", {}},
        {"9@", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(callsOf(c.wire), c.calls) << c.wire;
    EXPECT_EQ(room().getOnlineNums(), 321);
    EXPECT_EQ(seat(1).getNickName(), "") << "the table reset";
    EXPECT_FLOAT_EQ(room().getTotalChip(), 0);
}

TEST_F(SHDelegateTest, RecordsAreCopiedWholeAndResetKeepsTheLastResult) {
    dealThree();
    // Gives the seat a hand type, a mark and a bonus, the three values besides the last result
    // that a reset leaves in place.
    feed("22@x&8&1#3,16,17,18,19#2#1#7.5");
    feed("60@1#1002#45");
    // The copies are taken before the reset and read after it, so they must not share their
    // contents with the delegate.
    SHPlayerInfo copy = seat(1);
    const SHRoomInfo roomCopy = room();
    feed("9@");
    EXPECT_EQ(cardsOf(copy), "3,16,17,18,19");
    EXPECT_EQ(copy.getNickName(), "me");
    EXPECT_FLOAT_EQ(roomCopy.getTotalChip(), 3);

    const SHPlayerInfo after = seat(1);
    // Comparing against a new record with just the four surviving values set shows at once that
    // each other value written by describe is back at its default. A member missing from describe
    // would go unnoticed.
    EXPECT_EQ(describe(after), describe([] {
                  SHPlayerInfo p;
                  p.setWinOrLost(45);
                  p.setMaxPaixing(2);
                  p.setIsExsit(1);
                  p.setGetCaijin(7.5f);
                  return p;
              }()));
    EXPECT_EQ(room().getRoomName(), "Hall");
    EXPECT_EQ(room().getMaxPaixing(), SH_CardType(8));

    engine::LogCapture log;
    // A seat past the end gives a default record and a log line, so callers get something they can
    // read instead of an error.
    EXPECT_EQ(describe(delegate.getPlayerInfo(5)), describe(SHPlayerInfo()));
    EXPECT_TRUE(log.contains("seat 5 outside 0..4"));
}

TEST(SHRoomInfoTest, BoardSlotsAreBoundedAndMarkedShownByACard) {
    SHRoomInfo r;
    r.setPubCard(2, 17);
    // Card 0 may be stored, but it does not mark the slot as shown.
    r.setPubCard(3, 0);
    // Slots run from 0 to 4. Writes to 5 and -1 must change nothing, and reading slot 5 later
    // gives 0 rather than the 9.
    r.setPubCard(5, 9);
    r.setPubCard(-1, 9);
    r.setPubCardIsSelected(2, true);
    r.setPubCardIsSelected(7, true);
    EXPECT_EQ(r.getPubCard(2), 17);
    EXPECT_TRUE(r.getPubCardIsShow(2));
    EXPECT_FALSE(r.getPubCardIsShow(3));
    EXPECT_TRUE(r.getPubCardIsSelected(2));
    EXPECT_EQ(r.getPubCard(5), 0);
    EXPECT_FALSE(r.getPubCardIsSelected(7));
    // Turn and pot are moved off their starting values first, so that the reset has something to
    // put back.
    r.setGameTurn(4);
    r.setTotalChip(9);
    r.resetData();
    EXPECT_EQ(r.getPubCard(2), 0);
    EXPECT_FALSE(r.getPubCardIsShow(2));
    EXPECT_FALSE(r.getPubCardIsSelected(2));
    EXPECT_EQ(r.getGameTurn(), 1);
    EXPECT_FLOAT_EQ(r.getTotalChip(), 0);
}

}  // namespace
}  // namespace shtest
