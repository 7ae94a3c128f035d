// The roulette table: the 49 areas (their highlight sprites' rectangles are the touch areas), six
// chips, the bet, clear, history and rules buttons, the stakes on the areas, the number plate and
// its eased spin, the result blink, the history list and strip, and the result panel.
//
// A round: chips on areas (each tested by the chip rule) -> bet sends the 49 stakes (one MsgBet at
// a time) -> the reply turns the table to state 1 and spins the ring to the number -> the plate
// slides out and the winning areas blink -> 3 s later the result panel, the history line and the
// marker -> after the room's result time the table is cleared and betting opens. The history starts
// empty (its capacity is the room's length) and takes each real result.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "games/wheel/uupan/UPTypes.h"

class UIShadeLayer;
class UPGameDelegate;
class UPGameScene;

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Button;
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

// A rotate-by whose step at t sets the rotation to start + angle x (2t - t x t): twice the average
// speed at first, slowing evenly to a stop.
class UUpanRotateBy : public engine::RotateBy {
public:
    static UUpanRotateBy* create(float duration, float angle);
    UUpanRotateBy* clone() const override;
    void update(float t) override;
};

// The history list: one line per result, the newest on top, at most `maxLines`.
class UPHistoryNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(UPHistoryNode)
    bool init() override;
    ~UPHistoryNode() override;
    void setHistroyMaxNum(int n) { maxLines_ = n; }
    void setValueByReuslt(int number);
    // The text of a line (the list's formats).
    static std::string lineOf(int number);
    engine::ui::ListView* lines() const { return his_; }
    int lineCount() const { return count_; }

private:
    engine::ui::ListView* his_ = nullptr;
    engine::ui::Widget* item_ = nullptr;
    int count_ = 0;
    int maxLines_ = 10;
};

// The result panel: the number, the player's result and the round's stakes, over a shade.
class UPResultLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(UPResultLayer)
    bool init() override;
    void setIsShow(bool show);
    void setTextValue(int number, double win, double third);
    void resetUI();
    engine::Node* getPanel() const { return panel_; }

private:
    // The drag listener, registered for the panel only while it is shown.
    engine::EventListenerTouchOneByOne* makeDragListener();

    UIShadeLayer* shade_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Vec2 last_;
};

class UPGameLayer : public engine::Layer {
public:
    static constexpr int kNoChip = 6;
    static constexpr int kNoArea = 100;
    static constexpr int kStripLength = 10;
    static constexpr float kSlide = 1;
    static constexpr float kPanelDelay = 3;

    static UPGameLayer* create(UPGameScene* scene, UPGameDelegate* delegate);
    using engine::Layer::init;
    bool init(UPGameScene* scene, UPGameDelegate* delegate);
    ~UPGameLayer() override;

    void resetUI();
    void setGameState(int state);
    int getGameState() const { return state_; }
    void setButStatus();
    void butChipSelected(int chip);
    int containsTouchLocation(const engine::Vec2& point) const;
    void setFlashLightWithoutAct(int area, bool on);
    void showFlashArea(int area);
    void highlightAt(const engine::Vec2& point);
    void outputWrongMsg(int code);
    void setChipValue(int area, float value);
    void setChipsButNum();
    void btnCallback(int tag);
    void placeChip(const engine::Vec2& point);

    // Labels.
    void setRoomName(const std::string& name);
    void setNickName(const std::string& name);
    void setGold(double value);
    void setChengji(double value);

    // History and the round's end.
    void initHistory();
    void setNewHistory(int number);
    void showZhuanPan();
    void FlashReuslt();
    void setFlashLight(int area);
    void showReuslt();
    void hideReuslt();
    // A code-1 reply without a number: the round is settled at once.
    void settleWithoutSpin();

    // For the tests.
    engine::Node* getRoot() const { return root_; }
    engine::Node* getArea(int area) const { return UP::isArea(area) ? areas_[size_t(area)] : nullptr; }
    engine::Node* getStake(int area) const { return UP::isArea(area) ? stakes_[size_t(area)] : nullptr; }
    engine::ui::Button* getButton(int tag) const;
    engine::Node* getRing() const { return ring_; }
    engine::Node* getResultFrame() const { return resultFrame_; }
    UPHistoryNode* getHistory() const { return history_; }
    engine::Node* getRules() const { return rules_; }
    UPResultLayer* getResultLayer() const { return result_; }
    const std::deque<int>& getStrip() const { return strip_; }
    int getChosenChip() const { return chip_; }
    const UP::SpinPlan& getSpinPlan() const { return plan_; }

private:
    void hideAllAreas();
    void hideAllStakes();

    UPGameScene* scene_ = nullptr;
    UPGameDelegate* delegate_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Node* plate_ = nullptr;
    engine::Node* ring_ = nullptr;
    engine::Node* resultFrame_ = nullptr;
    engine::Node* rules_ = nullptr;
    std::array<engine::Node*, UP::kAreaCount> areas_{};
    std::array<engine::Node*, UP::kAreaCount> stakes_{};
    std::array<engine::Rect, UP::kAreaCount> rects_{};
    UPHistoryNode* history_ = nullptr;
    UPResultLayer* result_ = nullptr;
    std::deque<int> strip_;
    int chip_ = kNoChip;
    int state_ = 0;
    UP::SpinPlan plan_;
};
