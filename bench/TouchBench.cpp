// A tap (touch began, then ended) dispatched through 500 touch listeners on a running scene: the
// cost of finding the front-to-back order and asking each listener in turn. With buttons, each one
// also runs its hit test; with plain listeners (that claim nothing) only the dispatcher's work is
// measured, for comparison.
#include <benchmark/benchmark.h>

#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

using namespace engine;

constexpr int kListeners = 500;

// A grid of panels, each holding a button (or a node with a listener that claims nothing), on
// three z levels, and behind them all one button that the tap reaches after every other listener.
void runTaps(benchmark::State& state, bool buttons) {
    Director* d = Director::getInstance();
    d->setOpenGLView(GLView::create("bench"));
    d->getOpenGLView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 40, 40)), "btn");
    Scene* scene = Scene::create();
    int clicks = 0;
    for (int i = 0; i < kListeners; ++i) {
        Node* holder = Node::create();
        Vec2 at(30.0f + 45 * (i % 25), 30.0f + 30 * (i / 25 % 20));
        if (buttons) {
            auto* b = ui::Button::create("btn", "", "", ui::TextureResType::PLIST);
            b->setPosition(at);
            b->addClickEventListener([&clicks](Ref*) { ++clicks; });
            holder->addChild(b);
        } else {
            Node* n = Node::create();
            n->setPosition(at);
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [](Touch*, Event*) { return false; };
            d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
            holder->addChild(n);
        }
        scene->addChild(holder, i % 3);
    }
    auto* target = ui::Button::create("btn", "", "", ui::TextureResType::PLIST);
    target->setPosition(1100, 600);
    target->addClickEventListener([&clicks](Ref*) { ++clicks; });
    scene->addChild(target, -1);
    d->runWithScene(scene);
    d->step(0);

    GLView* view = d->getOpenGLView();
    for (auto _ : state) view->tapAtDesignPoint(Vec2(1100, 600));
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap did not reach the button");
    state.counters["listeners"] = kListeners + 1;

    Director::destroyInstance();
    SpriteFrameCache::destroyInstance();
}

void BM_TapThrough500Buttons(benchmark::State& state) { runTaps(state, true); }
void BM_TapThrough500PlainListeners(benchmark::State& state) { runTaps(state, false); }
BENCHMARK(BM_TapThrough500Buttons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapThrough500PlainListeners)->Unit(benchmark::kMicrosecond);

}  // namespace
