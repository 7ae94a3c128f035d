/*
 * Runs a real game screen against a local fake server, so that a test can check what the client
 * sends. Tests enter a game, usually with its login, take a mark, act on the screen and then read
 * what arrived since that mark. Numbered barrier messages make those readings reliable, because
 * they travel through the game's own delegate behind whatever it has already sent. Waits on the
 * server are handed pump(), and several steps run a frame themselves.
 */
#include "tests/games/session/SessionFixture.h"

#include <chrono>
#include <thread>

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/config/GameConfig.h"
#include "core/http/QVHttpRequest.h"
#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Random.h"
#include "games/GameSceneFactory.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/ClientSettingsReset.h"

namespace sessiontest {

namespace {
// Every text with this id is left out of sentSince, so a game's own message under it would go
// unseen.
constexpr int kBarrierId = 999;
}  // namespace

// The server must be started before its port can be read. If the start fails, the assertion
// returns early and PlatformInfo is left unfilled.
void SessionTest::SetUp() {
    AssetsFixture::SetUp();
    loadSheets({"PublicRes"});
    engine::seed(1);
    ASSERT_TRUE(server.start());
    auto* info = PlatformInfo::getInstance();
    info->setIp("127.0.0.1");
    info->setPort(server.port());
    info->setRoomID(kRoom);
    info->setAccount(kAccount);
    info->setSerialID(kLoginKey);
}

// Singletons are destroyed so that settings and connections do not carry over into the next test.
// The server stops last, after the client's side is gone.
void SessionTest::TearDown() {
    session = nullptr;
    AssetsFixture::TearDown();  // the game's screen goes with the director
    SocketServer::destroyInstance();
    PlatformInfo::destroyInstance();
    QVHttpRequest::destroyInstance();
    gctest::dropClientSettings();
    GameAudio::destroyInstance();
    engine::AudioEngine::destroyInstance();
    server.stop();
}

// Null means there was no scene, an empty one, or a first child that is no GameSessionScene. In
// the last case the scene is still shown.
GameSessionScene* SessionTest::enter(int gameId) {
    engine::Scene* scene = createGameScene(gameId);
    if (!scene || scene->getChildren().empty()) return nullptr;
    session = dynamic_cast<GameSessionScene*>(scene->getChildren().front());
    engine::Director::getInstance()->replaceScene(scene);
    frame(0);
    return session;
}

// Both counts are taken before entering, so an earlier game's connection or login cannot satisfy
// the waits. With one connection already made, it waits for the second.
GameSessionScene* SessionTest::enterAndLogin(int gameId) {
    const size_t from = server.receivedCount();
    const size_t connections = server.connectionCount();
    if (!enter(gameId)) {
        ADD_FAILURE() << "no screen for game " << gameId;
        return nullptr;
    }
    if (!server.waitForConnection(kWaitMs, connections + 1, pump())) {
        ADD_FAILURE() << "game " << gameId << " did not connect";
        return nullptr;
    }
    auto login = server.waitForMessage(gcfake::Match::id(1), kWaitMs, from, pump());
    if (!login) {
        ADD_FAILURE() << "game " << gameId << " sent no login";
        return nullptr;
    }
    EXPECT_EQ(*login, gcfake::clientText(1, {kRoom, kAccount, kLoginKey})) << "game " << gameId;
    return session;
}

void SessionTest::leaveGame() {
    ASSERT_NE(session, nullptr);
    session->GameStop(nullptr);
    frame(0);
    session = nullptr;
    EXPECT_TRUE(server.waitForDisconnect(kWaitMs, pump()));
}

void SessionTest::serverSends(int id, const std::vector<std::string>& fields) {
    ASSERT_TRUE(server.send(gcfake::serverText(id, fields)));
    frame(0);
}

// Messages on one connection arrive in order, so once the barrier is there, everything sent before
// it is too.
bool SessionTest::sync() {
    // Each barrier is a text of its own, so an earlier one is never taken for it.
    NetMessage message;
    message.setMessageID(kBarrierId);
    message.addObject(std::to_string(++barriers_));
    if (!session || !session->getDelegate() || !session->getDelegate()->sendMessage(message)) return false;
    const std::string barrier = gcfake::clientText(kBarrierId, {message.getObject(0)});
    return server.waitForMessage(gcfake::Match::exact(barrier), kWaitMs, 0, pump()).has_value();
}

// The count includes the barrier itself, so it is the index of the first text after it.
size_t SessionTest::mark() {
    EXPECT_TRUE(sync()) << "the barrier message did not arrive";
    return server.receivedCount();
}

// With a mark of 5 and two messages sent since, the new barrier lands at index 7; indexes 5 and 6
// are returned.
std::vector<std::string> SessionTest::sentSince(size_t from) {
    if (!sync()) {
        ADD_FAILURE() << "the barrier message did not arrive";
        return {};
    }
    std::vector<std::string> sent;
    const auto all = server.received();
    const gcfake::Match isBarrier = gcfake::Match::id(kBarrierId);
    for (size_t i = from; i < all.size(); ++i) {
        if (!isBarrier(all[i])) sent.push_back(all[i]);
    }
    return sent;
}

int SessionTest::heartbeatsSince(size_t from) {
    int beats = 0;
    for (const auto& text : sentSince(from)) beats += text == heartbeat();
    return beats;
}

// The condition is tested before the deadline, so one met by the last frame still counts.
bool SessionTest::framesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame(0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Taps by position: an 80 by 40 button is hit at its local point (40, 20), converted to world
// space.
void SessionTest::press(const engine::Node* button) {
    ASSERT_NE(button, nullptr);
    const engine::Size& size = button->getContentSize();
    view()->tapAtDesignPoint(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void SessionTest::pressBackKey() {
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
}

// A replacement still pending counts as not having left yet.
bool SessionTest::leftTheGame() const {
    auto* running = engine::Director::getInstance()->getRunningScene();
    if (!running || engine::Director::getInstance()->getNextScene()) return false;
    for (engine::Node* child : running->getChildren()) {
        if (dynamic_cast<GameSessionScene*>(child)) return false;
    }
    return true;
}

std::string SessionTest::text(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }

}  // namespace sessiontest
