// One frame of a busy screen: 2,000 nodes on the running scene, each turning and moving forever.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace {

void BM_FrameOf2000NodesRunningActions(benchmark::State& state) {
    using namespace engine;
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(0);  // the scene is running from here on
    for (int i = 0; i < 2000; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 15);
        scene->addChild(node);
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(30, 10)), RotateBy::create(0.25f, 90),
                             MoveBy::create(0.5f, Vec2(-30, -10)))));
    }
    director->step(1.0f / 60);
    for (auto _ : state) director->step(1.0f / 60);
    state.counters["nodes"] = static_cast<double>(scene->getChildrenCount());
    Director::destroyInstance();
}
BENCHMARK(BM_FrameOf2000NodesRunningActions)->Unit(benchmark::kMicrosecond);

}  // namespace
