// Niuniu from the hall, end to end: the hall's room list from the fake operator service, the
// loading screen, the table against the fake game server (both on 127.0.0.1), two whole hands, a
// link dropped after the settlement (no box; continue reconnects and logs in) and one dropped
// before it (the "Disconnect" box, whose button leaves for the hall).
#include <gtest/gtest.h>

#include <string>

#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/niuniu/NNTableFixture.h"

namespace nntest {
namespace {

class NiuniuEndToEndTest : public e2etest::HallToTableTest<NNTableTest> {
protected:
    NiuniuEndToEndTest() : HallToTableTest("niuniu", "100") {}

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
        send("51@1#0#1,2,3,4,5#10#5");
        send("17@");
        advance(2.2f);
        for (int view : {kMe, kBob, kZed}) EXPECT_TRUE(cardsShown(view)) << view;
        send("18@10");
        advance(1.6f);
        ASSERT_TRUE(visible(table->getShowButton()));
        from = mark();
        press(table->getShowButton());
        EXPECT_EQ(sentSince(from), Texts{clientText(19)});
        send("19@1#1,2,3,4,5#10#5");
        EXPECT_TRUE(visible(table->getHandNode2(kMe)));
        send("20@1#1#1,2,3,4,5#10#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#7#31");
        EXPECT_TRUE(visible(table->getHandNode(kZed)->getResultNode()));
        EXPECT_TRUE(visible(table->getHandNode2(kBob)));
        send("22@1#0#1,2,3,4,5#10#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#7#31");
        send(settlement);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }

};

TEST_F(NiuniuEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    // The hall: the card tab, niuniu, its room; the loading screen, then the table, which
    // connects and logs in.
    ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_NIUNIU, kLogin, kSnapshot));
    EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");

    // The first hand and its continue.
    playHand("60@1&1#me#1#0#7#10;0#zed#0#2#-2#0;2#bob#0#5#-5#7");
    EXPECT_EQ(stringOf(table->getResultLayer()->getColumn(SeatHandResultLayer::NICKNAME)->getItem(0)), "me");
    size_t from = mark();
    press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    EXPECT_TRUE(visible(table->getWaitingNode()));
    send("9@");
    send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());

    // The second hand; the server then drops the link: no box, and continue reconnects.
    playHand("60@1&1#me#1#0#3#10;0#zed#0#2#-1#0;2#bob#0#5#-2#7");
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    EXPECT_TRUE(visible(table->getResultLayer()));
    continueReconnects(table->getResultLayer()->getContinueButton(), kLogin, kSnapshot);
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&1,1,1");
    send("12@5&0");
    dropLinkAndLeaveByTheBox();
}

}  // namespace
}  // namespace nntest
