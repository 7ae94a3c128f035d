// The loading screen between two screens: drops unused pictures, loads the next screen's sprite
// sheets in the background while it shows a percentage, then replaces itself with that screen.
#pragma once

#include "engine/scene/Scene.h"

class LoadingScene {
public:
    // target: a PLATFORM_GAMELIST value (0 the hall, 1 to 14 a game, 1000 the login screen).
    static engine::Scene* createScene(int target);
};
