// One cell of the slot's grid, and one of the bonus wheel's four small reels: a clipped window of
// 168 x 132 in which a blurred strip of two sprites scrolls down while the cell rolls, and which
// then settles on the symbol the server decided. It plays the symbol's animations and shows it
// bright or grey. The cell at row 2, column 4 (row + column 6), which rolls longest, dispatches
// "custom_event_slot_stop" 0.2 s after it settles, once per roll; the bonus wheel's reels (row +
// column 5, 7, 9, 11) never do.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class ClippingNode;
}  // namespace engine

class RollNode : public engine::Node {
public:
    static constexpr const char* kStopEvent = "custom_event_slot_stop";
    static constexpr float kWindowWidth = 168;
    static constexpr float kWindowHeight = 132;
    static constexpr float kTick = 0.1f;
    static constexpr float kSpeed = 1000;  // points a second
    static constexpr float kSettleTime = 0.05f;
    static constexpr float kStopEventDelay = 0.2f;
    static constexpr int kStopCell = 6;  // row + column of the cell that sends the event

    static RollNode* create();
    ~RollNode() override;
    bool init() override;

    // Row and column fix the roll time (row + column) x 0.15 + 1.5 s; the symbol shows bright.
    void setDefaultData(int row, int column, int symbol);
    float callRollTime() const { return rollTime_; }
    // Rolls from where the strip stands, to settle on the symbol.
    void rollWithAction(int symbol);
    // Settles at once.
    void stopWithAction();
    // The sprite in view (the second when the first one's y is below 0), put at y 0.
    engine::Sprite* getCurrentSprite();
    void stopAnimation();
    void playActAnimation();
    void playTypeAnimation();
    void playAnimation();
    void showGray();
    void showBright();

    bool isRolling() const { return rolling_; }
    int getSymbol() const { return symbol_; }
    engine::Sprite* getFirstSprite() const { return first_; }
    engine::Sprite* getSecondSprite() const { return second_; }

    // The per-tick step while rolling.
    void update(float dt) override;

private:
    engine::Sprite* inView() const;
    void sendStopEvent(float dt);

    engine::Sprite* first_ = nullptr;
    engine::Sprite* second_ = nullptr;
    int blur_ = 0;
    int symbol_ = 0;
    int row_ = 0;
    int column_ = 0;
    float rollTime_ = 1.5f;
    double elapsed_ = 0;
    bool rolling_ = false;
};
