// Armature data files and the armature node: made by name at its first frame's size, animations
// played by index on the node's clock, looping or a number of times, paused off the stage and
// stopped by clean-up.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "tests/engine/PlatformTestDir.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Writes a small armature file into a test directory and loads it before each test. Tests name a
// coin, put it on the scene and move time with advance(), reading the frame shown from its name or
// size.
class ArmatureTest : public gctest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        // The file must be on disk before the manager is asked for it. The three spin frames of
        // coin1 differ in width, so the content size tells which one shows.
        PlatformTestDir::write(dir.file("coins.ExportJson"),
                               "# two coins\n"
                               "armature coin1\n"
                               "  animation spin delay=0.1\n"
                               "    frame coin1_01.png size=30,32\n"
                               "    frame coin1_02.png size=28,32\n"
                               "    frame coin1_03.png size=26,32\n"
                               "  animation flash delay=0.5\n"
                               "    frame coin1_flash.png size=40,40\n"
                               "armature coin10\n"
                               "  animation spin delay=0.1\n"
                               "    frame coin10_01.png size=44,44\n");
        ArmatureDataManager::getInstance()->addArmatureFileInfo("coins.ExportJson");
    }
    void TearDown() override {
        // The manager remembers which files it has read, so it is destroyed here for the next test
        // to load its own coins.
        ArmatureDataManager::destroyInstance();
        EngineTest::TearDown();
    }
    PlatformTestDir dir;
};

TEST_F(ArmatureTest, MadeByNameShowsItsFirstFrameAndTheDumpNamesIt) {
    Armature* coin = Armature::create("coin10");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getFrameName(), "coin10_01.png");
    EXPECT_EQ(coin->getContentSize(), Size(44, 44));
    coin->getAnimation()->playWithIndex(0);
    std::ostringstream out;
    coin->dumpTree(out);
    EXPECT_NE(out.str().find("Armature"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("armature=coin10 animation=spin frame=coin10_01.png"), std::string::npos) << out.str();

    LogCapture log;
    EXPECT_EQ(Armature::create("coin5"), nullptr);
    EXPECT_TRUE(log.contains("armature coin5 unknown"));
}

TEST_F(ArmatureTest, AnimationsRunOnTheNodesClockLoopedOrCounted) {
    Armature* coin = Armature::create("coin1");
    scene->addChild(coin);
    coin->getAnimation()->playWithIndex(0, -1);
    // With 0.1 s a frame, 0.25 s falls in the third; 0.1 s more is 0.35, past the 0.3 s of one
    // pass, so the first shows again.
    advance(0.25f);
    EXPECT_EQ(coin->getFrameName(), "coin1_03.png");
    EXPECT_EQ(coin->getContentSize(), Size(26, 32));
    advance(0.1f);
    EXPECT_EQ(coin->getFrameName(), "coin1_01.png") << "endless: round again";

    // Playing again starts over from the first frame. Two passes last 0.6 s, so 0.55 s is in the
    // last frame of the second pass and still playing.
    coin->getAnimation()->playWithIndex(0, 2);
    advance(0.55f);
    EXPECT_EQ(coin->getFrameName(), "coin1_03.png");
    EXPECT_TRUE(coin->getAnimation()->isPlaying());
    advance(1.0f);
    EXPECT_EQ(coin->getFrameName(), "coin1_03.png") << "two passes, then the last frame stays";
    EXPECT_FALSE(coin->getAnimation()->isPlaying());

    LogCapture log;
    // coin1 has animations 0 and 1, so 2 is the first index out of range.
    coin->getAnimation()->playWithIndex(2);
    EXPECT_TRUE(log.contains("armature coin1: no animation 2"));
    EXPECT_EQ(coin->getAnimation()->getCurrentIndex(), 0) << "a bad index changes nothing";
}

TEST_F(ArmatureTest, OffTheStageItPausesAndCleanUpStopsIt) {
    Armature* coin = Armature::create("coin1");
    // The test's own reference, since the scene's is dropped while coin is still in use; the
    // release below balances it.
    coin->retain();
    scene->addChild(coin);
    coin->getAnimation()->playWithIndex(0);
    coin->removeFromParentAndCleanup(false);
    advance(0.15f);
    EXPECT_EQ(coin->getFrameName(), "coin1_01.png") << "paused while off the stage";
    scene->addChild(coin);
    // This 0.15 s alone counts and lands in the second frame; the time off the stage was not saved
    // up.
    advance(0.15f);
    EXPECT_EQ(coin->getFrameName(), "coin1_02.png");
    coin->removeFromParent();
    scene->addChild(coin);
    advance(0.3f);
    EXPECT_EQ(coin->getFrameName(), "coin1_02.png") << "clean-up stopped it";
    EXPECT_FALSE(coin->getAnimation()->isPlaying());
    coin->release();

    // Made with new and never given data, so it has no animations to look up; the test owns the
    // reference and releases it at the end.
    auto* unmade = new Armature();
    LogCapture log;
    unmade->getAnimation()->playWithIndex(0);
    EXPECT_FALSE(unmade->getAnimation()->isPlaying()) << "an armature never made plays nothing";
    EXPECT_TRUE(log.contains("armature animation without an armature"));
    unmade->release();
}

TEST_F(ArmatureTest, FramesFarShorterThanAStepAreCountedAtOnce) {
    // A tenth of a second holds about 1e11 such frames. A float near 0.1 cannot show a change of
    // 1e-12, so taking off one frame at a time would not get anywhere.
    PlatformTestDir::write(dir.file("fast.ExportJson"),
                           "armature fast\n  animation blink delay=1e-12\n"
                           "    frame a.png size=1,1\n    frame b.png size=2,2\n    frame c.png size=3,3\n");
    ArmatureDataManager::getInstance()->addArmatureFileInfo("fast.ExportJson");
    Armature* endless = Armature::create("fast");
    Armature* counted = Armature::create("fast");
    ASSERT_NE(endless, nullptr);
    scene->addChild(endless);
    scene->addChild(counted);
    endless->getAnimation()->playWithIndex(0, -1);
    counted->getAnimation()->playWithIndex(0, 3);
    advance(0.1f);  // without the count at once, a step of a float sum that never drops
    EXPECT_TRUE(endless->getAnimation()->isPlaying());
    // Three passes of three frames end after 9e-12 s, far inside the one step.
    EXPECT_FALSE(counted->getAnimation()->isPlaying());
    EXPECT_EQ(counted->getFrameName(), "c.png") << "its last frame stays";
}

TEST_F(ArmatureTest, AFileIsReadOnceAndABadLineKeepsWhatCameBefore) {
    PlatformTestDir::write(dir.file("bad.ExportJson"),
                           "armature good\n  animation a delay=0.1\n    frame g.png size=1,1\n"
                           "armature broken\n  animation a delay=0.1\n    frame b.png\n");
    LogCapture log;
    ArmatureDataManager::getInstance()->addArmatureFileInfo("bad.ExportJson");
    // Lines count from 1; the sixth is the frame without a size. The armature finished before it
    // must stay usable.
    EXPECT_TRUE(log.contains("line 6: a frame needs size=w,h")) << log.joined();
    EXPECT_NE(ArmatureDataManager::getInstance()->getArmatureData("good"), nullptr);
    int odd = 0;
    // Common float parsers accept these texts, so the size also has to be checked as finite and
    // not negative.
    for (const char* size : {"nan,1", "1,inf", "-1,2"}) {
        // A new name each time, as a file already read would be skipped.
        const std::string file = "odd" + std::to_string(++odd) + ".ExportJson";
        PlatformTestDir::write(dir.file(file), std::string("armature odd\n  animation a delay=0.1\n    frame o.png size=") + size + "\n");
        ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
        EXPECT_TRUE(log.contains("armature data " + file + ": line 3: a frame needs size=w,h")) << size;
    }
    ArmatureDataManager::getInstance()->addArmatureFileInfo("missing.ExportJson");
    EXPECT_TRUE(log.contains("armature data missing.ExportJson not found"));

    // SetUp has read coins.ExportJson already, so the new content must go unnoticed.
    PlatformTestDir::write(dir.file("coins.ExportJson"), "armature other\n");
    ArmatureDataManager::getInstance()->addArmatureFileInfo("coins.ExportJson");
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("other"), nullptr) << "read once";
}

}  // namespace
