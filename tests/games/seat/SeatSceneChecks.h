// What the seat tables' scene tests read off the screen and the audio engine: the effects played
// (the audio engine records only plays of files it finds), a text's string, a sprite's frame and
// a node's visibility (false for a missing node). A table fixture takes them as a second base.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace seatcheck {

struct SceneChecks {
    // Effects played since the last clearPlays(), in order.
    static std::vector<std::string> plays() {
        std::vector<std::string> files;
        for (const auto& play : engine::AudioEngine::getInstance()->history()) files.push_back(play.file);
        return files;
    }
    static size_t playCount(const std::string& file) {
        const std::vector<std::string> all = plays();
        return size_t(std::count(all.begin(), all.end(), file));
    }
    static void clearPlays() { engine::AudioEngine::getInstance()->clearHistory(); }

    static std::string stringOf(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::ui::Text*>(node);
        return text ? text->getString() : "<not a text>";
    }
    static std::string frameOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->getDisplayName() : "<not a sprite>";
    }
    static bool visible(const engine::Node* node) { return node && node->isVisible(); }
};

}  // namespace seatcheck
