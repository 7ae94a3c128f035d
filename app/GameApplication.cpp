/*
 * Takes the application from launch to shutdown. Launching readies the view, the frame rate and
 * the resource search paths before it makes the settings object and runs the login scene, since
 * each later step may rely on the earlier ones. Background and foreground changes go to the shared
 * audio object, and the destructor releases the process-wide singletons.
 */
#include "app/GameApplication.h"

#include "app/Entry.h"
#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/http/QVHttpRequest.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "games/GameSceneFactory.h"
#include "lobby/LoginScene.h"
#include "lobby/PlatformInfo.h"

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    // The services go in this order; one that was never made is skipped.
    PlatformInfo::destroyInstance();
    QVHttpRequest::destroyInstance();
    GameConfig::destroyInstance();
    ChineseConfig::destroyInstance();
    Config::destroyInstance();
    SocketServer::destroyInstance();
    GameAudio::destroyInstance();
}

void GameApplication::initGLContextAttrs() {
    // The four 8-bit channels make 32 bits of colour a pixel; 24 depth bits and 8 stencil bits
    // make another 32.
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::Application::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // A view that is already set is kept. One must exist from here on, because the design size
    // below is set through it without a null check.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create(kViewName));
    director->setAnimationInterval(1.0 / 60);
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
    engine::FileUtils::getInstance()->setSearchPaths(
        {"BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"});
    // The result is dropped: the call is there to have the instance made before the first scene,
    // with the search paths already in place.
    Config::getInstance();
    // The loading screen of the lobby reaches the games' screens, a layer above it, through this.
    registerGameScenes();
    director->runWithScene(LoginScene::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // Music and effects are paused separately, so each pause here needs its resume in
    // applicationWillEnterForeground.
    GameAudio::getInstance()->pauseMusic();
    GameAudio::getInstance()->pauseEffect();
}

void GameApplication::applicationWillEnterForeground() {
    GameAudio::getInstance()->resumeMusic();
    GameAudio::getInstance()->resumeEffect();
}

extern "C" GameApplication* gameclient_app_init() {
    engine::log("[main] gameclient_app_init");
    // Only constructs the object; the view and the first scene wait for
    // applicationDidFinishLaunching.
    return new GameApplication();
}
