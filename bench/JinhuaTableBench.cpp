// One frame of a jinhua table of five players during a compare show: the table reached through its
// own messages from the fake game server on 127.0.0.1 (login, snapshot, start, deal, own cards,
// five turn prompts), then, in each measured frame, the five turn rings running and the compare
// show in one of its two busy phases: the two hands flying in (argument 0), or both lightnings
// playing their frame animations (argument 1). The goal: under 30 µs a frame on this machine.
//
// Each measured frame is a whole Director::step of 1/60 s (the connection's poll, the scheduler,
// the actions, the draw). Between runs of eight measured frames the show is left to clear itself
// and started anew and the rings restarted, outside the measured time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchScreen.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/jinhua/JHBipaiShowNode.h"
#include "games/seat/jinhua/JHGameScene.h"
#include "games/seat/jinhua/JHHandCardNode.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/FakeGameServer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMeasured = 8;
// Frames before the measured ones: into the flight, or just past the hands' landing at 0.8 s,
// where both lightnings play (the loser's for 0.34 s).
constexpr int kLeadIn[2] = {6, 50};
constexpr int kSettle = 240;  // the show clears itself at 3.5 s
constexpr float kTurnSeconds = 30;

std::string seat(const std::string& name) { return "s" + name + "#" + name + "#0#1#0,0,0,-1#0#10#0#at " + name; }

void stepFor(engine::Director* director, int frames) {
    for (int i = 0; i < frames; ++i) director->step(kFrame);
}

void BM_JinhuaCompareShowFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int phase = int(state.range(0));
    auto* director = benchsupport::setUpScreens();
    benchsupport::loadSheets({"DZPokeRes", "CardRes", "PublicRes"});
    gcfake::FakeGameServer server;
    auto* table = benchsupport::openTable<JHGameScene>(director, server, &JHGameScene::createScene, state);
    if (!table) return;
    const auto pump = [director] { director->step(0); };
    const std::string records =
        seat("zed") + ";" + seat("me") + ";" + seat("bob") + ";" + seat("amy") + ";" + seat("kim");
    for (const std::string& text :
         {std::string("1@r&me&k&500&Hall&0.1&10&1000&200"), "10@x&y&1&500&0&-1&0&0&0&" + records,
          std::string("11@5&1,1,1,1,1"), std::string("12@0&10&40&50&0#1#0#10;1#1#0#10;2#1#0#10;3#1#0#10;4#1#0#10"),
          std::string("51@1#3,16,29")}) {
        server.send(text);
    }
    for (int i = 0; i < 2000 && table->getGameDelegate()->getRoomInfo().getTotalChipin() == 0; ++i) pump();
    stepFor(director, 150);  // the deal lands
    for (int s = 0; s < 5; ++s)
        server.send("17@" + std::to_string(int(kTurnSeconds)) + "&" + std::to_string(s) + "&10&40&490&1&0&1");
    for (int i = 0; i < 2000 && table->getGameDelegate()->getRoomInfo().getBetSeatID() != 4; ++i) pump();
    stepFor(director, 2);

    JHBipaiShowNode* show = table->getCompareShow();
    const engine::Vec2 a = table->getHandNode(0)->getPosition(), b = table->getHandNode(2)->getPosition();
    int run = 0;
    int flying = 0, lightnings = 0, rings = 0;
    bool asking = true;
    for (auto _ : state) {
        if (run == 0) {
            for (int view = 0; view < 5; ++view) table->getPlayerNode(view)->startTimer(kTurnSeconds, true);
            show->setVisible(true);
            show->setBipaiResult(asking, a, b);
            asking = !asking;
            show->showBipai();
            stepFor(director, kLeadIn[phase]);
        }
        const auto t0 = Clock::now();
        director->step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        flying = (show->getChildByTag(JHBipaiShowNode::kAskingHandTag) ? 1 : 0) +
                 (show->getChildByTag(JHBipaiShowNode::kComparedHandTag) ? 1 : 0);
        lightnings = (show->getLightning(true)->isVisible() ? 1 : 0) + (show->getLightning(false)->isVisible() ? 1 : 0);
        rings = 0;
        for (int view = 0; view < 5; ++view) rings += table->getPlayerNode(view)->isTimerScheduled() ? 1 : 0;
        if (++run == kMeasured) {
            stepFor(director, kSettle);
            run = 0;
        }
    }
    // What the last measured frame held.
    state.counters["flying_hands"] = flying;
    state.counters["lightnings"] = lightnings;
    state.counters["rings"] = rings;

    benchsupport::closeTable(director, server);
}

BENCHMARK(BM_JinhuaCompareShowFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
