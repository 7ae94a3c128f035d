// The wheel frame's session for both wheels against the fake game server: the enter order (the
// connect before the layout, so a connect failing at once puts its box on the game's own screen),
// the heartbeat at once and every 10 s from the login reply, one schedule after a second login
// reply, 250 and 91 changing nothing, and a second visit with a fresh delegate and no old heartbeat.
#include <gtest/gtest.h>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "games/wheel/ddche/BenzGameLayer.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ffniao/AnimalGameLayer.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

class WheelFrameTest : public wheeltest::WheelSceneTest {};

const char* const kLogin[] = {"", "", "", "", "", "", "", "", "", "u&1000&me&x&Hall&0.05", "u&1000&me&x&Zoo&0.05"};

TEST_F(WheelFrameTest, AConnectFailingAtOnceIsBoxedOnTheGamesScreenAndItsButtonLeaves) {
    PlatformInfo::getInstance()->setIp("no address");
    for (int game : {GAME_DDCHE, GAME_FFNIAO}) {
        SCOPED_TRACE(game);
        ASSERT_NE(enter(game), nullptr);
        auto warnings = boxes<UIWarning>();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(textOf(warnings[0]), text("Connect_Error"));
        // The connect comes before the layout: the box was added first, the table after it.
        ASSERT_GE(session->getChildren().size(), 2u);
        EXPECT_EQ(session->getChildren().front(), warnings[0]);
        press(warnings[0]->getOkButton());
        frame(0);
        EXPECT_TRUE(leftTheGame());
    }
}

TEST_F(WheelFrameTest, HeartbeatsFromTheLoginReplyOneScheduleAndIgnoredMessages) {
    for (int game : {GAME_DDCHE, GAME_FFNIAO}) {
        SCOPED_TRACE(game);
        ASSERT_NE(enterAndLogin(game), nullptr);
        size_t from = mark();
        advance(11);
        EXPECT_EQ(heartbeatsSince(from), 0) << "none before the login reply";
        from = mark();
        serverSays(1, kLogin[game]);
        EXPECT_EQ(heartbeatsSince(from), 1) << "one at once";
        from = mark();
        advance(9.95f);
        EXPECT_EQ(heartbeatsSince(from), 0);
        advance(0.1f);
        EXPECT_EQ(heartbeatsSince(from), 1);
        // A second login reply: one beat at once, and still one schedule.
        advance(5);
        from = mark();
        serverSays(1, kLogin[game]);
        EXPECT_EQ(heartbeatsSince(from), 1);
        from = mark();
        advance(20.05f);
        EXPECT_EQ(heartbeatsSince(from), 2);
        // 250 and 91 change nothing.
        const size_t children = session->getChildren().size();
        from = mark();
        serverSays(250, "12");
        serverSays(91, "a notice#3");
        EXPECT_EQ(session->getChildren().size(), children);
        EXPECT_TRUE(boxes<UIWarning>().empty());
        EXPECT_EQ(sentSince(from), std::vector<std::string>{});
        leaveGame();
        // A second visit: a fresh delegate, no heartbeat of the first.
        ASSERT_NE(enterAndLogin(game), nullptr);
        EXPECT_NE(session->getDelegate(), nullptr);
        EXPECT_EQ(SocketServer::sharedDelegate()->getDelegate(), session->getDelegate());
        from = mark();
        advance(12);
        EXPECT_EQ(heartbeatsSince(from), 0) << "no heartbeat of the first visit";
        leaveGame();
    }
}

}  // namespace
