// One frame of a busy Texas hold'em table: the table of five players reached through its own
// messages from the fake game server on 127.0.0.1 (login, snapshot, start, own cards, preflop,
// five turn prompts), then, in each measured frame, the five turn rings running, ten cards flying
// from the dealer's spot and a board card flipping. The goal: under 30 µs a frame on this machine.
//
// Each measured frame is a whole Director::step of 1/60 s (the connection's poll, the scheduler,
// the actions, the draw). Between runs of eight measured frames the flights and the flip are
// started anew and the rings restarted, outside the measured time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchScreen.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/texas/DZButtonNode.h"
#include "games/seat/texas/DZGameScene.h"
#include "games/seat/texas/DZUIGongpaiNode.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/FakeGameServer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMeasured = 8;       // frames measured per run, all within the flights
constexpr int kLeadIn = 8;         // frames before them: the flights' own delay of 0.12 s
constexpr int kSettle = 20;        // frames after them: the flights and the flip end
constexpr float kTurnSeconds = 30;

std::string seat(const std::string& serial, const std::string& name) {
    return serial + "#" + name + "#50#1#0#0#100#at " + name;
}

void stepFor(engine::Director* director, int frames) {
    for (int i = 0; i < frames; ++i) director->step(kFrame);
}

void BM_TexasTableFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto* director = benchsupport::setUpScreens();
    benchsupport::loadSheets({"PublicRes", "CardRes", "DZPokeRes"});
    gcfake::FakeGameServer server;
    auto* table = benchsupport::openTable<DZGameScene>(director, server, &DZGameScene::createScene, state);
    if (!table) return;
    const auto pump = [director] { director->step(0); };
    const std::string records =
        seat("101", "zed") + ";" + seat("102", "me") + ";" + seat("103", "bob") + ";" + seat("104", "amy") + ";" +
        seat("105", "kim");
    for (const std::string& text :
         {std::string("1@100&me&k&Hall&0.1"), "10@t&r&1&x&0&1&y&-1&-1&-1&&z&" + records, std::string("11@5&9,9,9,9,9"),
          std::string("30@5,6"), std::string("12@0&1&2&1#50#0;1#49#1;1#48#2;1#50#0;1#50#0"),
          std::string("13@12,25,38")}) {
        server.send(text);
    }
    for (int i = 0; i < 2000 && table->getDZDelegate()->getRoomInfo().getPubCard(0) == 0; ++i) pump();
    stepFor(director, 150);  // the deal and the flop land
    for (int s = 0; s < 5; ++s) server.send("16@" + std::to_string(int(kTurnSeconds)) + "&" + std::to_string(s) + "&0&1&50&0");
    for (int i = 0; i < 200 && !table->getActionBar()->isVisible(); ++i) pump();
    stepFor(director, 30);  // the bar slides in

    DZUIOutCardLayer* deal = table->getOutCardLayer();
    if (!deal || deal->getEndPointCount() != 10) {
        state.SkipWithError("the deal did not set ten end points");
        return;
    }
    int phase = 0, slot = 3;
    size_t flying = 0;
    int rings = 0;
    bool flipping = false;
    for (auto _ : state) {
        if (phase == 0) {
            for (int view = 0; view < 5; ++view) table->getPlayerNode(view)->startTimer(kTurnSeconds);
            for (int k = 0; k < 10; ++k) deal->executeAction(deal->getEndPoint(k), 0);
            table->getBoard()->showGongpaiAction(slot, 40 + slot);
            slot = slot == 3 ? 4 : 3;
            stepFor(director, kLeadIn);
        }
        const auto t0 = Clock::now();
        director->step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        flying = deal->getChildrenCount();
        rings = 0;
        for (int view = 0; view < 5; ++view) rings += table->getPlayerNode(view)->isTimerScheduled() ? 1 : 0;
        flipping = table->getBoard()->getSlot(slot == 3 ? 4 : 3)->getChildByTag(DZUIGongpaiNode::kFlipBackTag) != nullptr;
        if (++phase == kMeasured) {
            stepFor(director, kSettle);
            phase = 0;
        }
    }
    // What the last measured frame held.
    state.counters["flying_cards"] = double(flying);
    state.counters["rings"] = rings;
    state.counters["board_flip"] = flipping;

    benchsupport::closeTable(director, server);
}

BENCHMARK(BM_TexasTableFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
