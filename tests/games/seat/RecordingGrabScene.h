// A test double of the scene of a grab-the-bank seat game, both its callback interface and the
// session's: every call is recorded as a line ("onQiangzhuang 8 2", "startHeartBeat 1"), the
// settlement lists are kept whole, and the continue step can be hooked the way the table scene
// runs it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/seat/GrabTableSceneCallback.h"
#include "tests/games/seat/RecordingSeatScene.h"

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
class RecordingGrabScene : public RecordingSeatSceneOf<IGrabTableSceneCallback<Game>> {
public:
    void onGameBegin() override { this->record("onGameBegin"); }
    void onQiangzhuang(float seconds, int seat) override { this->record("onQiangzhuang", seconds, seat); }
    void onQZResult(int seat, bool grabbed) override { this->record("onQZResult", seat, grabbed); }
    void onBetChoice(float seconds) override { this->record("onBetChoice", seconds); }
    void onBetResult(int seat) override { this->record("onBetResult", seat); }
    void onOutCard() override { this->record("onOutCard"); }
    void onGameBainiu(float seconds) override { this->record("onGameBainiu", seconds); }
    void onGameBainiuResult(int seat) override { this->record("onGameBainiuResult", seat); }
    void onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                    std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                    std::vector<int> types) override {
        settlement = {seats, names, bankers, stakes, amounts, wins, types};
        this->record("onGameOver", float(seats.size()));
    }
    void onGameContinue() override {
        this->record("onGameContinue");
        if (continueStep) continueStep();
    }
    void onEndShowCard() override { this->record("onEndShowCard"); }
    void onUpdateMyCard() override { this->record("onUpdateMyCard"); }

    SettlementLists settlement;
    std::function<void()> continueStep;
};

}  // namespace gctest
