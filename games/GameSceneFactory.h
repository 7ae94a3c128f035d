// The screen of each game, by PLATFORM_GAMELIST value (1 to 14). The loading screen is its only
// caller. Returns nullptr for any other value.
#pragma once

#include "engine/scene/Scene.h"

engine::Scene* createGameScene(int gameId);
