#include <gtest/gtest.h>

#include <sstream>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/LoaderTestData.h"

using engine::ClippingNode;
using engine::Color4F;
using engine::DrawNode;
using engine::ProgressTimer;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const Color4F kWhite(1, 1, 1, 1);
const Color4F kFaint(1, 1, 1, 0.2f);

std::string describe(const engine::Node* node) {
    std::ostringstream out;
    node->describeExtra(out);
    return out.str();
}

using DrawTest = EngineDataTest;

TEST_F(DrawTest, DrawNodeRecordsShapesAndTellsWhatIsFilled) {
    DrawNode* d = DrawNode::create();
    d->drawSolidRect(Vec2(0, 0), Vec2(10, 10), kWhite);
    const Vec2 triangle[] = {{20, 0}, {40, 0}, {30, 20}};
    d->drawPolygon(triangle, 3, Color4F(0, 0, 0, 0), 4, kWhite);  // only its border is drawn
    d->drawDot(Vec2(60, 5), 5, kFaint);
    d->drawSegment(Vec2(0, 30), Vec2(40, 30), 2, kWhite);
    d->drawLine(Vec2(0, 50), Vec2(40, 50), kWhite);
    d->drawRect(Vec2(50, 40), Vec2(70, 60), kWhite);
    ASSERT_EQ(d->getPrimitives().size(), 6u);
    EXPECT_EQ(d->getPrimitives()[1].kind, DrawNode::Kind::POLYGON);
    EXPECT_EQ(d->getPrimitives()[1].width, 4);
    // The segment and the border reach out by their radius and half width, outlines by half a point.
    EXPECT_EQ(d->getDrawnBounds(), Rect(-2, -2, 72.5f, 62.5f));

    const struct {
        Vec2 point;
        bool covered;
        bool coveredAboveHalfAlpha;
    } cases[] = {
        {{5, 5}, true, true},        // solid rectangle
        {{10, 10}, true, true},      // its corner
        {{11, 5}, false, false},
        {{30, 5}, false, false},     // inside the triangle, which is not filled
        {{30, 1}, true, true},       // on its border
        {{60, 8}, true, false},      // the faint dot
        {{20, 31.5f}, true, true},   // the thick segment
        {{20, 50}, false, false},    // thin lines never cover
        {{50, 50}, false, false},    // nor outlines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(d->containsPoint(c.point), c.covered);
        EXPECT_EQ(d->containsPoint(c.point, 0.5f), c.coveredAboveHalfAlpha);
    }
    EXPECT_NE(describe(d).find("solidRect[0,0 10,0 10,10 0,10 fill=(1,1,1,1)]"), std::string::npos) << describe(d);

    engine::LogCapture log;
    d->drawPolygon(triangle, 2, kWhite, 0, kWhite);
    EXPECT_TRUE(log.contains("three corners"));
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
    EXPECT_EQ(d->getDrawnBounds(), Rect::ZERO);
}

TEST_F(DrawTest, ClippingFollowsTheStencilThroughTransforms) {
    // The notice line's window: a rectangle from (25, 0) to (550, 30) with a border.
    DrawNode* stencil = DrawNode::create();
    const Vec2 window[] = {{25, 0}, {550, 0}, {550, 30}, {25, 30}};
    stencil->drawPolygon(window, 4, kWhite, 2, kWhite);
    ClippingNode* clip = ClippingNode::create(stencil);
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    parent->addChild(clip);
    clip->setPosition(10, 0);

    const struct {
        Vec2 world;
        bool shown;
    } cases[] = {
        {{100 + 2 * (10 + 30), 200 + 2 * 15}, true},
        {{100 + 2 * (10 + 20), 200 + 2 * 15}, false},
        {{100 + 2 * (10 + 24.5f), 200 + 2 * 15}, true},  // within the border's half width
        {{100 + 2 * (10 + 549), 200 + 2 * 29}, true},
        {{100 + 2 * (10 + 300), 200 + 2 * 40}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        EXPECT_EQ(clip->containsWorldPoint(c.world), c.shown);
        clip->setInverted(true);
        EXPECT_EQ(clip->containsWorldPoint(c.world), !c.shown);
        clip->setInverted(false);
    }

    // A sprite stencil covers its rectangle; a faint stencil drops out above its alpha.
    engine::Sprite* card = engine::Sprite::create("Button.png");  // 40 x 20, anchored in the middle
    clip->setStencil(card);
    EXPECT_TRUE(clip->stencilCovers(Vec2(15, 5)));
    EXPECT_FALSE(clip->stencilCovers(Vec2(25, 5)));
    card->setOpacity(50);
    clip->setAlphaThreshold(0.5f);
    EXPECT_FALSE(clip->stencilCovers(Vec2(15, 5)));
    card->setVisible(false);
    clip->setAlphaThreshold(1);
    EXPECT_FALSE(clip->stencilCovers(Vec2(15, 5)));

    clip->setStencil(nullptr);
    EXPECT_TRUE(clip->containsWorldPoint(Vec2(-1000, -1000)));
    EXPECT_NE(describe(clip).find("stencil=none"), std::string::npos);
}

TEST_F(DrawTest, StencilEntersAndLeavesTheStageWithItsClippingNode) {
    DrawNode* first = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(first);
    stage(clip);
    EXPECT_TRUE(first->isRunning());
    DrawNode* second = DrawNode::create();
    clip->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(second->isRunning());
}

TEST_F(DrawTest, RadialAndBarTimersShowTheirPart) {
    ProgressTimer* ring = ProgressTimer::create(engine::Sprite::create("Digits.png"));  // 120 x 60
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getContentSize(), Size(120, 60));
    EXPECT_EQ(ring->getType(), ProgressTimer::Type::RADIAL);
    ring->setPercentage(25);
    const Vec2 oneOclock(70, 58), fourOclock(110, 20), elevenOclock(50, 58), sevenOclock(20, 5);
    EXPECT_TRUE(ring->isPointShown(oneOclock));
    EXPECT_FALSE(ring->isPointShown(fourOclock));
    EXPECT_FALSE(ring->isPointShown(elevenOclock));
    ring->setReverseDirection(true);
    EXPECT_TRUE(ring->isPointShown(elevenOclock));
    EXPECT_FALSE(ring->isPointShown(oneOclock));
    ring->setPercentage(75);
    EXPECT_TRUE(ring->isPointShown(sevenOclock));
    EXPECT_TRUE(ring->isPointShown(fourOclock));
    EXPECT_FALSE(ring->isPointShown(oneOclock));
    ring->setPercentage(0);
    EXPECT_FALSE(ring->isPointShown(elevenOclock));
    ring->setPercentage(180);
    EXPECT_EQ(ring->getPercentage(), 100);
    EXPECT_FALSE(ring->isPointShown(Vec2(121, 30)));

    ring->setType(ProgressTimer::Type::BAR);
    const struct {
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    } bars[] = {
        {{0, 0}, {1, 0}, 25, Rect(0, 0, 30, 60)},    // grows from the left
        {{1, 0}, {1, 0}, 25, Rect(90, 0, 30, 60)},   // from the right
        {{0.5f, 0.5f}, {1, 1}, 50, Rect(30, 15, 60, 30)},
        {{0, 1}, {0, 1}, 10, Rect(0, 54, 120, 6)},   // from the top
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.percentage);
        ring->setMidpoint(b.midpoint);
        ring->setBarChangeRate(b.rate);
        ring->setPercentage(b.percentage);
        Rect r = ring->getBarRect();
        EXPECT_TRUE(r.origin.fuzzyEquals(b.shown.origin, 1e-4f) &&
                    Vec2(r.size.width, r.size.height).fuzzyEquals(Vec2(b.shown.size.width, b.shown.size.height), 1e-4f))
            << r.origin.x << "," << r.origin.y << " " << r.size.width << "x" << r.size.height;
        EXPECT_TRUE(ring->isPointShown(Vec2(b.shown.getMidX(), b.shown.getMidY())));
    }

    ring->setColor(engine::Color3B(0, 255, 0));
    ring->setOpacity(100);
    EXPECT_EQ(ring->getSprite()->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(ring->getSprite()->getOpacity(), 100);
    engine::LogCapture log;
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_TRUE(log.contains("no sprite"));
}

TEST_F(DrawTest, ProgressActionsMoveThePercentage) {
    ProgressTimer* ring = ProgressTimer::create(engine::Sprite::create());
    ring->setPercentage(100);
    stage(ring);
    ring->runAction(engine::ProgressTo::create(1, 0));
    step(30);
    EXPECT_NEAR(ring->getPercentage(), 50, 1e-3);
    step(30);
    EXPECT_NEAR(ring->getPercentage(), 0, 1e-3);
    ring->stopAllActions();

    engine::RefPtr<engine::ProgressFromTo> fill = engine::ProgressFromTo::create(0.5f, 20, 80);
    ring->runAction(fill->reverse());
    step(15);
    EXPECT_NEAR(ring->getPercentage(), 50, 1e-3);
    ring->runAction(fill->clone());
    step(30);
    EXPECT_NEAR(ring->getPercentage(), 80, 1e-3);
}

TEST_F(DrawTest, LabelAtlasPlacesCharactersInTheMap) {
    // Digits.png is 120 x 60: six cells of 20 x 30 a row, two rows, from '0'.
    engine::LabelAtlas* digits = engine::LabelAtlas::create("05:", "Digits.png", 20, 30, '0');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(60, 30));
    ASSERT_EQ(digits->getGlyphRects().size(), 3u);
    EXPECT_EQ(digits->getGlyphRects()[0], Rect(0, 0, 20, 30));
    EXPECT_EQ(digits->getGlyphRects()[1], Rect(100, 0, 20, 30));
    EXPECT_EQ(digits->getGlyphRects()[2], Rect(80, 30, 20, 30));  // ':' is the eleventh cell

    engine::LogCapture log;
    digits->setString("1/");
    EXPECT_EQ(digits->getContentSize(), Size(40, 30));
    EXPECT_EQ(digits->getGlyphRects()[1], Rect::ZERO);
    EXPECT_TRUE(log.contains("'/' is not in the character map"));
    digits->setString("");
    EXPECT_EQ(digits->getContentSize(), Size(0, 30));
    EXPECT_NE(describe(digits).find("charMap=Digits.png"), std::string::npos);

    EXPECT_EQ(engine::LabelAtlas::create("1", "Missing.png", 20, 30, '0'), nullptr);
    EXPECT_EQ(engine::LabelAtlas::create("1", "Digits.png", 200, 30, '0'), nullptr);
    EXPECT_EQ(engine::LabelAtlas::create("1", "Digits.png", 0, 30, '0'), nullptr);
    EXPECT_TRUE(log.contains("do not fit the character map"));
}

}  // namespace
