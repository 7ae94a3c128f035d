// The roulette plate's screen (game 14): the wheel frame's session (GameSessionScene with the
// game's row: connect before the layout, the heartbeat from the login reply and one on each room
// message, the cursor shown on leaving, MsgLeaveGame) and the table.
#pragma once

#include <string>

#include "games/wheel/WheelScene.h"
#include "games/wheel/uupan/UPGameDelegate.h"

class UPGameLayer;

class UPGameScene : public wheel::WheelSceneOf<IUPUISceneCallback> {
public:
    static engine::Scene* createScene();

    void onLoginSuccess() override;
    void onEnterRoom() override;
    // The code-1 bet reply (onBetResult).
    void onResult() override;
    void onUpdateGold() override;
    void resetUI() {}

    UPGameDelegate* getGameDelegate() const { return static_cast<UPGameDelegate*>(getDelegate()); }
    UPGameLayer* getGameLayer() const { return layer_; }

protected:
    GameSessionDelegate* createDelegate() override { return new UPGameDelegate(this); }
    void initUI() override;

private:
    friend class GameSessionScene;
    UPGameScene() = default;

    UPGameLayer* layer_ = nullptr;
};
