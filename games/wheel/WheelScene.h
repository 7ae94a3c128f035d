// The screen side of a wheel game: the session scene with the game's scene-callback interface, and
// the reports every wheel screen answers alike: the server's boxes (a plain one, or one whose
// button leaves the game), and the reports that do nothing (the notice, the continue step, the
// seats' links, which no message leads to, and a refused bet of a game without a bet gate).
#pragma once

#include <string>

#include "games/session/GameSessionScene.h"

namespace wheel {

template <class SceneCallback>
class WheelSceneOf : public GameSessionScene, public SceneCallback {
public:
    void onMarquee(std::string&, int) override {}
    virtual void onPlayerDisconnection(unsigned char) {}
    virtual void onPlayerReconnect(unsigned char) {}
    void onSystemMessage(std::string& text) override { onSessionWarning(text, false); }
    void onSystemDisconnect(std::string& text) override { onSessionWarning(text, true); }
    void onGameContinue() override {}
    void onBetRefused() override {}
};

}  // namespace wheel
