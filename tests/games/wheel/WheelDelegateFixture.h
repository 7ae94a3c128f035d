// A wheel game's delegate against a recording scene: every report of the game's scene callback
// and of the session's callback is recorded as a line ("onResult", "startHeartBeat 1",
// "onSystemMessage text").
#pragma once

#include <string>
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

template <class SceneCallback, class Delegate>
class WheelDelegateTest : public seatdelegate::SeatDelegateTest<RecordingWheelScene<SceneCallback>, Delegate> {
public:
    auto& data() { return *this->delegate.getGameData(); }
};

}  // namespace wheeltest
