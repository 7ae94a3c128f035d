/*
 * Reads back what the fishing screen shows by walking its live node tree, so cases check labels,
 * bullets and coins as drawn.
 */
#include "tests/games/fishing/FISHSceneFixture.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/ui/TextAtlas.h"
#include "games/fishing/FISHEffects.h"
#include "games/fishing/FISHTypes.h"

namespace fishtest {

// A missing or differently typed node yields a text naming it, so the failed comparison tells
// which label was absent.
std::string FishSceneTest::label(const char* name) const {
    auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(fish->getLayoutRoot()->findDescendantByName(name));
    return atlas ? atlas->getString() : "(no " + std::string(name) + ")";
}

size_t FishSceneTest::bullets() const {
    size_t n = 0;
    // Other children of the bullet layer are skipped by their tag.
    for (engine::Node* child : fish->getBulletLayer()->getChildren()) n += child->getTag() == FishingGame::kBulletTag;
    return n;
}

std::string FishSceneTest::coinCountLabel() const {
    for (engine::Node* child : fish->getCoinLayer()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) return label->getString();
    }
    return "";
}

int FishSceneTest::flyingCoins(const char* armature) const {
    int n = 0;
    for (engine::Node* child : fish->getCoinLayer()->getChildren()) {
        // Adds 1 for each armature of the given name.
        if (auto* coin = dynamic_cast<engine::Armature*>(child)) n += coin->getArmatureName() == armature;
    }
    return n;
}

}  // namespace fishtest
