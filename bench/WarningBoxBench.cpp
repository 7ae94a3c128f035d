// Placing a warning box whose button leaves the game (such boxes are never dropped) while n of
// them are open on the same parent, and taking it away again: the cost should not grow with n.
#include <benchmark/benchmark.h>

#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace {

class Owner : public engine::Node {
public:
    void onBox(engine::Node*) {}
};

void BM_PlaceALeavingWarningWithNOpen(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("bench");
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(GC_SOURCE_DIR "/assets");
    files->setSearchPaths({"Csb", "Public"});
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
    engine::Director::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}

BENCHMARK(BM_PlaceALeavingWarningWithNOpen)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
