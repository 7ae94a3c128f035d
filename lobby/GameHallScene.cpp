#include "lobby/GameHallScene.h"

// Placeholder until the hall lands: an empty scene.
engine::Scene* GameHallScene::createScene() { return engine::Scene::create(); }
