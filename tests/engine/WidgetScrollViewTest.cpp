// Scroll views: dragging clamped to the bounds along the direction, drags across widgets inside,
// jumps and timed scrolls on the manual clock.
#include <vector>

#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

class WidgetScrollView : public UiTest {
protected:
    // A view of 300 x 300 at (100, 100) over content of 1000 x 1000, showing its top left.
    ScrollView* makeView(ScrollView::Direction direction) {
        ScrollView* v = ScrollView::create();
        v->setContentSize(Size(300, 300));
        v->setPosition(100, 100);
        v->setDirection(direction);
        v->setInnerContainerSize(Size(1000, 1000));
        scene->addChild(v);
        return v;
    }
    // A drag from (250, 250) through the given offsets, then the finger lifts.
    void drag(const std::vector<Vec2>& offsets) {
        const Vec2 start(250, 250);
        began(start);
        for (const Vec2& d : offsets) moved(start + d);
        ended(start + offsets.back());
    }
};

TEST_F(WidgetScrollView, DragMovesTheContentWithTheFingerWithinTheBounds) {
    using D = ScrollView::Direction;
    struct Case {
        D direction;
        std::vector<Vec2> offsets;
        Vec2 position;
    };
    const Case cases[] = {
        {D::VERTICAL, {{20, 100}, {50, 200}}, {0, -500}},
        {D::VERTICAL, {{0, 900}}, {0, 0}},
        {D::VERTICAL, {{0, -100}}, {0, -700}},
        {D::VERTICAL, {{0, 900}, {0, 200}}, {0, -500}},  // past the end and back: under the finger again
        {D::HORIZONTAL, {{-200, 50}}, {-200, -700}},
        {D::HORIZONTAL, {{-900, 0}}, {-700, -700}},
        {D::HORIZONTAL, {{100, 0}}, {0, -700}},
        {D::BOTH, {{-100, 100}}, {-100, -600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ScrollView* v = makeView(c.direction);
        EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -700));
        drag(c.offsets);
        EXPECT_EQ(v->getInnerContainerPosition(), c.position);
        v->removeFromParent();
    }
}

TEST_F(WidgetScrollView, DragAcrossAButtonScrollsInsteadOfPressingIt) {
    ScrollView* v = makeView(ScrollView::Direction::VERTICAL);
    // At (150, 850) of the content: seen at (250, 250) while the top is shown.
    Button* b = addButton(v, Vec2(150, 850));
    TouchLog log;
    log.attach(b);

    tap(Vec2(250, 250));
    EXPECT_EQ(log.clicks, 1);

    drag({{0, 4}});  // a small slip still presses
    EXPECT_EQ(log.clicks, 2);
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -696));

    v->jumpToTop();
    drag({{0, 5}, {0, 30}, {0, 20}});
    EXPECT_EQ(log.clicks, 2);
    EXPECT_EQ(log.phases.substr(log.phases.size() - 5), "BMMMC");
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -680));

    // Scrolled out of the view, the button does not take a touch where it now lies.
    v->jumpToBottom();
    tap(b->convertToWorldSpace(Vec2(50, 25)));
    EXPECT_EQ(log.clicks, 2);
}

TEST_F(WidgetScrollView, JumpsAndTimedScrolls) {
    ScrollView* v = makeView(ScrollView::Direction::BOTH);
    v->jumpToBottom();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
    v->jumpToRight();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(-700, 0));
    v->jumpToTop();
    v->jumpToLeft();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -700));
    v->jumpToPercentVertical(50);
    v->jumpToPercentHorizontal(100);
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(-700, -350));

    v->jumpToTop();
    v->jumpToLeft();
    v->scrollToBottom(1.0f, false);
    frame(0.25f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -350);
    frame(0.5f);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(v->isAutoScrolling());

    // Attenuated: slowing down, so past halfway at half the time.
    v->scrollToTop(1.0f, true);
    frame(0.5f);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -700 * 0.875f);
    // A finger stops it.
    began(Vec2(250, 250));
    frame(0.5f);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -700 * 0.875f);
    ended(Vec2(250, 250));
}

TEST_F(WidgetScrollView, ContentLivesInTheInnerContainer) {
    ScrollView* v = makeView(ScrollView::Direction::VERTICAL);
    Text* t = Text::create("notice", "", 20);
    t->setName("Text_context");
    v->addChild(t);
    EXPECT_EQ(t->getParent(), v->getInnerContainer());
    EXPECT_EQ(static_cast<Node*>(v)->getChildByName("Text_context"), t);
    EXPECT_EQ(v->getChildren(), std::vector<Node*>{t});
    EXPECT_EQ(describe(v), " inner=(1000x1000) at=(0,-700) clip");

    v->setInnerContainerSize(Size(100, 100));  // never smaller than the view
    EXPECT_EQ(v->getInnerContainerSize(), Size(300, 300));
    v->removeAllChildren();
    EXPECT_EQ(v->getChildrenCount(), 0u);
    EXPECT_EQ(static_cast<Node*>(v)->getChildrenCount(), 1u);  // the inner container stays
}

}  // namespace
}  // namespace uitest
