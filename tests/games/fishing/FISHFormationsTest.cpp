// The fish layer on the stand-in: the seven formations by their counts and lengths in the 800 x 450
// sea, formation 8's emitter, serials across spawner and formations, and the spawner's tick.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "games/fishing/FISHFishes.h"
#include "games/fishing/FISHFishesLayer.h"
#include "tests/games/fishing/ScriptedFishRandom.h"
#include "tests/support/AssetsFixture.h"

namespace fishtest {
namespace {

class FishLayerTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"FishingRes"});
        view()->setDesignResolutionSize(800, 450, engine::ResolutionPolicy::SHOW_ALL);
        random.fallBack = true;
        setFishRandom(&random);
        world = engine::Scene::createWithPhysics();
        engine::Director::getInstance()->replaceScene(world);
        frame(0);
    }
    void TearDown() override {
        setFishRandom(nullptr);
        AssetsFixture::TearDown();
        engine::ArmatureDataManager::destroyInstance();
    }
    FISHFishesLayer* newLayer() {
        FISHFishesLayer* layer = FISHFishesLayer::create();
        world->addChild(layer);
        return layer;
    }

    ScriptedFishRandom random;
    engine::Scene* world = nullptr;
};

TEST_F(FishLayerTest, FormationsByTheirCountsAndLengths) {
    struct Case {
        int shoalIndex;
        size_t fish;
        float length;
    };
    const Case cases[] = {
        {1, 104, 64.2f},     // (1.4 W + 0.32 H + 20) / 20
        {2, 106, 1500.0f / 35},  // (5 x 140 + W) / 35
        {3, 80, 69.3f},      // the left row: W - x5 + 36 = 1386 at 20 a second
        {4, 151, 2000.0f / 30},
        {5, 24, 54},
        {6, 195, 100},       // formation 7
        {7, 1, 67},          // formation 8 emits one fish at once, then one every 0.2 s
    };
    for (const Case& c : cases) {
        FISHFishesLayer* layer = newLayer();
        random.push(c.shoalIndex);
        EXPECT_NEAR(layer->shoalCreater(0), c.length, 0.01) << c.shoalIndex;
        EXPECT_EQ(layer->getShoalIndex(), c.shoalIndex);
        EXPECT_EQ(layer->getFishList().size(), c.fish) << c.shoalIndex;
        layer->removeFromParent();
    }
}

TEST_F(FishLayerTest, FormationEightEmitsTwoHundredAndTenFishOneEveryFifthOfASecond) {
    FISHFishesLayer* layer = newLayer();
    random.push(7);
    layer->shoalCreater(0);
    advance(1.01f, 0.05f);
    EXPECT_EQ(layer->getNextSerial(), 1 + 6);
    const FISHFishes* first = layer->getFishList().front();
    EXPECT_EQ(first->getFishTypeID(), 1) << "the first ring";
    advance(45, 0.05f);
    EXPECT_EQ(layer->getNextSerial(), 1 + 210) << "five rings: 50, 50, 40, 40, 30";
    advance(5, 0.05f);
    EXPECT_EQ(layer->getNextSerial(), 1 + 210) << "and then no more";
}

TEST_F(FishLayerTest, SerialsGrowAcrossTheSpawnerAndTheFormationsAndTheCycleGoesOn) {
    FISHFishesLayer* layer = newLayer();
    layer->StartShoot();
    advance(0.61f);
    ASSERT_FALSE(layer->getFishList().empty());
    EXPECT_EQ(layer->getFishList().front()->getFishSerialNum(), 1) << "the first fish has serial 1";
    layer->StopShoot();
    const int next = layer->getNextSerial();
    random.push(5);
    layer->shoalCreater(0);
    EXPECT_EQ(layer->getFishList().back()->getFishSerialNum(), next + 23);
    layer->removeAllFish();
    EXPECT_TRUE(layer->getFishList().empty());
    layer->removeAllFish();  // on an empty layer: nothing
    layer->shoalCreater(0);
    EXPECT_EQ(layer->getShoalIndex(), 6) << "5 is followed by formation 7's index";
    layer->removeAllFish();
    layer->shoalCreater(0);
    layer->removeAllFish();
    layer->shoalCreater(0);
    EXPECT_EQ(layer->getShoalIndex(), 1) << "8 is followed by 1";
}

TEST_F(FishLayerTest, TheSpawnersLinesAndAFishAtTheEndOfItsPath) {
    FISHFishesLayer* layer = newLayer();
    random.push(1382);  // the draw past the table: a type-1 fish
    layer->fishRandomCreater(0);
    ASSERT_EQ(layer->getFishList().size(), 1u);
    EXPECT_EQ(layer->getFishList().front()->getFishTypeID(), 1);
    for (double d : {1327.0, 2.0, 3.0}) random.push(d);  // a line of type 2, three fish
    layer->fishRandomCreater(0);
    EXPECT_EQ(layer->getFishList().size(), 4u);
    random.push(1347);  // line 2
    random.push(7);     // seven fish
    layer->fishRandomCreater(0);
    EXPECT_EQ(layer->getFishList().size(), 11u);

    // A fish on a straight crossing leaves the layer at the end of its path.
    FISHFishes* fish = layer->fishCreater(12);
    fish->retain();
    fish->fishSwimCommon();
    advance(34, 0.1f);
    EXPECT_EQ(fish->getParent(), nullptr);
    EXPECT_EQ(fish->getisActionDone(), 1);
    EXPECT_EQ(layer->GetFishByFishID(fish->getFishSerialNum()), nullptr);
    fish->release();
}

}  // namespace
}  // namespace fishtest
