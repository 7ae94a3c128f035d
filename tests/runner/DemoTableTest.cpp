// The table part of the demo's road, played by the script player on the client's own screens of
// the grab tables (niuniu, three-card points) against the demo game server: the server's login reply and table start the heartbeat,
// two hands are played (grab, stake, show, the settlement list, continue) and the back key with
// the dialog's OK leaves with the game's leave messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "app/GameApplication.h"
#include "engine/platform/AudioEngine.h"
#include "games/GameSceneFactory.h"
#include "games/session/GameSessionScene.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "runner/Runner.h"
#include "runner/ScriptPlayer.h"
#include "tests/support/AssetsFixture.h"

namespace {

using runner::ScriptPlayer;

constexpr float kFrame = 1.0f / 60;
constexpr int kWaitMs = 10000;  // a bound for slow machines; waits end when their event comes

class DemoTableTest : public gctest::AssetsFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"PublicRes"});
        std::string error;
        ASSERT_TRUE(demo.start(0, error)) << error;
        auto* info = PlatformInfo::getInstance();
        info->setIp("127.0.0.1");
        info->setPort(demo.gameServerPort());
        info->setRoomID(std::to_string(runner::demo::firstRoomOf(GetParam())));
        info->setAccount(runner::demo::kAccount);
        info->setSerialID("KEY");
    }
    void TearDown() override {
        player.reset();
        AssetsFixture::TearDown();
        app.reset();  // the services' tear-down
        engine::AudioEngine::destroyInstance();
        demo.stop();
    }

    // Plays the parts of the game's road at the table, in frames of 1/60 s with a real millisecond
    // between them, so the sockets keep up.
    ScriptPlayer::State playTheTable(double limit) {
        runner::Script road;
        runner::Variables variables;
        std::string error;
        const std::string key = gameKeyOf(GetParam());
        EXPECT_TRUE(runner::demoVariables(key, variables, error)) << error;
        EXPECT_TRUE(runner::demoRoad(key, variables, road, error)) << error;
        const std::string table = runner::demoTablePart(key);
        runner::Script script =
            runner::selectParts(road, [&](const std::string& part) { return part == table || part == "leave"; });
        EXPECT_FALSE(script.actions.empty());
        runner::Script after;  // two frames more after the leave's last tap
        EXPECT_TRUE(runner::parseScript("wait 2f", "after", {}, after, error));
        script.actions.insert(script.actions.end(), after.actions.begin(), after.actions.end());
        player = std::make_unique<ScriptPlayer>(std::move(script), log, false);
        for (double played = 0; played < limit; played += kFrame) {
            frame(kFrame);
            if (player->onFrame(kFrame) != ScriptPlayer::State::Playing) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return player->state();
    }

    std::unique_ptr<GameApplication> app = std::make_unique<GameApplication>();
    runner::DemoServices demo;
    std::unique_ptr<ScriptPlayer> player;
    std::ostringstream log;
};

TEST_P(DemoTableTest, TheRoadAtTheTablePlaysTwoHandsAndLeaves) {
    engine::Director::getInstance()->replaceScene(createGameScene(GetParam()));
    ASSERT_EQ(playTheTable(60), ScriptPlayer::State::Finished)
        << player->failure() << "\n" << log.str();
    ASSERT_TRUE(demo.gameServer().waitForDisconnect(kWaitMs, [this] { frame(0); }));

    // What the player did, between the heartbeats and the notice request.
    const std::vector<std::string> got = demo.gameServer().received();
    std::vector<std::string> moves;
    for (const std::string& text : got)
        if (text != "!^^!250@$$" && text != "!^^!91@$$") moves.push_back(text);
    const std::string login = "!^^!1@" + std::to_string(runner::demo::firstRoomOf(GetParam())) + "&demo01&KEY$$";
    EXPECT_EQ(moves, (std::vector<std::string>{login, "!^^!12@1$$", "!^^!15@5.00$$", "!^^!19@$$",
                                               "!^^!101@$$", "!^^!12@0$$", "!^^!15@2.00$$", "!^^!19@$$", "!^^!8@$$",
                                               "!^^!102@$$"}));
    // A heartbeat with each table.
    EXPECT_GE(std::count(got.begin(), got.end(), "!^^!250@$$"), 2);
    EXPECT_EQ(demo.gameServer().connectionCount(), 1u);
    const engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(now, nullptr);
    for (const engine::Node* child : now->getChildren())
        EXPECT_EQ(dynamic_cast<const GameSessionScene*>(child), nullptr) << "still on the table";
}

INSTANTIATE_TEST_SUITE_P(GrabTables, DemoTableTest, ::testing::Values(GAME_NIUNIU, GAME_YEYEYE),
                         [](const ::testing::TestParamInfo<int>& info) { return gameKeyOf(info.param); });

}  // namespace
