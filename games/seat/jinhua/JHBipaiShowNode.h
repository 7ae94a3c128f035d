// Jinhua's compare show in the middle of the table: both hands fly in (0.8 s), lightning strikes
// over both (the winner's side plays eleven frames of 0.17 s, the loser's two), the loser's cards
// turn to the lost picture at 2.5 s, and at 3.5 s the show hides and clears itself. The table
// waits getTotalActTime() before it marks the loser.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class JHBipaiShowNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(JHBipaiShowNode)
    static constexpr int kCards = 6;          // 101-103 the asking seat, 104-106 the compared one
    static constexpr int kFirstCardTag = 101;
    static constexpr int kAskingHandTag = 1000;
    static constexpr int kComparedHandTag = 1001;
    static constexpr float kFlyTime = 0.8f;
    static constexpr float kLightningFrame = 0.17f;
    static constexpr int kWinnerFrames = 11;
    static constexpr int kLoserFrames = 2;
    static constexpr float kLoserDelay = 1.7f;
    static constexpr float kClearDelay = 1.0f;
    static constexpr float kTotalActTime = 3.67f;
    static constexpr int kStepActionTag = 0xb1a1;

    bool init() override;

    // result: the asking seat won. a and b: the two seats' hand anchors, in the parent's space.
    void setBipaiResult(bool result, const engine::Vec2& a, const engine::Vec2& b);
    void showBipai();
    float getTotalActTime() const { return kTotalActTime; }
    // The six cards hidden with the back of the show, the lightnings hidden, flying hands removed;
    // a show under way is cancelled (no loser marked later).
    void resetUI();

    bool getResult() const { return result_; }
    engine::Sprite* getCard(int index) const;  // 0 to 5
    engine::Sprite* getLightning(bool left) const { return left ? left_ : right_; }

private:
    void clear();
    void strike();
    void markLoser();
    void addFlyingHand(int tag, const engine::Vec2& from, int toCard, bool strikes);

    engine::Node* root_ = nullptr;
    engine::Sprite* left_ = nullptr;
    engine::Sprite* right_ = nullptr;
    bool result_ = false;
    engine::Vec2 fromA_, fromB_;
};
