// Dou dizhu from the hall, end to end: the hall's room list from the fake operator service, the
// loading screen, the table against the fake game server (both on 127.0.0.1): login, snapshot,
// start, deal and own cards, the calls (the player calls 3), doubling, the landlord, the first
// round, turns played with the hint and play buttons, a robot's pass, a rejected play's box,
// trustee on and off, the end of play, the hands left, the settlement, continue and a second game;
// then a link dropped after the settlement (no box; continue reconnects and logs in) and one
// dropped before it (the "Disconnect" box, which leaves for the hall).
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIWarning.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/dizhu/DDZTableFixture.h"

namespace ddztest {
namespace {

using gcfake::clientText;
using seattable::Texts;

const char* const kHallLogin = "1@77&me&-&500&Hall&0.1&0.5&200";

class DizhuEndToEndTest : public e2etest::HallToTableTest<DDZTableTest> {
protected:
    DizhuEndToEndTest() : HallToTableTest("dizhu", "500") {}

    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_DIZHU, kHallLogin, tableSnapshot()));
        EXPECT_EQ(stringOf(table->getPlayerNode(1)->getNameLabel()), "bob");
    }
    DDZ::DDZOperatorNode* op() const { return table->getOperatorNode(); }
    engine::Node* button(int tag) const { return op()->getButtonByTag(tag); }
    // The sends of one press.
    Texts pressed(engine::Node* b) {
        const size_t from = mark();
        press(b);
        return sentSince(from);
    }

    // A whole game: the player calls 3, doubles, is the landlord and plays with the hint and play
    // buttons; ends with the settlement shown.
    void playAGame() {
        send("11@3&1,1,1");
        send("12@" + w("5") + "&1&1#17;1#17;1#17");
        send("51@1&17&" + w(kOwn));
        EXPECT_EQ(table->getHand(0)->getCards().size(), 17u);
        send("15@15&1&0&3");
        advance(0.35f);
        EXPECT_EQ(pressed(button(103)), Texts{clientText(15, {"1.5"})});
        send("16@1&1.5");
        send("15@15&2&1&3");
        send("16@2&0");
        advance(0.35f);
        send("17@10&1");
        advance(0.35f);
        EXPECT_EQ(pressed(button(105)), Texts{clientText(17, {"1"})});
        send("18@1&1");
        send("18@2&0");
        send("18@0&0");
        advance(0.35f);
        send("19@1#" + w("K/1 Q/1 4/1"));
        EXPECT_EQ(table->getHand(0)->getCards().size(), 20u);
        send("23@1,1,1");
        EXPECT_TRUE(visible(table->getAutoButton()));

        // The first lead: hint and play.
        send("24@20&1&1&&0&0&0&0");
        advance(0.35f);
        press(button(109));
        EXPECT_EQ(pressed(button(107)), Texts{clientText(24, {w("3/2 3/1 3/0")})});
        send("25@1&1&" + w("3/2 3/1 3/0") + "&7&3&3&0&17&1&2");
        advance(0.35f);
        // The left robot passes, the right one plays 555; the player's hint beats it.
        send("24@20&2&1&" + w("3/2 3/1 3/0") + "&7&3&3&0");
        send("25@1&2&-1&0&0&0&0&17&1&2");
        send("24@20&0&1&" + w("3/2 3/1 3/0") + "&7&3&3&0");
        send("25@1&0&" + w("5/1 5/2 5/3") + "&7&3&5&0&14&1&2");
        send("24@20&1&0&" + w("5/1 5/2 5/3") + "&7&3&5&0");
        advance(0.35f);
        // A selection the server rejects: its box; the table stays.
        table->getHand(0)->upCards(cards("xX"));
        EXPECT_EQ(pressed(button(107)).size(), 1u);
        send("25@0&7");
        ASSERT_EQ(boxes<UIWarning>().size(), 1u);
        press(boxes<UIWarning>()[0]->getOkButton());
        frame();
        // Trustee on and off, with the overlay.
        EXPECT_EQ(pressed(table->getAutoButton()), Texts{clientText(21, {"1"})});
        send("22@1&1&1");
        EXPECT_TRUE(visible(table->getAutoNode()));
        EXPECT_EQ(pressed(table->getAutoNode()->getCancelButton()), Texts{clientText(21, {"0"})});
        send("22@1&0&1");
        EXPECT_FALSE(visible(table->getAutoNode()));
        // The server plays the rocket for the player; the right robot's hand is then empty.
        send("24@20&1&0&" + w("5/1 5/2 5/3") + "&7&3&5&0");
        send("25@1&1&53,54&41&2&17&0&15&1&4");
        send("26@0#0#0#8");
        send("27@0#1010#0#;2#990#3#" + w("678"));
        EXPECT_EQ(table->getOutList(1)->getCards().size(), 3u);
        send("60@1&0.5#3#0#1#0#0#8&1#77#1#1#-24;0#88#0#0#12;2#99#0#0#12");
        ASSERT_NE(table->getResultLayer(), nullptr);
    }
};

TEST_F(DizhuEndToEndTest, TwoGamesFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    fromTheHall();
    playAGame();
    advance(0.7f);
    EXPECT_EQ(pressed(table->getResultLayer()->getContinueButton()), Texts{clientText(101)});
    frame();
    EXPECT_EQ(table->getResultLayer(), nullptr);
    send("9@");
    EXPECT_TRUE(visible(table->getWaitingNode()));
    send(tableSnapshot());

    // The second game; the server then drops the link: no box, and continue reconnects.
    playAGame();
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    advance(0.7f);
    continueReconnects(table->getResultLayer()->getContinueButton(), kHallLogin, tableSnapshot());

    // A third game, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&1,1,1");
    send("12@" + w("5") + "&1&1#17;1#17;1#17");
    dropLinkAndLeaveByTheBox();
}

TEST_F(DizhuEndToEndTest, TheBackKeyAsksAndItsOkSendsLeaveThenCancelAndReturnsToTheHall) {
    fromTheHall();
    send("11@3&1,1,1");
    const std::optional<size_t> from = okTheExitQuestion();
    ASSERT_TRUE(from.has_value());
    Texts sent;
    ASSERT_TRUE(framesUntil([&] {
        sent.clear();
        const auto& all = server.received();
        for (size_t i = *from; i < all.size(); ++i) {
            if (all[i] != heartbeat()) sent.push_back(all[i]);
        }
        return sent.size() >= 2;
    }));
    EXPECT_EQ(sent, (Texts{clientText(102), clientText(8)}));
    session = nullptr;
    table = nullptr;
    backInTheHall();
}

}  // namespace
}  // namespace ddztest
