// What a benchmark of a screen needs of the engine: a director with the lobby's design size and
// the real assets found through the search paths the launch sets; and its tear-down.
#pragma once

#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"

namespace benchsupport {

inline engine::Director* setUpScreens() {
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("bench");
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(GC_SOURCE_DIR "/assets");
    files->setSearchPaths({"BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"});
    return director;
}

inline void tearDownScreens() {
    engine::Director::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}

}  // namespace benchsupport
