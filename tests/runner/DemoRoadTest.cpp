// The built-in demo road for every game key, played by the script player on the whole client
// against the demo services: the login, the hall, the game's tab (swiping its strip until the
// game's button is in reach), the game's first room, the table (niuniu's two hands, or a few
// heartbeats at another game), the leaving, and the hall again on the game's tab.
//
// Frames are 1/60 s on the manual clock with a real millisecond between them, so the services'
// threads and the sockets keep up; the demo tables that run on their own clock (baccarat) run on
// the stepped seconds.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Entry.h"
#include "app/GameApplication.h"
#include "core/config/Config.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HttpClient.h"
#include "lobby/GameHallScene.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "runner/Runner.h"
#include "runner/ScriptPlayer.h"
#include "tests/engine/PlatformTestDir.h"

namespace {

using runner::ScriptPlayer;

constexpr float kFrame = 1.0f / 60;
constexpr double kLimit = 120;  // stepped seconds a road may take
constexpr int kWaitMs = 10000;  // a bound for slow machines; waits end when their event comes
constexpr int kSettleMs = 2000;  // a bound on each frame's wait for the game server to catch up

// The leave messages each game sends when it leaves, in their order: the last texts the server
// reads on the connection.
std::vector<std::string> leaveTexts(int game) {
    switch (game) {
        case GAME_TEXAS: return {"!^^!8@$$", "!^^!27@$$"};
        case GAME_SHOWHAND:
        case GAME_JINHUA:
        case GAME_NIUNIU:
        case GAME_YEYEYE: return {"!^^!8@$$", "!^^!102@$$"};
        case GAME_DIZHU: return {"!^^!102@$$", "!^^!8@$$"};
        case GAME_BACCARAT:
        case GAME_NIUNIU2: return {};
        default: return {"!^^!102@$$"};
    }
}

class DemoRoadTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        settings_ = std::make_unique<PlatformTestDir>();  // a first start: nothing stored
        engine::FileUtils::getInstance()->setResourceRoot(GC_SOURCE_DIR "/assets");
        std::string error;
        demo.setClock([this] { return stepped.load(); });
        ASSERT_TRUE(demo.start(0, error)) << error;
        const std::string url = "http://127.0.0.1:" + std::to_string(demo.operatorPort()) + "/";
        auto* config = Config::getInstance();
        for (auto set : {&Config::setPhoneIP, &Config::setPCIP, &Config::setBeiyongPhoneIP, &Config::setBeiyongPCIP})
            (config->*set)(url);
        app_.reset(gameclient_app_init());
        ASSERT_TRUE(app_->launch());
    }
    void TearDown() override {
        player.reset();
        engine::Director::destroyInstance();  // the screens first: they observe the HTTP requests
        engine::HttpClient::destroyInstance();
        app_.reset();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        demo.stop();
        settings_.reset();
    }

    ScriptPlayer::State play(const runner::Script& road) {
        player = std::make_unique<ScriptPlayer>(road, log, true);
        auto* director = engine::Director::getInstance();
        for (double played = 0; played < kLimit; played += kFrame) {
            stepped = played;
            demo.sendDueTexts();
            director->step(kFrame);
            if (player->onFrame(kFrame) != ScriptPlayer::State::Playing) break;
            // The game server answers what this frame sent before the next frame reads, so a
            // table's prompts come at the same stepped time on a slow machine (or under an
            // emulator) as on a quick one.
            demo.gameServer().waitUntilIdle(kSettleMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the HTTP replies' threads
        }
        return player->state();
    }

    std::atomic<double> stepped{0};
    runner::DemoServices demo;
    std::unique_ptr<ScriptPlayer> player;
    std::ostringstream log;

private:
    std::unique_ptr<PlatformTestDir> settings_;
    std::unique_ptr<GameApplication> app_;
};

TEST_P(DemoRoadTest, TheRoadReachesTheGamesTableAndComesBackToTheHall) {
    const int game = GetParam();
    const std::string key = gameKeyOf(game);
    runner::Variables variables;
    runner::Script road;
    std::string error;
    ASSERT_TRUE(runner::demoVariables(key, variables, error)) << error;
    ASSERT_TRUE(runner::demoRoad(key, variables, road, error)) << error;

    ASSERT_EQ(play(road), ScriptPlayer::State::Finished) << player->failure() << "\n" << log.str();
    // The table closed its link on the way back; the server reads what came before the close on
    // its own thread.
    ASSERT_TRUE(demo.gameServer().waitForDisconnect(kWaitMs));

    // The room list of this game was asked for, and its first room's table was logged in to.
    bool roomsAsked = false;
    for (const runner::DemoRequest& r : demo.requests())
        roomsAsked = roomsAsked || r.body.rfind("action=getrooms&gid=" + key + "&", 0) == 0;
    EXPECT_TRUE(roomsAsked);
    const std::string login = "!^^!1@" + std::to_string(runner::demo::firstRoomOf(game)) + "&" + runner::demo::kAccount;
    bool loggedIn = false;
    for (const std::string& text : demo.gameServer().received()) loggedIn = loggedIn || text.rfind(login, 0) == 0;
    EXPECT_TRUE(loggedIn) << "no " << login;
    EXPECT_EQ(demo.gameServer().connectionCount(), 1u);
    // The leave reached the server before the end of the stream.
    const auto received = demo.gameServer().receivedOn(0);
    const auto leave = leaveTexts(game);
    ASSERT_GE(received.size(), leave.size());
    EXPECT_EQ(std::vector<std::string>(received.end() - long(leave.size()), received.end()), leave);
    // The wheels' table parts send two rounds of stakes.
    if (game == GAME_DDCHE || game == GAME_FFNIAO || game == GAME_UUPAN || game == GAME_SSGOO) {
        int bets = 0;
        for (const std::string& text : demo.gameServer().received()) bets += text.rfind("!^^!10@", 0) == 0;
        EXPECT_EQ(bets, 2) << log.str();
    }

    // Back in the hall, on the game's tab.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    GameHallScene* hall = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (!hall) hall = dynamic_cast<GameHallScene*>(child);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getHallLayer()->isCardTab(),
              variables.at("tab_tag") == std::to_string(HALLMainSceneLayer::BTN_CARD_TAB));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DemoRoadTest, ::testing::Range(kFirstGameId, kLastGameId + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return gameKeyOf(info.param); });

}  // namespace
