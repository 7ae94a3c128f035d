// Texas hold'em from the hall, end to end: the hall's room list from the fake operator service, the
// loading screen, the table against the fake game server (both on 127.0.0.1), a hand played with
// the own actions through the bar and the raise panel from the preflop to the river with its
// show-down, a second hand won without one, a link dropped after the settlement (no box; continue
// reconnects and logs in) and one dropped before it (the "Disconnect" box, whose button leaves for
// the hall); and the player's own leaving, which sends 8 then 27.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/HallToTableFixture.h"
#include "tests/games/seat/texas/DZSceneFixture.h"

namespace dztest {
namespace {

class TexasEndToEndTest : public e2etest::HallToTableTest<DZSceneTest> {
protected:
    TexasEndToEndTest() : HallToTableTest("texas", "100") {}

    // A prompt of another seat and its action.
    void otherActs(int seat, const std::string& follow, const std::string& result) {
        send("16@15&" + std::to_string(seat) + "&" + follow + "&1&50&0");
        send(result);
    }
    // The own prompt, a tap on the bar's button, what it sent, and the server's report of it.
    void ownActs(const std::string& follow, const std::string& hand, int tag, const Texts& sends,
                 const std::string& result) {
        ownTurn(follow, hand);
        ASSERT_TRUE(visible(table->getActionBar()));
        EXPECT_EQ(sentDuring([&] { pressTag(table->getActionBar(), tag); }), sends);
        send(result);
        stillAll();
        EXPECT_FALSE(visible(table->getActionBar()));
    }
    // The hall, its card tab, Texas hold'em (the fifth game of the strip, scrolled into view) and
    // its room; the loading screen; the table's login and snapshot.
    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(enterFromTheHall(GAME_TEXAS, kSceneLogin, snapshot(1, threeSeats())));
        EXPECT_EQ(stringOf(table->getPlayerNode(kBob)->getNameLabel()), "bob");
    }
    std::string pot() const { return stringOf(table->getLayoutRoot()->findDescendantByName("Text_chipmiss")); }
};

TEST_F(TexasEndToEndTest, TwoHandsFromTheHallThenLinksLostAfterAndBeforeTheSettlement) {
    fromTheHall();
    if (HasFatalFailure()) return;

    // The first hand: dealer zed (seat 0), blinds me and bob; the own cards 5 and 6.
    send("11@3&9,9,9");
    send("30@5,6");
    send("12@0&1&2&1#50#0;1#79#1;1#58#2");
    advance(1.6f);
    EXPECT_EQ(pot(), "3.00");
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getSpriteCard(1)));
    // Preflop: zed calls 2, the own call of 1, bob checks.
    otherActs(0, "2", "17@2&0&2&2&48&2");
    ownActs("1", "79", DZButtonNode::kTagCall, {chipIn("1.00")}, "17@2&1&1&2&78&2");
    otherActs(2, "0", "17@1&2&0&2&58&2");
    EXPECT_EQ(pot(), "6.00");
    // Flop: the own bet of 2 through the raise panel (preset 1, one step), both others call.
    send("13@12,25,38");
    ownTurn("0", "78");
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    stillAll();
    ASSERT_TRUE(visible(table->getRaisePanel()));
    pressTag(table->getRaisePanel(), DZChipNode::kTagFirstStep);
    EXPECT_EQ(sentDuring([&] { pressTag(table->getRaisePanel(), DZChipNode::kTagConfirm); }), Texts{chipIn("2.00")});
    send("17@3&1&2&2&76&2");
    stillAll();
    EXPECT_FALSE(visible(table->getActionBar()));
    EXPECT_FALSE(visible(table->getRaisePanel()));
    otherActs(2, "2", "17@2&2&2&2&56&2");
    otherActs(0, "2", "17@2&0&2&2&46&2");
    EXPECT_EQ(pot(), "12.00");
    // Turn: everyone checks.
    send("14@51");
    ownActs("0", "76", DZButtonNode::kTagCall, {chipIn("0.00")}, "17@1&1&0&0&76&0");
    otherActs(2, "0", "17@1&2&0&0&56&0");
    otherActs(0, "0", "17@1&0&0&0&46&0");
    // River: bob bets 4, the own call, zed folds.
    send("15@40");
    otherActs(2, "0", "17@3&2&4&4&52&4");
    ownActs("4", "76", DZButtonNode::kTagCall, {chipIn("4.00")}, "17@2&1&4&4&72&4");
    otherActs(0, "4", "17@0&0&0&0&46&0");
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(visible(table->getBoard()->getCardSprite(slot))) << slot;
    // Show-down and settlement: the own pair wins.
    clearPlays();
    send("22@&&1&&1,1,0,0,1&1#5,6#1,0#1#0#20;2#7,8#0,1#0#0#0");
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getWinnerMark()));
    EXPECT_NE(frameOf(table->getPlayerNode(kBob)->getSpriteCard(0)), "Public/Card/poker.png") << "bob's cards shown";
    send("25@1#11#10;2#12#-6;0#10#-4");
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(playCount(dzSound("win")), 1u);
    EXPECT_EQ(stringOf(table->getResultLayer()->getColumn(DZUIResultLayer::NICKNAME)->getItem(0)), "11");
    EXPECT_FALSE(table->isHeartBeatRunning());
    ASSERT_TRUE(visible(table->getContinueButton()));
    size_t from = mark();
    press(table->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(26)});
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_FALSE(visible(table->getResultLayer()));

    // The second hand, won without a show-down when both others fold.
    send(snapshot(1, threeSeats()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    send("11@3&9,9,9");
    send("30@7,8");
    send("12@1&2&0&1#50#1;1#79#0;1#58#2");
    advance(1.6f);
    otherActs(0, "2", "17@0&0&0&0&49&1");
    ownActs("2", "79", DZButtonNode::kTagAllIn, {chipIn("79.00")}, "17@5&1&79&79&0&79");
    otherActs(2, "77", "17@0&2&0&0&58&2");
    clearPlays();
    send("24@1&0&84&0&84&7,8");
    EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getWinnerMark()));
    send("25@1#11#5;0#10#-2;2#12#-3");
    EXPECT_EQ(playCount(dzSound("win")), 1u);
    EXPECT_TRUE(visible(table->getContinueButton()));

    // The server drops the link after the settlement: no box, and continue reconnects.
    ASSERT_NO_FATAL_FAILURE(dropLinkQuietly());
    continueReconnects(table->getContinueButton(), kSceneLogin, snapshot(1, threeSeats()));
    EXPECT_TRUE(visible(table->getPlayerNode(kZed)));

    // A third hand, cut before its settlement: the "Disconnect" box, whose button leaves.
    send("11@3&9,9,9");
    send("12@2&0&1&1#50#1;1#79#2;1#58#0");
    dropLinkAndLeaveByTheBox();
}

// The player leaves a running table through the corner menu's question: 8, then 27, then the hall.
TEST_F(TexasEndToEndTest, LeavingSendsCancelThenExitAndReturnsToTheHall) {
    fromTheHall();
    if (HasFatalFailure()) return;
    send("11@3&9,9,9");
    send("12@0&1&2&1#50#0;1#79#1;1#58#2");
    EXPECT_EQ(leaveThroughTheQuestion(), (Texts{clientText(8), clientText(27)}));
    backInTheHall();
}

}  // namespace
}  // namespace dztest
