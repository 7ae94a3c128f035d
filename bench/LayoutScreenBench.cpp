// A table screen's layouts from their files, put on the stage, played and taken off again, as a
// table screen does at every entry: the niuniu table "NNGameScene.csb" with its two action bars,
// and ten hands (the plain and the arranged one of five seats), each with its hand-type
// animations, every animation a tree and a timeline of the same file, looped. Each iteration
// loads them all, enters them in one frame, runs ten frames of 1/60 s and frees them in the
// next: the loader (file lookups, the parsed documents, node lines), nodes entering, pausing and
// going, the timelines' tracks and the frame's clean-up. About 0.3 ms an iteration on this
// machine (178 nodes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchScreen.h"
#include "engine/loader/LayoutLoader.h"

namespace {

struct Hand {
    const char* layout;
    std::vector<const char*> animations;
};

const Hand kHands[] = {
    {"NNHandCardNode.csb", {"Action/niuniu/nn_xg_wuniu.csb"}},
    {"NNHandCardNode2.csb", {"Action/niuniu/nn_xg_niuji.csb", "Action/niuniu/nn_xg_jinniu.csb"}},
};

engine::Node* loadTable(int& nodes) {
    using engine::LayoutLoader;
    engine::Node* root = LayoutLoader::createNode("NNGameScene.csb");
    if (!root) return nullptr;
    for (const char* bar : {"NNMainOperatorNode.csb", "NNMainOperatorNode2.csb"})
        if (engine::Node* n = LayoutLoader::createNode(bar)) root->addChild(n);
    for (int seat = 0; seat < 5; ++seat) {
        for (const Hand& hand : kHands) {
            engine::Node* node = LayoutLoader::createNode(hand.layout);
            if (!node) return nullptr;
            for (const char* file : hand.animations) {
                engine::Node* animation = LayoutLoader::createNode(file);
                engine::ActionTimeline* timeline = LayoutLoader::createTimeline(file);
                if (!animation || !timeline) return nullptr;
                animation->runAction(timeline);
                timeline->gotoFrameAndPlay(0, true);
                node->addChild(animation);
            }
            root->addChild(node);
        }
    }
    nodes = 0;
    std::vector<engine::Node*> open{root};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        ++nodes;
        open.insert(open.end(), n->getChildren().begin(), n->getChildren().end());
    }
    return root;
}

void BM_TableLayoutsLoadPlayAndGo(benchmark::State& state) {
    auto* director = benchsupport::setUpScreens();
    benchsupport::loadSheets({"PublicRes", "CardRes", "NiuniuRes"});
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    int nodes = 0;
    for (auto _ : state) {
        engine::Node* table = loadTable(nodes);
        if (!table) {
            state.SkipWithError("a layout did not load");
            break;
        }
        scene->addChild(table);
        for (int frame = 0; frame < 10; ++frame) director->step(1.0f / 60);
        table->removeFromParent();
        director->step(0);
    }
    state.counters["nodes"] = nodes;
    benchsupport::tearDownScreens();
}
BENCHMARK(BM_TableLayoutsLoadPlayAndGo)->Unit(benchmark::kMillisecond);

}  // namespace
