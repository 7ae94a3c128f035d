// The recording doubles of the seat tables' scenes (tests/games/RecordingScene.h) with the reports
// their callback interfaces have alike: `RecordingSeatSceneOf` those of every seat table (jinhua,
// show hand, Texas hold'em, the grab tables), `RecordingPokerSceneOf` on it those that show hand
// and Texas hold'em also share, with the settlement lists kept whole. A game's double adds only
// its own reports.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/games/RecordingScene.h"

namespace gctest {

template <class Callback>
class RecordingSeatSceneOf : public RecordingSceneOf<Callback> {
public:
    void onLogin() override { this->record("onLogin"); }
    void onEnterRoom() override { this->record("onEnterRoom"); }
    void onGameContinue() override { this->record("onGameContinue"); }
    void onPlayerDisConnect(int seat) override { this->record("onPlayerDisConnect", seat); }
    void onPlayerConnect(int seat) override { this->record("onPlayerConnect", seat); }
    void onBeforeGameOver() override { this->record("onBeforeGameOver"); }
    void onGameMarquee(std::string& text, int passes) override { this->record("onGameMarquee", text, passes); }
    void onConnectBack() override { this->record("onConnectBack"); }
    void onWarning(std::string& text, bool fatal) override { this->record("onWarning", text, fatal); }
};

struct PokerSettlement {
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<float> amounts;
};

template <class Callback>
class RecordingPokerSceneOf : public RecordingSeatSceneOf<Callback> {
public:
    void onChangeScenePreflop() override { this->record("onChangeScenePreflop"); }
    void onCollectChipChange() override { this->record("onCollectChipChange"); }
    void onBetChoice() override { this->record("onBetChoice"); }
    void onBetResult() override { this->record("onBetResult"); }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override {
        this->record("onGameOver", double(seats.size()));
        settlement = {std::move(seats), std::move(ids), std::move(amounts)};
    }
    void onEndShowCard() override { this->record("onEndShowCard"); }
    void onBeforeGameOver2(int seat) override { this->record("onBeforeGameOver2", seat); }
    void onBackCaijin(int seat) override { this->record("onBackCaijin", seat); }

    PokerSettlement settlement;
};

}  // namespace gctest
