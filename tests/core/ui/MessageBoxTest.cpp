// The message boxes on the real layouts: where they go on their parent, what their buttons do with
// and without a callback, the announcement's single box and its word wrap, and that a box takes
// every touch that its own buttons do not.
#include <string>
#include <vector>

#include "core/ui/UIDialog.h"
#include "core/ui/UIGonggao.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "tests/core/ui/CoreUiTest.h"

namespace coreuitest {
namespace {

using engine::Node;
using engine::Vec2;

// A caller's node with the member function the boxes call back.
class Owner : public Node {
public:
    void onBox(Node* box) {
        calls.push_back(box);
        if (closeBox) box->removeFromParent();
    }
    std::vector<Node*> calls;
    bool closeBox = false;
};

const engine::SEL_CallFuncN kOnBox = callfuncN_selector(Owner::onBox);

class MessageBoxTest : public CoreUiTest {
protected:
    void SetUp() override {
        CoreUiTest::SetUp();
        owner = engine::createWithInit<Owner>();
        scene->addChild(owner);
    }
    Owner* owner = nullptr;
};

TEST_F(MessageBoxTest, WarningsTakeTagsCountingDownAndTheFirstLiesOnTop) {
    UIWarning* first = UIWarning::showWarning("one", owner);
    UIWarning* second = UIWarning::showMulWarning("two", owner);
    UIWarning* third = UIWarning::showWarning("three", owner);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->getTag(), 50000);
    EXPECT_EQ(second->getTag(), 49999);
    EXPECT_EQ(third->getTag(), 49998);
    EXPECT_EQ(third->getLocalZOrder(), 49998);
    EXPECT_EQ(first->getPosition(), Vec2(568, 320));
    EXPECT_EQ(first->getString(), "one");
    EXPECT_TRUE(first->getButtonGroup()->isVisible());
    EXPECT_FALSE(first->getLayoutRoot()->getChildByName("Node_dialog")->isVisible());

    // All three OK buttons lie on one spot: the box on top takes the tap and, without a callback,
    // closes; then the next.
    tapOn(first->getOkButton());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(owner->getChildByTag(50000), nullptr);
    tapOn(second->getOkButton());
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(third->getParent(), owner);

    // A freed tag is taken again.
    EXPECT_EQ(UIWarning::showWarning("four", owner)->getTag(), 50000);
}

// A parent holds at most eight boxes: a warning past them is logged, not built (one line for the
// first of a frame, one with the count of the others); a box with a callback is always shown; a
// box removed by its parent frees its tag for the next.
TEST_F(MessageBoxTest, WarningsPastTheBoundAreLoggedAndALeavingBoxIsAlwaysShown) {
    for (size_t i = 0; i < UIWarning::kMaxOpen; ++i) {
        UIWarning* box = UIWarning::showWarning("w" + std::to_string(i), owner);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTag(), 50000 - int(i));
    }
    engine::LogCapture log;
    const size_t children = owner->getChildrenCount();
    EXPECT_EQ(UIWarning::showWarning("past one", owner), nullptr);
    EXPECT_EQ(UIWarning::showMulWarning("past two", owner), nullptr);
    EXPECT_EQ(UIWarning::showWarning("past three", owner), nullptr);
    EXPECT_EQ(owner->getChildrenCount(), children);
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("past one"));
    frame();
    EXPECT_TRUE(log.contains("2 more warnings not shown")) << log.joined();

    UIWarning* leaving = UIWarning::showMulWarning("lost", owner, kOnBox);
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->getTag(), 49992);
    EXPECT_EQ(UIWarning::openCount(owner), 9u);

    owner->removeChildByTag(49995);
    owner->removeChildByTag(50000);
    UIWarning* again = UIWarning::showWarning("again", owner);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTag(), 50000);
    EXPECT_EQ(UIWarning::showWarning("full again", owner), nullptr);
    tapOn(again->getOkButton());  // the box on top closes, and its tag is the next one's
    EXPECT_EQ(UIWarning::showWarning("after ok", owner)->getTag(), 50000);
}

TEST_F(MessageBoxTest, WarningWithACallbackStaysUntilTheCallbackRemovesIt) {
    UIWarning* box = UIWarning::showWarning("lost", owner, kOnBox);
    ASSERT_NE(box, nullptr);
    tapOn(box->getOkButton());
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0], box);
    EXPECT_EQ(box->getParent(), owner);

    // Pressed again, the box does not run the same callback a second time (a leave step that
    // replaces the scene must not run twice).
    owner->closeBox = true;
    tapOn(box->getOkButton());
    EXPECT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(box->getParent(), owner);

    // A callback set anew runs (once) on the next press.
    box->setCallFunc(kOnBox);
    tapOn(box->getOkButton());
    EXPECT_EQ(owner->calls.size(), 2u);
    EXPECT_EQ(box->getParent(), nullptr);
    frame();  // the box is freed at the end of the frame, after its callback returned

    // setCallFunc replaces the callback; an empty one makes OK close the box.
    box = UIWarning::showWarning("again", owner, kOnBox);
    box->setCallFunc(nullptr);
    box->setString("changed");
    EXPECT_EQ(box->getMessageLabel()->getString(), "changed");
    tapOn(box->getOkButton());
    EXPECT_EQ(owner->calls.size(), 2u);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(MessageBoxTest, DialogCallsBackOnOkOnlyAndCancelCloses) {
    struct Case {
        const char* name;
        bool withCallback;
        bool pressOk;
        size_t calls;
        bool stays;
    };
    const Case cases[] = {
        {"ok with callback", true, true, 1, true},
        {"ok without callback", false, true, 0, false},
        {"cancel with callback", true, false, 0, false},
        {"cancel without callback", false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner->calls.clear();
        UIDialog* box = UIDialog::showDialog("leave?", owner, c.withCallback ? kOnBox : nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getLocalZOrder(), 30000);
        EXPECT_EQ(box->getTag(), Node::INVALID_TAG);
        EXPECT_EQ(box->getOkButton()->getTag(), 100);
        EXPECT_TRUE(box->getButtonGroup()->isVisible());
        EXPECT_FALSE(box->getLayoutRoot()->getChildByName("Node_warning")->isVisible());
        tapOn(c.pressOk ? box->getOkButton() : box->getCancelButton());
        EXPECT_EQ(owner->calls.size(), c.calls);
        EXPECT_EQ(box->getParent() == owner, c.stays);
        if (box->getParent()) box->removeFromParent();
    }
}

TEST_F(MessageBoxTest, DialogTagged999TakesTheNextTextInPlaceOfANewBox) {
    UIDialog* kept = UIDialog::showMulUIDialog("first", owner);
    ASSERT_NE(kept, nullptr);
    kept->setTag(UIDialog::kReusedTag);
    EXPECT_EQ(UIDialog::showDialog("second", owner, kOnBox), kept);
    EXPECT_EQ(kept->getString(), "second");
    EXPECT_EQ(kept->getCallFunc(), kOnBox);
    // showMulUIDialog always adds one, beneath the reused dialog's usual place.
    UIDialog* extra = UIDialog::showMulUIDialog("third", owner);
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra, kept);
    EXPECT_EQ(extra->getLocalZOrder(), 29999);
}

TEST_F(MessageBoxTest, ABoxTakesEveryTouchOutsideItsButtons) {
    addTapTarget();
    tap(Vec2(50, 50));
    ASSERT_EQ(targetTaps, 1);

    UIWarning* box = UIWarning::showWarning("busy", owner);
    ASSERT_NE(box, nullptr);
    tap(Vec2(50, 50));      // far outside the box
    tap(Vec2(568, 320));    // on the box's picture
    tap(Vec2(688, 210));    // where the dialog's hidden cancel button would be
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(box->getParent(), owner);

    tapOn(box->getOkButton());
    EXPECT_EQ(box->getParent(), nullptr);
    tap(Vec2(50, 50));
    EXPECT_EQ(targetTaps, 2);

    ASSERT_TRUE(UIGonggao::showWarning("notice", owner));
    tap(Vec2(50, 50));
    EXPECT_EQ(targetTaps, 2);
}

TEST_F(MessageBoxTest, ABoxThatCannotBeBuiltAddsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(UIWarning::showWarning("x", nullptr), nullptr);
    EXPECT_EQ(UIDialog::showDialog("x", nullptr), nullptr);
    EXPECT_FALSE(UIGonggao::showWarning("x", nullptr));

    engine::FileUtils::getInstance()->setSearchPaths({"Public"});  // no layouts
    EXPECT_EQ(UIWarning::showWarning("x", owner), nullptr);
    EXPECT_EQ(UIDialog::showMulUIDialog("x", owner), nullptr);
    EXPECT_FALSE(UIGonggao::showWarning("x", owner));
    EXPECT_EQ(owner->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("UIWarning.csb not found")) << log.joined();
}

TEST_F(MessageBoxTest, AnnouncementIsOneBoxWhoseTextIsReplaced) {
    ASSERT_TRUE(UIGonggao::showWarning("first", owner));
    auto* box = dynamic_cast<UIGonggao*>(owner->getChildByTag(45000));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 45000);
    EXPECT_EQ(box->getPosition(), Vec2(568, 320));
    EXPECT_TRUE(UIGonggao::showWarning("second", owner));
    EXPECT_EQ(owner->getChildrenCount(), 1u);
    EXPECT_EQ(box->getString(), "second");

    tapOn(box->getCloseButton());
    EXPECT_EQ(box->getParent(), nullptr);
}

// The announcement's scroll view is 560 points wide (a limit of 540); ASCII characters are half the
// font size wide and Chinese ones the whole of it (the engine's deterministic metrics).
TEST_F(MessageBoxTest, AnnouncementWrapsMeasuredLinesAtTheScrollViewsWidth) {
    ASSERT_TRUE(UIGonggao::showWarning("", owner));
    auto* box = static_cast<UIGonggao*>(owner->getChildByTag(45000));
    ASSERT_EQ(box->getScrollView()->getContentSize().width, 560);
    const std::string a46(46, 'a'), han23 = [] {
        std::string s;
        for (int i = 0; i < 23; ++i) s += "汉";
        return s;
    }();
    struct Case {
        const char* name;
        float fontSize;
        std::string text, shown;
    };
    const Case cases[] = {
        // 46 x 12 = 552 > 540: the 46th character ends the line.
        {"ascii", 24, a46 + a46 + "aaaa", a46 + "\n" + a46 + "\naaaa"},
        {"chinese, whole characters", 24, han23 + "汉字", han23 + "\n汉字"},
        {"line breaks of the text", 24, "ab\ncd\n\nef", "ab\ncd\n\nef"},
        {"a break starts a new line", 24, std::string(40, 'a') + "\n" + a46 + "b", std::string(40, 'a') + "\n" + a46 + "\nb"},
        // 39 bytes are never measured, however wide: at 40 points they are 780 wide.
        {"39 bytes never measured", 40, std::string(39, 'a'), std::string(39, 'a')},
        {"the 40th byte is", 40, std::string(41, 'a'), std::string(40, 'a') + "\na"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->getMessageLabel()->setFontSize(c.fontSize);
        box->setString(c.text);
        EXPECT_EQ(box->getString(), c.shown);
    }
}

TEST_F(MessageBoxTest, AnnouncementContentIsAsTallAsItsText) {
    ASSERT_TRUE(UIGonggao::showWarning("short", owner));
    auto* box = static_cast<UIGonggao*>(owner->getChildByTag(45000));
    engine::ui::ScrollView* view = box->getScrollView();
    const engine::Size viewSize = view->getContentSize();
    EXPECT_EQ(view->getInnerContainerSize(), viewSize);
    EXPECT_EQ(box->getMessageLabel()->getPosition(), Vec2(0, viewSize.height));

    std::string lines;
    for (int i = 0; i < 20; ++i) lines += "line\n";
    box->setString(lines + "last");
    float height = 21 * 1.25f * 24;  // 21 lines of the 24-point font
    ASSERT_GT(height, viewSize.height);
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(viewSize.width, height));
    EXPECT_EQ(box->getMessageLabel()->getPosition(), Vec2(0, height));
    // The top of the text is in view.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, viewSize.height - height));
}

}  // namespace
}  // namespace coreuitest
