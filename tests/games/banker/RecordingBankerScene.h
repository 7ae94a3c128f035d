// A test double of a banker table's scene, both its callback interface and the session's: every
// call is recorded as a line ("onBetResult 1 2", "onWarning <text> 0", "startHeartBeat 1").
#pragma once

#include <string>
#include <vector>

#include "games/banker/BankerSceneCallback.h"
#include "games/session/GameSessionDelegate.h"

namespace gctest {

// Turns each callback that a delegate makes into one line of text in a single list, so a test can
// check which calls came, with what arguments and in what order, by comparing two vectors. It
// holds no table logic and answers nothing back. The list only grows here: whoever compares it
// clears it first, as the fixture's callsOf does before it feeds a text.
class RecordingBankerScene : public IBankerSceneCallback, public IGameSessionCallback {
public:
    void onWarning(std::string& text, bool exitAfter) override {
        // std::to_string takes the bool as an int, so the flag ends the line as 0 or 1: the text
        // "bye" with exitAfter set gives "onWarning bye 1".
        calls.push_back("onWarning " + text + " " + std::to_string(exitAfter));
    }
    void onLogin() override { calls.push_back("onLogin"); }
    void onEnterRoom() override { calls.push_back("onEnterRoom"); }
    void onGameBegin() override { calls.push_back("onGameBegin"); }
    void onBeginBet() override { calls.push_back("onBeginBet"); }
    void onBetResult(int area, int chipIndex) override {
        calls.push_back("onBetResult " + std::to_string(area) + " " + std::to_string(chipIndex));
    }
    void onUpdateChipAreaAdd() override { calls.push_back("onUpdateChipAreaAdd"); }
    void onBetWillEnd() override { calls.push_back("onBetWillEnd"); }
    void onGameResult() override { calls.push_back("onGameResult"); }
    void onApplyBankerResult() override { calls.push_back("onApplyBankerResult"); }
    void onUpdateBankList(int mode) override { calls.push_back("onUpdateBankList " + std::to_string(mode)); }
    void onUpdateLuziList() override { calls.push_back("onUpdateLuziList"); }
    void onUpDataPlayerList() override { calls.push_back("onUpDataPlayerList"); }
    void onUpDataPlayerListAdd() override { calls.push_back("onUpDataPlayerListAdd"); }

    // The flag is left out of the line, like the marquee's int below.
    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beats) override { calls.push_back("startHeartBeat " + std::to_string(beats)); }
    void stopHeartBeat() override { calls.push_back("stopHeartBeat"); }

    std::vector<std::string> calls;
};

}  // namespace gctest
