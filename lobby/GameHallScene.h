// The hall: the two game tabs, coins, notices, room lists and the account pages.
#pragma once

#include "engine/scene/Scene.h"

class GameHallScene {
public:
    static engine::Scene* createScene();
};
