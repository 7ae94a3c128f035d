#include "games/GameSceneFactory.h"

#include "games/session/PlainSessionScene.h"

// Every game runs its session on the plain session screen until its own scene takes its row here.
engine::Scene* createGameScene(int gameId) { return PlainSessionScene::createScene(gameId); }
