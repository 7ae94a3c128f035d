// The busy overlay and the touch shade: touches blocked at once, the spinner only after 0.3
// second, one overlay per parent, the dots; the shade open and closed.
#include "core/ui/UIShadeLayer.h"
#include "core/ui/UIWaiting.h"
#include "tests/core/ui/CoreUiTest.h"

namespace coreuitest {
namespace {

using engine::Vec2;

class OverlayTest : public CoreUiTest {
protected:
    void SetUp() override {
        CoreUiTest::SetUp();
        addTapTarget();
    }
    // Frames until the overlay shows its spinner (at most a second).
    void untilShowing(UIWaiting* w) {
        for (int i = 0; i < 60 && !w->isShowing(); ++i) frame();
        ASSERT_TRUE(w->isShowing());
    }
    static std::string dots(UIWaiting* w) {
        std::string s;
        for (int i = 0; i < 3; ++i) s += w->getDot(i)->isVisible() ? '*' : '.';
        return s;
    }
};

TEST_F(OverlayTest, BlocksTouchesAtOnceAndShowsTheSpinnerAfterTheDelay) {
    UIWaiting* w = UIWaiting::showWaiting(scene);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(scene->getChildByTag(8765), w);
    EXPECT_EQ(w->getLocalZOrder(), 60000);
    tap(Vec2(100, 100));
    EXPECT_EQ(targetTaps, 0);

    advance(0.28f);
    EXPECT_FALSE(w->getSpinner()->isVisible());
    EXPECT_FALSE(w->getPanel()->isVisible());
    EXPECT_FALSE(w->getTextNode()->isVisible());
    size_t children = w->getChildrenCount();

    advance(0.04f);
    ASSERT_TRUE(w->isShowing());
    EXPECT_TRUE(w->getSpinner()->isVisible());
    EXPECT_TRUE(w->getPanel()->isVisible());
    EXPECT_TRUE(w->getTextNode()->isVisible());
    // The dimmer comes last, over the layout.
    ASSERT_EQ(w->getChildrenCount(), children + 1);
    auto* dimmer = dynamic_cast<engine::LayerColor*>(w->getChildren().back());
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getColor(), engine::Color3B(30, 30, 30));
    EXPECT_EQ(dimmer->getOpacity(), 100);
    EXPECT_EQ(dimmer->getLocalZOrder(), 0);

    // The spinner turns a quarter every 0.15 second.
    float start = w->getSpinner()->getRotation();
    advance(0.3f);
    EXPECT_NEAR(w->getSpinner()->getRotation() - start, 180, 7);
    tap(Vec2(100, 100));
    EXPECT_EQ(targetTaps, 0);
}

TEST_F(OverlayTest, OneOverlayPerParentAndOneRemoveTakesItAway) {
    UIWaiting* first = UIWaiting::showWaiting(scene);
    EXPECT_EQ(UIWaiting::showWaiting(scene), first);
    size_t count = 0;
    for (auto* c : scene->getChildren()) count += dynamic_cast<UIWaiting*>(c) != nullptr;
    EXPECT_EQ(count, 1u);

    // Answered within the delay: nothing of it was ever drawn, but the taps were blocked.
    advance(0.1f);
    tap(Vec2(100, 100));
    UIWaiting::removeWaiting(scene);
    EXPECT_EQ(scene->getChildByTag(8765), nullptr);
    EXPECT_EQ(targetTaps, 0);
    tap(Vec2(100, 100));
    EXPECT_EQ(targetTaps, 1);
    advance(0.5f);  // the delayed step went with the overlay

    UIWaiting::removeWaiting(scene);  // none: nothing happens
    EXPECT_EQ(UIWaiting::showWaiting(nullptr), nullptr);
}

TEST_F(OverlayTest, DotsComeOneByOneOnceASecond) {
    UIWaiting* w = UIWaiting::showWaiting(scene);
    untilShowing(w);
    EXPECT_EQ(dots(w), "...");
    // Looked at between the quarter steps, twice round.
    advance(0.05f);
    const char* expected[] = {"*..", "**.", "***", "..."};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const char* shown : expected) {
            advance(0.25f);
            EXPECT_EQ(dots(w), shown);
        }
    }
}

TEST_F(OverlayTest, ShadeSwallowsTouchesWhileOpen) {
    UIShadeLayer* shade = UIShadeLayer::create();
    ASSERT_NE(shade, nullptr);
    scene->addChild(shade);
    tap(Vec2(100, 100));
    EXPECT_EQ(targetTaps, 1);
    for (int round = 0; round < 2; ++round) {
        shade->OpenShade();
        EXPECT_TRUE(shade->isShadeOpen());
        tap(Vec2(100, 100));
        EXPECT_EQ(targetTaps, 1 + round);
        shade->CloseShade();
        EXPECT_FALSE(shade->isShadeOpen());
        tap(Vec2(100, 100));
        EXPECT_EQ(targetTaps, 2 + round);
    }
    // Going away open lets touches through again.
    shade->OpenShade();
    shade->removeFromParent();
    frame();
    tap(Vec2(100, 100));
    EXPECT_EQ(targetTaps, 4);
}

}  // namespace
}  // namespace coreuitest
