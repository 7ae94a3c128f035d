// A game's message switch against a recording scene (one that keeps `calls`, the lines of the
// reports it got, tests/games/RecordingScene.h): wire texts fed to the delegate one by one, the
// scene calls that one text makes, and copies of the delegate's records; the tear-down drops the
// connection and the stored settings. The seat games, dou dizhu, fishing and the wheel games use it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "tests/support/ClientSettingsReset.h"
#include "tests/support/EngineFixture.h"

namespace seatdelegate {

template <class Scene, class Delegate>
class SeatDelegateTest : public gctest::EngineTest {
public:  // the checks of the case tables read the table through the fixture
    void TearDown() override {
        SocketServer::destroyInstance();
        gctest::dropClientSettings();
        EngineTest::TearDown();
    }

    void feed(const std::string& wire) {
        NetMessage m;
        ASSERT_TRUE(m.parseMessage(wire.c_str(), '@', '&')) << wire;
        delegate.onMessageReceived(m);
    }
    // The scene calls that one message makes.
    std::vector<std::string> callsOf(const std::string& wire) {
        scene.calls.clear();
        feed(wire);
        return scene.calls;
    }
    auto room() const { return delegate.getRoomInfo(); }
    auto seat(int s) const { return delegate.getPlayerInfo(s); }

    Scene scene;
    Delegate delegate{&scene};
};

}  // namespace seatdelegate
