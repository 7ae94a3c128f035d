// Frame animations from sprite-frame names: the names looked up, the delay, the flags, and a play
// on a sprite with frames of the real PublicRes sheet.
#include "core/util/PlatformUtils.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "tests/support/AssetsFixture.h"

namespace {

using engine::SpriteFrame;
using engine::SpriteFrameCache;

class PlatformUtilsTest : public gctest::AssetsFixture {};

TEST_F(PlatformUtilsTest, LooksUpEachNumberedFrameAndSharesTheDuration) {
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* name : {"a1_4.png", "a2_4.png", "a4_4.png", "a3_3.png"})
        cache->addSpriteFrame(SpriteFrame::create("a.png", engine::Rect(0, 0, 10, 10)), name);

    engine::Animation* animation = PlatformUtils::createAnimation("a%d_%d.png", 1, 4, true, 1.0f, 3);
    ASSERT_NE(animation, nullptr);
    // "a3_4.png" is not in the cache: no frame for it (and no "a3_3.png" in its place).
    ASSERT_EQ(animation->getFrameCount(), 3u);
    EXPECT_EQ(animation->getFrameAt(0)->getFrame(), cache->getSpriteFrameByName("a1_4.png"));
    EXPECT_EQ(animation->getFrameAt(1)->getFrame(), cache->getSpriteFrameByName("a2_4.png"));
    EXPECT_EQ(animation->getFrameAt(2)->getFrame(), cache->getSpriteFrameByName("a4_4.png"));
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.25f);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
    EXPECT_EQ(animation->getLoops(), 3);

    engine::Animation* forever = PlatformUtils::createAnimation("a%d_%d.png", 4, 4, false, 0.5f, -1);
    EXPECT_EQ(forever->getFrameCount(), 1u);
    EXPECT_FLOAT_EQ(forever->getDelayPerUnit(), 0.5f);
    EXPECT_FALSE(forever->getRestoreOriginalFrame());
    EXPECT_TRUE(forever->isLoopingForever());

    engine::Animation* none = PlatformUtils::createAnimation("a%d_%d.png", 5, 4, false, 1.0f, 1);
    EXPECT_EQ(none->getFrameCount(), 0u);
    EXPECT_EQ(none->getDelayPerUnit(), 0);
}

TEST_F(PlatformUtilsTest, PlaysFramesOfALoadedSheet) {
    loadSheets({"PublicRes"});
    // The number of the last frame is given too, and this format does not use it.
    engine::Animation* animation = PlatformUtils::createAnimation("Public/gy_btn_yinyue_%02d.png", 1, 2, true, 0.4f, 1);
    ASSERT_EQ(animation->getFrameCount(), 2u);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("Public/gy_btn_yinxiao_01.png");
    scene->addChild(sprite);
    sprite->runAction(engine::Animate::create(animation));
    advance(0.1f);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "Public/gy_btn_yinyue_01.png");
    advance(0.2f);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "Public/gy_btn_yinyue_02.png");
    advance(0.2f);  // over: back to the first picture
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "Public/gy_btn_yinxiao_01.png");
}

}  // namespace
