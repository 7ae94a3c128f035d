// The bonus wheel: a ring of 24 lamps around four small reels. For each draw it asks the server
// (MsgBonusDraw), rolls the reels to the symbols sent and runs a light around the ring that speeds
// up, circles two to four times and slows down onto the lamp the server chose; the lamp's symbol
// decides what follows (ShuihuMaliRun::endingAt). The run steps every 0.01 s and relies on the
// scheduler's catch-up, so it lasts the same at any frame rate. No corner menu, notice line or back
// key here.
#pragma once

#include <array>
#include <vector>

#include "games/shuihu/ShuihuRules.h"
#include "games/shuihu/ShuihuSubGameLayer.h"

namespace engine {
class Sprite;
namespace ui {
class TextAtlas;
}
}  // namespace engine

class RollNode;
class SHuGameDelegate;
class ShuihuGameScene;

class MaliLayer : public ShuihuSubGameLayer {
public:
    static constexpr const char* kLayout = "MaliScene.csb";
    static constexpr float kTick = 0.01f;
    static constexpr float kFirstAsk = 0.5f;
    static constexpr float kLampFade = 0.4f;

    static MaliLayer* create(ShuihuGameScene* scene, SHuGameDelegate* delegate);
    ~MaliLayer() override;
    using engine::Layer::init;
    bool init(ShuihuGameScene* scene, SHuGameDelegate* delegate);

    // The draw's reply is stored: the reels roll and the light runs.
    void afterGetDataFromServer();
    // MsgBonusDraw.
    void getDataFromServer(float dt);
    // No draws left; back to the slot.
    void goShuihu();
    // One tick of the run.
    void zhuanquan(float dt);

    int getCurrentLamp() const { return current_; }
    int getPosition() const { return position_; }
    const std::vector<int>& getSteps() const { return steps_; }
    int getStepIndex() const { return stepIndex_; }
    bool isRunning() const;
    bool getExitFlag() const { return exit_; }
    bool getAgainFlag() const { return again_; }
    engine::Sprite* getLamp(int lamp) const { return lamps_[size_t(lamp)]; }
    RollNode* getReel(int i) const { return reels_[size_t(i)]; }
    engine::ui::TextAtlas* getLabel(int i) const { return labels_[size_t(i)]; }

private:
    void reset();
    void updateText();
    void endRun();

    std::array<engine::Sprite*, ShuihuMaliRun::kLamps> lamps_{};
    std::array<RollNode*, 4> reels_{};
    // credit, times, total win, total bet.
    std::array<engine::ui::TextAtlas*, 4> labels_{};
    engine::Sprite* lit_ = nullptr;
    int current_ = 0;
    int position_ = 0;
    std::vector<int> steps_;
    int stepIndex_ = 0;
    int ticks_ = 0;
    int drawsLeft_ = 0;
    bool exit_ = false;
    bool again_ = false;
};
