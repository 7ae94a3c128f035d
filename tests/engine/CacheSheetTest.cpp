#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/LoaderTestData.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

class SheetTest : public EngineDataTest {
protected:
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SheetTest, FramesCarryRectangleRotationOffsetAndOriginalSize) {
    frames()->addSpriteFramesWithFile("TestSheet.plist");
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("TestSheet.plist"));
    EXPECT_EQ(frames()->frameCount(), 5u);

    engine::SpriteFrame* dot = frames()->getSpriteFrameByName("Public/dot1.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getRect(), Rect(100, 0, 20, 20));
    EXPECT_EQ(dot->getOffset(), Vec2(1, -1));
    EXPECT_EQ(dot->getOriginalSize(), Size(24, 22));
    EXPECT_FALSE(dot->isRotated());
    ASSERT_NE(dot->getTexture(), nullptr);
    EXPECT_EQ(dot->getTexture()->getContentSize(), Size(256, 128));
    EXPECT_EQ(dot->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("TestSheet.png"));

    engine::SpriteFrame* ring = frames()->getSpriteFrameByName("Public/ring.png");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isRotated());
    EXPECT_EQ(ring->getOriginalSize(), Size(60, 90));
    EXPECT_TRUE(frames()->hasSpriteFrame("Public/with space.png"));

    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("Public/dot1.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(24, 22));
}

TEST_F(SheetTest, GivenPictureStandsInForTheListsOwn) {
    writeScratch("Moved.plist", "texture Gone.png\nframe a rect=0,0,10,10\n");
    engine::LogCapture log;
    frames()->addSpriteFramesWithFile("Moved.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("a"));
    EXPECT_TRUE(log.contains("Gone.png"));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Moved.plist"));

    frames()->addSpriteFramesWithFile("Moved.plist", "TestSheet.png");
    ASSERT_TRUE(frames()->hasSpriteFrame("a"));
    EXPECT_EQ(frames()->getSpriteFrameByName("a")->getTexture()->getContentSize(), Size(256, 128));
}

// Each row: a frame list and the frames that must come out of it; every bad line logs.
struct BadSheet {
    const char* text;
    std::vector<std::string> frames;
    const char* logged;
};

TEST_F(SheetTest, BadListsAndLinesLogAndAddOnlyTheGoodFrames) {
    const BadSheet cases[] = {
        {"<?xml version=\"1.0\"?>\n<plist>\n", {}, "not a frame list"},
        {"frame a rect=0,0,1,1\n", {}, "not a frame list"},
        {"texture \"\"\nframe a rect=0,0,1,1\n", {}, "not a frame list"},
        {"texture Nowhere.png\nframe a rect=0,0,1,1\n", {}, "Nowhere.png missing"},
        {"texture TestSheet.png\nframe \"a rect=0,0,1,1\n", {}, "unclosed quote"},
        {"texture TestSheet.png\nframe a rect=0,0,1\nframe ok rect=0,0,1,1\n", {"ok"}, "bad value '0,0,1' for rect"},
        {"texture TestSheet.png\nframe a\nframe ok rect=0,0,1,1\n", {"ok"}, "expected 'frame <name>"},
        {"texture TestSheet.png\nframe \"\" rect=0,0,1,1\nframe ok rect=0,0,1,1\n", {"ok"}, "expected 'frame <name>"},
        {"texture TestSheet.png\nfrmae a rect=0,0,1,1\nframe ok rect=0,0,1,1\n", {"ok"}, "expected 'frame <name>"},
        {"texture TestSheet.png\nframe a rect=250,0,10,10\nframe ok rect=0,0,1,1\n", {"ok"}, "outside its picture"},
        {"texture TestSheet.png\nframe a rect=0,100,40,20 rotated=true\nframe ok rect=0,0,1,1\n", {"ok"}, "outside"},
        {"texture TestSheet.png\nframe a rect=0,0,0,10\nframe ok rect=0,0,1,1\n", {"ok"}, "empty"},
        {"texture TestSheet.png\nframe a rect=0,0,5,5 rotated=maybe\nframe ok rect=0,0,1,1\n", {"ok"}, "rotated"},
        {"texture TestSheet.png\nframe a rect=0,0,5,5 colour=red\nframe ok rect=0,0,1,1\n", {"ok"}, "unknown key colour"},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string name = "Bad" + std::to_string(row++) + ".plist";
        writeScratch(name, c.text);
        frames()->removeSpriteFrames();
        engine::LogCapture log;
        frames()->addSpriteFramesWithFile(name);
        EXPECT_EQ(frames()->frameCount(), c.frames.size());
        for (const auto& f : c.frames) EXPECT_TRUE(frames()->hasSpriteFrame(f));
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
    }
    frames()->removeSpriteFrames();
    engine::LogCapture log;
    frames()->addSpriteFramesWithFile("Absent.plist");
    EXPECT_EQ(frames()->frameCount(), 0u);
    EXPECT_TRUE(log.contains("Absent.plist not found"));
    EXPECT_EQ(frames()->getSpriteFrameByName("Public/ok.png"), nullptr);
}

TEST_F(SheetTest, RemovingASheetKeepsFramesSinceTakenOverByAnother) {
    frames()->addSpriteFramesWithFile("TestSheet.plist");
    frames()->addSpriteFramesWithFile("OtherSheet.plist");  // takes over Public/ok.png
    engine::RefPtr<engine::SpriteFrame> held = frames()->getSpriteFrameByName("Public/dot1.png");

    frames()->removeSpriteFramesFromFile("TestSheet.plist");
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("TestSheet.plist"));
    EXPECT_FALSE(frames()->hasSpriteFrame("Public/dot1.png"));
    EXPECT_FALSE(frames()->hasSpriteFrame("Public/ring.png"));
    ASSERT_TRUE(frames()->hasSpriteFrame("Public/ok.png"));
    EXPECT_EQ(frames()->getSpriteFrameByName("Public/ok.png")->getRect(), Rect(0, 0, 64, 32));
    EXPECT_TRUE(frames()->hasSpriteFrame("Other/corner.png"));
    EXPECT_EQ(held->getRect(), Rect(100, 0, 20, 20));  // a holder keeps its frame

    frames()->removeSpriteFramesFromFile("OtherSheet.plist");
    EXPECT_EQ(frames()->frameCount(), 0u);
    frames()->addSpriteFramesWithFile("TestSheet.plist");
    EXPECT_EQ(frames()->frameCount(), 5u);
}

TEST_F(SheetTest, LoadedSheetIsNotReadAgainUntilItsFramesAreDropped) {
    frames()->addSpriteFramesWithFile("TestSheet.plist");
    frames()->removeSpriteFrameByName("Public/ok.png");
    frames()->addSpriteFramesWithFile("TestSheet.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("Public/ok.png"));

    // What a screen change does: drop what no one shows and every texture, then load again.
    engine::RefPtr<engine::Sprite> shown = engine::Sprite::createWithSpriteFrameName("Public/dot2.png");
    step();  // frees what was made and not kept
    frames()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(frames()->frameCount(), 1u);
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("TestSheet.plist"));
    frames()->addSpriteFramesWithFile("TestSheet.plist", "TestSheet.png");
    EXPECT_EQ(frames()->frameCount(), 5u);
    EXPECT_TRUE(frames()->hasSpriteFrame("Public/ok.png"));
}

}  // namespace
