// The engine fixture with the app's own assets (GC_SOURCE_DIR/assets), found through the search
// paths the application sets, and sheets loaded by the names the loading screen uses. The frame and
// texture caches and the file settings are dropped after each case.
//
//     class HallTest : public gctest::AssetsFixture {
//         void SetUp() override { AssetsFixture::SetUp(); loadSheets({"PublicRes", "GameHallRes"}); }
//     };
#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Ref.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace gctest {

class AssetsFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useAppAssets();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::destroyInstance();
    }

    // The assets folder as the resource root, with the application's search paths.
    static void useAppAssets() {
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(GC_SOURCE_DIR "/assets");
        files->setSearchPaths({"BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"});
    }

    // Sheets by name: "PublicRes" is the frame list "PublicRes.plist" with the picture "PublicRes.png".
    static void loadSheets(std::initializer_list<const char*> sheets) {
        for (const char* sheet : sheets) {
            std::string name = sheet;
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist", name + ".png");
        }
    }
};

}  // namespace gctest
