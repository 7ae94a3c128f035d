// The widget types of layout files: every attribute a widget line can carry ends up in the widget,
// the defaults of a bare line are the widget's own, and a bad value fails the file.
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

// Gives the tests registered widget types, a set of frames to name in layout lines, and load(),
// which turns one line into a widget.
class WidgetLayoutTypes : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Other cases of this program replace the Button type with a stand-in; take ours back.
        registerWidgetLayoutTypes();
        // The sizes differ between buttons, boxes and ticks so that a widget which takes its size
        // from a picture shows which picture it was.
        addFrame("f/normal.png", 120, 60);
        addFrame("f/pressed.png", 120, 60);
        addFrame("f/off.png", 120, 60);
        addFrame("f/box.png", 40, 40);
        addFrame("f/tick.png", 30, 30);
    }

    // The one widget of a layout holding `line` under a plain root.
    template <typename T>
    T* load(const std::string& line) {
        // Captures the messages of this one load, so that they can be shown when a check fails.
        engine::LogCapture log;
        // The first line is the format's version line. The two spaces before `line` make the
        // widget a child of the root, and "w.csb" is the name used for the file in messages.
        Node* root = LayoutLoader::createNodeFromText("layout 1\nNode name=root\n  " + line + "\n", "w.csb");
        EXPECT_NE(root, nullptr) << log.joined();
        // An ASSERT cannot be used in a function that returns a value, so a failed load returns
        // null and each test asserts on the pointer it gets.
        if (!root) return nullptr;
        EXPECT_EQ(root->getChildrenCount(), 1u);
        auto* w = dynamic_cast<T*>(root->getChildren().front());
        // The cast fails when the line made a node of another type than the test asked for.
        EXPECT_NE(w, nullptr) << line;
        // An unknown key does not fail a load, so without this check a misspelled key in a test's
        // line would go unnoticed.
        EXPECT_FALSE(log.contains("has no attribute")) << log.joined();
        return w;
    }
};

TEST_F(WidgetLayoutTypes, TheLibraryRegistersEveryWidgetType) {
    // A type that is not registered here cannot be named in a layout line by the tests below.
    for (const char* type : {"Button", "Text", "TextField", "ImageView", "CheckBox", "TextAtlas", "TextBMFont",
                             "Layout", "ScrollView", "ListView"})
        EXPECT_TRUE(LayoutLoader::isNodeTypeRegistered(type)) << type;
}

TEST_F(WidgetLayoutTypes, ButtonReadsPicturesTitleAndSwitches) {
    // Every switch is set against its default, as the bare button further down shows, so a key
    // that was ignored cannot pass. The title is quoted because it contains a space.
    auto* b = load<Button>(
        "Button name=b normal=f/normal.png pressed=f/pressed.png disabled=f/off.png resType=frame title=\"确 定\" "
        "titleFontName=Fnt/a.ttf titleFontSize=28 titleColor=255,200,0 enabled=false bright=false "
        "touchEnabled=false swallow=false scale9=true capInsets=10,10,100,40 size=300,80");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getNormalPicture().getName(), "f/normal.png");
    // resType=frame makes the names refer to the sprite-frame cache, not to image files.
    EXPECT_EQ(b->getNormalPicture().getType(), TextureResType::PLIST);
    EXPECT_EQ(b->getPressedPicture().getName(), "f/pressed.png");
    EXPECT_EQ(b->getDisabledPicture().getName(), "f/off.png");
    EXPECT_EQ(b->getTitleText(), "确 定");
    EXPECT_EQ(b->getTitleFontName(), "Fnt/a.ttf");
    EXPECT_EQ(b->getTitleFontSize(), 28);
    EXPECT_EQ(b->getTitleColor(), Color3B(255, 200, 0));
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->isBright());
    EXPECT_FALSE(b->isTouchEnabled());
    EXPECT_FALSE(b->isSwallowTouches());
    EXPECT_TRUE(b->isScale9Enabled());
    // The four numbers are x, y, width and height, which leaves a border of 10 on each side of the
    // 120 x 60 picture.
    EXPECT_EQ(b->getCapInsets(), Rect(10, 10, 100, 40));
    EXPECT_EQ(b->getContentSize(), Size(300, 80));  // stretched: the size given

    // A bare line: an image file picture, no title label, a live swallowing button of its picture's size.
    std::string dir = makeImageFolder();
    // The line has no resType, so the picture is looked up as a file, and it must exist below the
    // resource root that makeImageFolder() has just set.
    writePng(dir + "/ok.png", 90, 44);
    auto* plain = load<Button>("Button normal=ok.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getNormalPicture().getType(), TextureResType::LOCAL);
    EXPECT_EQ(plain->getContentSize(), Size(90, 44));
    EXPECT_EQ(plain->getTitleRenderer(), nullptr);
    EXPECT_TRUE(plain->isEnabled() && plain->isBright() && plain->isTouchEnabled() && plain->isSwallowTouches());
    EXPECT_FALSE(plain->isScale9Enabled());
}

TEST_F(WidgetLayoutTypes, TextReadsFontColourAlignmentAndArea) {
    // The values are picked apart from the defaults, for example centre where a bare text is
    // left-aligned, and touch on where it is off.
    auto* t = load<Text>(
        "Text text=\"Hello world\" fontName=Fnt/MicrosoftYaHeiGB.ttf fontSize=24 textColor=10,20,30,40 hAlign=center "
        "vAlign=bottom dimensions=300,100 touchEnabled=true");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getString(), "Hello world");
    EXPECT_EQ(t->getFontName(), "Fnt/MicrosoftYaHeiGB.ttf");
    EXPECT_EQ(t->getFontSize(), 24);
    EXPECT_EQ(t->getTextColor(), Color4B(10, 20, 30, 40));
    EXPECT_EQ(t->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(t->getTextVerticalAlignment(), TextVAlignment::BOTTOM);
    // With dimensions given, the widget has this area whatever the length of its text.
    EXPECT_EQ(t->getContentSize(), Size(300, 100));
    EXPECT_TRUE(t->isTouchEnabled());

    auto* bare = load<Text>("Text text=abcd fontSize=20");
    ASSERT_NE(bare, nullptr);
    // Four letters at font size 20 measure 40 x 25, that is 10 points across for each letter.
    EXPECT_EQ(bare->getContentSize(), Size(40, 25));  // as large as its text
    EXPECT_FALSE(bare->isTouchEnabled());
    EXPECT_EQ(bare->getTextHorizontalAlignment(), TextHAlignment::LEFT);
}

TEST_F(WidgetLayoutTypes, TextFieldReadsInputSettings) {
    // The text is written before maxLength, yet the limit still cuts it: "abcdefgh" becomes
    // "abcde". So the result does not depend on the limit coming first in the line.
    auto* f = load<TextField>(
        "TextField text=abcdefgh placeholder=\"Account\" fontName=Fnt/a.ttf fontSize=30 textColor=1,2,3 "
        "placeholderColor=4,5,6,7 maxLength=5 password=true passwordChar=# dimensions=280,40");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getString(), "abcde");  // cut to the maximum length
    // Giving maxLength also switches the limit on; there is no separate key for it here, and the
    // bare field below has no limit.
    EXPECT_TRUE(f->isMaxLengthEnabled());
    EXPECT_EQ(f->getMaxLength(), 5);
    EXPECT_EQ(f->getPlaceHolder(), "Account");
    EXPECT_EQ(f->getFontName(), "Fnt/a.ttf");
    EXPECT_EQ(f->getFontSize(), 30);
    // A colour of three numbers is opaque, with 255 as its alpha. The placeholder colour has a
    // fourth number, and its alpha is 7.
    EXPECT_EQ(f->getTextColor(), Color4B(1, 2, 3, 255));
    EXPECT_EQ(f->getPlaceHolderColor(), Color4B(4, 5, 6, 7));
    EXPECT_TRUE(f->isPasswordEnabled());
    // One "#" for each character that is left after the cut, so five and not eight.
    EXPECT_EQ(f->getDisplayedText(), "#####");
    EXPECT_EQ(f->getContentSize(), Size(280, 40));

    auto* bare = load<TextField>("TextField");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->isMaxLengthEnabled());
    EXPECT_FALSE(bare->isPasswordEnabled());
    EXPECT_EQ(bare->getPasswordStyleText(), "*");
    // Unlike a bare Text, a bare TextField takes touches.
    EXPECT_TRUE(bare->isTouchEnabled());
}

TEST_F(WidgetLayoutTypes, PicturesOfImageViewAndCheckBox) {
    auto* v = load<ImageView>("ImageView image=f/box.png resType=frame scale9=true capInsets=2,2,36,36 "
                              "touchEnabled=true size=200,120");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPictureName(), "f/box.png");
    EXPECT_TRUE(v->isScale9Enabled());
    // With scale9 on, the given size wins over the picture's 40 x 40. The second view has neither
    // scale9 nor size and takes the picture's size.
    EXPECT_EQ(v->getContentSize(), Size(200, 120));
    EXPECT_TRUE(v->isTouchEnabled());
    auto* fit = load<ImageView>("ImageView image=f/box.png resType=frame");
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->getContentSize(), Size(40, 40));
    EXPECT_FALSE(fit->isTouchEnabled());

    auto* c = load<CheckBox>("CheckBox background=f/box.png backgroundSelected=f/pressed.png cross=f/tick.png "
                             "backgroundDisabled=f/off.png crossDisabled=f/off.png resType=frame selected=true");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isSelected());
    // Being selected only adds the cross; the background stays the normal one. It changes to
    // backgroundSelected while the box is highlighted, as the next step shows.
    EXPECT_EQ(c->getCurrentBackgroundName(), "f/box.png");
    EXPECT_EQ(c->getCurrentCrossName(), "f/tick.png");
    c->setHighlighted(true);
    EXPECT_EQ(c->getCurrentBackgroundName(), "f/pressed.png");
    c = load<CheckBox>("CheckBox background=f/box.png cross=f/tick.png backgroundDisabled=f/off.png "
                       "crossDisabled=f/off.png resType=frame selected=true enabled=false");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isEnabled());
    // A disabled box shows its disabled background even though it is selected.
    EXPECT_EQ(c->getCurrentBackgroundName(), "f/off.png");
}

TEST_F(WidgetLayoutTypes, AtlasAndBitmapFontTexts) {
    std::string dir = makeImageFolder();
    writePng(dir + "/Digits.png", 200, 30);
    // A start character other than "0" is used, since the default could not show that the key was
    // read.
    auto* atlas = load<TextAtlas>("TextAtlas text=1234 charMap=Digits.png itemWidth=20 itemHeight=30 startChar=/");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getString(), "1234");
    EXPECT_EQ(atlas->getCharMapFile(), "Digits.png");
    EXPECT_EQ(atlas->getStartChar(), "/");
    // Four characters of 20 x 30 each: 4 * 20 = 80 wide and 30 high.
    EXPECT_EQ(atlas->getContentSize(), Size(80, 30));
    auto* bare = load<TextAtlas>("TextAtlas text=7 charMap=Digits.png itemWidth=20 itemHeight=30");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getStartChar(), "0");

    // Fnt/score.fnt is not created in the folder. A font file that is not found is only logged,
    // and load() looks just for unknown keys, so the widget still comes back with the name it was
    // given.
    auto* bm = load<TextBMFont>("TextBMFont text=\"x 10\" fntFile=Fnt/score.fnt");
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->getString(), "x 10");
    EXPECT_EQ(bm->getFntFile(), "Fnt/score.fnt");
}

TEST_F(WidgetLayoutTypes, PanelReadsBackgroundClippingAndTouch) {
    // Asks for a gradient so that both colours have a use, and for an opacity of 128, apart from
    // the two ends of the range.
    auto* l = load<Layout>("Layout clipping=true bgColorType=gradient bgColor=10,20,30 bgEndColor=40,50,60 "
                           "bgOpacity=128 bgImage=f/box.png resType=frame layoutType=absolute touchEnabled=true "
                           "size=400,300");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isClippingEnabled());
    EXPECT_EQ(l->getBackGroundColorType(), Layout::BackGroundColorType::GRADIENT);
    EXPECT_EQ(l->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(l->getBackGroundColorOpacity(), 128);
    EXPECT_EQ(l->getBackGroundImageName(), "f/box.png");
    EXPECT_TRUE(l->isTouchEnabled());
    EXPECT_EQ(l->getContentSize(), Size(400, 300));

    auto* bare = load<Layout>("Layout size=10,10");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->isClippingEnabled());
    // Without bgColorType a panel paints no background colour at all.
    EXPECT_EQ(bare->getBackGroundColorType(), Layout::BackGroundColorType::NONE);
    EXPECT_FALSE(bare->isTouchEnabled());

    engine::LogCapture log;
    EXPECT_NE(LayoutLoader::createNodeFromText("layout 1\nLayout layoutType=vertical\n", "w.csb"), nullptr);
    EXPECT_TRUE(log.contains("w.csb:2: the panel keeps its children where the layout puts them")) << log.joined();
}

TEST_F(WidgetLayoutTypes, ScrollViewHoldsItsChildrenInTheContent) {
    // Written out in full because load() only makes a single widget without children. The four
    // spaces put the Text under the ScrollView.
    Node* root = LayoutLoader::createNodeFromText(
        "layout 1\n"
        "Node name=root\n"
        "  ScrollView name=sv direction=horizontal innerSize=900,100 bounce=true bgColorType=solid bgColor=1,2,3 "
        "bgOpacity=50 size=300,200\n"
        "    Text name=t text=hi\n",
        "w.csb");
    ASSERT_NE(root, nullptr);
    auto* sv = root->getChildByName<ScrollView*>("sv");
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->getDirection(), ScrollView::Direction::HORIZONTAL);
    // The view is 300 x 200 and innerSize asks for 900 x 100. The width is kept, and the height is
    // raised from 100 to the view's 200.
    EXPECT_EQ(sv->getInnerContainerSize(), Size(900, 200));  // never lower than the view
    EXPECT_TRUE(sv->isBounceEnabled());
    EXPECT_TRUE(sv->isClippingEnabled());  // a scroll view clips unless told otherwise
    EXPECT_EQ(sv->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(sv->getBackGroundColorOpacity(), 50);
    ASSERT_NE(sv->getChildByName("t"), nullptr);
    // The child is found by name on the scroll view, but its parent is the inner container, so it
    // moves along when the content scrolls.
    EXPECT_EQ(sv->getChildByName("t")->getParent(), sv->getInnerContainer());

    auto* vertical = load<ScrollView>("ScrollView direction=both clipping=false size=100,100");
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->getDirection(), ScrollView::Direction::BOTH);
    // Clipping is on by default here, unlike in a plain Layout, so the key has to be able to
    // switch it off.
    EXPECT_FALSE(vertical->isClippingEnabled());
}

TEST_F(WidgetLayoutTypes, ListViewLaysOutItsChildren) {
    // Two items of different width but equal height, so that the left edge and the vertical steps
    // can be checked apart from each other.
    Node* root = LayoutLoader::createNodeFromText(
        "layout 1\n"
        "Node name=root\n"
        "  ListView name=lv direction=vertical itemsMargin=10 gravity=left size=200,300\n"
        "    Layout name=a size=50,40\n"
        "    Layout name=b size=80,40\n",
        "w.csb");
    ASSERT_NE(root, nullptr);
    auto* lv = root->getChildByName<ListView*>("lv");
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->getItemsMargin(), 10);
    EXPECT_EQ(lv->getGravity(), ListView::Gravity::LEFT);
    // Children written under a ListView become its items, in the order of the file.
    ASSERT_EQ(lv->getItems().size(), 2u);
    EXPECT_EQ(lv->getItem(0)->getName(), "a");
    // From the top down, left-aligned, 10 points apart.
    EXPECT_EQ(lv->getItem(0)->getPosition(), Vec2(0, 260));
    // The first item's lower edge is at 300 - 40 = 260. The second lies a margin and its own
    // height below that: 260 - 10 - 40 = 210.
    EXPECT_EQ(lv->getItem(1)->getPosition(), Vec2(0, 210));

    auto* bare = load<ListView>("ListView direction=horizontal size=10,10");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getDirection(), ScrollView::Direction::HORIZONTAL);
    // The default centres the items across the scrolling direction, which for a horizontal list
    // means vertically.
    EXPECT_EQ(bare->getGravity(), ListView::Gravity::CENTER_VERTICAL);
}

// A value that cannot be read fails the whole file; a key that the type does not read is only
// logged (most likely a misspelling, or a key of another type).
TEST_F(WidgetLayoutTypes, BadValuesFailTheFileAndUnknownKeysOnlyLog) {
    // `loads` tells whether a root comes back, and `logged` is a piece of the message expected in
    // either case.
    struct Case {
        const char* line;
        bool loads;
        const char* logged;
    };
    // What counts as bad depends on the type that reads the key: direction=both is fine for a
    // ScrollView but not for a ListView. In the same way bgEndColor is known to Layout but not to
    // ScrollView, where it is only logged. A picture or font file that is not found also leaves
    // the file loadable.
    const Case cases[] = {
        {"Button resType=sprite", false, "bad value 'sprite' for resType"},
        {"Button enabled=maybe", false, "bad value 'maybe' for enabled"},
        {"Text hAlign=middle", false, "bad value 'middle' for hAlign"},
        {"Text dimensions=10", false, "bad value '10' for dimensions"},
        {"TextField maxLength=-1", false, "maxLength must not be negative"},
        {"TextField passwordChar=ab", false, "passwordChar must be one character"},
        {"TextAtlas startChar=12", false, "startChar must be one character"},
        {"Layout bgOpacity=300", false, "bgOpacity must be from 0 to 255"},
        {"Layout bgColorType=stripes", false, "bad value 'stripes' for bgColorType"},
        {"ScrollView direction=diagonal", false, "bad value 'diagonal' for direction"},
        {"ListView direction=both", false, "bad value 'both' for direction"},
        {"ListView gravity=middle", false, "bad value 'middle' for gravity"},
        {"Text title=x", true, "Text has no attribute 'title'"},
        {"ScrollView bgEndColor=1,2,3", true, "ScrollView has no attribute 'bgEndColor'"},
        {"ImageView normal=f/box.png", true, "ImageView has no attribute 'normal'"},
        {"TextAtlas charMap=None.png", true, "charMap None.png not found"},
        {"TextBMFont fntFile=None.fnt", true, "fntFile None.fnt not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so that a message from an earlier line cannot satisfy a
        // later check.
        engine::LogCapture log;
        // Does not use load(), which would report the expected null root as a failure.
        Node* root = LayoutLoader::createNodeFromText(std::string("layout 1\nNode\n  ") + c.line + "\n", "w.csb");
        EXPECT_EQ(root != nullptr, c.loads);
        // The message is required for lines that load as well, so a widget file with an ignored
        // key never passes silently.
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
    }
}

}  // namespace
}  // namespace uitest
