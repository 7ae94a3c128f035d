// The demo game server's Texas hold'em and show hand tables over the real connection: the client's
// own delegate on the shared socket, with a recording scene in place of the table screen, plays a
// hand with its own senders (its chip-in amounts, the exchange answer, continue and the leave
// messages) against the demo services on 127.0.0.1, so the server reads what the client writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "games/seat/showhand/SHGameDelegate.h"
#include "games/seat/texas/DZGameDelegate.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "tests/games/seat/showhand/SHDelegateFixture.h"
#include "tests/engine/PlatformTestDir.h"
#include "tests/games/seat/texas/RecordingDZScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Texts = std::vector<std::string>;
constexpr int kWaitMs = 10000;  // a bound for slow machines; waits end when their event comes

template <class Delegate, class Scene>
class DemoPokerWire : public gctest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(demo.start(0, error)) << error;
        auto* info = PlatformInfo::getInstance();
        info->setIp("127.0.0.1");
        info->setPort(demo.gameServerPort());
        info->setAccount(runner::demo::kAccount);
        info->setSerialID("KEY");
        net = SocketServer::sharedDelegate();
        net->setInetAddress(InetAddress("127.0.0.1", uint16_t(demo.gameServerPort())));
        net->setDelegate(&delegate);
    }
    // The platform data set above, and the settings and server addresses the socket's reading
    // makes, go again with the case, so a client launched later in the process reads its own.
    void TearDown() override {
        SocketServer::destroyInstance();
        PlatformInfo::destroyInstance();
        GameConfig::destroyInstance();
        Config::destroyInstance();
        demo.stop();
        EngineTest::TearDown();
    }

    // Frames until the scene has made `call` `times` times; at each own turn the player answers
    // with the amount to call (0 checks), at an exchange offer it exchanges.
    bool playUntil(const std::string& call, int times = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            frame(0);
            while (seen < scene.calls.size()) {
                const std::string c = scene.calls[seen++];
                if (c == call && --times == 0) return true;
                if (c == "onChangeCard 8") sendChangeCard();
                if (c == "onBetChoice") prompted = delegate.getRoomInfo().getBetSeatID() == 0;
                if (c == "onBetResult") prompted = false;
            }
            if (prompted) {
                prompted = false;
                delegate.sendChipIn(delegate.getRoomInfo().getBetFollow());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void sendChangeCard();
    // What the client sent, heartbeats and the notice request left out.
    Texts moves() const {
        Texts out;
        for (const std::string& t : demo.gameServer().received())
            if (t != "!^^!250@$$" && t != "!^^!91@$$") out.push_back(t);
        return out;
    }
    void expectNothingDropped() const {
        for (const std::string& line : log.lines()) EXPECT_EQ(line.find(" message "), std::string::npos) << line;
    }

    PlatformTestDir settings;  // the stores the settings open, on a folder of the case's own
    engine::LogCapture log;
    runner::DemoServices demo;
    SocketServer* net = nullptr;
    Scene scene;
    Delegate delegate{&scene};
    size_t seen = 0;
    bool prompted = false;
};

using TexasWire = DemoPokerWire<DZGameDelegate, dztest::RecordingDZScene>;
using ShowhandWire = DemoPokerWire<SHGameDelegate, shtest::RecordingSHScene>;

template <>
void TexasWire::sendChangeCard() {}
template <>
void ShowhandWire::sendChangeCard() {
    delegate.sendChangeCard(true);
}

TEST_F(TexasWire, AHandTheNextAndTheLeaveOverTheConnection) {
    PlatformInfo::getInstance()->setRoomID(std::to_string(runner::demo::firstRoomOf(GAME_TEXAS)));
    ASSERT_TRUE(net->connect());
    ASSERT_TRUE(playUntil("onGameOver 3"));
    EXPECT_EQ(scene.settlement.seats, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(scene.settlement.amounts.at(0), 20) << "the flush";
    EXPECT_EQ(delegate.getRoomInfo().getMaxPaixing(), 5);
    delegate.sendContinue();
    ASSERT_TRUE(playUntil("onGameOver 3"));
    EXPECT_NE(std::find(scene.calls.begin(), scene.calls.end(), "onBeforeGameOver2 0"), scene.calls.end())
        << "the second hand is won without a show-down";
    EXPECT_FLOAT_EQ(scene.settlement.amounts.at(0), 3);
    delegate.sendLeaveMessages();
    const Texts expected = {"!^^!1@11&demo01&KEY$$", "!^^!16@1.00$$", "!^^!16@2.00$$", "!^^!16@0.00$$",
                            "!^^!16@2.00$$", "!^^!16@0.00$$", "!^^!16@2.00$$", "!^^!16@0.00$$",
                            "!^^!16@2.00$$", "!^^!26@$$", "!^^!16@2.00$$", "!^^!8@$$", "!^^!27@$$"};
    EXPECT_TRUE(demo.gameServer().waitForTimes(expected.back(), 1, kWaitMs, [this] { frame(0); }));
    EXPECT_EQ(moves(), expected);
    EXPECT_EQ(demo.gameServer().connectionCount(), 1u);
    expectNothingDropped();
}

TEST_F(ShowhandWire, AHandWithTheExchangeTheNextAndTheLeaveOverTheConnection) {
    PlatformInfo::getInstance()->setRoomID(std::to_string(runner::demo::firstRoomOf(GAME_SHOWHAND)));
    ASSERT_TRUE(net->connect());
    ASSERT_TRUE(playUntil("onGameOver 3"));
    EXPECT_FLOAT_EQ(scene.settlement.amounts.at(0), 18) << "the full house";
    EXPECT_EQ(delegate.getRoomInfo().getMaxPaixing(), 6);
    EXPECT_EQ(shtest::cardsOf(delegate.getPlayerInfo(0)),
              runner::demo::cardList(runner::demo::cardsOf("4C KH 4D KD KS")));
    delegate.sendContinue();
    ASSERT_TRUE(playUntil("onGameOver 3"));
    delegate.sendLeaveMessages();
    Texts expected = {"!^^!1@21&demo01&KEY$$"};
    for (int street = 0; street < 4; ++street) {
        expected.push_back("!^^!16@0.00$$");
        expected.push_back("!^^!16@2.00$$");
    }
    for (const char* t : {"!^^!32@1$$", "!^^!101@$$", "!^^!16@0.00$$", "!^^!8@$$", "!^^!102@$$"}) expected.push_back(t);
    EXPECT_TRUE(demo.gameServer().waitForTimes(expected.back(), 1, kWaitMs, [this] { frame(0); }));
    EXPECT_EQ(moves(), expected);
    expectNothingDropped();
}

}  // namespace
