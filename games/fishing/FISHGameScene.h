// The fishing screen. The client runs the fish world, the robot cannons and the bullets itself;
// the server judges the hits of the player's own bullets, takes coins and sends notices.
//
// It runs on the session frame with fishing's row (its own design size of 800 x 450 fitted to the
// screen's aspect, the 6-s heartbeat from MsgEnterRoom on, boxes at 0.7, the fishing corner menu,
// three tunes) in a scene with a physics world without gravity. Layers, bottom to top: the
// background, the water, the fish, the bullets, the coins, the layout, then the cannons.
//
// Nothing moves before the first MsgEnterRoom: it starts the spawner, allows shooting and starts
// the timers (the 300-s background change, the shot permit every fireTime, the 31-s robot seats).
// A later MsgEnterRoom updates the values, the levels and the permit timer only. A fatal box sets
// isLeaving, after which nothing fires.
//
// Leaving the stage removes this screen's own listeners (touch, back key, contacts), not the
// listeners of other nodes.
#pragma once

#include <array>
#include <string>

#include "engine/physics/Physics.h"
#include "games/fishing/FISHGameDelegate.h"
#include "games/fishing/FISHSceneCallback.h"
#include "games/session/GameSessionScene.h"

class FISHBackGround;
class FISHBulletLayer;
class FISHCoin;
class FISHFishesLayer;
class FISHRole;
class FISHWave;

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class FISHGameScene : public GameSessionScene, public IFISHUISceneCallback {
public:
    static constexpr float kChangeBgInterval = 300;
    static constexpr float kRobotInterval = 31;
    static constexpr int kSeatCount = 4;
    // Fire times below this give the shot permit every frame.
    static constexpr float kEveryFramePermit = 0.001f;

    static engine::Scene* createScene();
    ~FISHGameScene() override;

    virtual bool getCanShootBullet() const { return canShootBullet_; }
    virtual void setCanShootBullet(bool v) { canShootBullet_ = v; }
    virtual bool getIsInShootTime() const { return isInShootTime_; }
    virtual void setIsInShootTime(bool v) { isInShootTime_ = v; }
    virtual bool getIsAutoFire() const { return isAutoFire_; }
    virtual void setIsAutoFire(bool v) { isAutoFire_ = v; }

    void onEnterRoom() override;
    void onWarning(std::string& text, bool exit) override;
    void onGameMarquee(std::string& text, int passes) override;
    void onUpdateMenberCoin(float amount) override;
    void onDayuResult(int serial, float amount, float win) override;

    void onEnter() override;
    void onExit() override;
    void GameStop(engine::Node* box) override;

    // Play rules.
    void sendFire(const engine::Vec2& point, int seat);
    bool onContactBegin(engine::PhysicsContact& contact);
    void setRootMoney(float delta);
    void setRootWin(float delta);
    void CreateRole(int seat);
    void DestroyRole(int seat);
    void RandomOutInRobot(float dt);
    void fireAtRandomFish(int seat);

    // Frame.
    void GameStart();
    void changeBG(float dt);
    void outfishCallBack(engine::Node* node);
    void updateInshootTime(float dt);

    FISHGameDelegate* getFishDelegate() const { return fishDelegate_; }
    FISHFishesLayer* getFishLayer() const { return fishLayer_; }
    FISHBulletLayer* getBulletLayer() const { return bulletLayer_; }
    FISHCoin* getCoinLayer() const { return coinLayer_; }
    FISHBackGround* getBackGround() const { return backGround_; }
    engine::Node* getLayoutRoot() const { return root_; }
    FISHRole* getRole(int seat) const;
    int getOwnSeat() const { return ownSeat_; }
    bool isLeaving() const { return isLeaving_; }
    bool isStarted() const { return started_; }

    FISHGameScene() = default;

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    void onBackgroundChanged();
    void addListeners();
    void removeListeners();
    void showMoney();
    void scheduleShotPermit();

    bool canShootBullet_ = false;
    bool isInShootTime_ = false;
    bool isAutoFire_ = false;
    FISHGameDelegate* fishDelegate_ = nullptr;
    engine::Node* root_ = nullptr;
    FISHBackGround* backGround_ = nullptr;
    FISHWave* wave_ = nullptr;
    FISHCoin* coinLayer_ = nullptr;
    FISHBulletLayer* bulletLayer_ = nullptr;
    FISHFishesLayer* fishLayer_ = nullptr;
    std::array<FISHRole*, kSeatCount> roles_{};
    int ownSeat_ = 0;
    engine::ui::Button* autoFireButton_ = nullptr;
    bool isLeaving_ = false;
    bool started_ = false;
    engine::EventListenerPhysicsContact* contactListener_ = nullptr;
    engine::EventListener* touchListener_ = nullptr;
};
