// Fixture of the loader, cache and drawing-node tests: the engine's test assets as the resource
// root, a scratch folder searched first, and every engine singleton freed after each case.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

class EngineDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gc-engine-XXXXXX";
        scratch_ = mkdtemp(pattern);
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(GC_SOURCE_DIR "/tests/data/engine");
        files->setSearchPaths({scratch_, "Csb", "Sheets"});
    }

    void TearDown() override {
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        // What was made and never kept (a case may run no frame, nor have a director).
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::destroyInstance();
        std::filesystem::remove_all(scratch_);
    }

    // Writes a file into the scratch folder (found by its bare name) and returns its full path.
    std::string writeScratch(const std::string& name, const std::string& bytes) const {
        std::string path = scratch_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Puts a node on the stage (its timers and actions run only there), in a frame of no time.
    static void stage(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        engine::Director::getInstance()->runWithScene(scene);
        step(1, 0);
    }

    static void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(dt);
    }

    std::string scratch_;
};
