// The baccarat road popup redrawn from the longest road a field holds: setLuziInfo of 511
// entries (the most a message field of under 1024 bytes carries, two characters each), which
// clears the grid, places every entry (scrolling the grid 150 times) and draws the 180 beads left
// with their statistics. The goal: within 4 ms on this machine, a quarter of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchScreen.h"
#include "engine/base/Ref.h"
#include "engine/cache/SpriteFrameCache.h"
#include "games/banker/baccarat/BJLNodes.h"

namespace {

void BM_BeadRoadRebuild(benchmark::State& state) {
    benchsupport::setUpScreens();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("BaccaratRes.plist", "BaccaratRes.png");
    // Runs of every length with pairs and naturals, so every column and both dots are used.
    const char* entries[] = {"a0", "a1", "e2", "e0", "e0", "i0", "b3", "f1", "h2", "a0", "a0", "a0", "a0", "a0", "a0",
                             "a0", "l3", "e0"};
    std::string road;
    for (int i = 0; road.size() < 2 * 511; ++i) road += entries[i % (sizeof entries / sizeof entries[0])];
    engine::RefPtr<BJLLuziNode> popup = BJLLuziNode::create();
    for (auto _ : state) {
        popup->setLuziInfo(road);
        engine::AutoreleasePool::getInstance()->clear();
    }
    benchmark::DoNotOptimize(popup->getRoad().beadCount());
    popup.reset();
    benchsupport::tearDownScreens();
}
BENCHMARK(BM_BeadRoadRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
