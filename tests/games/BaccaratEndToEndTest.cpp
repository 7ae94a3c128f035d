// Baccarat from the hall, end to end: the hall's arcade tab and room list from the fake operator
// service, the loading screen, the table against the fake game server (both on 127.0.0.1), a room
// in free time, two rounds with a tapped bet accepted, others' chips, five cards dealt, the
// flashes, the result panel, the road and the strip; a second room message with bets; a banker
// application and the queue; the player list; a link dropped while betting and one after a
// result, each giving the "Disconnect" box that leaves; and the back key's question, whose OK
// sends nothing and returns to the hall on baccarat's tab.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ListView.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/banker/baccarat/BJLTableFixture.h"

namespace bjltable {
namespace {

class BaccaratEndToEndTest : public e2etest::HallToTableTest<BJLTableTest> {
protected:
    BaccaratEndToEndTest() : HallToTableTest("baccarat", "1000", false) {}

    // The hall: the arcade tab, baccarat, its room; the loading screen, then the table, which
    // connects and logs in; the server's login reply and a room in free time.
    void fromTheHall() {
        openRoomOf(GAME_BACCARAT);
        if (HasFatalFailure()) return;
        table = afterLoading<BJLGameScene>();
        ASSERT_NE(table, nullptr);
        session = table;
        expectLoginOn(0);
        send(kLogin);
        send(roomMessage(GameBegin));
        EXPECT_TRUE(table->isHeartBeatRunning());
        EXPECT_EQ(chipCount(), 0u);
    }
    // One round: betting opens, a chip of 10 tapped on the banker and accepted, others' chips, the
    // result dealt and shown.
    void playRound(const std::string& round, const std::string& code, const std::string& points, Point_Result winner) {
        send("12@5&" + round + "&" + kParams + "&" + kBanker + "&1,1,1,1,1,1,1");
        send("15@10");
        EXPECT_EQ(frameOf(table->getTipSprite()), "baccarat/baijia_ts_kaishixiazhu.png");
        press(table->getChipButton(2));
        frame(0);
        const size_t from = mark();
        touchAt(areaCentre(Zhuang));
        EXPECT_EQ(sentNow(from), Texts{clientText(14, {round, "1", "10"})});
        send("14@1&1&10");
        EXPECT_EQ(chipCount(), 1u);
        send("16@1,1,1,1,1,1,1&x&0,1;0,0,1;1");
        advance(0.1f);
        EXPECT_EQ(chipCount(), 3u) << "the own chip is not drawn twice";
        send("17@1,1,1,1,1,1,1&x&");
        const size_t strip = table->getHistoryNode()->getStrip().results().size();
        clearPlays();
        send("20@12&" + code + "&" + points + "&1,2,3;14,15;30;1.5;40;2;1040;55");
        advance(2.8f);
        EXPECT_EQ(playCount(sound("Deal_Card")), 5u);
        EXPECT_TRUE(visible(table->getFlashSprite(winner == ResultZhuang ? Zhuang : Xian)));
        advance(2.1f);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_EQ(playCount(sound("Game_Over")), 1u);
        EXPECT_EQ(table->getHistoryNode()->getStrip().results().size(), strip);
        EXPECT_EQ(table->getHistoryNode()->getStrip().results().back(), winner);
        EXPECT_EQ(table->getLuziNode()->getRoad().beadCount(), 2);
        EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "1040.00");
    }
};

TEST_F(BaccaratEndToEndTest, TwoRoundsARoomAgainTheQueueAndTheListThenTheLinkLostAfterAResult) {
    fromTheHall();
    playRound("R2", "e0", "36", ResultZhuang);
    playRound("R3", "a1", "63", ResultXian);

    // A second room message while betting, with the own bet and the counted chips.
    send("12@5&R4&" + std::string(kParams) + "&" + kBanker + "&1,1,1,1,1,1,1");
    EXPECT_FALSE(visible(table->getResultLayer()));
    send(roomMessage(BeginBet));
    EXPECT_EQ(frameOf(table->getTipSprite()), "baccarat/baijia_ts_duanxianchonglian.png");
    EXPECT_EQ(chipCount(), 4u) << "the counted chips, once";
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Zhuang)), "10");

    // An application and the queue.
    size_t from = mark();
    press(table->getApplyButton());
    frame(0);
    EXPECT_EQ(sentNow(from), Texts{clientText(24)});
    send("24@1");
    send("29@1&zed,5000;me,1000");
    ASSERT_EQ(table->getBankInfo()->getQueue()->getItems().size(), 2u);
    EXPECT_EQ(stringOf(table->getBankInfo()->getQueue()->getItems()[1]), "me             1000.00");

    // The player list.
    from = mark();
    press(table->getTableButton(7005));
    frame(0);
    EXPECT_EQ(sentNow(from), Texts{clientText(93)});
    send("93@1&zed,Xian;me,Beijing");
    ASSERT_EQ(table->getPlayerListNode()->getList()->getItems().size(), 2u);
    EXPECT_EQ(stringOf(table->getPlayerListNode()->getList()->getItems()[0]), "zed  Xian");
    press(table->getTableButton(7005));
    frame(0);

    // A result, then the link lost.
    send("17@1,1,1,1,1,1,1&x&");
    send("20@12&i0&55&1,2;3,4;0;0;0;0;1000;5");
    advance(5);
    dropLinkAndLeaveByTheBox(1);
}

TEST_F(BaccaratEndToEndTest, TheLinkLostWhileBetting) {
    fromTheHall();
    send("15@10");
    press(table->getChipButton(0));
    frame(0);
    touchAt(areaCentre(Xian));
    dropLinkAndLeaveByTheBox(1);
}

TEST_F(BaccaratEndToEndTest, TheBackKeyAsksAndItsOkSendsNothingAndReturnsToTheHall) {
    fromTheHall();
    send("15@10");
    const std::optional<size_t> from = okTheExitQuestion();
    ASSERT_TRUE(from);
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_FALSE(hall()->isCardTab());
    // Whatever the table sent before it closed its link has arrived once the close has.
    ASSERT_TRUE(server.waitForDisconnect(e2etest::kWaitMs, pump()));
    EXPECT_EQ(receivedSince(*from), Texts{}) << "no leave message";
}

}  // namespace
}  // namespace bjltable
