#include "lobby/LoadingScene.h"

// Placeholder until the loading screen lands: an empty scene.
engine::Scene* LoadingScene::createScene(int) { return engine::Scene::create(); }
