#include "lobby/LoadingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "lobby/GameHallScene.h"
#include "tests/lobby/HallFixture.h"

namespace {

class LoadingSceneTest : public halltest::HallFixture {
protected:
    // The loading layer of the running scene, or nullptr once it has handed over.
    LoadingScene* loading() const {
        for (engine::Node* child : running()->getChildren())
            if (auto* layer = dynamic_cast<LoadingScene*>(child)) return layer;
        return nullptr;
    }
    std::string percentText() const {
        auto* label = dynamic_cast<engine::Label*>(loading()->getChildByName(LoadingScene::kPercentLabelName));
        return label ? label->getString() : "<none>";
    }
    static bool waitForPictures() { return engine::TextureCache::getInstance()->waitForAsyncLoads(halltest::kWaitMs); }
};

// Every target loads its run, shows the climb of the percentage frame by frame and hands over to
// its screen, with every sheet of the run in the frame cache.
TEST_F(LoadingSceneTest, EveryTargetLoadsItsRunAndHandsOver) {
    struct Case {
        int target;
        int count;
    } const cases[] = {{GAME_HALL, 3},     {GAME_TEXAS, 3},    {GAME_SHOWHAND, 4}, {GAME_DIZHU, 4},
                       {GAME_SHUIHU, 21},  {GAME_JINHUA, 4},   {GAME_NIUNIU, 3},   {GAME_FISHING, 52},
                       {GAME_BACCARAT, 3}, {GAME_DDCHE, 13},   {GAME_FFNIAO, 13},  {GAME_YEYEYE, 3},
                       {GAME_NIUNIU2, 3},  {GAME_SSGOO, 2},    {GAME_UUPAN, 2},    {GAME_LOGIN, 1}};
    int nextEntry = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        const LoadingRun run = loadingRunOf(c.target);
        EXPECT_EQ(run.count, c.count);
        // The runs follow one another through the table; 9 and 10 share theirs.
        if (c.target == GAME_FFNIAO) {
            EXPECT_EQ(run.first, loadingRunOf(GAME_DDCHE).first);
        } else {
            EXPECT_EQ(run.first, nextEntry);
            nextEntry = run.first + run.count;
        }

        engine::Director::getInstance()->replaceScene(LoadingScene::createScene(c.target));
        ASSERT_TRUE(waitForPictures());
        // All pictures are in by the first frame: 3 more a frame up to 96, then 1 a frame.
        frame();
        ASSERT_NE(loading(), nullptr);
        EXPECT_EQ(percentText(), "3%");
        for (int i = 2; i <= 32; ++i) frame();
        EXPECT_EQ(percentText(), "96%");
        frame();
        EXPECT_EQ(percentText(), "97%");
        for (int i = 34; i <= 36; ++i) frame();
        EXPECT_EQ(percentText(), "100%");
        ASSERT_NE(loading(), nullptr);
        frame();
        EXPECT_EQ(loading(), nullptr) << "the screen did not hand over";

        auto* frames = engine::SpriteFrameCache::getInstance();
        for (int i = run.first; i < run.first + run.count; ++i)
            EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(std::string(LoadingSheetTable[i]) + ".plist"))
                << LoadingSheetTable[i];
        if (c.target == GAME_HALL) {
            bool hall = false;
            for (engine::Node* child : running()->getChildren()) hall = hall || dynamic_cast<GameHallScene*>(child);
            EXPECT_TRUE(hall);
        }
    }
    EXPECT_EQ(nextEntry, kLoadingSheetCount);
}

TEST_F(LoadingSceneTest, ShownPercentageClimbsTowardsTheProgress) {
    struct Case {
        int shown, loaded, toLoad, next;
    } const cases[] = {
        {0, 0, 1, 0},     // nothing in yet
        {0, 1, 1, 3},     {95, 1, 1, 98}, {96, 1, 1, 97}, {99, 1, 1, 100}, {100, 1, 1, 100},
        {33, 1, 3, 33},   // at the progress: waits
        {30, 1, 3, 31},   {28, 1, 3, 31}, {33, 2, 3, 36},  // a completion while at the target
        {0, 2, 3, 3},     {65, 2, 3, 66},
        {120, 1, 1, 100},  // never above 100
        {0, 0, 0, 3},     // nothing to load counts as all loaded, no division by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingScene::nextShownPercent(c.shown, c.loaded, c.toLoad), c.next)
            << c.shown << " " << c.loaded << "/" << c.toLoad;
}

// A target without a screen: nothing to load, the percentage reaches 100 and the screen stays.
TEST_F(LoadingSceneTest, TargetWithoutAScreenStaysAtOneHundred) {
    for (int target : {-1, 15, 999}) {
        engine::LogCapture log;
        show(LoadingScene::createScene(target));
        advance(1);
        ASSERT_NE(loading(), nullptr);
        EXPECT_EQ(percentText(), "100%");
        EXPECT_TRUE(log.contains("no screen for target " + std::to_string(target))) << log.joined();
    }
}

// A game target hands over to what the registered maker makes for its id; with no maker, or one
// that makes nothing, the loading screen stays and says why. The hall and the login screen need no
// maker.
std::vector<int> madeFor;
engine::Scene* recordingMaker(int gameId) {
    madeFor.push_back(gameId);
    return gameId == GAME_FISHING ? nullptr : engine::Scene::create();
}

TEST_F(LoadingSceneTest, GameTargetsGoThroughTheRegisteredMaker) {
    madeFor.clear();
    LoadingScene::setGameSceneMaker(&recordingMaker);
    const struct {
        int target;
        bool handsOver;
    } cases[] = {{GAME_SSGOO, true}, {GAME_UUPAN, true}, {GAME_FISHING, false}, {GAME_LOGIN, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        engine::LogCapture log;
        show(LoadingScene::createScene(c.target));
        ASSERT_TRUE(waitForPictures());
        ASSERT_TRUE(frameUntil([this] { return percentText() == "100%"; }));
        frame();
        EXPECT_EQ(loading() == nullptr, c.handsOver) << log.joined();
        if (!c.handsOver) {
            EXPECT_TRUE(log.contains("no screen for target " + std::to_string(c.target))) << log.joined();
            EXPECT_FALSE(log.contains("registered")) << log.joined();
        }
    }
    EXPECT_EQ(madeFor, (std::vector<int>{GAME_SSGOO, GAME_UUPAN, GAME_FISHING}));

    LoadingScene::setGameSceneMaker(nullptr);
    engine::LogCapture log;
    show(LoadingScene::createScene(GAME_UUPAN));
    ASSERT_TRUE(waitForPictures());
    ASSERT_TRUE(frameUntil([this] { return percentText() == "100%"; }));
    frame();
    ASSERT_NE(loading(), nullptr);
    EXPECT_TRUE(log.contains("no screen for target 14 (no game screens were registered)")) << log.joined();
    EXPECT_EQ(madeFor.size(), 3u);
}

// Pictures that arrive after their loading screen is gone reach nothing.
TEST_F(LoadingSceneTest, PicturesArrivingAfterTheScreenIsGoneAreDropped) {
    LoadingScene::createScene(GAME_FISHING);
    engine::AutoreleasePool::getInstance()->clear();  // nobody kept it: freed while its 52 pictures are coming
    show(LoadingScene::createScene(GAME_LOGIN));
    ASSERT_TRUE(waitForPictures());
    ASSERT_TRUE(frameUntil([this] { return loading() == nullptr; }));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("LoginRes.plist"));
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("FishingRes.plist"));
}

}  // namespace
