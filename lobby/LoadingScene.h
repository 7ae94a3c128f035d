// The loading screen between two screens: drops unused pictures, loads the next screen's sprite
// sheets in the background while it shows a percentage, then replaces itself with that screen.
// It is the one place that maps a target to a screen. The games' screens lie in the layer above the
// lobby, so it reaches them through the maker that the launch registers (the games'
// registerGameScenes).
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "lobby/PlatformInfo.h"

namespace engine {
class Texture2D;
}

// The sheet names of every loading run, one after another. A sheet name stands for the picture of
// that name followed by ".png" and its frame list, the name followed by ".plist".
constexpr int kLoadingSheetCount = 120;
extern const std::array<const char*, kLoadingSheetCount> LoadingSheetTable;

// One target's consecutive entries of LoadingSheetTable.
struct LoadingRun {
    int first = -1;  // -1: the target has no run
    int count = 0;
};
// The run of a target (0 the hall, 1 to 14 a game, 1000 the login screen); {-1, 0} for any other.
LoadingRun loadingRunOf(int target);

class LoadingScene : public engine::Layer {
public:
    // Makes the screen of a game (1 to 14); nullptr when it makes none.
    using GameSceneMaker = engine::Scene* (*)(int gameId);
    // Set once at launch; nullptr takes it back, and a game target then finds no screen.
    static void setGameSceneMaker(GameSceneMaker maker);
    static GameSceneMaker getGameSceneMaker();

    // A new scene holding a new loading layer for the target.
    static engine::Scene* createScene(int target);

    ~LoadingScene() override;
    void onEnter() override;
    void onExit() override;
    // The percentage step of every frame, and the hand-over once every sheet is in.
    void update(float dt) override;

    using engine::Layer::init;
    // Empties the caches, builds the labels, asks for the run's pictures and starts the frames.
    bool init(int target);

    // The percentage shown after one frame: it moves towards the real progress (loaded of
    // toLoad, 100 when there is nothing to load) by 3 while the gap is above 4, else by 1, never
    // past the progress and never above 100.
    static int nextShownPercent(int shown, int loaded, int toLoad);

    int getTarget() const { return target_; }

    // Names of the two labels.
    static constexpr const char* kLoadingLabelName = "Label_loading";
    static constexpr const char* kPercentLabelName = "Label_percent";

private:
    void initUI();
    void loadRes();
    void loadingCallBack(engine::Texture2D* texture);
    void changeScene();

    int sheetsToLoad_ = 0;
    int sheetsLoaded_ = 0;
    int shownPercent_ = 0;
    int target_ = GAME_HALL;
    int firstEntry_ = -1;
    engine::Label* loadingLabel_ = nullptr;
    engine::Label* percentLabel_ = nullptr;
    // Picture loads finish after the layer may be gone; their callbacks hold this weakly.
    std::shared_ptr<LoadingScene*> alive_;
};
