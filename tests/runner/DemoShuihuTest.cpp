// The demo game server's reel slot: every reply it gives the client's own texts is one the slot's
// delegate takes (none dropped), with the draws, the double-up's outcome and the money the demo's
// lists say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "runner/DemoTables.h"
#include "tests/games/shuihu/ShuihuDelegateFixture.h"

namespace {

using shutest::Calls;

class DemoShuihuTest : public shutest::ShuihuDelegateTest {
protected:
    // The demo's replies to one client text, fed to the delegate: the scene calls they made.
    Calls play(const std::string& clientText) {
        scene.calls.clear();
        for (const std::string& reply : server.answer(clientText)) feed(reply);
        return scene.calls;
    }
    runner::demo::GameServerReplies server;
};

TEST_F(DemoShuihuTest, ARoundOfEverythingTheDemoRoadPlays) {
    EXPECT_EQ(play("!^^!1@81&demo01&KEY$$"), (Calls{"onLoginSuccess", "startHeartBeat 1", "onEnterRoom"}));
    EXPECT_DOUBLE_EQ(delegate.getPlayerInfo()->getCredit(), 10000);
    EXPECT_EQ(play("!^^!10@1&9$$"), Calls{"onShuihuResult"});  // no line
    EXPECT_TRUE(delegate.getSlotResultCalculator()->getConnectedLines().empty());
    EXPECT_EQ(play("!^^!10@1&9$$"), Calls{"onShuihuResult"});  // lines
    EXPECT_EQ(delegate.getSlotResultCalculator()->getConnectedLines().size(), 2u);
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo()->getThisRoundIncome(), 3);
    EXPECT_EQ(play("!^^!10@1&9$$"), Calls{"onShuihuResult"});
    EXPECT_EQ(play("!^^!7@bibei$$"), Calls{"onChangeScene"});
    EXPECT_EQ(delegate.getRoomInfo()->getSceneName(), "bibei");
    EXPECT_EQ(play("!^^!20@4.000000&2$$"), Calls{"onBibeiResult"});  // 6 and 5: big, won
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo()->getThisRoundIncome(), 8);
    EXPECT_EQ(play("!^^!20@4.000000&0$$"), Calls{"onBibeiResult"});  // 6 and 6: a tie, lost
    EXPECT_FLOAT_EQ(delegate.getPlayerInfo()->getThisRoundIncome(), 0);
    EXPECT_EQ(delegate.getBibeiGameInfo()->getResult(), 1);
    EXPECT_EQ(play("!^^!10@1&9$$"), Calls{"onShuihuResult"});  // three wilds in a row, two draws
    EXPECT_TRUE(delegate.getSlotResultCalculator()->getenterBonusGame());
    EXPECT_EQ(delegate.getPlayerInfo()->getMaliTimes(), 2);
    const int stops[] = {8, 3, 9};
    const int left[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(play("!^^!11@$$"), Calls{"onMaliResult"}) << i;
        EXPECT_EQ(delegate.getMaliGameInfo()->getMaliStopPosition(), stops[i]);
        EXPECT_EQ(delegate.getPlayerInfo()->getMaliTimes(), left[i]);
    }
    EXPECT_EQ(play("!^^!11@$$"), Calls{"onWarning No bonus draws are left."});
    EXPECT_EQ(play("!^^!30@$$"), Calls{"openRank 3"});
    EXPECT_EQ(scene.nicks.front(), "demo01");
    EXPECT_EQ(play("!^^!10@9&9$$"), Calls{"onWarning The demo slot takes 1 to 5 a line."});
}

}  // namespace
