// The fruit machine's game screen (a portrait layout of 768 x 1136): the ring of 24 lamps and its
// runs, the eight fruit areas, the operation buttons and the state machine that enables them, the
// labels, the history strip, the collect of a pending win, double, half and the guess's number run,
// and the end sequence of every run and guess. The timings come from the pure plans of
// SSGooRules.h; every run is one sequence of actions on the layer.
//
// The history strip starts empty and takes each real result.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "games/wheel/ssgoo/SSGooRules.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace SSGoo {

class SSGooDelegate;
class SSGooGameScene;

class SSGooGameLayer : public engine::Layer {
public:
    static SSGooGameLayer* create(SSGooGameScene* scene, SSGooDelegate* delegate);
    using engine::Layer::init;
    bool init(SSGooGameScene* scene, SSGooDelegate* delegate);

    // Labels.
    void setRoomName(const std::string& name, float commission);
    void setGold(int units);
    void setChengji(int units);
    void setTouzhu(int area, int count);
    void resetUI();
    void setCaichi(float value);
    void setCaichiVisiable(bool on);
    void setMultipleTitle();

    // Lamps.
    void showIcon(int lamp);
    void fadeOutIcon(int lamp, float seconds = 0.5f);
    void flashAction(int lamp);
    void stopAllIconAction();
    void hideAllIcon();

    // State and input.
    void setGameState(int state);
    void btnCallback(int tag);
    void outputWrongMsg(int code);

    // Runs.
    void GoGameBeginAction();
    void GameBeginAction(float dt);
    void StopGameBeginAction();
    void kaishiLuoji();
    void addNewHistory(int icon, bool flag);
    void setCaiDaxiaoLight(bool on, int side);
    void goCaiDaXiao();

    // Collect and the end sequence.
    void StartPlayOver();
    void PlayOver(float dt);
    void EndPlayOver();
    void playEndAction(int state);
    void flashBonusIcon();
    void playRandomEndingEffect();

    engine::Node* getRoot() const { return root_; }
    engine::Node* getLamp(int lamp) const { return lamp >= 0 && lamp < kLampCount ? lamps_[size_t(lamp)] : nullptr; }
    engine::ui::Button* getButton(int tag) const;
    engine::Node* getLabel(const char* name) const;
    engine::Node* getAreaLabel(int area) const;
    engine::Node* getHistoryCell(int i) const;
    bool isChasing() const { return chasing_; }
    bool isCollecting() const;

private:
    void endRun();
    void runLucky();
    void walkTo(size_t index);
    void luckySounds(size_t index);
    void endLucky();
    void refreshGold();

    SSGooGameScene* scene_ = nullptr;
    SSGooDelegate* delegate_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* lampPanel_ = nullptr;
    engine::Node* chipPanel_ = nullptr;
    engine::Node* operPanel_ = nullptr;
    engine::Node* textPanel_ = nullptr;
    engine::Node* historyPanel_ = nullptr;
    engine::Node* guessLight_ = nullptr;
    std::array<engine::Node*, kLampCount> lamps_{};
    int chase_ = 23;
    bool chasing_ = false;
    int collectStep_ = 1;
    int cursor_ = 0;
};

}  // namespace SSGoo
