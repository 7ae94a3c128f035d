// A test double of Texas hold'em's table scene, both its callback interface and the session's:
// every call is recorded as a line ("onPubCardUpdate 0", "startHeartBeat 1"), and the settlement
// lists are kept whole.
#pragma once

#include <string>
#include <vector>

#include "games/seat/texas/DZSceneCallback.h"
#include "games/session/GameSessionDelegate.h"

namespace dztest {

struct Settlement {
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<float> amounts;
};

class RecordingDZScene : public IDZUISceneCallback, public IGameSessionCallback {
public:
    void onLogin() override { record("onLogin"); }
    void onEnterRoom() override { record("onEnterRoom"); }
    void onChangeScenePreflop() override { record("onChangeScenePreflop"); }
    void onCollectChipChange() override { record("onCollectChipChange"); }
    void outCardBySeatid() override { record("outCardBySeatid"); }
    void onPubCardUpdate(int street) override { record("onPubCardUpdate", street); }
    void onBetChoice() override { record("onBetChoice"); }
    void onBetResult() override { record("onBetResult"); }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override {
        record("onGameOver", int(seats.size()));
        settlement = {std::move(seats), std::move(ids), std::move(amounts)};
    }
    void onGameContinue() override { record("onGameContinue"); }
    void onPlayerDisConnect(int seat) override { record("onPlayerDisConnect", seat); }
    void onPlayerConnect(int seat) override { record("onPlayerConnect", seat); }
    void onEndShowCard() override { record("onEndShowCard"); }
    void onBeforeGameOver() override { record("onBeforeGameOver"); }
    void onBeforeGameOver2(int seat) override { record("onBeforeGameOver2", seat); }
    void onBackCaijin(int seat) override { record("onBackCaijin", seat); }
    void onGameMarquee(std::string& text, int passes) override {
        calls.push_back("onGameMarquee " + text + " " + std::to_string(passes));
    }
    void onConnectBack() override { record("onConnectBack"); }
    void onWarning(std::string& text, bool fatal) override {
        calls.push_back("onWarning " + text + " " + std::to_string(fatal));
    }

    // Reached only through the game's own interface (the delegate relays them).
    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beatsAtOnce) override { record("startHeartBeat", beatsAtOnce); }
    void stopHeartBeat() override { record("stopHeartBeat"); }

    std::vector<std::string> calls;
    Settlement settlement;

private:
    void record(const char* name) { calls.push_back(name); }
    void record(const char* name, int value) { calls.push_back(std::string(name) + " " + std::to_string(value)); }
};

}  // namespace dztest
