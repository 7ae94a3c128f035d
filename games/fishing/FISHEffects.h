// The presentation layers of the fishing screen: coins flying from a catch to a cannon, the dying
// fish, the sea bottom that slides a new background in every change, and the water surface.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

class FISHCoin : public engine::Layer {
public:
    static FISHCoin* create();
    // The count as a label that grows and goes, and a row of one-coins and ten-coins flying from
    // `from` to `to` at 200 units a second.
    void create_coin_to_role(const engine::Vec2& from, const engine::Vec2& to, int count);
};

class FISHDieFishLayer : public engine::Layer {
public:
    static FISHDieFishLayer* create();
    // The fish's picture where it was caught, its dying run (repeated to at least seven frames),
    // then gone; with the type's sounds.
    void showDieFish(int type, const engine::Vec2& position, float rotation);
    static void playDyingEffect(int type);
};

class FISHBackGround : public engine::Layer {
public:
    static constexpr float kSlideTime = 5;

    static FISHBackGround* create();
    bool init() override;
    // The next background (1 after 6) slides in from the right over 5 s, joined by its
    // "Sprite_connect" edge; endCallback runs when it is in place.
    void changeBackGround();
    void EndchangeBackGround(engine::Node* node);

    std::function<void()> endCallback;
    int getBgIndex() const { return bgIndex_; }
    engine::Node* getCurrent() const { return current_; }
    bool isChanging() const { return next_ != nullptr; }

    FISHBackGround() = default;

private:
    engine::Node* loadBackground(int index) const;

    int bgIndex_ = 1;
    engine::Node* current_ = nullptr;
    engine::Node* next_ = nullptr;
};

class FISHWave : public engine::Layer {
public:
    static FISHWave* create();
    bool init() override;
};
