// The fishing world's frame: one Director::step of 1/60 s with 200 fish of mixed types swimming on
// their paths (swim animations, bodies) and 100 bullets bouncing off the window's edges, the
// physics step and its contacts included; and one step of each of the fishing game's own moves.
#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "games/fishing/FISHActions.h"
#include "games/fishing/FISHCannon.h"
#include "games/fishing/FISHFishes.h"
#include "games/fishing/FISHFishesLayer.h"
#include "engine/platform/Random.h"

namespace {

constexpr int kFish = 200;
constexpr int kBullets = 100;

void BM_FishingFrameWith200FishAnd100Bullets(benchmark::State& state) {
    using namespace engine;
    Director* director = benchsupport::setUpScreens();
    // Replaces the 1136 by 640 design size that setUpScreens has just set; the bullets' start
    // positions below are chosen to fit 800 by 450.
    director->getOpenGLView()->setDesignResolutionSize(800, 450, ResolutionPolicy::SHOW_ALL);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FishingRes.plist");
    // A fixed seed, set before the first fish is made, keeps the engine's random choices
    // repeatable from run to run.
    engine::seed(7);
    Scene* scene = Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(Vec2(0, 0));
    director->runWithScene(scene);
    // A step of zero time makes the scene the running one before the layers, fish and bullets are
    // added.
    director->step(0);
    auto* fishLayer = FISHFishesLayer::create();
    scene->addChild(fishLayer);
    auto* bulletLayer = FISHBulletLayer::create();
    scene->addChild(bulletLayer);
    long contacts = 0;
    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = [&contacts](PhysicsContact&) {
        ++contacts;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    int type = 0;
    // Fills the list back up to kFish, with the type cycling through 1 to 17: 0 gives 1, and 17
    // gives 1 again. A type that yields no fish is passed over for the next one. The loop ends by
    // the list's size, so it relies on fishCreater adding what it makes to that list.
    auto topUp = [&] {
        while (fishLayer->getFishList().size() < kFish) {
            type = type % 17 + 1;
            if (FISHFishes* fish = fishLayer->fishCreater(type)) fish->fishSwimCommon();
        }
    };
    topUp();
    for (int i = 0; i < kBullets; ++i) {
        // The multipliers spread the bullets without random numbers: x stays within 40 to 733 and
        // y within 30 to 419. For i = 10 the arguments are 2, 10 and the point (110, 160).
        bulletLayer->AddBullet(1, i % 4, float(i * 37 % 360), Vec2(float(40 + i * 7 % 720), float(30 + i * 13 % 390)));
    }
    for (int i = 0; i < 120; ++i) director->step(1.0f / 60);  // fish swim in
    for (auto _ : state) {
        director->step(1.0f / 60);
        // Inside the measured loop, so the cost of replacing fish that have left the list counts
        // towards the frame.
        topUp();
    }
    state.counters["fish"] = double(fishLayer->getFishList().size());
    state.counters["bodies"] = double(scene->getPhysicsWorld()->bodyCount());
    // The listener also counted during the 120 warm-up steps, so they belong in the divisor: after
    // 1,080 iterations the total is shared among 1,200 frames.
    state.counters["contacts/frame"] = benchmark::Counter(double(contacts) / double(state.iterations() + 120));
    benchsupport::tearDownScreens();
}
BENCHMARK(BM_FishingFrameWith200FishAnd100Bullets)->Unit(benchmark::kMicrosecond);

// One update of `action` a step, its progress walking 0 to 1 in `steps` steps.
void stepAction(benchmark::State& state, engine::ActionInterval* action, int steps) {
    engine::Director::getInstance();
    engine::Node* fish = engine::Node::create();
    // The retains keep the node and the action alive through the loop, as no scene or action
    // manager holds them here; the two releases at the end balance them.
    fish->retain();
    action->retain();
    action->startWithTarget(fish);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / float(steps);
        // Starts another pass from 0 without calling startWithTarget again, so the action must
        // accept progress that jumps back.
        if (t > 1) t = 0;
        action->update(t);
        benchmark::DoNotOptimize(fish->getRotation());
    }
    action->release();
    fish->release();
    engine::Director::destroyInstance();
}

void BM_RotateWithBZActionStep(benchmark::State& state) {
    // At 60 steps a second, 15 seconds make the 900 steps, so each update advances by one frame's
    // progress.
    stepAction(state, RotateWithBZAction::create(15, engine::BezierConfig{{900, 100}, {200, 500}, {600, -200}}), 900);
}
BENCHMARK(BM_RotateWithBZActionStep)->Unit(benchmark::kNanosecond);

void BM_WhirlpoolActionStep(benchmark::State& state) {
    // Likewise 100 seconds at 60 steps a second make 6000.
    stepAction(state, whirlpoolAction::create(100, 10, engine::Vec2(400, 225), 180, 0.5f, true, 0), 6000);
}
BENCHMARK(BM_WhirlpoolActionStep)->Unit(benchmark::kNanosecond);

}  // namespace
