// Deep copies: a template with widgets and plain nodes copied with its children, names, tags,
// texts, pictures and settings, and without its callbacks.
#include "engine/base/Log.h"
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

// Builds the shared template: a row that mixes widgets with plain nodes, nested on several levels,
// and gives them settings that differ from one another so that a lost one shows up.
class WidgetClone : public UiTest {
protected:
    // A row template of the kind the hall and the result lists copy.
    Layout* makeTemplate() {
        addFrame("row_bg", 300, 60);
        addFrame("btn_n", 80, 40);
        addFrame("btn_p", 80, 40);
        addFrame("icon", 32, 32);
        Layout* row = Layout::create();
        row->setName("Panel_item");
        row->setTag(7);
        row->setContentSize(Size(300, 60));
        row->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        row->setBackGroundColor(Color3B(30, 30, 30));
        row->setBackGroundColorOpacity(150);
        row->setBackGroundImage("row_bg", TextureResType::PLIST);

        Button* b = Button::create("btn_n", "btn_p", "", TextureResType::PLIST);
        b->setName("Button_go");
        b->setTag(1001);
        b->setPosition(250, 30);
        b->setTitleText("Go");
        b->setTitleFontSize(18);
        // Set to false because a button swallows touches by default; a copy that dropped the
        // setting would come out true.
        b->setSwallowTouches(false);
        // The explicit order 2 here and -1 for the plain node below must survive the copy, as they
        // decide the order among siblings.
        row->addChild(b, 2);

        Text* t = Text::create("player 1", "Fnt/font.ttf", 22);
        t->setName("Text_name");
        t->setTextColor(Color4B(255, 200, 0, 255));
        row->addChild(t);

        ImageView* img = ImageView::create("icon", TextureResType::PLIST);
        img->setName("Image_icon");
        // A hidden child has to be copied too, and to stay hidden.
        img->setVisible(false);
        row->addChild(img);

        Sprite* s = Sprite::createWithSpriteFrameName("icon");
        s->setName("Sprite_mark");
        s->setFlippedX(true);
        s->setRotation(15);
        Label* l = Label::createWithTTF("x2", "Fnt/font.ttf", 16);
        l->setName("Label_times");
        s->addChild(l);
        // A plain Node holding a Sprite that holds a Label makes the copy go down through nodes
        // that are not widgets.
        Node* plain = Node::create();
        plain->setName("Node_group");
        plain->setTag(3);
        plain->addChild(s);
        row->addChild(plain, -1);

        CheckBox* c = CheckBox::create("icon", "icon", TextureResType::PLIST);
        c->setName("CheckBox_pick");
        c->setSelected(true);
        row->addChild(c);

        // Digits 14 x 20 in size, cut from num.png, whose first picture stands for "0".
        TextAtlas* a = TextAtlas::create("120", "num.png", 14, 20, "0");
        a->setName("TextAtlas_gold");
        row->addChild(a);
        return row;
    }
};

TEST_F(WidgetClone, CopyDumpsLikeTheTemplate) {
    Layout* row = makeTemplate();
    Widget* copy = row->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row);
    // Comparing the two dumps covers the whole tree at once, including the order of children.
    EXPECT_EQ(dump(copy), dump(row));
    // The dump shows what a player would see.
    std::string text = dump(row);
    // Equal dumps would prove little if both left something out, so the expected pieces are looked
    // for in the text itself.
    for (const char* shown : {"Layout \"Panel_item\" tag=7", "bg=(30,30,30,150) image=row_bg",
                              "Button \"Button_go\" tag=1001", "title=\"Go\" picture=btn_n",
                              "Text \"Text_name\"", "text=\"player 1\"", "ImageView \"Image_icon\"",
                              "hidden picture=icon", "Sprite \"Sprite_mark\"", "frame=icon flipX",
                              "Label \"Label_times\"", "text=\"x2\"", "selected picture=icon cross=icon",
                              "TextAtlas \"TextAtlas_gold\"", "text=\"120\" atlas=num.png"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;

    // Settings are also read straight from the copied widgets, so that the test does not rest on
    // the dump alone.
    auto* b = copy->getChildByName<Button*>("Button_go");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTitleRenderer()->getFontSize(), 18);
    EXPECT_EQ(b->getPressedPicture().getName(), "btn_p");
    EXPECT_FALSE(b->isSwallowTouches());
    EXPECT_EQ(b->getLocalZOrder(), 2);
    // The title was made once, not copied a second time next to the copy's own.
    EXPECT_EQ(b->getChildrenCount(), 1u);
    auto* t = copy->getChildByName<Text*>("Text_name");
    EXPECT_EQ(t->getTextColor(), Color4B(255, 200, 0, 255));
    EXPECT_EQ(t->getFontName(), "Fnt/font.ttf");
    // The sprite sits below Node_group, not directly below the row, so it takes a search through
    // all levels.
    auto* s = dynamic_cast<Sprite*>(copy->findDescendantByName("Sprite_mark"));
    ASSERT_NE(s, nullptr);
    // Compares pointers: copy and template share one sprite frame, and no second frame is made.
    EXPECT_EQ(s->getSpriteFrame(), static_cast<Sprite*>(row->findDescendantByName("Sprite_mark"))->getSpriteFrame());
    EXPECT_NE(dynamic_cast<Label*>(s->getChildByName("Label_times")), nullptr);

    // A change to the copy leaves the template alone.
    t->setString("player 2");
    EXPECT_EQ(row->getChildByName<Text*>("Text_name")->getString(), "player 1");
}

TEST_F(WidgetClone, CallbacksAreNotCopiedButTouchHandlingIs) {
    Layout* row = makeTemplate();
    auto* templ = row->getChildByName<Button*>("Button_go");
    int templateClicks = 0;
    // Registered before clone(), since only then could the copy take it over.
    templ->addClickEventListener([&](Ref*) { ++templateClicks; });

    Widget* copy = row->clone();
    copy->setPosition(400, 300);
    scene->addChild(copy);
    auto* b = copy->getChildByName<Button*>("Button_go");
    // The point is the middle of the 80 x 40 button. It is converted only after the row has its
    // position and parent, because the result depends on both.
    Vec2 onButton = b->convertToWorldSpace(Vec2(40, 20));
    tap(onButton);
    // The template is never added to the scene, so a tap cannot reach it; this count could rise
    // only through a callback carried over to the copy.
    EXPECT_EQ(templateClicks, 0);

    int copyClicks = 0;
    b->addClickEventListener([&](Ref*) { ++copyClicks; });
    // The same tap now counts, which shows that the copied button can be touched and that the
    // first tap did not simply miss.
    tap(onButton);
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(templateClicks, 0);
}

TEST_F(WidgetClone, ListCopyKeepsItsItemsInOrder) {
    ListView* list = ListView::create();
    list->setContentSize(Size(200, 100));
    list->setItemsMargin(5);
    list->setGravity(ListView::Gravity::LEFT);
    for (const char* name : {"b", "c"}) {
        Text* t = Text::create(name, "", 20);
        t->setName(name);
        list->pushBackCustomItem(t);
    }
    Text* first = Text::create("a", "", 20);
    first->setName("a");
    // Items are added as b, c, a but listed as a, b, c. A copy that followed the order of adding
    // would put "a" last.
    list->insertCustomItem(first, 0);

    auto* copy = static_cast<ListView*>(list->clone());
    ASSERT_EQ(copy->getItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Names prove the order, and positions prove that margin and gravity were applied in the
        // copy as well.
        EXPECT_EQ(copy->getItem(static_cast<ssize_t>(i))->getName(), list->getItem(static_cast<ssize_t>(i))->getName());
        EXPECT_EQ(copy->getItem(static_cast<ssize_t>(i))->getPosition(), list->getItem(static_cast<ssize_t>(i))->getPosition());
    }
    EXPECT_EQ(copy->getItemsMargin(), 5);
    EXPECT_EQ(dump(copy), dump(list));
}

TEST_F(WidgetClone, TextFieldCopyKeepsItsSettings) {
    TextField* f = TextField::create("password", "Fnt/font.ttf", 24);
    f->setPasswordEnabled(true);
    f->setPasswordStyleText("#");
    f->setMaxLengthEnabled(true);
    // "secret" has exactly six characters, so it fits the limit whole and the copy shows six "#".
    f->setMaxLength(6);
    f->setString("secret");
    auto* copy = static_cast<TextField*>(f->clone());
    EXPECT_EQ(copy->getString(), "secret");
    EXPECT_EQ(copy->getDisplayedText(), "######");
    EXPECT_EQ(copy->getFontSize(), 24);
    EXPECT_EQ(copy->getPlaceHolder(), "password");
    // The copied limit still works on new text: "longer than six" is cut after six characters, to
    // "longer".
    copy->setString("longer than six");
    EXPECT_EQ(copy->getString(), "longer");
}

TEST_F(WidgetClone, NodeTypeWithoutItsOwnCopyIsNamedInTheLog) {
    // This type does not override clone(), so the call ends in the one of Node. The result is a
    // plain Node, not null, and the log names the type whose own part was not copied.
    struct Marker : Node {};
    Marker m;
    LogCapture log;
    Node* copy = m.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("Marker has no clone of its own; copied as engine::Node")) << log.joined();
}

}  // namespace
}  // namespace uitest
