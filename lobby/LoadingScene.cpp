#include "lobby/LoadingScene.h"

#include <cstdio>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "lobby/GameHallScene.h"
#include "lobby/LoginScene.h"

const std::array<const char*, kLoadingSheetCount> LoadingSheetTable = {
    // 0: GAME_HALL, 3
    "DZPokeRes", "GameHallRes", "PublicRes",
    // 3: GAME_TEXAS, 3
    "DZPokeRes", "CardRes", "PublicRes",
    // 6: GAME_SHOWHAND, 4
    "DZPokeRes", "ShowhandRes", "CardRes", "PublicRes",
    // 10: GAME_DIZHU, 4
    "PublicRes", "CardRes", "DZPokeRes", "DDZAnimation",
    // 14: GAME_SHUIHU, 21
    "PublicRes", "ShuihuAnimationIcon0Res", "ShuihuAnimationIcon1Res", "ShuihuAnimationIcon2Res",
    "ShuihuAnimationIcon3Res", "ShuihuAnimationIcon4Res", "ShuihuAnimationIcon5Res", "ShuihuAnimationIcon6Res",
    "ShuihuAnimationIcon7Res", "ShuihuAnimationIcon8Res", "ShuihuPublicRes", "ShuihuFirstPartRes",
    "ShuihuAnimationDrumRes", "ShuihuAnimationFlagRes", "ShuihuUIRes", "ShuihuLineRes",
    "ShuihuAnimationBoss1Res", "ShuihuAnimationBoss2Res", "ShuihuAnimationBoss3Res", "ShuihuSecondPartRes",
    "ShuihuThreePartRes",
    // 35: GAME_JINHUA, 3
    "DZPokeRes", "CardRes", "PublicRes",
    // 38: GAME_NIUNIU, 3
    "CardRes", "PublicRes", "NiuniuRes",
    // 41: GAME_FISHING, 52
    "fishing/tools/bullet/bullet", "fishing/UILayer/UILayer0", "fishing/tools/coin1/coin10",
    "fishing/tools/coin10/coin100", "fishing/tools/gold/gold0", "fishing/ui/Y_B01_Biology01/Y_B01_Biology010",
    "fishing/ui/Y_B02_Biology01/Y_B02_Biology010", "fishing/ui/Y_B02_Biology02/Y_B02_Biology020",
    "fishing/ui/Y_B02_Biology03/Y_B02_Biology030", "fishing/ui/Y_B02_Biology04/Y_B02_Biology040",
    "fishing/ui/Y_B02_Biology05/Y_B02_Biology050", "fishing/ui/Y_B02_Biology06/Y_B02_Biology060",
    "fishing/ui/Y_B03_Biology03/Y_B03_Biology030", "fishing/ui/Y_B03_Biology05/Y_B03_Biology050",
    "fishing/ui/Y_B03_Biology07/Y_B03_Biology070", "fishing/ui/Y_B03_Biology010/Y_B03_Biology0100",
    "fishing/fish/fish_scare1/fish_scare10", "fishing/fish/fish_scare2/fish_scare20",
    "fishing/fish/fish_scare3/fish_scare30", "fishing/fish/fish_scare4/fish_scare40",
    "fishing/fish/fish_scare5/fish_scare50", "fishing/fish/fish_scare6/fish_scare60",
    "fishing/fish/fish_scare7/fish_scare70", "fishing/fish/fish_scare8/fish_scare80",
    "fishing/fish/fish_scare9/fish_scare90", "fishing/fish/fish_scare10/fish_scare100",
    "fishing/fish/fish_scare11/fish_scare110", "fishing/fish/fish_scare12/fish_scare120",
    "fishing/fish/fish_scare13/fish_scare130", "fishing/fish/fish_scare14/fish_scare140",
    "fishing/fish/fish_scare15/fish_scare150", "fishing/fish/fish_scare16/fish_scare160",
    "fishing/fish/fish_scare17/fish_scare170", "fishing/fish/fish10", "fishing/fish/fish20",
    "fishing/fish/fish30", "fishing/fish/fish40", "fishing/fish/fish50", "fishing/fish/fish60",
    "fishing/fish/fish70", "fishing/fish/fish80", "fishing/fish/fish90", "fishing/fish/fish100",
    "fishing/fish/fish110", "fishing/fish/fish120", "fishing/fish/fish130", "fishing/fish/fish140",
    "fishing/fish/fish150", "fishing/fish/fish160", "fishing/fish/fish170", "FishingRes", "PublicRes",
    // 93: GAME_BACCARAT, 3
    "BaccaratRes", "CardRes", "PublicRes",
    // 96: GAME_DDCHE, 13
    "AnimalRes", "PublicRes", "AnimalRes", "suoyoudongwu_feiqingzoushou0", "suoyoudongwu_feiqingzoushou1",
    "suoyoudongwu_feiqingzoushou2", "suoyoudongwu_feiqingzoushou3", "suoyoudongwu_feiqingzoushou4",
    "suoyoudongwu_feiqingzoushou5", "suoyoudongwu_feiqingzoushou6", "suoyoudongwu_feiqingzoushou7",
    "suoyoudongwu_feiqingzoushou8", "suoyoudongwu_feiqingzoushou9",
    // 109: GAME_YEYEYE, 3
    "CardRes", "PublicRes", "YeyeyeRes",
    // 112: GAME_NIUNIU2, 3
    "Niuniu2Res", "CardRes", "PublicRes",
    // 115: GAME_SSGOO, 2
    "FruitRes", "PublicRes",
    // 117: GAME_UUPAN, 2
    "UUpanRes", "PublicRes",
    // 119: GAME_LOGIN, 1
    "LoginRes",
};

namespace {
constexpr const char* kFont = "Fnt/MicrosoftYaHeiGB.ttf";
constexpr float kFontSize = 30;

struct TargetRun {
    int target;
    LoadingRun run;
};
// Games 9 and 10 share one run.
constexpr TargetRun kRuns[] = {
    {GAME_HALL, {0, 3}},      {GAME_TEXAS, {3, 3}},   {GAME_SHOWHAND, {6, 4}},  {GAME_DIZHU, {10, 4}},
    {GAME_SHUIHU, {14, 21}},  {GAME_JINHUA, {35, 3}}, {GAME_NIUNIU, {38, 3}},   {GAME_FISHING, {41, 52}},
    {GAME_BACCARAT, {93, 3}}, {GAME_DDCHE, {96, 13}}, {GAME_FFNIAO, {96, 13}},  {GAME_YEYEYE, {109, 3}},
    {GAME_NIUNIU2, {112, 3}}, {GAME_SSGOO, {115, 2}}, {GAME_UUPAN, {117, 2}},   {GAME_LOGIN, {119, 1}},
};

LoadingScene::GameSceneMaker gameSceneMaker = nullptr;

std::string pictureOf(const char* sheet) { return std::string(sheet) + ".png"; }
std::string frameListOf(const char* sheet) { return std::string(sheet) + ".plist"; }
}  // namespace

LoadingRun loadingRunOf(int target) {
    for (const TargetRun& r : kRuns)
        if (r.target == target) return r.run;
    return {};
}

void LoadingScene::setGameSceneMaker(GameSceneMaker maker) { gameSceneMaker = maker; }

LoadingScene::GameSceneMaker LoadingScene::getGameSceneMaker() { return gameSceneMaker; }

engine::Scene* LoadingScene::createScene(int target) {
    auto* scene = engine::Scene::create();
    auto* layer = new LoadingScene();
    if (!layer->init(target)) {
        delete layer;
        return scene;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

LoadingScene::~LoadingScene() = default;

void LoadingScene::onEnter() { Layer::onEnter(); }

void LoadingScene::onExit() { Layer::onExit(); }

bool LoadingScene::init(int target) {
    if (!Layer::init()) return false;
    alive_ = std::make_shared<LoadingScene*>(this);
    target_ = target;
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    initUI();
    loadRes();
    scheduleUpdate();
    return true;
}

void LoadingScene::initUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    loadingLabel_ = engine::Label::createWithTTF("loading...", kFont, kFontSize);
    loadingLabel_->setName(kLoadingLabelName);
    loadingLabel_->setPosition(win.width / 2, win.height / 2 - 20);
    addChild(loadingLabel_);
    percentLabel_ = engine::Label::createWithTTF("0%", kFont, kFontSize);
    percentLabel_->setName(kPercentLabelName);
    percentLabel_->setPosition(win.width / 2, win.height / 2 + 20);
    addChild(percentLabel_);
}

void LoadingScene::loadRes() {
    const LoadingRun run = loadingRunOf(target_);
    if (run.first < 0) engine::log("loading: no sheets for target %d", target_);
    firstEntry_ = run.first;
    sheetsToLoad_ = run.count;
    std::weak_ptr<LoadingScene*> alive = alive_;
    for (int i = 0; i < sheetsToLoad_; ++i) {
        engine::TextureCache::getInstance()->addImageAsync(
            pictureOf(LoadingSheetTable[firstEntry_ + i]), [alive](engine::Texture2D* texture) {
                if (auto self = alive.lock()) (*self)->loadingCallBack(texture);
            });
    }
}

void LoadingScene::loadingCallBack(engine::Texture2D* texture) {
    if (sheetsLoaded_ >= sheetsToLoad_) return;
    // Pictures arrive in the order they were asked for.
    const char* sheet = LoadingSheetTable[firstEntry_ + sheetsLoaded_];
    if (!texture) engine::log("loading: sheet %s has no picture", sheet);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameListOf(sheet), pictureOf(sheet));
    ++sheetsLoaded_;
}

int LoadingScene::nextShownPercent(int shown, int loaded, int toLoad) {
    // Nothing to load is all loaded.
    const int target = toLoad > 0 ? static_cast<int>(static_cast<float>(loaded) / static_cast<float>(toLoad) * 100.0f) : 100;
    if (shown < target) shown += (target - shown > 4) ? 3 : 1;
    return shown > 100 ? 100 : shown;
}

void LoadingScene::update(float) {
    shownPercent_ = nextShownPercent(shownPercent_, sheetsLoaded_, sheetsToLoad_);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", shownPercent_);
    percentLabel_->setString(text);
    if (sheetsLoaded_ >= sheetsToLoad_ && shownPercent_ >= 100) {
        unscheduleUpdate();
        changeScene();
    }
}

void LoadingScene::changeScene() {
    engine::Scene* next = nullptr;
    if (target_ == GAME_HALL)
        next = GameHallScene::createScene();
    else if (target_ == GAME_LOGIN)
        next = LoginScene::createScene();
    else if (isGameId(target_) && gameSceneMaker)
        next = gameSceneMaker(target_);
    if (!next) {
        engine::log("loading: no screen for target %d%s", target_,
                    isGameId(target_) && !gameSceneMaker ? " (no game screens were registered)" : "");
        return;
    }
    engine::Director::getInstance()->replaceScene(next);
}
