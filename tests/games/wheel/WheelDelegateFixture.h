// A wheel game's delegate against a recording scene: every report of the game's scene callback
// and of the session's callback is recorded as a line ("onResult", "startHeartBeat 1",
// "onSystemMessage text"); and the run of a table of wire texts, each through a fresh delegate.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "games/wheel/WheelSession.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace wheeltest {

using Calls = std::vector<std::string>;

template <class SceneCallback>
class RecordingWheelScene : public SceneCallback, public IGameSessionCallback {
public:
    void onLoginSuccess() override { calls.push_back("onLoginSuccess"); }
    void onEnterRoom() override { calls.push_back("onEnterRoom"); }
    void onResult() override { calls.push_back("onResult"); }
    void onMarquee(std::string& text, int count) override {
        calls.push_back("onMarquee " + text + " " + std::to_string(count));
    }
    void onSystemMessage(std::string& text) override { calls.push_back("onSystemMessage " + text); }
    void onSystemDisconnect(std::string& text) override { calls.push_back("onSystemDisconnect " + text); }
    void onGameContinue() override { calls.push_back("onGameContinue"); }
    void onBetRefused() override { calls.push_back("onBetRefused"); }

    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beatsAtOnce) override { calls.push_back("startHeartBeat " + std::to_string(beatsAtOnce)); }
    void stopHeartBeat() override { calls.push_back("stopHeartBeat"); }

    Calls calls;
};

// One wire text, the reports it makes and a look at what was stored: the delegate's record, or
// the delegate itself when Stored is the delegate (no look when empty).
template <class Stored>
struct WireCase {
    const char* wire;
    Calls calls;
    std::function<void(const Stored&)> check;
};

// Each case's text to a fresh Delegate on the scene (after `prepare`, when given): exactly the
// case's reports, then its look.
template <class Delegate, class Scene, class Stored, size_t N>
void expectWireCases(Scene& scene, const WireCase<Stored> (&cases)[N],
                     const std::function<void(Delegate&)>& prepare = nullptr) {
    for (const WireCase<Stored>& c : cases) {
        SCOPED_TRACE(c.wire);
        Delegate fresh(&scene);
        if (prepare) prepare(fresh);
        NetMessage m;
        ASSERT_TRUE(m.parseMessage(c.wire, '@', '&'));
        scene.calls.clear();
        fresh.onMessageReceived(m);
        EXPECT_EQ(scene.calls, c.calls);
        if (!c.check) continue;
        if constexpr (std::is_same_v<Stored, Delegate>) {
            c.check(fresh);
        } else {
            c.check(*fresh.getGameData());
        }
    }
}

template <class SceneCallback, class Delegate>
class WheelDelegateTest : public seatdelegate::SeatDelegateTest<RecordingWheelScene<SceneCallback>, Delegate> {
public:
    auto& data() { return *this->delegate.getGameData(); }
};

}  // namespace wheeltest
