// The table part of the demo's road, played by the script player on the client's own niuniu
// screen against the demo game server: the server's login reply and table start the heartbeat,
// and the back key with the dialog's OK leaves with the game's leave messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "core/GameApplication.h"
#include "engine/platform/AudioEngine.h"
#include "games/GameSceneFactory.h"
#include "games/session/GameSessionScene.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "runner/ScriptPlayer.h"
#include "tests/support/AssetsFixture.h"

namespace {

using runner::ScriptPlayer;

constexpr float kFrame = 1.0f / 60;

class DemoTableTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"PublicRes"});
        std::string error;
        ASSERT_TRUE(demo.start(0, error)) << error;
        auto* info = PlatformInfo::getInstance();
        info->setIp("127.0.0.1");
        info->setPort(demo.gameServerPort());
        info->setRoomID(std::to_string(runner::demo::firstRoomOf(GAME_NIUNIU)));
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

    // Plays frames of 1/60 s with a real millisecond between them, so the sockets keep up.
    ScriptPlayer::State play(const std::string& text, double limit) {
        runner::Script script;
        std::string error;
        EXPECT_TRUE(runner::parseScript(text, "table.txt", {}, script, error)) << error;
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

TEST_F(DemoTableTest, SittingAtTheTableForHeartbeatsAndLeaving) {
    engine::Director::getInstance()->replaceScene(createGameScene(GAME_NIUNIU));
    ASSERT_EQ(play("wait 13\nkey back\ntap Node_dialog/Button_ok\nwait 2f", 20), ScriptPlayer::State::Finished)
        << player->failure();
    ASSERT_TRUE(demo.gameServer().waitForDisconnect(2000, [this] { frame(0); }));

    const std::vector<std::string> got = demo.gameServer().received();
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(got.front(), "!^^!1@51&demo01&KEY$$");
    // One heartbeat with the table, then one every 6 s.
    EXPECT_EQ(std::count(got.begin(), got.end(), "!^^!250@$$"), 3);
    EXPECT_EQ(got[got.size() - 2], "!^^!8@$$");
    EXPECT_EQ(got.back(), "!^^!102@$$");
    const engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(now, nullptr);
    for (const engine::Node* child : now->getChildren())
        EXPECT_EQ(dynamic_cast<const GameSessionScene*>(child), nullptr) << "still on the table";
}

}  // namespace
