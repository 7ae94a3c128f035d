// Sizes and dumps of the widgets that show a text or a picture.
#include <functional>

#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

// Builds one widget per table row and compares its content size and its describe() text with the
// values in that row. The widgets are never added to the scene and no frame runs, so both must be
// right as soon as the setters return.
class WidgetText : public UiTest {};

TEST_F(WidgetText, SizeAndDumpFollowTheContent) {
    addFrame("Public/icon.png", 64, 48);
    struct Case {
        const char* name;
        std::function<Widget*()> make;
        Size size;
        const char* shown;
    };
    const Case cases[] = {
        // Narrow characters are 0.5 x the font size wide, others 1.0; a line is 1.25 x high.
        {"text", [] { return Text::create("ab 中", "", 20); }, Size(50, 25), " text=\"ab 中\""},
        {"wrapped text", [] {
             Text* t = Text::create("aaaa bbbb", "", 20);
             // Nine characters of 10 each need 90, more than the 50 given, so the text breaks at
             // the space into two lines: 2 x 25 = 50 high. The width reported is the 50 that was
             // set, not the 40 of a line; the height of 0 leaves that side to the content.
             t->setTextAreaSize(Size(50, 0));
             return t;
         }, Size(50, 50), " text=\"aaaa bbbb\""},
        {"text atlas", [] { return TextAtlas::create("1234", "Fnt/num.png", 18, 24, "0"); }, Size(72, 24),
         " text=\"1234\" atlas=Fnt/num.png"},
        {"bitmap-font text", [] { return TextBMFont::create("x10", "Fnt/gold.fnt"); }, Size(30, 25),
         " text=\"x10\" font=Fnt/gold.fnt"},
        {"image", [] { return ImageView::create("Public/icon.png", TextureResType::PLIST); }, Size(64, 48),
         " picture=Public/icon.png"},
        {"disabled image at a set size", [] {
             ImageView* v = ImageView::create("Public/icon.png", TextureResType::PLIST);
             v->setScale9Enabled(true);
             v->setContentSize(Size(200, 20));
             v->setEnabled(false);
             return v;
         }, Size(200, 20), " picture=Public/icon.png disabled"},
        {"panel", [] {
             Layout* p = Layout::create();
             p->setContentSize(Size(300, 200));
             p->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
             p->setBackGroundColor(Color3B(30, 30, 30));
             // Dumped as the fourth number of bg, after the three colour parts.
             p->setBackGroundColorOpacity(100);
             p->setClippingEnabled(true);
             return p;
         }, Size(300, 200), " bg=(30,30,30,100) clip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Widget* w = c.make();
        EXPECT_EQ(w->getContentSize(), c.size);
        EXPECT_EQ(describe(w), c.shown);
    }
}

}  // namespace
}  // namespace uitest
