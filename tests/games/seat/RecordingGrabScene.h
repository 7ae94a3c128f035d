// A test double of the scene of a grab-the-bank seat game, both its callback interface and the
// session's: every call is recorded as a line ("onQiangzhuang 8 2", "startHeartBeat 1"), the
// settlement lists are kept whole, and the continue step can be hooked the way the table scene
// runs it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "games/seat/GrabTableSceneCallback.h"
#include "games/session/GameSessionDelegate.h"

namespace gctest {

struct SettlementLists {
    std::vector<int> seats;
    std::vector<std::string> names;
    std::vector<bool> bankers;
    std::vector<float> stakes;
    std::vector<float> amounts;
    std::vector<bool> wins;
    std::vector<int> types;
};

template <class Game>
class RecordingGrabScene : public IGrabTableSceneCallback<Game>, public IGameSessionCallback {
public:
    void onLogin() override { record("onLogin"); }
    void onEnterRoom() override { record("onEnterRoom"); }
    void onGameBegin() override { record("onGameBegin"); }
    void onQiangzhuang(float seconds, int seat) override { record("onQiangzhuang", seconds, seat); }
    void onQZResult(int seat, bool grabbed) override { record("onQZResult", seat, grabbed); }
    void onBetChoice(float seconds) override { record("onBetChoice", seconds); }
    void onBetResult(int seat) override { record("onBetResult", seat); }
    void onOutCard() override { record("onOutCard"); }
    void onGameBainiu(float seconds) override { record("onGameBainiu", seconds); }
    void onGameBainiuResult(int seat) override { record("onGameBainiuResult", seat); }
    void onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                    std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                    std::vector<int> types) override {
        settlement = {seats, names, bankers, stakes, amounts, wins, types};
        record("onGameOver", float(seats.size()));
    }
    void onGameContinue() override {
        record("onGameContinue");
        if (continueStep) continueStep();
    }
    void onPlayerDisConnect(int seat) override { record("onPlayerDisConnect", seat); }
    void onPlayerConnect(int seat) override { record("onPlayerConnect", seat); }
    void onEndShowCard() override { record("onEndShowCard"); }
    void onBeforeGameOver() override { record("onBeforeGameOver"); }
    void onGameMarquee(std::string& text, int passes) override { calls.push_back("onGameMarquee " + text + " " + std::to_string(passes)); }
    void onConnectBack() override { record("onConnectBack"); }
    void onWarning(std::string& text, bool fatal) override { calls.push_back("onWarning " + text + " " + std::to_string(fatal)); }
    void onUpdateMyCard() override { record("onUpdateMyCard"); }

    // Reached only through the game's own interface (the delegate relays them).
    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beatsAtOnce) override { record("startHeartBeat", beatsAtOnce); }
    void stopHeartBeat() override { record("stopHeartBeat"); }

    std::vector<std::string> calls;
    SettlementLists settlement;
    std::function<void()> continueStep;

private:
    void record(const char* name) { calls.push_back(name); }
    template <class... Args>
    void record(const char* name, Args... args) {
        std::string line = name;
        for (double v : {double(args)...}) {
            char text[32];
            std::snprintf(text, sizeof text, " %g", v);
            line += text;
        }
        calls.push_back(line);
    }
};

}  // namespace gctest
