// Buttons and check boxes: pictures from files and frames, the picture for each look, the title,
// the pressed action and what a dump shows.
#include "engine/base/Log.h"
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

// Adds nothing to UiTest; it only gives these tests a suite name of their own.
class WidgetButton : public UiTest {};

TEST_F(WidgetButton, ShowsThePictureOfItsLook) {
    addFrame("n", 100, 50);
    addFrame("p", 100, 50);
    addFrame("d", 100, 50);
    struct Case {
        const char* name;
        bool withDisabled, enabled, bright, highlighted;
        const char* shown;
    };
    // Being disabled or not bright each leads to the disabled picture on its own. The last case
    // has no such picture, so a disabled button falls back to the normal one.
    const Case cases[] = {
        {"normal", true, true, true, false, "n"},
        {"pressed", true, true, true, true, "p"},
        {"disabled", true, false, true, false, "d"},
        {"not bright", true, true, false, false, "d"},
        {"disabled, no disabled picture", false, false, true, false, "n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty name stands for no picture, which is how the last case leaves the disabled look
        // out.
        Button* b = Button::create("n", "p", c.withDisabled ? "d" : "", TextureResType::PLIST);
        b->setEnabled(c.enabled);
        b->setBright(c.bright);
        b->setHighlighted(c.highlighted);
        EXPECT_EQ(b->getCurrentPictureName(), c.shown);
    }
}

TEST_F(WidgetButton, PicturesComeFromFilesOrFramesAndAMissOnlyLogs) {
    std::string dir = makeImageFolder();
    writePng(dir + "/ok.png", 120, 60);
    addFrame("Public/frame.png", 80, 40);

    Button* fromFile = Button::create("ok.png");
    // The size comes from the width and height that writePng put into the file's header.
    EXPECT_EQ(fromFile->getContentSize(), Size(120, 60));
    EXPECT_EQ(fromFile->getNormalPicture().getType(), TextureResType::LOCAL);
    Button* fromFrame = Button::create("Public/frame.png", "", "", TextureResType::PLIST);
    EXPECT_EQ(fromFrame->getContentSize(), Size(80, 40));

    LogCapture log;
    fromFrame->loadTexturePressed("Public/missing.png", TextureResType::PLIST);
    // A failed load does not keep the earlier picture: ok.png was set before, and the normal
    // picture is empty afterwards.
    fromFile->loadTextureNormal("missing.png");
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_TRUE(fromFrame->getPressedPicture().empty());
    EXPECT_TRUE(fromFile->getNormalPicture().empty());
    // The pressed picture failed to load, so a highlighted button goes on showing its normal one.
    fromFrame->setHighlighted(true);
    EXPECT_EQ(fromFrame->getCurrentPictureName(), "Public/frame.png");
}

TEST_F(WidgetButton, TitleIsACentredChildLabel) {
    Button* b = addButton(scene, Vec2(400, 300), 100, 50);
    // The label is made only once a title is set, so callers must expect null for a button without
    // one.
    EXPECT_EQ(b->getTitleRenderer(), nullptr);
    b->setTitleText("OK");
    b->setTitleFontSize(24);
    b->setTitleColor(Color3B::YELLOW);
    Label* title = b->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), b);
    // The middle of the 100 x 50 button, in the button's own coordinates.
    EXPECT_EQ(title->getPosition(), Vec2(50, 25));
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_EQ(title->getFontSize(), 24);
    EXPECT_EQ(title->getColor(), Color3B::YELLOW);
    EXPECT_EQ(b->getTitleText(), "OK");
    // The title is part of the button: clearing the button's children keeps it.
    b->removeAllChildren();
    EXPECT_EQ(b->getTitleRenderer()->getParent(), b);

    b->setEnabled(false);
    EXPECT_EQ(describe(b), " title=\"OK\" picture=btn_100x50 disabled");
}

TEST_F(WidgetButton, PressedActionEnlargesWhilePressed) {
    Button* b = addButton(scene, Vec2(400, 300));
    b->setTitleText("Go");
    b->setPressedActionEnabled(true);
    began(Vec2(400, 300));
    // The picture and the title grow by the same factor, while touched, and both return to 1.0 on
    // release.
    EXPECT_FLOAT_EQ(b->getPictureScale(), 1.1f);
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getScale(), 1.1f);
    EXPECT_EQ(describe(b), " title=\"Go\" picture=btn_100x50 pressed");
    ended(Vec2(400, 300));
    EXPECT_FLOAT_EQ(b->getPictureScale(), 1.0f);
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getScale(), 1.0f);
}

TEST_F(WidgetButton, StretchedButtonKeepsItsSetSize) {
    Button* b = addButton(scene, Vec2(400, 300), 100, 50);
    // The size is remembered though it has no effect yet: the button keeps its picture's 100 x 50
    // until scale9 is on, and then takes 300 x 80 without being told again.
    b->setContentSize(Size(300, 80));
    EXPECT_EQ(b->getContentSize(), Size(100, 50));  // adapts to its picture
    b->setScale9Enabled(true);
    EXPECT_EQ(b->getContentSize(), Size(300, 80));
    TouchLog log;
    log.attach(b);
    // Centred at x = 400, the picture alone would reach from 350 to 450, the stretched button from
    // 250 to 550. So a click at 540 proves that the hit test uses the stretched size.
    tap(Vec2(540, 300));  // inside the stretched size only
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(WidgetButton, CheckBoxTurnsOverOnATapAndTells) {
    addFrame("box", 40, 40);
    addFrame("box_on", 40, 40);
    addFrame("tick", 30, 30);
    addFrame("box_off", 40, 40);
    // The pictures are, in order, background, pressed background, cross, disabled background and
    // disabled cross. The last is left empty for the final check.
    CheckBox* c = CheckBox::create("box", "box_on", "tick", "box_off", "", TextureResType::PLIST);
    c->setPosition(200, 200);
    scene->addChild(c);
    std::string events;
    c->addEventListener([&](Ref*, CheckBox::EventType t) { events += t == CheckBox::EventType::SELECTED ? "S" : "U"; });
    EXPECT_EQ(c->getContentSize(), Size(40, 40));
    EXPECT_EQ(describe(c), " unselected picture=box");

    tap(Vec2(200, 200));
    EXPECT_TRUE(c->isSelected());
    EXPECT_EQ(describe(c), " selected picture=box cross=tick");
    // The second tap turns the box off again and adds the "U". The touch that follows starts
    // inside but ends outside, and so adds nothing.
    tap(Vec2(200, 200));
    began(Vec2(200, 200));
    ended(Vec2(300, 300));  // ends outside: no change
    EXPECT_EQ(events, "SU");
    EXPECT_FALSE(c->isSelected());

    // A change made by code calls no listener, so events stays "SU" although the box is now
    // selected.
    c->setSelected(true);  // from code: silent
    c->setEnabled(false);
    tap(Vec2(200, 200));
    EXPECT_EQ(events, "SU");
    // The background switches to its disabled picture, but the cross stays "tick" because no
    // disabled cross was given.
    EXPECT_EQ(describe(c), " selected picture=box_off cross=tick disabled");
}

}  // namespace
}  // namespace uitest
