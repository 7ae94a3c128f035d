// Banker niuniu's message switch: wire texts in, records and scene calls out, against a recording
// scene; the can-chip number through a whole round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/banker/niuniu2/NN2GameDelegate.h"
#include "tests/games/banker/BankerDelegateFixture.h"
#include "tests/games/banker/niuniu2/NN2WireTexts.h"

namespace {

using namespace nn2wire;
using bankertest::Calls;

// Feeds raw server texts to the message switch and checks two things: the calls the scene gets and
// what is left in the player and room records. The delegate keeps its state from one message to
// the next, so a test logs in, usually enters a room, and only then sends the message under test.
// The expected numbers therefore depend on the texts before them. Where a message must be dropped,
// the tests check that no scene call came, and several also check that the records still hold
// their earlier values.
class NN2DelegateTest : public bankertest::BankerDelegateTest<NN2GameDelegate> {};

// A reset ends the round, not the stay in the room: hands, types and win flags go, while the
// can-bet value and the history stay. The player's can-chip number is worked out anew from the
// gold, 100 / 2 = 50, as the out chip of 30 is gone.
TEST(NN2RecordsTest, ResetDataClearsHandsAndSetsTheCanChipToHalfTheGold) {
    NN2RoomInfo room;
    room.setCardInfo(4, 4, 13);
    room.setCardTypeInfo(2, 7);
    room.setAreaResult(1, true);
    room.setCanChipValue(0, 90);
    room.setLuziStr("03a");
    NN2RoomInfo copy = room;
    copy.setCardInfo(4, 4, 1);
    EXPECT_EQ(room.getCardInfo(4, 4), 13) << "copies are deep";
    room.resetData();
    EXPECT_EQ(room.getCardInfo(4, 4), 0);
    EXPECT_EQ(room.getCardTypeInfo(2), 0);
    EXPECT_FALSE(room.getAreaResult(1));
    EXPECT_EQ(room.getCanChipValue(0), 90);
    EXPECT_EQ(room.getLuziStr(), "03a");
    EXPECT_EQ(room.getCardInfo(5, 0), 0) << "outside the hands";

    NN2PlayerInfo player;
    player.setGold(100);
    player.setOutChip(30);
    player.setChipinValue(Di, 30);
    player.resetData();
    EXPECT_EQ(player.getOutChip(), 0);
    EXPECT_EQ(player.getCanChipNum(), 50);
    EXPECT_EQ(player.getChipinValue(Di), 0.0f);
}

TEST_F(NN2DelegateTest, TheCanChipNumberThroughARound) {
    // Login: gold 800, the server's 300 in place of 400.
    EXPECT_EQ(callsOf(kLogin), Calls{"onLogin"});
    EXPECT_EQ(player().getGold(), 800);
    EXPECT_EQ(player().getCanChipNum(), 300);
    EXPECT_EQ(callsOf("1@s1&me&x&5000&5"), Calls{}) << "without its can-chip number the reply is dropped";
    EXPECT_EQ(callsOf("1@s1&me&x&5000&5&"), Calls{}) << "an empty one is no 0 either";
    EXPECT_EQ(player().getGold(), 800);
    EXPECT_EQ(player().getCanChipNum(), 300);
    feed(roomMessage(BeginBet));
    // The room's own bet of 30 is the round's out chip.
    EXPECT_EQ(player().getOutChip(), 30);
    // The restored bet replaces the login's 300: (800 - 2 x 30) / 2 = 370.
    EXPECT_EQ(player().getCanChipNum(), 370);
    delegate.resetData();  // the table cleared
    EXPECT_EQ(player().getCanChipNum(), 400);
    // gold 1000, bets 100 then 50: (gold - 2 x out chip) / 2.
    feed("1@s1&me&x&1000&5&500");
    // Only the history is empty here. The text still carries its default bet of 30 on Di, so the
    // reset below is needed to start the round from an out chip of 0.
    feed(roomMessageWith(BeginBet, ""));
    delegate.resetData();
    EXPECT_EQ(player().getCanChipNum(), 500);
    // The second number is the chip's index in the room's list 1, 5, 10, 50, 100, 500, so 100
    // gives 4 and the 50 below gives 3.
    EXPECT_EQ(callsOf("14@1&0&100"), Calls{"onBetResult 0 4"});
    EXPECT_EQ(player().getCanChipNum(), 400);
    EXPECT_EQ(callsOf("14@1&1&50"), Calls{"onBetResult 1 3"});
    EXPECT_EQ(player().getCanChipNum(), 350);
    EXPECT_EQ(player().getGold(), 1000) << "bets leave the gold";
    EXPECT_EQ(player().getOutChip(), 150);
    EXPECT_EQ(callsOf("20@10&a&" + result()), Calls{"onGameResult"});
    // The result brings its own gold, and the can-chip number becomes half of it, 840 / 2 = 420.
    // The 150 bet this round no longer counts against it.
    EXPECT_EQ(player().getGold(), 840);
    EXPECT_EQ(player().getCanChipNum(), 420);
    EXPECT_EQ(player().getResultTotal(), 45);
}

// A room that restores no bets leaves the login's number (450, not half of 1000), so a refusal
// quotes it; restored bets count against it; a room's result sets half its gold.
TEST_F(NN2DelegateTest, ARoomWithoutRestoredBetsKeepsTheCanChipNumber) {
    for (const char* bets : {"0,0,0,0", ""}) {
        for (int phase : {GameBegin, BeginBet, BetWillEnd}) {
            SCOPED_TRACE(std::string(bets) + " " + std::to_string(phase));
            // Each pass logs in again, so no number left by the pass before can satisfy the
            // checks. With a gold of 1000 the half rule would give 500, so a 450 can only be the
            // login's.
            feed("1@s1&me&x&1000&5&450");
            feed(roomMessageWith(phase, "a30", bets));
            EXPECT_EQ(player().getCanChipNum(), 450);
            EXPECT_EQ(player().getOutChip(), 0);
            EXPECT_EQ(callsOf("14@52"), Calls{"onWarning " + text("niuniu2_nomoney") + "450 0"});
        }
    }
    feed("1@s1&me&x&1000&5&450");
    feed(roomMessageWith(BeginBet, "a30", "0,30,0,0"));
    EXPECT_EQ(player().getCanChipNum(), 470) << "(gold - 2 x restored bets) / 2";
    feed("1@s1&me&x&1000&5&450");
    feed(roomMessageWith(GameResult, "a30", "0,0,0,0"));
    EXPECT_EQ(player().getCanChipNum(), 420) << "the room's result: half its gold of 840";
}

TEST_F(NN2DelegateTest, ABetOfTenWithGoldHundredAndOddAmounts) {
    feed("1@s1&me&x&100&5&50");
    // The room restores 30 on Di, which the reset removes. The bet of 10 then gives (100 - 2 x 10)
    // / 2 = 40.
    feed(roomMessageWith(BeginBet, ""));
    delegate.resetData();
    feed("14@1&2&10");
    EXPECT_EQ(player().getGold(), 100);
    EXPECT_EQ(player().getOutChip(), 10);
    EXPECT_EQ(player().getCanChipNum(), 40);
    EXPECT_EQ(player().getChipinValue(Xuan), 10.0f);
    EXPECT_EQ(callsOf("14@1&2&7"), Calls{}) << "an amount of no chip: no onBetResult";
    // The amount counts although it matches no chip: 10 + 7 = 17, and (100 - 2 x 17) / 2 = 33.
    // Only the scene call is left out, as there is no chip index to pass.
    EXPECT_EQ(player().getOutChip(), 17);
    EXPECT_EQ(player().getCanChipNum(), 33);
    EXPECT_EQ(callsOf("14@1&4&10"), Calls{}) << "no bet on the banker's hand";
}

// Code 52 appends the player's current can-chip number, here the login's 37.5 with its fraction
// kept. Codes 51 and 77 share the general error text.
TEST_F(NN2DelegateTest, RefusalsWithTheirOwnKeysAndCode52sAmount) {
    feed("1@s1&me&x&75&5&37.5");
    EXPECT_EQ(callsOf("14@52"), Calls{"onWarning " + text("niuniu2_nomoney") + "37.5 0"});
    EXPECT_EQ(callsOf("14@53"), Calls{warning("bjl_up_common_can_chip")});
    EXPECT_EQ(callsOf("14@55"), Calls{warning("niuniu2_up_can_chip")});
    EXPECT_EQ(callsOf("14@51"), Calls{warning("bjl_other_error")});
    EXPECT_EQ(callsOf("14@77"), Calls{warning("bjl_other_error")});
    EXPECT_EQ(callsOf("24@52"), Calls{warning("niuniu2_nomoney")}) << "the amount goes with message 14 only";
    EXPECT_EQ(callsOf("24@62"), Calls{warning("bjl_upspeed_apply_banker")});
    // An empty text would leave the first check above comparing little more than the number.
    EXPECT_FALSE(text("niuniu2_nomoney").empty());
}

// The phase decides which fields of the same room text are read: 12 takes the own bets but no
// totals or counts, 17 adds those, and the result phase adds the hands. The history comes newest
// first and is stored reversed, "a30" as "03a".
TEST_F(NN2DelegateTest, RoomFieldsByPhaseAndTheHistory) {
    feed(kLogin);
    EXPECT_EQ(callsOf(roomMessage(GameBegin)), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    NN2RoomInfo r = room();
    EXPECT_EQ(r.getLuziStr(), "03a");
    EXPECT_EQ(r.getLuziMaxLength(), 3);
    EXPECT_EQ(r.getCanChipValue(0), 500);
    EXPECT_EQ(player().getChipinValue(Di), 30.0f);
    EXPECT_EQ(r.getAreaHasChipIn(Tian), 0) << "phase 12 reads no totals";
    EXPECT_EQ(r.getAreaChipNum(Tian, 2), 0);
    EXPECT_FALSE(r.hasHand(0));
    feed(roomMessage(BetWillEnd));
    // The copy does not follow the delegate, so it is taken again after each room message.
    r = room();
    EXPECT_EQ(r.getAreaHasChipIn(Tian), 40.5);
    EXPECT_EQ(r.getAreaChipNum(Tian, 2), 3);
    EXPECT_EQ(r.getAreaChipNum(Huang, 5), 1);
    EXPECT_FALSE(r.hasHand(0)) << "phase 17 reads no result";
    feed(roomMessage(GameResult));
    r = room();
    EXPECT_TRUE(r.hasHand(0));
    EXPECT_EQ(r.getCardTypeInfo(3), 9);
    feed(roomMessageWith(GameBegin, ""));
    EXPECT_EQ(room().getLuziStr(), "");
    EXPECT_EQ(room().getLuziMaxLength(), 0);
    // Message 92 replaces the whole history and is reversed like the room's: "fe8" becomes "8ef".
    EXPECT_EQ(callsOf("92@fe8"), Calls{"onUpdateLuziList"});
    EXPECT_EQ(room().getLuziStr(), "8ef");
}

TEST_F(NN2DelegateTest, AResultStoresTheHandsAndLeavesTheHistory) {
    feed(kLogin);
    feed(roomMessage(BeginBet));
    EXPECT_EQ(callsOf("20@10&a5&" + result()), Calls{"onGameResult"});
    const NN2RoomInfo r = room();
    EXPECT_EQ(r.getSceneNow(), 20);
    // The round's own mask has a field apart from the history, so the scene can show the result
    // before the round joins the grid.
    EXPECT_EQ(r.getBenjuLuziStr(), "a5");
    EXPECT_EQ(r.getLuziStr(), "03a") << "message 20 leaves the history";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.getCardInfo(Tian, i), (std::vector<int>{1, 14, 27, 40, 13})[size_t(i)]);
    EXPECT_EQ(r.getCardTypeInfo(Tian), NiuNiu);
    EXPECT_TRUE(r.getAreaResult(Tian));
    EXPECT_FALSE(r.getAreaResult(Di));
    EXPECT_EQ(r.getCardTypeInfo(BankerHand), 5);
    EXPECT_EQ(r.getCardInfo(BankerHand, 4), 9);
    EXPECT_EQ(r.getResultBankWin(), 30);
    EXPECT_EQ(r.getResultPlayerCom(), 2);
}

TEST_F(NN2DelegateTest, BadResultsAndHandsAreDroppedOrSkipped) {
    feed(kLogin);
    feed(roomMessage(BeginBet));
    // Fewer than eleven parts: the money parts (wins, commissions, gold, result total) are missing,
    // so the message is dropped, the room message in the result phase too.
    std::string noTotal = result();
    // Cuts the last separator and the 45 after it, which leaves ten parts.
    noTotal.erase(noTotal.rfind(';'));
    const std::string room20 = roomMessage(GameResult);
    // All eleven parts with one amount of money empty or no number: the same.
    std::string emptyGold = result(), emptyTotal = result();
    // Swaps ";840;" for ";;", so the count stays at eleven and only the gold is empty. The next
    // line keeps the last separator for the same reason.
    emptyGold.replace(emptyGold.rfind(";840;"), 5, ";;");
    emptyTotal.erase(emptyTotal.rfind(';') + 1);
    for (const std::string& shortResult : {std::string("1;2;3"), noTotal, std::string(), result(""), result("nan"),
                                           emptyGold, emptyTotal}) {
        SCOPED_TRACE(shortResult);
        EXPECT_EQ(callsOf("20@10&f&" + shortResult), Calls{});
        // The result is the last field of the room text, so cutting off its length and appending
        // the short one changes nothing else. The heartbeat still starts, but the scene is not
        // told to enter the room.
        EXPECT_EQ(callsOf(room20.substr(0, room20.size() - result().size()) + shortResult), Calls{"startHeartBeat 1"});
        // Still the phase of the first room message, and the money below is still from before too:
        // a dropped result must not be stored in part.
        EXPECT_EQ(room().getSceneNow(), 15);
        EXPECT_FALSE(room().hasHand(Tian));
        EXPECT_EQ(player().getGold(), 800);
        EXPECT_EQ(player().getResultTotal(), 5);
        EXPECT_EQ(player().getCanChipNum(), 370);
    }
    // Eleven parts with readable money, so the message is accepted and each hand is judged alone.
    // Tian, Di and Xuan each break one rule, while Huang and the banker are valid.
    const std::string bad = "1,2,3;" + hand("1,2,3,4,99", 5, true) + ";" + hand("1,2,3,4,5", 11, true) + ";" +
                            hand("1,2,3,4,5", 4, true) + ";" + hand("1,2,3,4,5", 0, false) + ";0;0;0;0;500;0";
    EXPECT_EQ(callsOf("20@10&f&" + bad), Calls{"onGameResult"});
    const NN2RoomInfo r = room();
    EXPECT_FALSE(r.hasHand(Tian)) << "fewer than eight values";
    EXPECT_FALSE(r.hasHand(Di)) << "a card code outside 0..54";
    EXPECT_FALSE(r.hasHand(Xuan)) << "a type outside 0..10";
    EXPECT_TRUE(r.hasHand(Huang));
    EXPECT_TRUE(r.hasHand(BankerHand));
    EXPECT_EQ(r.getCardInfo(Di, 0), 0) << "a skipped hand writes nothing";
    EXPECT_EQ(callsOf("14@1&4&1"), Calls{});
    EXPECT_EQ(callsOf("14@1&0"), Calls{}) << "an accepted bet without its amount";
    // Still the room's restored 30: neither refused bet above added to it.
    EXPECT_EQ(player().getOutChip(), 30);
    EXPECT_EQ(callsOf("29@1&A;B,20"), Calls{"onUpdateBankList 1"}) << "a queue record without its coins is skipped";
    EXPECT_EQ(room().getBankerListNickName(), (std::vector<std::string>{"B"}));
    // Six groups arrive for four areas. The fourth is Huang's, and the extra ones must not be
    // written anywhere.
    EXPECT_EQ(callsOf("16@1&x&" + std::string("1;1;1;1;1;1")), Calls{"onUpdateChipAreaAdd"});
    EXPECT_EQ(room().getAreaChipNum(Huang, 0), 1);
}

}  // namespace
