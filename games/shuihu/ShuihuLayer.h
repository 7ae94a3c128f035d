// The slot's main screen: the fifteen reel cells, the nine line sprites, the fifteen cell frames,
// the drum and flag figures, the notice line, the corner menu, the back key and the control panel.
// It rolls the cells to each spin's grid, learns from the last cell when the roll is over, and then
// plays the win show the grid's evaluation calls for: the counted lines one after another, a
// whole-screen show, and the switch to the bonus wheel when the calculator and the draws agree.
//
// gameState: 1 ready, 2 rolling, 3 showing the result, 0 leaving for the bonus wheel. The stop event
// is handled only while rolling; the delayed auto spin checks again that auto play is on, the slot
// ready and no spin out.
#pragma once

#include <array>
#include <string>

#include "games/shuihu/ShuihuSlotConfig.h"
#include "games/shuihu/ShuihuSubGameLayer.h"

namespace engine {
class EventListener;
class Sprite;
}  // namespace engine

class RollNode;
class SHuGameDelegate;
class ShuihuGameScene;
class UIMainMenu;
class UINotice;
class UIShuihuNode;

class ShuihuLayer : public ShuihuSubGameLayer {
public:
    static constexpr const char* kLayout = "ShuihuScene.csb";
    static constexpr float kLineStep = 0.4f;
    static constexpr float kRunShow = 2.3f;
    static constexpr float kCellShow = 0.5f;
    static constexpr float kAutoSpinDelay = 0.5f;
    static constexpr float kBonusDelay = 0.5f;
    static constexpr int kPanelZ = 10;
    static constexpr int kNoticeZ = 2000;
    static constexpr int kMenuZ = 3000;

    static ShuihuLayer* create(ShuihuGameScene* scene, SHuGameDelegate* delegate);
    ~ShuihuLayer() override;
    using engine::Layer::init;
    bool init(ShuihuGameScene* scene, SHuGameDelegate* delegate);

    void onEnter() override;
    void onExit() override;

    void onLoginSuccess();
    void onEnterRoom();
    void onShuihuResult();
    // The spin's reply was dropped: ready again, without the overlay.
    void onShuihuResultDropped();
    void onGameMarquee(const std::string& text, int passes);
    void openHelp();
    void onExitGame();

    void setAutoPlay(bool on);
    bool getAutoPlay() const { return autoPlay_; }
    int getGameState() const { return gameState_; }
    void stopRoll();
    void stopAllGameAction();
    void getScore();
    void endRollCallback();
    // The delayed auto spin.
    void autoPlay();

    void onSlotStopEvent();

    // --- parts, for the tests -------------------------------------------------------------------
    RollNode* getCell(int index) const { return cells_[size_t(index)]; }
    UIShuihuNode* getPanel() const { return panel_; }
    UIMainMenu* getMainMenu() const { return menu_; }
    UINotice* getNotice() const { return notice_; }
    engine::Sprite* getLineSprite(int lineNo) const;
    engine::Sprite* getFrameSprite(int cell) const;
    engine::Sprite* getDrum() const { return drum_; }
    engine::Sprite* getFlag() const { return flag_; }

private:
    void reset();
    float heldWinInCredits() const;
    void allCells(void (RollNode::*step)());
    void hideLinesAndFrames();
    void lightLine(int index);
    void lineStep();
    void afterLines();
    void playRun(int index);
    void allSameShow();
    void groupShow();
    void cellShow();
    void wholeScreenFinish();
    void finalStep();
    void playActionFrame(int cell, int loops);
    void startFlag(bool waving);
    void startDrum();
    // The first `level` cells of a line (direction 0) or its last `level` (direction 1).
    int runCells(int index, int* cells) const;

    engine::Node* rollPos_ = nullptr;
    engine::Node* lines_ = nullptr;
    engine::Node* frames_ = nullptr;
    engine::Sprite* drum_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    UINotice* notice_ = nullptr;
    UIMainMenu* menu_ = nullptr;
    UIShuihuNode* panel_ = nullptr;
    std::array<RollNode*, ShuihuSlotConfig::kCells> cells_{};
    engine::EventListener* stopListener_ = nullptr;
    engine::EventListener* keyListener_ = nullptr;
    int lineIndex_ = 0;
    int gameState_ = 1;
    bool autoPlay_ = false;
};
