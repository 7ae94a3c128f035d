// Show hand from the hall, end to end: the hall's room list from the fake operator service, the
// loading screen, the table against the fake game server (both on 127.0.0.1), a hand played through
// the action bar and the raise panel on streets 2 to 5 with a hole-card exchange, its show-down and
// settlement, a second hand won without a show-down, a link dropped after the settlement (no box;
// continue reconnects and logs in) and one dropped before it (the "Disconnect" box, whose button
// leaves for the hall); and the way out by the back key, which sends 8 then 102.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/showhand/SHTableFixture.h"

namespace shtable {
namespace {

class ShowhandEndToEndTest : public e2etest::HallToTableTest<SHTableTest> {
protected:
    ShowhandEndToEndTest() : HallToTableTest("showhand", "500") {}

    // The hall: the card tab, show hand, its room; the loading screen, then the table, which
    // connects and logs in.
    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_SHOWHAND, kLogin, kSnapshot));
        EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");
    }
    // The own prompt: the bar slides in with the group state.
    void ownPrompt(const std::string& follow, const std::string& max, int state) {
        send("16@15&1&" + follow + "&0&" + max + "&98&1");
        advance(0.4f);
        ASSERT_TRUE(visible(bar()));
        EXPECT_EQ(bar()->getGroupState(), state);
    }
    // A press of the bar that sends `text`, then the server's report of the own action.
    void act(engine::Node* button, const std::string& text, const std::string& result) {
        const size_t from = mark();
        press(button);
        EXPECT_EQ(sentNow(from), Texts{text});
        send(result);
        advance(0.4f);
        EXPECT_FALSE(visible(bar()));
    }

    // A hand through every street with a hole-card exchange, its show-down and settlement.
    void playHandToShowDown() {
        send("11@3&1,1,1");
        send(kFirstDeal);
        send(kOwnCards);
        advance(2);
        EXPECT_TRUE(visible(table->getPeekButton()));

        // Street 2: a check; the exchange offer, taken, and the keep sent at its end.
        send("16@15&0&0&0&50&98&1");
        send("17@1&0&0&0&98&2");
        ownPrompt("0", "50", SH_GroupState_FoldCheckRaise);
        act(barButton(1), chipIn("0.00"), "17@1&1&0&0&98&2");
        size_t from = mark();
        send("31@8");
        advance(0.4f);
        ASSERT_EQ(bar()->getGroupState(), SH_GroupState_Exchange);
        press(barButton(0));
        EXPECT_EQ(sentNow(from), Texts{exchange(true)});
        send("51@41,3");
        send("32@1&1");
        advance(0.5f);
        EXPECT_FALSE(visible(bar()));
        EXPECT_EQ(table->getHandNode(kMe)->getHoleCard(), 41);
        advance(6.5f);
        EXPECT_EQ(sentNow(from), (Texts{exchange(true), exchange(false)})) << "the table's own keep at the offer's end";

        // Street 3: a raise of one base stake over the preset through the panel.
        send("13@-1&0#0,14,15;1#0,3,4;2#0,27,28");
        advance(1);
        ownPrompt("4", "50", SH_GroupState_FoldCallRaise);
        press(barButton(2));
        advance(0.3f);
        ASSERT_TRUE(visible(panel()));
        press(panelButton(SHChipOperatorNode::kTagBet1));
        EXPECT_EQ(stringOf(panel()->getValueLabel()), "8.00");
        act(panelButton(SHChipOperatorNode::kTagConfirm), chipIn("8.00"), "17@4&1&8&8&90&10");
        EXPECT_FALSE(visible(panel()));
        send("17@2&2&8&8&90&10");
        send("17@2&0&8&8&90&10");

        // Street 4: a check; street 5: a call.
        send("14@1&0#0,14,15,16;1#0,3,4,5;2#0,27,28,29");
        advance(1);
        ownPrompt("0", "50", SH_GroupState_FoldCheckRaise);
        act(barButton(1), chipIn("0.00"), "17@1&1&0&0&90&10");
        send("15@1&0#0,14,15,16,17;1#0,3,4,5,6;2#0,27,28,29,30");
        advance(1);
        send("16@15&2&0&0&50&90&1");
        send("17@3&2&10&10&80&20");
        ownPrompt("10", "50", SH_GroupState_LastCall);
        act(barButton(1), chipIn("10.00"), "17@2&1&10&10&80&20");
        send("17@2&0&10&10&80&20");

        // The show-down: the own hand wins.
        send("22@x&3&1#41,3,4,5,6#3#1#60;0#12,14,15,16,17#1#1#0;2#13,27,28,29,30#2#1#0");
        EXPECT_TRUE(visible(table->getMaxTypeSprite()));
        EXPECT_EQ(card(kMe, 0), cardPicture(41));
        EXPECT_TRUE(visible(table->getHandNode(kMe)->getWinSprite()));
        clearPlays();
        send("60@0#1001#-20;1#1002#40;2#1003#-20");
        EXPECT_EQ(playCount(sound("win")), 1u);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
    // A hand that the own seat folds and bob wins without a show-down.
    void playHandWonByBob() {
        send("11@3&1,1,1");
        send(kFirstDeal);
        send(kOwnCards);
        advance(2);
        ownPrompt("0", "50", SH_GroupState_FoldCheckRaise);
        act(barButton(0), chipIn("-1.00"), "17@0&1&2");
        EXPECT_TRUE(table->isContinueButtonShowPending());
        send("17@0&0&2");
        send("24@2&6&x&2#5,27;0#0,14;1#0,3");
        EXPECT_FALSE(table->isContinueButtonShowPending());
        EXPECT_TRUE(visible(table->getHandNode(kBob)->getWinSprite()));
        EXPECT_EQ(card(kBob, 0), cardPicture(5));
        clearPlays();
        send("60@2#1003#4;1#1002#-2;0#1001#-2");
        EXPECT_EQ(playCount(sound("fail")), 1u);
        EXPECT_TRUE(visible(table->getResultLayer()));
        advance(2.5f);
        EXPECT_FALSE(visible(table->getContinueButton())) << "the settlement cancelled the delayed show";
    }

};

TEST_F(ShowhandEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    fromTheHall();
    playHandToShowDown();
    continueFromTheResultList(clientText(101));
    send("9@");
    send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());

    // The second hand; the server then drops the link: no box, and continue reconnects.
    playHandWonByBob();
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    EXPECT_TRUE(visible(table->getResultLayer()));
    continueReconnects(table->getResultLayer()->getContinueButton(), kLogin, kSnapshot);
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&1,1,1");
    send(kFirstDeal);
    dropLinkAndLeaveByTheBox();
}

TEST_F(ShowhandEndToEndTest, TheBackKeyAsksAndItsOkSendsCancelThenExitAndReturnsToTheHall) {
    fromTheHall();
    send("11@3&1,1,1");
    send(kFirstDeal);
    EXPECT_EQ(leaveByTheBackKey(), (Texts{clientText(8), clientText(102)}));
    backInTheHall();
}

}  // namespace
}  // namespace shtable
