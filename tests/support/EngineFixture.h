// Test fixture for anything that uses the engine: a view at the design size, a running scene on
// the manual clock, and a fresh director for every case.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace gctest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* d = engine::Director::getInstance();
        auto* view = engine::GLView::create("test");
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::SHOW_ALL);
        d->setOpenGLView(view);
        scene = engine::Scene::create();
        d->runWithScene(scene);
        d->step(0);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    // Runs frames of dt until `seconds` have passed (the last frame takes the remainder).
    void advance(float seconds, float dt = 1.0f / 60) {
        auto* d = engine::Director::getInstance();
        while (seconds > 1e-6f) {
            float step = seconds < dt ? seconds : dt;
            d->step(step);
            seconds -= step;
        }
    }
    void frame(float dt = 1.0f / 60) { engine::Director::getInstance()->step(dt); }
    engine::GLView* view() { return engine::Director::getInstance()->getOpenGLView(); }

    engine::Scene* scene = nullptr;
};

}  // namespace gctest
