/*
 * Puts the game's title from its rules in the middle of the window, then hands over to the base
 * scene's UI set-up.
 */
#include "games/session/PlainSessionScene.h"

#include "engine/base/Director.h"
#include "engine/scene/Label.h"

namespace {
constexpr const char* kTitleFont = "Fnt/MicrosoftYaHeiGB.ttf";
constexpr float kTitleSize = 36;
}  // namespace

engine::Scene* PlainSessionScene::createScene(int gameId) { return createSceneFor<PlainSessionScene>(gameId); }

void PlainSessionScene::initUI() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    title_ = engine::Label::createWithTTF(getRules().title, kTitleFont, kTitleSize);
    title_->setName("Text_title");
    title_->setPosition(size.width / 2, size.height / 2);
    addChild(title_);
    // Runs last, so title_ is already set and attached by then.
    GameSessionScene::initUI();
}
