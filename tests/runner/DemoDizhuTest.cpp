// The demo game server's dou dizhu table: the calls, the doubling, the plays judged with the rules
// library (robots by its hint search), the spring, the settlement and the next game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dizhu/logic/DDZGameLogic.h"
#include "runner/DemoDizhu.h"

namespace {

using runner::demo::DizhuTable;
using Texts = std::vector<std::string>;

// True if a text begins with the prefix: rfind from position 0 can match only there, so "19@0#"
// does not match inside a longer number such as "119@0#". An empty list gives false.
bool has(const Texts& texts, const std::string& prefix) {
    for (const std::string& t : texts) {
        if (t.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// Turns the library's card codes into the comma-separated wire numbers that outCard reads. The
// comma goes before each card but the first, and no cards give an empty text.
std::string wires(const std::vector<DDZ::BYTE>& cards) {
    std::string text;
    for (DDZ::BYTE c : cards) text += (text.empty() ? "" : ",") + std::to_string(DDZ::cardToWire(c));
    return text;
}

TEST(DemoDizhuTable, TheLandlordPlayerWinsWithASpringAndTheNextGameBegins) {
    // The literal texts below hold only if a new table deals the same first game each time.
    DizhuTable table;
    const Texts begun = table.sitDown("demo01");
    ASSERT_EQ(begun.back(), "15@15&0&0&3");
    EXPECT_TRUE(table.outCard("-1").empty()) << "no play before the calls";
    // A call of 3 ends the calling at once: the reply holds no call by a robot.
    EXPECT_EQ(table.callScore(3), (Texts{"16@0&3", "17@10&0"}));
    const Texts doubled = table.addDouble(true);
    EXPECT_TRUE(has(doubled, "19@0#"));
    EXPECT_EQ(doubled.back(), "24@20&0&0&&0&0&0&0") << "the landlord leads";
    // The landlord's 17 dealt cards and the three bottom cards.
    EXPECT_EQ(table.hand(0).size(), 20u);
    // A refused play leaves the turn and the hand as they were, which the loop below depends on.
    EXPECT_EQ(table.outCard("-1"), Texts{"25@0&1"}) << "no pass when leading";
    EXPECT_EQ(table.outCard("3,4"), Texts{"25@0&1"}) << "cards the player does not hold";

    Texts last;
    // Each pass is a new lead, which works only while both robots pass and the turn comes back.
    // The limit of 10 stops a table that makes no progress, and the empty hand is checked
    // afterwards.
    for (int lead = 0; lead < 10 && !table.hand(0).empty(); ++lead) {
        DDZ::BYTE out[20] = {};
        int n = 0;
        const std::vector<DDZ::BYTE>& hand = table.hand(0);
        // Null and 0 say that there are no cards to beat, so the hint is a lead; only the first n
        // entries of out are then valid.
        DDZ::DDZGameLogic().AutoOutCard(hand.data(), int(hand.size()), nullptr, 0, out, n, true);
        ASSERT_GT(n, 0);
        last = table.outCard(wires(std::vector<DDZ::BYTE>(out, out + n)));
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(last[0].rfind("25@1&0&", 0), 0u) << last[0];
    }
    EXPECT_TRUE(table.hand(0).empty());
    EXPECT_TRUE(has(last, "26@0#1#0#")) << "a spring";
    EXPECT_TRUE(has(last, "27@"));
    // Only the beginning is compared, so whatever follows 384 is left open.
    ASSERT_TRUE(has(last, "60@1&1#3#4#0#1#0#64&0#1001#1#1#384"));
    // After the settlement a call is ignored until the next game has been asked for.
    EXPECT_TRUE(table.callScore(3).empty());
    const Texts next = table.continueToNextGame();
    EXPECT_EQ(next.front(), "9@");
    EXPECT_EQ(table.gamesDealt(), 2);
}

TEST(DemoDizhuTable, WithoutTheCallTheRobotIsTheLandlordAndPlaysByTheHint) {
    DizhuTable table;
    table.sitDown("demo01");
    const Texts calls = table.callScore(0);
    EXPECT_TRUE(has(calls, "16@1&1"));
    // The table plays on until it needs the player, so this one reply holds the doubling, the
    // robot's lead and the player's turn.
    const Texts doubled = table.addDouble(false);
    EXPECT_EQ(table.landlord(), 1);
    EXPECT_TRUE(has(doubled, "19@1#"));
    EXPECT_TRUE(has(doubled, "25@1&1&")) << "the robot leads";
    EXPECT_EQ(doubled.back().rfind("24@20&0&", 0), 0u) << "then the player's turn: " << doubled.back();
    // 20 cards less the pair make 18.
    EXPECT_EQ(table.hand(1).size(), 18u) << "its lowest pair led";
}

// Trustee mode: the table makes the player's moves as a robot's, from the move it waits for on,
// until the player turns it off; a new game begins with it off.
TEST(DemoDizhuTable, TrusteeModePlaysForThePlayer) {
    {
        DizhuTable table;
        table.sitDown("demo01");
        table.callScore(3);
        const Texts led = table.addDouble(false);
        ASSERT_EQ(led.back(), "24@20&0&0&&0&0&0&0");
        // With no move left to wait for, this single call returns the whole rest of the game.
        const Texts on = table.trustee(true);
        ASSERT_GE(on.size(), 2u);
        EXPECT_EQ(on[0], "22@0&1&1");
        EXPECT_EQ(on[1].rfind("25@1&0&", 0), 0u) << "the lead made for the player: " << on[1];
        EXPECT_TRUE(has(on, "60@1&")) << "and every turn after it, to the settlement";
        EXPECT_TRUE(table.hand(0).empty());
        EXPECT_TRUE(table.trustee(false).empty()) << "nothing to turn off after the settlement";
        table.continueToNextGame();
        EXPECT_FALSE(table.trusteeOn()) << "the next game begins without it";
    }
    {
        DizhuTable table;
        table.sitDown("demo01");
        // Turned on while the call is still awaited, so the table also decides the call and the
        // doubling. It declines both, which leaves seat 1 as the landlord.
        const Texts on = table.trustee(true);
        ASSERT_FALSE(on.empty());
        EXPECT_EQ(on[0], "22@0&1&1");
        EXPECT_TRUE(has(on, "16@0&0")) << "no call";
        EXPECT_TRUE(has(on, "18@0&0")) << "no doubling";
        EXPECT_EQ(table.landlord(), 1);
        EXPECT_TRUE(has(on, "25@1&0&")) << "the player's turns are played too";
        EXPECT_TRUE(has(on, "60@1&")) << "the game runs to its settlement";
    }
    {
        DizhuTable table;
        table.sitDown("demo01");
        table.callScore(3);
        table.addDouble(false);
        // Turning it off is answered during a game even if it was never on, unlike after the
        // settlement. The full hand of 20 shows that the lead still waits, and turning it on then
        // plays it.
        EXPECT_EQ(table.trustee(false), Texts{"22@0&0&1"}) << "off: nothing is played";
        EXPECT_EQ(table.hand(0).size(), 20u);
        const Texts on = table.trustee(true);
        EXPECT_TRUE(has(on, "25@1&0&"));
    }
}

}  // namespace
