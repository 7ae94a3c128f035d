/*
 * Checks the state the lobby shares through the PlatformInfo singleton: its starting values, what
 * a reset clears, how the port is chosen, and how a server address reply is taken in. Each test
 * works on a new instance, because the teardown destroys the singletons.
 */
#include "lobby/PlatformInfo.h"

#include <gtest/gtest.h>

#include "core/http/QVHttpRequest.h"
#include "lobby/LobbySettings.h"

namespace {
class PlatformInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        PlatformInfo::destroyInstance();
        QVHttpRequest::destroyInstance();
    }
};
}  // namespace

TEST_F(PlatformInfoTest, ResetPutsPlaceholdersAndKeepsTheNotice) {
    auto* p = PlatformInfo::getInstance();
    EXPECT_EQ(p->getAccount(), buildsettings::kPlaceholderAccount);
    EXPECT_EQ(p->getSerialID(), buildsettings::kPlaceholderLoginKey);
    EXPECT_EQ(p->getGameID(), -1);
    p->setAccount("player");
    p->setGonggao("notice");
    p->setGameID(GAME_NIUNIU);
    // Fetching the instance again must not bring the placeholders back; an explicit reset does
    // that.
    EXPECT_EQ(PlatformInfo::getInstance()->getAccount(), "player");  // no reset on later calls
    EXPECT_EQ(p->getGameID(), 5);
    p->reset();
    EXPECT_EQ(p->getGonggao(), "notice");
    EXPECT_EQ(p->getGameID(), -1);
    EXPECT_EQ(p->getRoomID(), "1");
}

TEST_F(PlatformInfoTest, PortFallsBackToTheGamesDefault) {
    auto* p = PlatformInfo::getInstance();
    struct Case {
        int storedPort, game, expected;
    } cases[] = {{0, 7, 8089}, {0, 5, 9093}, {0, 14, 9102}, {0, -1, 0}, {0, 0, 0}, {0, 1000, 0}, {4000, 3, 4000}};
    // A stored port wins: 4000 with game 3 stays 4000. A stored 0 means the game's default, 8089
    // for game 7, or 0 for an id without one.
    for (const auto& c : cases) {
        p->setPort(c.storedPort);
        p->setGameID(c.game);
        EXPECT_EQ(p->getPort(), c.expected) << c.game;
    }
    EXPECT_EQ(gameKeyOf(12), "niuniu2");
    EXPECT_EQ(gameKeyOf(15), "");
    EXPECT_EQ(gameKeyOf(0), "");
}

TEST_F(PlatformInfoTest, ServerAddressReplySetsAddressAndPort) {
    auto* p = PlatformInfo::getInstance();
    p->onHttpResponse("Get_GameIP", true, R"({"10.0.0.5":"9093"})");
    EXPECT_EQ(p->getIp(), "10.0.0.5");
    // No game is set here, so the fallback would give 0; 9093 must come from the reply.
    EXPECT_EQ(p->getPort(), 9093);
    // A usable address under another request's name is ignored, and garbage under the right name
    // keeps the old address.
    p->onHttpResponse("post_getrooms", true, R"({"1.2.3.4":"1"})");
    p->onHttpResponse("Get_GameIP", true, "garbage");
    EXPECT_EQ(p->getIp(), "10.0.0.5");
}
