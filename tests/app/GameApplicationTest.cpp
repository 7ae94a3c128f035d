/*
 * Checks the application's life cycle against the real engine singletons: what launch() sets up,
 * how sound behaves in the background, and that the application can be destroyed without a game.
 * The fixture makes the application but does not launch it, so each test calls launch() itself.
 * Since the singletons outlive a test, whatever one changes has to be undone before the next.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <memory>

#include "app/Entry.h"
#include "core/audio/GameAudio.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "games/GameSceneFactory.h"
#include "lobby/LoadingScene.h"

namespace {
class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { app.reset(gameclient_app_init()); }
    // The Director goes first, while the application still exists. The scene maker and the audio
    // history are static state that would otherwise leak into the next test.
    void TearDown() override {
        engine::Director::destroyInstance();
        app.reset();
        LoadingScene::setGameSceneMaker(nullptr);
        engine::AudioEngine::getInstance()->clearHistory();
    }
    std::unique_ptr<GameApplication> app;
};
}  // namespace

TEST_F(GameApplicationTest, LaunchSetsUpTheViewPathsAndFirstScene) {
    ASSERT_TRUE(app->launch());
    auto* d = engine::Director::getInstance();
    // An ASSERT, because the lines below call through this pointer.
    ASSERT_NE(d->getOpenGLView(), nullptr);
    EXPECT_EQ(d->getOpenGLView()->getViewName(), "OvrelGame");
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(d->getWinSize(), engine::Size(1136, 640));
    EXPECT_EQ(d->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    std::vector<std::string> paths{"BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"};
    // Vectors compare element by element, so the order of the folders is checked as well as their
    // names.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), paths);
    EXPECT_EQ(engine::Application::getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(engine::Application::getGLContextAttrs().stencilBits, 8);
    EXPECT_EQ(LoadingScene::getGameSceneMaker(), &createGameScene) << "the game screens are registered";
    EXPECT_EQ(d->getRunningScene(), nullptr);  // the first scene starts with the first frame
    d->step(0);
    EXPECT_NE(d->getRunningScene(), nullptr);
}

TEST_F(GameApplicationTest, BackgroundPausesSoundAndForegroundResumesIt) {
    // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/gc-app-XXXXXX";
    std::string root = mkdtemp(tmpl);
    engine::FileUtils::makeDirectories(root + "/Sound");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // launch().
    std::ofstream(root + "/Sound/click.mp3") << "x";
    engine::FileUtils::getInstance()->setResourceRoot(root);
    app->launch();
    auto* audio = GameAudio::getInstance();
    audio->setMusicEnable(false);
    app->enterBackground();
    app->enterForeground();
    EXPECT_TRUE(engine::AudioEngine::getInstance()->history().empty());  // no music starts
    audio->setMusicEnable(true);
    app->enterBackground();
    // Taken after enterBackground(), so that entries made by switching music on or going to the
    // background do not count.
    size_t before = engine::AudioEngine::getInstance()->history().size();
    audio->playEffect("click.mp3");
    EXPECT_EQ(engine::AudioEngine::getInstance()->history().size(), before);  // refused in the background
    app->enterForeground();
    audio->playEffect("click.mp3");
    EXPECT_EQ(engine::AudioEngine::getInstance()->history().size(), before + 1);
    // TearDown does not put the root back, so it is done here.
    engine::FileUtils::getInstance()->setResourceRoot("assets");
}

TEST_F(GameApplicationTest, TearDownWithoutAGameTouchesNoSocket) {
    app->launch();
    engine::Director::getInstance()->step(0);
    // The application goes before the Director here, the reverse of TearDown; the reset() there
    // then finds an empty pointer and does nothing.
    app.reset();  // no SocketServer was ever made; nothing to close
    // There is no value to compare: the test passes by getting this far.
    SUCCEED();
}
