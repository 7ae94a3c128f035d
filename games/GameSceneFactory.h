// The screen of each game, by PLATFORM_GAMELIST value (1 to 14). The loading screen reaches it
// through the maker that registerGameScenes hands it; the launch calls that once.
#pragma once

#include "engine/scene/Scene.h"

// The game's screen; nullptr for any other value.
engine::Scene* createGameScene(int gameId);

// Makes createGameScene the loading screen's maker of game screens.
void registerGameScenes();
