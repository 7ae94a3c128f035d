// A seat's cannon (FISHRole: the player's own with its two level buttons, or a robot that levels
// and fires at random) and the bullets it fires (FISHBullet: straight at 300 units a second,
// bouncing off the window's edges until its first fish), held by FISHBulletLayer.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
class TextAtlas;
}  // namespace ui
}  // namespace engine

class FISHRole : public engine::Node {
public:
    static constexpr int kDownTag = 100;
    static constexpr int kUpTag = 101;

    // nullptr when the layout "FISHRoleNode.csb" cannot be loaded.
    static FISHRole* create(bool isOwn, int seat);
    virtual bool initWithSeat(bool isOwn, int seat);
    virtual int getPaoRank() const { return paoRank_; }
    virtual void setPaoRank(int level);
    virtual int getMaxPaoRank() const { return maxPaoRank_; }
    virtual void setMaxPaoRank(int level) { maxPaoRank_ = level; }

    // Up: the next level, 1 after the highest; down: the one before, the highest below 1.
    void changePaoLevel(bool up);
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType event);
    // Turns barrel, base and level label to the heading (at once for the own cannon, in 0.1 s for
    // a robot).
    void setAngle(float heading);
    // The muzzle point for a shot at the heading.
    engine::Vec2 getPaotouPos(float heading) const;
    // A robot's random play: every 0.8 to 2.5 s it changes its level (1 in 10) or fires.
    void setAutoFire(bool on);
    void randomAction(engine::Node* node);

    bool isOwn() const { return isOwn_; }
    int getSeat() const { return seat_; }
    engine::ui::Button* getButton(bool up) const { return up ? upButton_ : downButton_; }

    std::function<void(int seat)> fireAction;

    FISHRole() = default;

private:
    void scheduleRandomAction();

    int paoRank_ = 1;
    int maxPaoRank_ = 10;
    engine::Node* root_ = nullptr;
    engine::Node* barrel_ = nullptr;
    engine::Node* base_ = nullptr;
    engine::ui::TextAtlas* levelLabel_ = nullptr;
    engine::ui::Button* downButton_ = nullptr;
    engine::ui::Button* upButton_ = nullptr;
    bool isOwn_ = false;
    int seat_ = 0;
};

class FISHBullet : public engine::Sprite {
public:
    static FISHBullet* create(int level, int seat, float heading, const engine::Vec2& start);
    bool initBullet(int level, int seat, float heading, const engine::Vec2& start);

    virtual int getPaoRank() const { return paoRank_; }
    virtual int getPaotaiPos() const { return paotaiPos_; }
    virtual const engine::Vec2& getBeginPoint() const { return beginPoint_; }
    virtual float getOutAngle() const { return outAngle_; }
    virtual bool getIsBrowup() const { return isBrowup_; }
    virtual void setIsBrowup(bool spent) { isBrowup_ = spent; }
    const engine::Vec2& getVelocity() const { return velocity_; }

    // One straight run to the next wall, then the turn and the next run.
    void showFly();
    void moveEndCallBack(engine::Node* node);
    void changeDirection();

    const char* getDescriptionType() const override { return "Bullet"; }

    FISHBullet() = default;

private:
    int paoRank_ = 1;
    int paotaiPos_ = 0;
    engine::Vec2 beginPoint_;
    float outAngle_ = 0;
    bool isBrowup_ = false;
    engine::Vec2 velocity_;
    bool nextWallIsSide_ = false;
};

class FISHBulletLayer : public engine::Layer {
public:
    static FISHBulletLayer* create();
    FISHBullet* AddBullet(int level, int seat, float heading, const engine::Vec2& start);
    // The net where the bullet was, and the bullet gone; false for none.
    bool removeBullet(FISHBullet* bullet);
    void showNet(const engine::Vec2& point);
};
