// What a benchmark of a screen needs of the engine: a director with the lobby's design size and
// the real assets found through the search paths the launch sets; and its tear-down. For a game's
// table: its sheets, its screen connected to the fake game server on 127.0.0.1, and the tear-down
// of both.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/FakeGameServer.h"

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

inline void loadSheets(std::initializer_list<const char*> sheets) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : sheets)
        frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

// The session record pointed at the started fake game server, the screen made by `create` run by
// the director, and its connection waited for: the table layer of the screen, or nullptr after
// SkipWithError.
template <class Table>
Table* openTable(engine::Director* director, gcfake::FakeGameServer& server, engine::Scene* (*create)(),
                 benchmark::State& state) {
    if (!server.start()) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return nullptr;
    }
    auto* info = PlatformInfo::getInstance();
    info->setIp("127.0.0.1");
    info->setPort(server.port());
    info->setRoomID("7");
    info->setAccount("alice");
    info->setSerialID("key-1");

    engine::Scene* screen = create();
    auto* table = screen ? dynamic_cast<Table*>(screen->getChildren().front()) : nullptr;
    if (!table) {
        state.SkipWithError("no table screen");
        return nullptr;
    }
    director->runWithScene(screen);
    director->step(0);
    if (!server.waitForConnection(2000, 1, [director] { director->step(0); })) {
        state.SkipWithError("no connection");
        return nullptr;
    }
    return table;
}

// The table and the connection gone, the server stopped, the engine torn down.
inline void closeTable(engine::Director* director, gcfake::FakeGameServer& server) {
    director->getRunningScene()->removeAllChildren();
    director->step(0);
    server.stop();
    SocketServer::destroyInstance();
    tearDownScreens();
    PlatformInfo::destroyInstance();
}

}  // namespace benchsupport
