// Texas hold'em's delegate alone on the real connection, with a recording scene in place of the
// table, against the fake game server on 127.0.0.1.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/seat/texas/DZTableFixture.h"
#include "tests/games/session/SessionFixture.h"

namespace dztest {

class DZOnlineTest : public sessiontest::SessionTest {
protected:
    static constexpr int kWaitMs = 2000;

    void SetUp() override {
        SessionTest::SetUp();
        auto* info = PlatformInfo::getInstance();
        net = SocketServer::sharedDelegate();
        net->setInetAddress(InetAddress(info->getIp(), uint16_t(info->getPort())));
        net->setDelegate(&delegate);
    }

    bool has(const std::string& call) const {
        for (const auto& c : scene.calls) {
            if (c == call) return true;
        }
        return false;
    }
    // Connects; the login goes out on its own.
    void connect() {
        const size_t before = server.receivedCount();
        ASSERT_TRUE(net->connect());
        ASSERT_TRUE(framesUntil([&] { return net->isConnected(); }));
        ASSERT_TRUE(server.waitForMessage(gcfake::Match::id(1), kWaitMs, before, pump()));
    }
    // The scene's record of calls is cleared, the server sends the texts and then `last`, and
    // frames run until the scene has made `call` (so every text before it has been read).
    void deliver(const std::vector<std::string>& texts, const std::string& last, const std::string& call) {
        scene.calls.clear();
        for (const std::string& text : texts) ASSERT_TRUE(server.send(text)) << text.substr(0, 40);
        ASSERT_TRUE(server.send(last));
        ASSERT_TRUE(framesUntil([&] { return has(call); })) << last.substr(0, 40);
    }
    void deliver(const std::string& text, const std::string& call) { deliver({}, text, call); }
    // What the client sent on its last connection, once it has sent `count` texts there.
    std::vector<std::string> receivedOnLast(size_t count) {
        const size_t last = server.connectionCount() - 1;
        framesUntil([&] { return server.receivedOn(last).size() >= count; });
        return server.receivedOn(last);
    }
    static std::string login() {
        return gcfake::clientText(1, {sessiontest::kRoom, sessiontest::kAccount, sessiontest::kLoginKey});
    }

    SocketServer* net = nullptr;
    RecordingDZScene scene;
    DZGameDelegate delegate{&scene};
};

}  // namespace dztest
