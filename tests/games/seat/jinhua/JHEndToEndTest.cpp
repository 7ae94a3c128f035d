// Jinhua from the hall, end to end: the hall's room list from the fake operator service, the
// loading screen, the table against the fake game server (both on 127.0.0.1), a hand played
// through the action bar (the own look, a follow, a raise and a comparison through the compare
// panel) with a robot giving up, its show of hands and settlement, continue, a second hand the own
// seat gives up, a link dropped after the settlement (no box; continue reconnects and logs in) and
// one dropped before it (the "Disconnect" box, whose button leaves for the hall); and the way out
// by the back key, which sends 8 then 102.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/jinhua/JHTableFixture.h"

namespace jhtable {
namespace {

using Btn = JHMainOperatorNode::ButtonEnum;

class JinhuaEndToEndTest : public e2etest::HallToTableTest<JHTableTest> {
protected:
    JinhuaEndToEndTest() : HallToTableTest("jinhua", "500") {}

    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_JINHUA, kLogin, kSnapshot));
        EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");
        EXPECT_TRUE(table->isHeartBeatRunning());
    }
    // A press of the bar that sends `text`.
    void act(engine::Node* button, const Texts& texts) {
        const size_t from = mark();
        tap(button);
        EXPECT_EQ(sentNow(from), texts);
    }
    void deal() {
        send("11@3&1,1,1");
        send(kDeal);
        advance(2);
        EXPECT_TRUE(cardShown(kMe, 2));
        EXPECT_EQ(card(kMe, 0), "Public/Card/poker.png") << "the own cards lie face down until looked at";
        EXPECT_TRUE(visible(bar()));
    }

    // The own look, a follow, a raise and a comparison; zed gives up; bob loses the comparison.
    void playHandWonByTheComparison() {
        deal();
        send(prompt(1));
        act(barButton(Btn::Btn_Look), {clientText(15)});
        send("16@1&10&40&1&1");
        send(kOwnCards);
        EXPECT_EQ(card(kMe, 0), cardPicture(3)) << "the own cards after the look";
        act(barButton(Btn::Btn_Follow), {chipIn("20.00")});
        send(action(1, 1, "20", "30", "50"));
        EXPECT_EQ(stake(kMe), "20 / 30");
        send(prompt(2));
        send(action(1, 2, "10", "20", "60"));
        // zed, a robot, gives up.
        send(prompt(0));
        send(action(0, 0, "0", "10", "60"));
        EXPECT_EQ(card(kZed, 0), "Public/Card/poker_qipai.png");
        EXPECT_TRUE(masked(kZed));

        // A raise by the first option: twice (10 + 10).
        send(prompt(1, "10", "40", "1"));
        tap(barButton(Btn::Btn_Raise));
        act(barButton(Btn::Btn_Raise1), {chipIn("40.00")});
        send(action(2, 1, "40", "70", "100", "20"));
        send(prompt(2, "20"));
        send("18@1&2&20&20&0&40&20&40&120");

        // The comparison with bob through the compare panel: the own kings win.
        send(prompt(1, "20", "40", "1"));
        tap(barButton(Btn::Btn_Compare));
        ASSERT_TRUE(visible(bar()->getComparePanel()));
        EXPECT_FALSE(visible(bar()->compareButton(kZed))) << "zed gave up";
        act(bar()->compareButton(kBob), {compareWith(2)});
        send("14@1&2&1&80&80&0&150&20&40&200");
        EXPECT_EQ(stake(kMe), "80 / 150") << "a comparison after looking costs four follow amounts";
        advance(3.7f);
        EXPECT_TRUE(masked(kBob));
        EXPECT_EQ(card(kBob, 0), "Public/Card/poker_shupai.png");
        EXPECT_EQ(stake(kMe), "40 / 150");

        // The show of hands and the settlement.
        send("22@0#0#1,2,4,0;1#200#27,40,4,1;2#0#20,33,7,0");
        EXPECT_EQ(frameOf(table->getPaixingSprite()), "Public/gy_ResultType_1.png");
        EXPECT_TRUE(visible(table->getHandNode(kMe)->getWinSprite()));
        EXPECT_EQ(stringOf(rootChild("Text_gold")), "550.00") << "500, less the 150 staked, and the pot of 200";
        clearPlays();
        send("60@1#1002#1#50;2#1003#0#-40;0#1001#0#-10");
        EXPECT_EQ(playCount(sound("Win")), 1u);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
    // The own seat gives up at its first turn; bob wins.
    void playHandGivenUp() {
        deal();
        send(prompt(1));
        act(barButton(Btn::Btn_GiveUp), {chipIn("-1.00")});
        send(action(0, 1, "0", "10", "30"));
        EXPECT_FALSE(visible(bar()));
        EXPECT_TRUE(table->isContinueButtonShowPending());
        send(prompt(2));
        send(action(1, 2, "10", "20", "40"));
        send(prompt(0));
        send(action(0, 0, "0", "10", "40"));
        send("22@0#0#1,2,4,0;1#0#3,16,29,1;2#40#7,20,33,1");
        EXPECT_FALSE(table->isContinueButtonShowPending()) << "the show of hands cancels the delayed show";
        clearPlays();
        send("60@1#1002#0#-10;2#1003#1#20;0#1001#0#-10");
        EXPECT_EQ(playCount(sound("Lose")), 1u);
        EXPECT_TRUE(visible(table->getResultLayer()));
        advance(3.5f);
        EXPECT_FALSE(visible(table->getContinueButton()));
    }
};

TEST_F(JinhuaEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    fromTheHall();
    playHandWonByTheComparison();
    continueFromTheResultList(clientText(101));
    send("9@");
    send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_FALSE(masked(kBob)) << "a new table";

    // The second hand; the server then drops the link: no box, and continue reconnects.
    playHandGivenUp();
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    EXPECT_TRUE(visible(table->getResultLayer()));
    continueReconnects(table->getResultLayer()->getContinueButton(), kLogin, kSnapshot);
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&1,1,1");
    send(kDeal);
    dropLinkAndLeaveByTheBox();
}

TEST_F(JinhuaEndToEndTest, TheBackKeyAsksAndItsOkSendsCancelThenExitAndReturnsToTheHall) {
    fromTheHall();
    send("11@3&1,1,1");
    send(kDeal);
    EXPECT_EQ(leaveByTheBackKey(), (Texts{clientText(8), clientText(102)}));
    backInTheHall();
}

}  // namespace
}  // namespace jhtable
