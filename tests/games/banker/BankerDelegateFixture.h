// A banker table's delegate against a recording scene, with the app's texts: wire texts fed one by
// one, the scene calls one text makes, copies of the records, and the text of a key.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "tests/games/banker/RecordingBankerScene.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/ClientSettingsReset.h"

namespace bankertest {

using Calls = std::vector<std::string>;

template <class Delegate>
class BankerDelegateTest : public gctest::AssetsFixture {
public:
    void TearDown() override {
        SocketServer::destroyInstance();
        gctest::dropClientSettings();
        AssetsFixture::TearDown();
    }

    void feed(const std::string& wire) {
        NetMessage m;
        ASSERT_TRUE(m.parseMessage(wire.c_str(), '@', '&')) << wire;
        delegate.onMessageReceived(m);
    }
    Calls callsOf(const std::string& wire) {
        scene.calls.clear();
        feed(wire);
        return scene.calls;
    }
    auto room() const { return delegate.getRoomInfo(); }
    auto player() const { return delegate.getPlayerInfo(); }
    static std::string text(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }
    static std::string warning(const char* key) { return "onWarning " + text(key) + " 0"; }

    gctest::RecordingBankerScene scene;
    Delegate delegate{&scene};
};

}  // namespace bankertest
