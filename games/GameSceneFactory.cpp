#include "games/GameSceneFactory.h"

// Placeholder until the game screens land: an empty scene for every game.
engine::Scene* createGameScene(int gameId) {
    if (gameId < 1 || gameId > 14) return nullptr;
    return engine::Scene::create();
}
