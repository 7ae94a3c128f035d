// The birds-and-beasts wheel's screen (game 10): the wheel frame's session (GameSessionScene with
// the game's row: connect before the layout, the heartbeat from the login reply, MsgLeaveGame on
// leaving, the looping music) and the table, its touch mask, the result window and the history.
//
// A round: chips on the bet buttons -> start sends MsgBet (one at a time) -> the reply turns the
// mask on and runs the ring -> the prize animation -> 3 s later the result window -> after the
// result time (or the window's exit button) the window closes, the result joins the history, the
// table is cleared and the mask goes off. The mask freezes the table, not the result window's exit
// button nor the corner menu.
#pragma once

#include <string>

#include "games/wheel/WheelScene.h"
#include "games/wheel/ffniao/AnimalDelegate.h"
#include "games/wheel/ffniao/AnimalSceneCallback.h"

namespace Animal {

class AnimalGameLayer;
class AnimalMaskLayer;
class AnimalResultLayer;

class AnimalGameScene : public wheel::WheelSceneOf<IAnimalSceneCallback> {
public:
    static engine::Scene* createScene();

    void onLoginSuccess() override;
    void onEnterRoom() override;
    void onResult() override;
    // A lost link opens the bet gate, then the box.
    void onSystemDisconnect(std::string& text) override;
    void onBetRefused() override;

    void showResult();
    void resultCallback();
    void resetUI();

    AnimalDelegate* getGameDelegate() const { return static_cast<AnimalDelegate*>(getDelegate()); }
    AnimalGameLayer* getGameLayer() const { return gameLayer_; }
    AnimalMaskLayer* getMaskLayer() const { return mask_; }
    AnimalResultLayer* getResultLayer() const { return resultLayer_; }

protected:
    GameSessionDelegate* createDelegate() override { return new AnimalDelegate(this); }
    void initUI() override;

private:
    friend class GameSessionScene;
    AnimalGameScene() = default;

    AnimalGameLayer* gameLayer_ = nullptr;
    AnimalMaskLayer* mask_ = nullptr;
    AnimalResultLayer* resultLayer_ = nullptr;
    bool resultShown_ = false;
};

}  // namespace Animal
