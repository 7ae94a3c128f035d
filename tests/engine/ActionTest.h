// Shared fixture of the action tests: a running scene, nodes on it, and the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace actiontest {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        step(0);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    // A node on the running stage (so its actions are not paused).
    template <typename T = engine::Node>
    T* addNode() {
        T* node = engine::createWithInit<T>();
        scene_->addChild(node);
        return node;
    }
    static void step(float dt) { engine::Director::getInstance()->step(dt); }
    static void steps(int frames, float dt) {
        for (int i = 0; i < frames; ++i) step(dt);
    }

    engine::Scene* scene_ = nullptr;
};

// A node that notes its destruction.
class TrackedNode : public engine::Node {
public:
    ~TrackedNode() override {
        if (destroyed) *destroyed = true;
    }
    bool* destroyed = nullptr;
};

// Call-backs that write what they see into a log.
struct CallLog {
    std::vector<std::string> calls;
    engine::CallFunc* note(const std::string& text) {
        return engine::CallFunc::create([this, text] { calls.push_back(text); });
    }
};

}  // namespace actiontest
