// Placing a warning box whose button leaves the game (such boxes are never dropped) while n of
// them are open on the same parent, and taking it away again: the cost should not grow with n.
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "core/ui/UIWarning.h"
#include "engine/scene/Scene.h"

namespace {

class Owner : public engine::Node {
public:
    void onBox(engine::Node*) {}
};

void BM_PlaceALeavingWarningWithNOpen(benchmark::State& state) {
    auto* director = benchsupport::setUpScreens();
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    auto* owner = engine::createWithInit<Owner>();
    scene->addChild(owner);
    const auto leave = callfuncN_selector(Owner::onBox);
    for (int64_t i = 0; i < state.range(0); ++i) UIWarning::showMulWarning("lost", owner, leave);
    director->step(0);

    for (auto _ : state) {
        UIWarning* box = UIWarning::showMulWarning("lost", owner, leave);
        benchmark::DoNotOptimize(box);
        box->removeFromParent();
        state.PauseTiming();
        director->step(0);  // frees the removed box
        state.ResumeTiming();
    }
    state.counters["open"] = double(UIWarning::openCount(owner));
    benchsupport::tearDownScreens();
}

BENCHMARK(BM_PlaceALeavingWarningWithNOpen)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
