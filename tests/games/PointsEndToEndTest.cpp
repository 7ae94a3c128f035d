// The three-card points game from the hall, end to end: the hall's room list from the fake
// operator service, the loading screen, the table against the fake game server (both on
// 127.0.0.1), two whole hands, a link dropped after the settlement (no box; continue reconnects
// and logs in) and one dropped before it (the "Disconnect" box, whose button leaves for the hall).
// Every picture the table shows on the way comes from the sheets its loading screen loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/points/YETableFixture.h"

namespace yetest {
namespace {

class PointsEndToEndTest : public e2etest::HallToTableTest<YETableTest> {
protected:
    PointsEndToEndTest() : HallToTableTest("yeyeye", "100") {}

    // One hand from the game's start to the open result list: the own seat grabs and is the
    // banker, the others stake, the own hand is shown with the button.
    void playHand(const std::string& settlement) {
        send("11@3&1,1,1");
        send("12@5&2");
        send("13@2&0");
        send("12@5&1");
        ASSERT_TRUE(visible(table->getGrabPanel()));
        size_t from = mark();
        press(table->getGrabPanel()->getChildByName("Button_qz"));
        EXPECT_EQ(sentSince(from), Texts{clientText(12, {"1"})});
        send("13@1&1");
        EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kMe)->getPosition());
        send("14@8&1,2,5,10,20");
        EXPECT_FALSE(visible(table->getStakePanel())) << "the banker stakes nothing";
        send("15@0&2");
        send("15@2&5");
        EXPECT_EQ(stringOf(table->getStakeLabel(kBob)), "5");
        send("51@1#0#11,12,13#11#13");
        send("17@");
        advance(1.4f);
        for (int view : {kMe, kBob, kZed}) EXPECT_TRUE(cardsShown(view)) << view;
        send("18@10");
        advance(1.6f);
        ASSERT_TRUE(visible(table->getShowButton()));
        from = mark();
        press(table->getShowButton());
        EXPECT_EQ(sentSince(from), Texts{clientText(19)});
        send("19@1#11,12,13#11#13");
        EXPECT_EQ(badges(kMe), (std::array<bool, 3>{false, true, false}));
        send("20@1#1#11,12,13#11#13;0#0#14,15,16#0#16;2#0#27,28,29#4#29");
        EXPECT_EQ(badges(kZed), (std::array<bool, 3>{false, false, false})) << "no points";
        EXPECT_EQ(badges(kBob), (std::array<bool, 3>{true, false, false}));
        send("22@1#0#11,12,13#11#13;0#0#14,15,16#0#16;2#0#27,28,29#4#29");
        send(settlement);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
};

TEST_F(PointsEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    engine::LogCapture log;
    // The hall: the card tab, the points game, its room; the loading screen, then the table,
    // which connects and logs in.
    ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_YEYEYE, kLogin, kSnapshot));
    EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");

    // The first hand and its continue.
    clearPlays();
    playHand("60@1&1#me#1#0#7#11;0#zed#0#2#-2#0;2#bob#0#5#-5#4");
    EXPECT_EQ(playCount(sound("ye_win")), 1u);
    EXPECT_EQ(stringOf(table->getResultLayer()->getColumn(SeatHandResultLayer::PAIXING)->getItem(0)),
              text("yeyeye_yeyeye"));
    size_t from = mark();
    press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    EXPECT_TRUE(visible(table->getWaitingNode()));
    send("9@");
    send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());

    // The second hand; the server then drops the link: no box, and continue reconnects.
    playHand("60@1&1#me#1#0#3#11;0#zed#0#2#-1#0;2#bob#0#5#-2#4");
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    EXPECT_TRUE(visible(table->getResultLayer()));
    continueReconnects(table->getResultLayer()->getContinueButton(), kLogin, kSnapshot);
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&1,1,1");
    send("12@5&0");
    dropLinkAndLeaveByTheBox();

    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("picture missing"), std::string::npos) << line;
    }
}

// The back key's question at the table; its OK sends the cancel-group message, then the leave.
TEST_F(PointsEndToEndTest, LeavingFromTheTableSendsCancelThenLeave) {
    ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_YEYEYE, kLogin, kSnapshot));
    const auto from = okTheExitQuestion();
    ASSERT_TRUE(from);
    ASSERT_TRUE(server.waitForDisconnect(e2etest::kWaitMs, pump()));
    const auto all = server.received();
    EXPECT_EQ(Texts(all.begin() + long(*from), all.end()), (Texts{clientText(8), clientText(102)}));
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_TRUE(hall()->isCardTab());
}

}  // namespace
}  // namespace yetest
