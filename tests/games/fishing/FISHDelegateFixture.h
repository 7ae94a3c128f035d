// The fishing delegate against a recording scene (on the seat games' delegate fixture, which feeds
// wire texts): every report of IFISHUISceneCallback and of the session callback becomes a line ("onDayuResult 17 5 8", "startHeartBeat 0").
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/fishing/FISHGameDelegate.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace fishtest {

using Calls = std::vector<std::string>;

// Writes the callbacks of both interfaces into one list, in order of arrival, so a test can
// compare a whole sequence as strings, including the order between scene and session reports.
// FishDelegateTest pairs this recorder with the real delegate and gives read-only access to its
// room and player.
class RecordingFishScene : public IFISHUISceneCallback, public IGameSessionCallback {
public:
    void onEnterRoom() override { calls.push_back("onEnterRoom"); }
    void onWarning(std::string& text, bool exit) override { calls.push_back("onWarning " + text + " " + std::to_string(exit)); }
    void onGameMarquee(std::string& text, int passes) override {
        calls.push_back("onGameMarquee " + text + " " + std::to_string(passes));
    }
    void onDayuResult(int serial, float amount, float win) override {
        char line[96];
        // %g keeps six significant digits and drops trailing zeros: 5 prints as "5", but 1234567
        // as "1.23457e+06". Expected lines have to be written that way.
        std::snprintf(line, sizeof line, "onDayuResult %d %g %g", serial, double(amount), double(win));
        calls.push_back(line);
    }
    void onUpdateMenberCoin(float amount) override {
        char line[64];
        std::snprintf(line, sizeof line, "onUpdateMenberCoin %g", double(amount));
        calls.push_back(line);
    }

    // The flag is left out of the line, so a comparison cannot tell its two values apart.
    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beatsAtOnce) override { calls.push_back("startHeartBeat " + std::to_string(beatsAtOnce)); }
    void stopHeartBeat() override { calls.push_back("stopHeartBeat"); }

    Calls calls;
};

class FishDelegateTest : public seatdelegate::SeatDelegateTest<RecordingFishScene, FISHGameDelegate> {
public:
    // Asks the delegate anew on each call instead of keeping a reference in the fixture.
    const FISHRoomInfo& room() const { return *delegate.getRoomInfo(); }
    const FISHPlayerInfo& player() const { return *delegate.getPlayerInfo(); }
};

}  // namespace fishtest
