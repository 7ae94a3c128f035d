// Banker niuniu from the hall, end to end: the hall's arcade tab and room list from the fake
// operator service, the loading screen, the table against the fake game server (both on
// 127.0.0.1), two rounds with a bet each (the deal, the final hands, the flashes, the panel and
// the grid), a bet refused with code 52 and its amount, a second room message with bets (labels
// and chips once), a link dropped while betting and one after a result, each giving the
// "Disconnect" box that leaves, and the back key's question, whose OK sends nothing and returns
// to the hall on the game's tab.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/HallToTableFixture.h"
#include "tests/games/banker/niuniu2/NN2TableFixture.h"

namespace nn2table {
namespace {

class BankerNiuniuEndToEndTest : public e2etest::HallToTableTest<NN2TableTest> {
protected:
    BankerNiuniuEndToEndTest() : HallToTableTest("niuniu2", "800", false) {}

    void fromTheHall() {
        openRoomOf(GAME_NIUNIU2);
        if (HasFatalFailure()) return;
        table = afterLoading<NN2GameScene>();
        ASSERT_NE(table, nullptr);
        session = table;
        expectLoginOn(0);
        send(kLogin);
        send(roomMessage(GameBegin));
        EXPECT_TRUE(table->isHeartBeatRunning());
    }
    // One round: a chip of 10 tapped on Tian and accepted, others' chips, the result.
    void playRound(const std::string& round, const std::string& mask) {
        send("12@5&" + round + "&" + kParams + "&" + kBanker + "&500");
        send("15@10");
        press(table->getChipButton(2));
        frame(0);
        const size_t from = mark();
        touchAt(areaCentre(Tian));
        EXPECT_EQ(sentNow(from), Texts{clientText(14, {round, "0", "10"})});
        send("14@1&0&10");
        EXPECT_EQ(chipCount(), 1u);
        EXPECT_EQ(stringOf(table->getOwnBetLabel(Tian)), "10");
        send("16@400&x&0,1;1");
        advance(0.1f);
        EXPECT_EQ(chipCount(), 3u);
        send("17@300&x&");
        clearPlays();
        send("20@10&" + mask + "&" + result());
        advance(4.05f);
        EXPECT_EQ(playCount(sound("outCard")), 25u);
        EXPECT_TRUE(visible(table->getHandNode2(Tian)));
        EXPECT_TRUE(visible(table->getFlashSprite(BankerHand)));
        advance(3);
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_EQ(table->getHistoryNode()->getHistory().back(), mask[0]);
        EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "840.00");
    }
};

TEST_F(BankerNiuniuEndToEndTest, TwoRoundsARefusalARoomAgainThenTheLinkLostAfterAResult) {
    fromTheHall();
    playRound("R2", "9");
    playRound("R3", "6");

    // A bet refused with code 52: its amount, the can-chip number after the bet, 420 - 10.
    send("12@5&R4&" + std::string(kParams) + "&" + kBanker + "&500");
    send("15@10");
    send("14@1&0&10");
    send("14@52");
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    EXPECT_EQ(textOf(boxes<UIWarning>()[0]), text("niuniu2_nomoney") + "410");
    press(boxes<UIWarning>()[0]->getOkButton());
    frame(0);

    // A second room message with bets: labels and chips once.
    send(roomMessage(BeginBet));
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Di)), "30");
    EXPECT_EQ(chipCount(), 5u);
    EXPECT_EQ(stringOf(table->getTotalLabel(Tian)), "40.5");

    send("17@300&x&");
    send("20@10&f&" + result());
    advance(7.1f);
    EXPECT_TRUE(visible(table->getResultLayer()));
    dropLinkAndLeaveByTheBox(1);
}

TEST_F(BankerNiuniuEndToEndTest, TheLinkLostWhileBetting) {
    fromTheHall();
    send("15@10");
    press(table->getChipButton(0));
    frame(0);
    touchAt(areaCentre(Di));
    dropLinkAndLeaveByTheBox(1);
}

TEST_F(BankerNiuniuEndToEndTest, TheBackKeyAsksAndItsOkSendsNothingAndReturnsToTheHall) {
    fromTheHall();
    const std::optional<size_t> from = okTheExitQuestion();
    ASSERT_TRUE(from);
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_FALSE(hall()->isCardTab());
    EXPECT_EQ(receivedSince(*from), Texts{}) << "no leave message";
}

}  // namespace
}  // namespace nn2table
