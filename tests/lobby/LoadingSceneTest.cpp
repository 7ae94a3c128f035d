#include "lobby/LoadingScene.h"

#include <gtest/gtest.h>

#include <initializer_list>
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

// The sheets of each target's run, in order, and where the run starts in the table.
struct RunCase {
    int target;
    int first;
    std::vector<std::string> sheets;
};

std::vector<std::string> numbered(const std::string& before, int from, int to, const std::string& after) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(before + std::to_string(n) + after);
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<RunCase>& runCases() {
    static const std::vector<RunCase> cases = {
        {GAME_HALL, 0, {"DZPokeRes", "GameHallRes", "PublicRes"}},
        {GAME_TEXAS, 3, {"DZPokeRes", "CardRes", "PublicRes"}},
        {GAME_SHOWHAND, 6, {"DZPokeRes", "ShowhandRes", "CardRes", "PublicRes"}},
        {GAME_DIZHU, 10, {"PublicRes", "CardRes", "DZPokeRes", "DDZAnimation"}},
        {GAME_SHUIHU, 14,
         joined({{"PublicRes"},
                 numbered("ShuihuAnimationIcon", 0, 8, "Res"),
                 {"ShuihuPublicRes", "ShuihuFirstPartRes", "ShuihuAnimationDrumRes", "ShuihuAnimationFlagRes",
                  "ShuihuUIRes", "ShuihuLineRes", "ShuihuAnimationBoss1Res", "ShuihuAnimationBoss2Res",
                  "ShuihuAnimationBoss3Res", "ShuihuSecondPartRes", "ShuihuThreePartRes"}})},
        {GAME_JINHUA, 35, {"DZPokeRes", "CardRes", "PublicRes"}},
        {GAME_NIUNIU, 38, {"CardRes", "PublicRes", "NiuniuRes"}},
        {GAME_FISHING, 41, [] {
             std::vector<std::string> run = {
                 "fishing/tools/bullet/bullet", "fishing/UILayer/UILayer0", "fishing/tools/coin1/coin10",
                 "fishing/tools/coin10/coin100", "fishing/tools/gold/gold0",
                 "fishing/ui/Y_B01_Biology01/Y_B01_Biology010"};
             for (const char* biology : {"Y_B02_Biology01", "Y_B02_Biology02", "Y_B02_Biology03", "Y_B02_Biology04",
                                         "Y_B02_Biology05", "Y_B02_Biology06", "Y_B03_Biology03", "Y_B03_Biology05",
                                         "Y_B03_Biology07", "Y_B03_Biology010"})
                 run.push_back(std::string("fishing/ui/") + biology + "/" + biology + "0");
             for (int n = 1; n <= 17; ++n)
                 run.push_back("fishing/fish/fish_scare" + std::to_string(n) + "/fish_scare" + std::to_string(n) + "0");
             for (int n = 1; n <= 17; ++n) run.push_back("fishing/fish/fish" + std::to_string(n) + "0");
             run.push_back("FishingRes");
             run.push_back("PublicRes");
             return run;
         }()},
        {GAME_BACCARAT, 93, {"BaccaratRes", "CardRes", "PublicRes"}},
        {GAME_DDCHE, 96,
         joined({{"AnimalRes", "PublicRes", "AnimalRes"}, numbered("suoyoudongwu_feiqingzoushou", 0, 9, "")})},
        {GAME_FFNIAO, 96,
         joined({{"AnimalRes", "PublicRes", "AnimalRes"}, numbered("suoyoudongwu_feiqingzoushou", 0, 9, "")})},
        {GAME_YEYEYE, 109, {"CardRes", "PublicRes", "YeyeyeRes"}},
        {GAME_NIUNIU2, 112, {"Niuniu2Res", "CardRes", "PublicRes"}},
        {GAME_SSGOO, 115, {"FruitRes", "PublicRes"}},
        {GAME_UUPAN, 117, {"UUpanRes", "PublicRes"}},
        {GAME_LOGIN, 119, {"LoginRes"}},
    };
    return cases;
}

TEST_F(LoadingSceneTest, EveryTargetHasItsRunOfTheSheetTable) {
    EXPECT_EQ(kLoadingSheetCount, 120);
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        const LoadingRun run = loadingRunOf(c.target);
        EXPECT_EQ(run.first, c.first);
        ASSERT_EQ(run.count, int(c.sheets.size()));
        ASSERT_LE(run.first + run.count, kLoadingSheetCount);
        for (int i = 0; i < run.count; ++i) EXPECT_EQ(LoadingSheetTable[size_t(run.first + i)], c.sheets[size_t(i)]) << i;
    }
    EXPECT_EQ(loadingRunOf(GAME_LOGIN).first + 1, kLoadingSheetCount) << "the login run ends the table";
}

// Every target loads its run, shows the climb of the percentage frame by frame and hands over to
// its screen, with every sheet of the run in the frame cache.
TEST_F(LoadingSceneTest, EveryTargetLoadsItsRunAndHandsOver) {
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE("target " + std::to_string(c.target));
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
        for (const std::string& sheet : c.sheets)
            EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet + ".plist")) << sheet;
        if (c.target == GAME_HALL) {
            bool hall = false;
            for (engine::Node* child : running()->getChildren()) hall = hall || dynamic_cast<GameHallScene*>(child);
            EXPECT_TRUE(hall);
        }
    }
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
