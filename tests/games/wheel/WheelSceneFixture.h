// A wheel game's screen against the fake game server: the game's sheet loaded, the screen entered
// and logged in, and helpers to speak for the server, tap points and nodes, count the sounds and
// read labels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/WheelRandom.h"
#include "tests/games/session/SessionFixture.h"

namespace wheeltest {

// Every C rand() the games draw comes from a list (then 0).
class ScriptedRandom : public wheel::RandomSource {
public:
    std::vector<int> draws;
    int crand() override {
        if (draws.empty()) return 0;
        const int v = draws.front();
        draws.erase(draws.begin());
        return v;
    }
};

class WheelSceneTest : public sessiontest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        loadSheets({"AnimalRes"});
    }

    // Enters the game (every child its screens look up must be in the layouts) and logs in.
    template <class Scene>
    Scene* enterGame(int gameId) {
        engine::LogCapture log;
        if (!enterAndLogin(gameId)) return nullptr;
        EXPECT_FALSE(log.contains("in its layout")) << log.joined();
        EXPECT_FALSE(log.contains("did not load")) << log.joined();
        EXPECT_FALSE(log.contains("no such frame")) << log.joined();
        return dynamic_cast<Scene*>(session);
    }
    // The server's message as wire fields "a&b&c".
    void serverSays(int id, const std::string& fields) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            const size_t amp = fields.find('&', start);
            parts.push_back(fields.substr(start, amp - start));
            if (amp == std::string::npos) break;
            start = amp + 1;
        }
        serverSends(id, parts);
    }
    void tapAt(const engine::Vec2& world) { view()->tapAtDesignPoint(world); }
    // A node's centre in design points.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static std::string label(const engine::Node* node) { return wheel::textOf(node); }
    // How often the file was played since the last clear of the audio history.
    static int played(const std::string& file) {
        int n = 0;
        for (const auto& record : engine::AudioEngine::getInstance()->history()) n += record.file == file;
        return n;
    }
    static void clearSounds() { engine::AudioEngine::getInstance()->clearHistory(); }
    // The state of the last play of `file` (the game's music).
    static engine::AudioState musicState(const std::string& file) {
        auto* audio = engine::AudioEngine::getInstance();
        const auto& history = audio->history();
        for (auto record = history.rbegin(); record != history.rend(); ++record) {
            if (record->file == file) return audio->getState(record->id);
        }
        return engine::AudioState::None;
    }
};

}  // namespace wheeltest
