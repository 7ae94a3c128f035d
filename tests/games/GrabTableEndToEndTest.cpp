// The grab tables (niuniu, three-card points) from the hall, end to end: the hall's room list from
// the fake operator service, the loading screen, the table against the fake game server (both on
// 127.0.0.1), two whole hands, a link dropped after the settlement (no box; continue reconnects
// and logs in) and one dropped before it (the "Disconnect" box, whose button leaves for the hall).
// Every picture the table shows on the way comes from the sheets its loading screen loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/GrabTables.h"

namespace {

using namespace grabtest;

template <class Traits>
class GrabTableEndToEndTest : public e2etest::HallToTableTest<GrabTableTest<Traits>> {
protected:
    GrabTableEndToEndTest() : e2etest::HallToTableTest<GrabTableTest<Traits>>(Traits::kKey, "100") {}

    // One hand from the game's start to the open result list: the own seat grabs and is the
    // banker, the others stake, the own hand (type 10) is shown with the button.
    void playHand(const std::string& settlement) {
        auto* table = this->table;
        this->send("11@3&1,1,1");
        this->send("12@5&2");
        this->send("13@2&0");
        this->send("12@5&1");
        ASSERT_TRUE(this->visible(table->getGrabPanel()));
        size_t from = this->mark();
        this->press(table->getGrabPanel()->getChildByName("Button_qz"));
        EXPECT_EQ(this->sentSince(from), Texts{clientText(12, {"1"})});
        this->send("13@1&1");
        EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kMe)->getPosition());
        this->send("14@8&1,2,5,10,20");
        EXPECT_FALSE(this->visible(table->getStakePanel())) << "the banker stakes nothing";
        this->send("15@0&2");
        this->send("15@2&5");
        EXPECT_EQ(this->stringOf(table->getStakeLabel(kBob)), "5");
        this->send("51@1#0#" + this->shown(1, 10));
        this->send("17@");
        this->advance(0.14f * float(3 * Traits::kCards) + 0.1f);
        for (int view : {kMe, kBob, kZed}) EXPECT_TRUE(this->cardsShown(view)) << view;
        this->send("18@10");
        this->advance(1.6f);
        ASSERT_TRUE(this->visible(table->getShowButton()));
        from = this->mark();
        this->press(table->getShowButton());
        EXPECT_EQ(this->sentSince(from), Texts{clientText(19)});
        this->send("19@1#" + this->shown(1, 10));
        EXPECT_TRUE(Traits::showsType(*table, kMe, 10));
        const std::string others = ";0#0#" + this->shown(14, 0) + ";2#0#" + this->shown(27, 7);
        this->send("20@1#1#" + this->shown(1, 10) + others);
        EXPECT_TRUE(Traits::showsType(*table, kZed, 0));
        EXPECT_TRUE(Traits::showsType(*table, kBob, 7));
        this->send("22@1#0#" + this->shown(1, 10) + others);
        this->send(settlement);
        EXPECT_TRUE(this->visible(table->getResultLayer()));
        EXPECT_FALSE(table->isHeartBeatRunning());
    }
};

TYPED_TEST_SUITE(GrabTableEndToEndTest, Tables);

TYPED_TEST(GrabTableEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    engine::LogCapture log;
    // The hall: the card tab, the game, its room; the loading screen, then the table, which
    // connects and logs in.
    ASSERT_NO_FATAL_FAILURE(this->enterFromTheHall(TypeParam::kGameId, kLogin, kSnapshot));
    auto* table = this->table;
    EXPECT_EQ(this->stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");

    // The first hand and its continue.
    this->clearPlays();
    ASSERT_NO_FATAL_FAILURE(this->playHand("60@1&1#me#1#0#7#10;0#zed#0#2#-2#0;2#bob#0#5#-5#7"));
    EXPECT_EQ(this->playCount(this->gameSound("win")), 1u);
    EXPECT_EQ(this->stringOf(table->getResultLayer()->getColumn(SeatHandResultLayer::NICKNAME)->getItem(0)), "me");
    size_t from = this->mark();
    this->press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(this->sentSince(from), Texts{clientText(101)});
    EXPECT_TRUE(this->visible(table->getWaitingNode()));
    this->send("9@");
    this->send(kSnapshot);
    EXPECT_TRUE(table->isHeartBeatRunning());

    // The second hand; the server then drops the link: no box, and continue reconnects.
    ASSERT_NO_FATAL_FAILURE(this->playHand("60@1&1#me#1#0#3#10;0#zed#0#2#-1#0;2#bob#0#5#-2#7"));
    ASSERT_NO_FATAL_FAILURE(this->dropLinkQuietly());
    EXPECT_TRUE(this->visible(table->getResultLayer()));
    this->continueReconnects(table->getResultLayer()->getContinueButton(), kLogin, kSnapshot);
    EXPECT_TRUE(this->visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    this->send("11@3&1,1,1");
    this->send("12@5&0");
    this->dropLinkAndLeaveByTheBox();

    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("picture missing"), std::string::npos) << line;
    }
}

// The back key's question at the table; its OK sends the cancel-group message, then the leave,
// and the hall opens on the game's tab.
TYPED_TEST(GrabTableEndToEndTest, LeavingFromTheTableSendsCancelThenLeave) {
    ASSERT_NO_FATAL_FAILURE(this->enterFromTheHall(TypeParam::kGameId, kLogin, kSnapshot));
    const auto from = this->okTheExitQuestion();
    ASSERT_TRUE(from);
    ASSERT_TRUE(this->server.waitForDisconnect(e2etest::kWaitMs, this->pump()));
    const auto all = this->server.received();
    EXPECT_EQ(Texts(all.begin() + long(*from), all.end()), (Texts{clientText(8), clientText(102)}));
    ASSERT_NO_FATAL_FAILURE(this->backInTheHall());
    EXPECT_TRUE(this->hall()->isCardTab());
}

}  // namespace
