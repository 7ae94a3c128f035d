// The car-logo table: the player's labels, the six chips, the eight betting areas (a touch counts
// only on an opaque pixel of the area's mask), the chip tokens, the bet button, the history strip
// and the track with its car, lamps and idle chase.
//
// A round's run plays a CarRunPlan step by step: each step drives the car to the next cell (a
// straight move, or on a curve a move that keeps the car facing away from the curve's centre),
// lights the cell's lamp and, on the slowing steps, sounds the stop once; the last step flashes the
// final cell and the winning area's frame.
//
// One MsgBet at a time: from the send to its reply (or a cleared round, or a lost link) the bet
// button is off and no chip is taken.
#pragma once

#include <array>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/WheelWidgets.h"
#include "games/wheel/ddche/BenzRunPlan.h"
#include "games/wheel/ddche/BenzTypes.h"

namespace engine {
class Sprite;
class Touch;
namespace ui {
class Button;
class CheckBox;
}  // namespace ui
}  // namespace engine

namespace Benz {

class BenzDelegate;
class BenzGameScene;
class BenzHistory;

// Moves in a straight line to a point while the node keeps facing `centre` turned by `offset`.
class MoveToCirclePoint : public engine::MoveTo {
public:
    static MoveToCirclePoint* create(float duration, const engine::Vec2& position, const engine::Vec2& centre,
                                     float offset);
    MoveToCirclePoint* clone() const override;
    void update(float t) override;

private:
    engine::Vec2 centre_;
    float offset_ = 0;
};

// The car: "BenzCar.csb", its picture one of five drawn at random.
class BenzCar : public engine::Node {
public:
    ENGINE_CREATE_FUNC(BenzCar)
    bool init() override;
    engine::Node* getCar() const { return car_; }

private:
    engine::Node* car_ = nullptr;
};

// A chip token: "BenzBet.csb" with the chip's picture and value.
class BenzBet : public engine::Node {
public:
    static BenzBet* create(int kind);
    using engine::Node::init;
    bool init(int kind);
    void setText(float value);

private:
    engine::Node* label_ = nullptr;
};

class BenzGameLayer : public engine::Layer {
public:
    static constexpr float kLampFadeIn = 0.1f;
    static constexpr float kLampHold = 0.2f;
    static constexpr float kLampFadeOut = 0.5f;
    static constexpr float kChaseInterval = 1.0f;
    static constexpr float kTokenFlight = 0.3f;

    static BenzGameLayer* create(BenzGameScene* scene, BenzDelegate* delegate);
    using engine::Layer::init;
    bool init(BenzGameScene* scene, BenzDelegate* delegate);
    void onEnter() override;
    void onExit() override;

    // Labels.
    void setId(const std::string& name);
    void setGold(double balance);
    void setTouzhu(float stake);
    void setChengji(float total);
    void setRoomText(const std::string& name, float commission, float totalLimit, float areaLimit);
    void setListButtonText(int i, float value);
    void setTableBetGold(int icon, float stake);
    void updateTableBetGold();

    void setReady(bool on);
    void setCanChip(bool on) { canChip_ = on; }
    bool canChip() const { return canChip_; }
    // Tokens gone, stake label and sound flags cleared, decorative lights on, betting open; the car's
    // cell is now the target.
    void resetGame();

    // The history's capacity; the car stands on cell 0 while there is no result, else on a cell of
    // the newest logo.
    void initHistory(int length);
    void insertHistory(int icon);

    // The track.
    void setCarPosition(int icon);
    void setCarCell(int cell);
    // Starts the run to a cell of the logo: the car runs the plan's steps as one sequence; returns
    // the plan's result delay T.
    float startRunCar(int icon);
    // The start of the next step (its lamp, its sounds, the car's turn on a straight); after the
    // last step, the end flashes.
    void runCarCallBack();
    void playIconAnimation(int cell);
    void startFlashLightAnimation(bool on);
    void FlashLightAnimation(float dt);
    void flashIcon(int cell);
    void flashPrizeFrame(int icon);
    void playMusic(int kind);
    void bgcarAnimation(bool on);
    static float getAngle(const engine::Vec2& p, const engine::Vec2& c) { return Benz::getAngle(p, c); }

    // The bet gate: the scene opens it when the bet is refused, the round is cleared or the link lost.
    void openBetGate();
    bool isBetGateOpen() const { return gate_.isOpen(); }

    // Betting input (the touch handlers call these with the touch's location).
    bool hitsArea(int icon, const engine::Vec2& world) const;
    bool onAreaTouchBegan(const engine::Vec2& world) const;
    void onAreaTouchEnded(const engine::Vec2& world);
    void sendStakes();

    // For the tests.
    engine::Node* getRoot() const { return root_; }
    engine::Node* getLabel(const std::string& name) const;
    engine::ui::CheckBox* getChip(int i) const { return chips_.box(i); }
    engine::ui::Button* getStartButton() const { return start_; }
    engine::Sprite* getMask(int icon) const { return masks_[size_t(icon)]; }
    engine::Node* getAreaFrame(int icon) const { return frames_[size_t(icon)]; }
    engine::Node* getLamp(int cell) const { return lamps_[size_t(cell)]; }
    engine::Node* getCar() const;
    engine::Node* getGlow() const { return chips_.glow(); }
    engine::Node* getFlash(int which) const { return which == 0 ? flash_ : flash2_; }
    BenzHistory* getHistory() const { return history_; }
    const std::vector<engine::Node*>& getTokens() const { return tokens_; }
    const CarRunPlan& getRunPlan() const { return plan_; }
    int getCurrentCell() const { return currentCell_; }
    int getTargetCell() const { return targetCell_; }
    int getStepIndex() const { return stepIndex_; }
    int getChaseCounter() const { return chase_; }
    bool isLampLit(int cell) const { return lit_[size_t(cell)]; }
    engine::Vec2 cellPosition(int cell) const;
    int selectedChip() const { return chips_.selectedChip(); }

private:
    void resetUI();
    void createBetAnimation(int kind, const engine::Vec2& from, const engine::Vec2& to);
    engine::Vec2 centreOfSide(int side) const;
    void turnCarOnCell(int cell);
    void updateStartButton();

    BenzGameScene* scene_ = nullptr;
    BenzDelegate* delegate_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* xinxi_ = nullptr;
    engine::Node* bets_ = nullptr;
    engine::Node* betGold_ = nullptr;
    engine::Node* bgcar_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* carPos_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Node* touch_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Node* flash2_ = nullptr;
    engine::ui::Button* start_ = nullptr;
    wheel::ChipBoxes chips_;
    std::array<engine::Sprite*, kAreaCount + 1> masks_{};
    std::array<engine::Node*, kAreaCount + 1> frames_{};
    std::array<engine::Node*, kCellCount> lamps_{};
    std::array<bool, kCellCount> lit_{};
    std::vector<engine::Node*> tokens_;
    BenzHistory* history_ = nullptr;
    BenzCar* car_ = nullptr;
    bool canChip_ = true;
    wheel::BetGate gate_;

    CarRunPlan plan_;
    int currentCell_ = 0;
    int targetCell_ = 0;
    int stepIndex_ = 0;
    int prizeIcon_ = 0;
    bool runSound_ = false;
    bool stopSound_ = false;
    int chase_ = 0;
};

}  // namespace Benz
