#include "lobby/LoginScene.h"

#include "engine/scene/Label.h"

// The login form lands with the lobby; until then the first screen says where the player is.
engine::Scene* LoginScene::createScene() {
    auto* scene = engine::Scene::create();
    auto* title = engine::Label::createWithTTF("登录", "Fnt/MicrosoftYaHeiGB.ttf", 30);
    title->setName("LoginTitle");
    title->setPosition(568, 320);
    scene->addChild(title);
    return scene;
}
