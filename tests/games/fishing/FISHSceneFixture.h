// The fishing screen against the fake game server: entered and logged in, with the fishing sheet
// loaded, and helpers that place fish and bullets where a case wants them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/armature/Armature.h"
#include "games/fishing/FISHCannon.h"
#include "games/fishing/FISHFishes.h"
#include "games/fishing/FISHFishesLayer.h"
#include "games/fishing/FISHGameScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/fishing/ScriptedFishRandom.h"
#include "tests/games/session/SessionFixture.h"

namespace fishtest {

class FishSceneTest : public sessiontest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        loadSheets({"FishingRes"});
        random.fallBack = true;
        setFishRandom(&random);
    }
    void TearDown() override {
        fish = nullptr;
        SessionTest::TearDown();
        setFishRandom(nullptr);
        engine::ArmatureDataManager::destroyInstance();
    }

    // Entered, logged in with `gold` coins; with a room when `price` is above 0.
    void enterWith(float gold, float price = 1, int maxLevel = 10, float fireTime = 0.3f) {
        fish = dynamic_cast<FISHGameScene*>(enterAndLogin(GAME_FISHING));
        ASSERT_NE(fish, nullptr);
        serverSends(1, {"x", tostr(gold), "nemo", "y", "Reef", "0.1"});
        if (price > 0) serverSends(5, {"4", "Reef", tostr(price), std::to_string(maxLevel), tostr(fireTime)});
    }
    static std::string tostr(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", double(v));
        return text;
    }
    // A fish of the type standing still at the point.
    FISHFishes* fishAt(int type, const engine::Vec2& at) {
        FISHFishes* f = fish->getFishLayer()->fishCreater(type);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        f->stopAllActions();
        f->setPosition(at);
        f->setRotation(0);
        return f;
    }
    // No spawner: only the fish a case makes.
    void stopSpawner() {
        fish->getFishLayer()->StopShoot();
        fish->getFishLayer()->removeAllFish();
    }
    FISHRole* own() const { return fish->getRole(fish->getOwnSeat()); }
    int otherBottomSeat() const { return 1 - fish->getOwnSeat(); }
    std::string label(const char* name) const;
    size_t bullets() const;
    // The count labels and coins flying on the coin layer.
    std::string coinCountLabel() const;
    int flyingCoins(const char* armature) const;
    void tap(const engine::Vec2& at) { view()->tapAtDesignPoint(at); }

    ScriptedFishRandom random;
    FISHGameScene* fish = nullptr;
};

}  // namespace fishtest
