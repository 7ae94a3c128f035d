// The fruit machine's screen (game 13): the wheel frame's session (GameSessionScene with the game's
// row: connect before the layout, the heartbeat from the login reply, one of five tunes, the corner
// menu's portrait placement, the lobby's design size put back before the leave message) with the
// game layer turned to portrait: the table and the corner menu are rotated by -90 degrees and
// scaled so that the layout of 768 x 1136 points fills the landscape window. The boxes (warnings,
// the exit question) are added to the scene outside the turn, so they stay upright and on screen. It polls the jackpot every GetCaichiSpace
// seconds (at least 1 s; none, and no jackpot text, for 0 or less).
#pragma once

#include <string>

#include "games/wheel/WheelScene.h"
#include "games/wheel/ssgoo/SSGooDelegate.h"

namespace SSGoo {

class SSGooGameLayer;

class SSGooGameScene : public wheel::WheelSceneOf<ISSGooSceneCallback> {
public:
    static constexpr float kPortraitWidth = 768;
    static constexpr float kPortraitHeight = 1136;

    static engine::Scene* createScene();

    void onLoginSuccess() override;
    void onEnterRoom() override;
    // The accepted bet reply (onBetResult).
    void onResult() override;
    void onCaiDaxiaoResult() override;
    void onGetCaichi() override;
    void onRoundSettled() override;
    void onBetRefused() override;
    void resetUI() {}

    void startGetCaichi();
    void GetCaichi(float dt);
    void stopGetCaichi();
    bool isPolling() const;

    SSGooDelegate* getGameDelegate() const { return static_cast<SSGooDelegate*>(getDelegate()); }
    SSGooGameLayer* getGameLayer() const { return layer_; }
    // The turned node that holds the table and the corner menu.
    engine::Node* getPortrait() const { return portrait_; }

protected:
    GameSessionDelegate* createDelegate() override { return new SSGooDelegate(this); }
    void initUI() override;

private:
    friend class GameSessionScene;
    SSGooGameScene() = default;

    SSGooGameLayer* layer_ = nullptr;
    engine::Node* portrait_ = nullptr;
};

}  // namespace SSGoo
