// List views: items laid out one after another, the inner container sized to hold them, and the
// item operations the result lists and history strips use.
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

class WidgetListView : public UiTest {
protected:
    // A vertical list of 200 x 300 at (100, 100) with a margin of 10.
    ListView* makeList() {
        ListView* l = ListView::create();
        l->setContentSize(Size(200, 300));
        l->setPosition(100, 100);
        l->setItemsMargin(10);
        scene->addChild(l);
        return l;
    }
    // A panel item of the given height (anchor bottom left), named.
    static Layout* item(const std::string& name, float h, float w = 100) {
        Layout* p = Layout::create();
        p->setContentSize(Size(w, h));
        p->setName(name);
        return p;
    }
    // Names of the items and the y of each one's bottom edge, in list order.
    static std::string layoutOf(const ListView* l) {
        std::string s;
        for (const Widget* w : l->getItems())
            s += w->getName() + "@" + std::to_string(static_cast<int>(w->getBoundingBox().getMinY())) + " ";
        return s;
    }
};

TEST_F(WidgetListView, ItemsStackDownFromTheTopAndTheContainerGrows) {
    ListView* l = makeList();
    l->pushBackCustomItem(item("a", 100));
    l->pushBackCustomItem(item("b", 50));
    // Read at once, before any frame.
    EXPECT_EQ(layoutOf(l), "a@200 b@140 ");
    EXPECT_EQ(l->getInnerContainerSize(), Size(200, 300));  // never smaller than the view

    l->pushBackCustomItem(item("c", 120));
    l->pushBackCustomItem(item("d", 80));
    // 100 + 50 + 120 + 80 + 3 x 10 = 380 high, shown from its top.
    EXPECT_EQ(l->getInnerContainerSize(), Size(200, 380));
    EXPECT_EQ(l->getInnerContainerPosition(), Vec2(0, -80));
    EXPECT_EQ(layoutOf(l), "a@280 b@220 c@90 d@0 ");

    l->insertCustomItem(item("top", 40), 0);
    EXPECT_EQ(layoutOf(l), "top@390 a@280 b@220 c@90 d@0 ");
    EXPECT_EQ(l->getIndex(l->getItem(1)), 1);
    EXPECT_EQ(l->getItem(1)->getName(), "a");

    l->removeItem(2);  // b
    EXPECT_EQ(layoutOf(l), "top@330 a@220 c@90 d@0 ");
    l->removeLastItem();
    EXPECT_EQ(layoutOf(l), "top@260 a@150 c@20 ");
    EXPECT_EQ(l->getInnerContainerSize(), Size(200, 300));

    // An item that leaves by itself is no longer an item.
    Widget* a = l->getItem(1);
    a->removeFromParent();
    EXPECT_EQ(l->getIndex(a), -1);
    EXPECT_EQ(layoutOf(l), "top@260 c@130 ");

    l->removeAllItems();
    EXPECT_TRUE(l->getItems().empty());
    EXPECT_EQ(l->getItem(0), nullptr);
    l->removeItem(3);  // nothing to remove: no harm
}

TEST_F(WidgetListView, GravityPlacesItemsAcrossTheDirection) {
    struct Case {
        ListView::Direction direction;
        ListView::Gravity gravity;
        Vec2 second;  // bottom-left corner of the second item (50 x 40, anchor in the middle)
    };
    const Case cases[] = {
        {ListView::Direction::VERTICAL, ListView::Gravity::LEFT, Vec2(0, 210)},
        {ListView::Direction::VERTICAL, ListView::Gravity::RIGHT, Vec2(150, 210)},
        {ListView::Direction::VERTICAL, ListView::Gravity::CENTER_HORIZONTAL, Vec2(75, 210)},
        {ListView::Direction::VERTICAL, ListView::Gravity::TOP, Vec2(75, 210)},
        {ListView::Direction::HORIZONTAL, ListView::Gravity::TOP, Vec2(60, 260)},
        {ListView::Direction::HORIZONTAL, ListView::Gravity::BOTTOM, Vec2(60, 0)},
        {ListView::Direction::HORIZONTAL, ListView::Gravity::CENTER_VERTICAL, Vec2(60, 130)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gravity));
        ListView* l = makeList();
        l->setDirection(c.direction);
        l->setGravity(c.gravity);
        for (int i = 0; i < 2; ++i) {
            ImageView* v = ImageView::create();
            v->ignoreContentAdaptWithSize(false);
            v->setContentSize(Size(50, 40));
            l->pushBackCustomItem(v);
        }
        Rect box = l->getItem(1)->getBoundingBox();
        EXPECT_EQ(box.origin, c.second);
        l->removeFromParent();
    }
}

TEST_F(WidgetListView, SizeChangedAfterThePushIsLaidOutBeforeTheNextFrame) {
    ListView* l = makeList();
    Text* first = Text::create("one", "", 20);
    Text* second = Text::create("two", "", 20);
    l->pushBackCustomItem(first);
    l->pushBackCustomItem(second);
    float secondTop = second->getBoundingBox().getMaxY();
    first->setTextAreaSize(Size(150, 100));  // after the push
    frame(1.0f / 60);
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMaxY(), secondTop - 75);
}

TEST_F(WidgetListView, LayoutChildrenAreFoundThroughTheList) {
    ListView* l = makeList();
    Text* row = Text::create("row", "", 20);
    row->setName("Text_row");
    row->setTag(100);
    l->addChild(row);  // as the layout loader adds a list's first row
    Sprite* mark = Sprite::create();
    mark->setName("mark");
    l->addChild(mark);  // a plain node: content, not an item
    Node* asNode = l;
    EXPECT_EQ(asNode->getChildByName("Text_row"), row);
    EXPECT_EQ(asNode->getChildByTag(100), row);
    EXPECT_EQ(l->getChildByName<Sprite*>("mark"), mark);
    EXPECT_EQ(l->getChildrenCount(), 2u);
    EXPECT_EQ(row->getParent(), l->getInnerContainer());
    EXPECT_EQ(l->getItems(), std::vector<Widget*>{row});

    // The template stays usable after the list is emptied.
    RefPtr<Text> keep(row);
    l->removeAllItems();
    EXPECT_EQ(l->getChildrenCount(), 0u);
    l->pushBackCustomItem(keep->clone());
    EXPECT_EQ(static_cast<Text*>(l->getItem(0))->getString(), "row");
}

}  // namespace
}  // namespace uitest
