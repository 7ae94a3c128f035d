// The car-logo wheel's screen (game 9): the wheel frame's session (GameSessionScene with the
// game's row: connect before the layout, the heartbeat from the login reply, MsgLeaveGame on
// leaving) and the table, the run, the result panel and the strip.
//
// A round: chips on areas -> the bet button sends MsgBet (one at a time) -> the reply runs the car
// (betting closed, music paused) -> after T s the result (panel, sound, balance, history, chase)
// -> after 2 s the music again -> after the result time the round is cleared (panel closes, tokens
// gone, betting open). Clearing the round also resumes music the run left paused. A prize outside
// 1 to 8 is settled at once without a run: balance, result and total shown, stakes and tokens
// cleared, no panel and no history entry.
#pragma once

#include <string>

#include "games/wheel/WheelScene.h"
#include "games/wheel/ddche/BenzDelegate.h"
#include "games/wheel/ddche/BenzSceneCallback.h"

namespace Benz {

class BenzGameLayer;
class BenzResultLayer;

class BenzGameScene : public wheel::WheelSceneOf<IBenzSceneCallback> {
public:
    enum BenzGameState { BENZ_STATE_BET = 0, BENZ_STATE_RUN, BENZ_STATE_RESULT };
    static constexpr float kMusicResume = 2.0f;

    static engine::Scene* createScene();

    void onLoginSuccess() override;
    void onEnterRoom() override;
    void onResult() override;
    // A lost link opens the bet gate, then the box.
    void onSystemDisconnect(std::string& text) override;
    void onBetRefused() override;

    void showResult(engine::Node* node);
    void resultCallback();
    void resultCallback2();
    void resetUI();
    void setGameState(BenzGameState state) { state_ = state; }

    BenzDelegate* getGameDelegate() const { return static_cast<BenzDelegate*>(getDelegate()); }
    BenzGameLayer* getGameLayer() const { return gameLayer_; }
    BenzResultLayer* getResultLayer() const { return resultLayer_; }

protected:
    GameSessionDelegate* createDelegate() override { return new BenzDelegate(this); }
    void initUI() override;

private:
    friend class GameSessionScene;
    BenzGameScene() = default;

    // The round without a run (a prize outside 1 to 8).
    void settleWithoutRun();

    BenzGameLayer* gameLayer_ = nullptr;
    BenzResultLayer* resultLayer_ = nullptr;
    BenzGameState state_ = BENZ_STATE_BET;
    bool musicPaused_ = false;
};

}  // namespace Benz
