// The birds-and-beasts table: labels, the ring of 28 cells and its run, the prize animation, the
// six chips, start and clear, the eleven bet buttons (AnimalTouchLayer), the history and two
// butterflies; and the touch mask (AnimalMaskLayer) that freezes the table while a round runs.
//
// A run plays a RingPlan tick by tick (every 0.01 s): each step lights the next cell, with the
// alarm on the plan's steps. At the end a prize of 1 to 9 plays its animation and sound and flashes
// the cell and its bet buttons (and its group's); any other prize ends on cell 27 without the
// shark's animation, sound and button flash, all birds and all beasts flashing their own buttons.
// Three seconds later the scene shows the result.
//
// One MsgBet at a time: from the start button to the reply, a cleared round or a lost link, no
// chip is taken and start stays off.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Scene.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelWidgets.h"
#include "games/wheel/ffniao/AnimalRingPlan.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class Button;
class CheckBox;
}  // namespace ui
}  // namespace engine

namespace Animal {

class AnimalDelegate;
class AnimalGameScene;
class AnimalGameLayer;
class AnimalHistory;

// The eleven bet buttons with their stake labels and flash frames ("AnimalTouchNode.csb").
class AnimalTouchLayer : public engine::Layer {
public:
    static constexpr float kFlashWait = 0.4f;
    static constexpr int kFlashes = 4;

    static AnimalTouchLayer* create(AnimalGameLayer* owner);
    using engine::Layer::init;
    bool init(AnimalGameLayer* owner);

    void setText(int n, float value);
    void showFrame(int n, bool flag);
    void setButtonEnable(int n, bool flag);
    void resetButton();
    void resetUI();
    void flashFrame(int n);
    void onButtonClicked(int) {}

    engine::ui::Button* getButton(int n) const { return valid(n) ? buttons_[size_t(n)] : nullptr; }
    engine::Node* getLabel(int n) const { return valid(n) ? labels_[size_t(n)] : nullptr; }
    engine::Node* getFrame(int n) const { return valid(n) ? frames_[size_t(n)] : nullptr; }

private:
    static bool valid(int n) { return isArea(n); }

    AnimalGameLayer* owner_ = nullptr;
    std::array<engine::ui::Button*, kAreaCount + 1> buttons_{};
    std::array<engine::Node*, kAreaCount + 1> labels_{};
    std::array<engine::Node*, kAreaCount + 1> frames_{};
};

// Freezes what lies below it: while enabled it claims and swallows every touch that reaches it.
class AnimalMaskLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AnimalMaskLayer)
    void setMaskEnable(bool flag);
    bool isMaskEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

// A butterfly flying from random point to random point of its rectangle at 20 points a second.
class AnimalButterfly : public engine::Node {
public:
    static constexpr float kSpeed = 20;
    static constexpr float kMinFlight = 90;
    static constexpr int kMaxDraws = 20;
    static constexpr float kRestSeconds = 1;

    ENGINE_CREATE_FUNC(AnimalButterfly)
    bool init() override;
    void setPoint(float left, float right, float top, float bottom);
    void beginFly();
    void setSmallNiao();
    engine::Vec2 getRandomPoint() const;
    void flyCallback();
    engine::Sprite* getSprite() const { return sprite_; }

private:
    engine::Sprite* sprite_ = nullptr;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

class AnimalGameLayer : public engine::Layer {
public:
    static constexpr float kPrizeSeconds = 3;
    static constexpr float kHideSeconds = 0.4f;

    static AnimalGameLayer* create(AnimalGameScene* scene);
    using engine::Layer::init;
    bool init(AnimalGameScene* scene);
    void setDelegate(AnimalDelegate* delegate) { delegate_ = delegate; }
    void onEnter() override;

    // Labels.
    void setId(const std::string& text);
    void setGold(double value);
    void setScore(double value);
    void setBet(double value);
    void setRoomText(const std::string& name, float commission);
    void setSLimited(float value);
    void setALimited(float value);
    void setListButtonText(int i, float value);
    void setReady(bool flag);

    // Betting.
    bool UICanBet() const { return chips_.selectedChip() >= 0; }
    void addBet(int icon);
    void updateBetUI();
    void btnCallback(const std::string& name);
    void clearBet();
    void resetGame();
    void openBetGate();
    bool isBetGateOpen() const { return gate_.isOpen(); }

    // History and the ring.
    void initHistory(int count);
    void insertHistory(int icon);
    void runGame(int icon);
    void zhuanquan(float dt);
    void showIcon(int cell);
    void hideLast();
    void hideAll();
    void showPirze(int icon);
    void flashIcon(int cell);
    void prizeCallback();
    void starAnimation();
    void addButterFly();

    // For the tests.
    engine::Node* getRoot() const { return root_; }
    engine::Node* getLabel(const char* name) const;
    engine::ui::CheckBox* getChip(int i) const { return chips_.box(i); }
    engine::ui::Button* getStartButton() const { return start_; }
    engine::ui::Button* getClearButton() const { return clear_; }
    AnimalTouchLayer* getTouchLayer() const { return touch_; }
    AnimalHistory* getHistory() const { return history_; }
    engine::Node* getCell(int cell) const { return cells_[size_t(cell)]; }
    engine::Node* getLitCell() const { return lit_; }
    engine::Node* getResultNode() const { return result_; }
    AnimalButterfly* getButterfly(int i) const { return butterflies_[size_t(i)]; }
    const RingPlan& getPlan() const { return plan_; }
    int getCurrentCell() const { return currentCell_; }
    int getTicks() const { return ticks_; }
    bool isRunning() const;

private:
    void resetUI();
    void endRun();

    AnimalGameScene* scene_ = nullptr;
    AnimalDelegate* delegate_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* xinxi_ = nullptr;
    engine::Node* roomInfo_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Node* result_ = nullptr;
    engine::ui::Button* start_ = nullptr;
    engine::ui::Button* clear_ = nullptr;
    wheel::ChipBoxes chips_;
    std::array<engine::Node*, kRingCells> cells_{};
    std::array<AnimalButterfly*, 2> butterflies_{};
    AnimalTouchLayer* touch_ = nullptr;
    AnimalHistory* history_ = nullptr;
    engine::Node* lit_ = nullptr;
    wheel::BetGate gate_;

    RingPlan plan_;
    int prize_ = 0;
    int currentCell_ = 0;
    int position_ = 0;
    int stepIndex_ = 0;
    int tickCounter_ = 0;
    int ticks_ = 0;  // ticks of the run so far
};

}  // namespace Animal
