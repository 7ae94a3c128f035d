// A seat game's delegate alone on the real connection against the fake game server on 127.0.0.1,
// with a recording scene (one that keeps `calls`, the names of the reports it got) in place of the
// table: the connect with its login, the server's texts delivered until the scene has made a
// report, the link dropped by the server, and what the client sent on its last connection.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/session/SessionFixture.h"

namespace seatonline {

template <class Scene, class Delegate>
class SeatOnlineTest : public sessiontest::SessionTest {
protected:
    static constexpr int kWaitMs = 10000;  // a bound for slow machines and emulators; waits end when their event comes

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
    // Sends a server text and runs frames until the scene has made `call`.
    void deliver(const std::string& text, const std::string& call) {
        ASSERT_TRUE(server.send(text));
        ASSERT_TRUE(framesUntil([&] { return has(call); })) << text;
    }
    // The server drops the link; frames run until the client has seen it closed, and one more.
    void dropLink() {
        ASSERT_TRUE(server.dropClient());
        ASSERT_TRUE(framesUntil([&] { return net->getSocketStatus() == SocketStatusClosed; }));
        frame();
    }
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
    Scene scene;
    Delegate delegate{&scene};
};

}  // namespace seatonline
