// Dou dizhu's operator panel and trustee overlay on the stand-in: the groups and their usable
// buttons, the slides with the table's requests kept for their end, the close event, presses only
// at rest and once per prompt, and the overlay's button.
#include <gtest/gtest.h>

#include <string>

#include "core/net/SocketServer.h"
#include <vector>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "games/dizhu/DDZOperatorNode.h"
#include "tests/games/dizhu/DDZDelegateFixture.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace ddztest {
namespace {

using DDZ::DDZOperatorNode;
using Touch = engine::ui::Widget::TouchEventType;

// Keeps the play and hint callbacks as words in the order they arrive, so a test can compare a
// whole run of presses with one vector, repeats included.
class RecordingOperatorScene : public DDZ::IDDZOperatorCallback {
public:
    void onUIOutcardBtnClick() override { calls.push_back("play"); }
    void onUITipsBtnClick() override { calls.push_back("hint"); }
    std::vector<std::string> calls;
};

// Each test starts with a hidden panel wired to a recording delegate and a recording scene. A test
// then raises the panel through setGroupState and requestVisible, and moves time on with advance.
class DDZOperatorNodeTest : public seattest::SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        loadSheets({"DDZAnimation"});
        panel = DDZOperatorNode::create();
        ASSERT_NE(panel, nullptr);
        panel->setDelegaete(&delegate);
        panel->setUICallback(&operatorScene);
        scene->addChild(panel);
        panel->resetPosition();
        panel->setVisible(false);
    }
    // Continue reconnects while disconnected: the connection goes with the test.
    void TearDown() override {
        SocketServer::destroyInstance();
        SeatNodesTest::TearDown();
    }
    // Calls the handler directly, with no touch routing in between, so a test can also press a
    // button of a group that is not on show, such as 105 while group 3 is up.
    void press(int tag) { panel->btnCallback(panel->getButtonByTag(tag), Touch::ENDED); }
    // Both flags must hold: a button that is enabled but dimmed, or bright but disabled, counts as
    // unusable.
    bool usable(int tag) const {
        engine::ui::Button* b = panel->getButtonByTag(tag);
        return b->isEnabled() && b->isBright();
    }

    // Must stay declared before the delegate, whose initializer takes its address.
    RecordingDDZScene recorder;
    DDZ::DDZGameDelegate delegate{&recorder};
    RecordingOperatorScene operatorScene;
    DDZOperatorNode* panel = nullptr;
};

TEST_F(DDZOperatorNodeTest, GroupsAndTheirUsableButtons) {
    // The assertion stops the test on a missing tag, because the cases below dereference the
    // buttons without a check.
    for (int tag = 101; tag <= 109; ++tag) {
        ASSERT_NE(panel->getButtonByTag(tag), nullptr) << tag;
        EXPECT_EQ(panel->getButtonByTag(tag)->getTag(), tag);
    }
    // What the flag does depends on the state. In state 1 it takes away that many buttons from the
    // low end, so flag 2 disables 101 and 102; in state 3 a flag of 1 disables only 108.
    const struct {
        int state, flag;
        std::vector<int> usable, unusable;
    } cases[] = {
        {1, 0, {101, 102, 103, 104}, {}},
        {1, 1, {102, 103, 104}, {101}},
        {1, 2, {103, 104}, {101, 102}},
        {2, 0, {105, 106}, {}},
        {3, 1, {107, 109}, {108}},  // leading: no pass
        {3, 0, {107, 108, 109}, {}},
    };
    for (const auto& c : cases) {
        panel->setGroupState(c.state, c.flag);
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(panel->getGroup(s)->isVisible(), s == c.state) << c.state;
        for (int tag : c.usable) EXPECT_TRUE(usable(tag)) << c.state << "/" << c.flag << ": " << tag;
        for (int tag : c.unusable) EXPECT_FALSE(usable(tag)) << c.state << "/" << c.flag << ": " << tag;
    }
    // A state that matches no group hides all three.
    panel->setGroupState(7, 0);
    for (int s = 1; s <= 3; ++s) EXPECT_FALSE(panel->getGroup(s)->isVisible());
}

TEST_F(DDZOperatorNodeTest, SlidesKeepTheTablesRequestsAndAHideSendsTheCloseEvent) {
    int closes = 0;
    // The lambda holds a reference to the local counter, so the listener has to be removed before
    // the test returns.
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kCloseChipNodeEvent, [&](engine::EventCustom*) { ++closes; });
    panel->requestVisible(true);
    EXPECT_TRUE(panel->getMoving());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(550, -140));
    panel->requestVisible(false);  // during the slide: carried out at its end
    // This step outlasts one slide but not two: the show ends, the kept hide starts at once, and a
    // second step is needed to finish it.
    advance(0.31f);
    EXPECT_GT(panel->getPositionY(), 30) << "the show reached the top";
    EXPECT_TRUE(panel->getMoving()) << "the kept hide runs";
    // The event is already counted while the hide is still sliding, so it does not wait for the
    // panel to reach the bottom.
    EXPECT_EQ(closes, 1);
    advance(0.31f);
    EXPECT_FALSE(panel->getMoving());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(550, -140));
    panel->requestVisible(true);
    advance(0.31f);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(550, 40));
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(DDZOperatorNodeTest, PressesActAtRestAndOncePerPrompt) {
    panel->setGroupState(3, 0);
    panel->requestVisible(true);
    press(107);
    press(109);
    // The pass is tried during the slide too because it would close the turn, which the isTurnOpen
    // check below would reveal.
    press(108);
    EXPECT_TRUE(operatorScene.calls.empty()) << "nothing while the panel slides";
    EXPECT_TRUE(panel->isTurnOpen());
    advance(0.31f);
    // Play and hint leave the turn open, which is why the hint after the play and the repeated
    // hint are all recorded.
    press(107);
    press(109);
    press(109);
    EXPECT_EQ(operatorScene.calls, (std::vector<std::string>{"play", "hint", "hint"}));
    // The recording scene has no callback for the pass, so its effect is read from the turn flag
    // instead.
    press(108);
    EXPECT_FALSE(panel->isTurnOpen()) << "the pass went out";
    press(101);
    press(105);
    EXPECT_FALSE(panel->isTurnOpen());
    // No slide is needed here: the panel is still at rest, and setting a group is enough to open
    // the turn again.
    panel->setGroupState(1, 0);
    EXPECT_TRUE(panel->isTurnOpen()) << "a prompt opens a turn";
    press(103);
    EXPECT_FALSE(panel->isTurnOpen());
    provideSound("dizhu/click.mp3");
    clearPlays();
    panel->btnCallback(panel->getButtonByTag(104), Touch::BEGAN);
    EXPECT_TRUE(plays().empty()) << "only a touch that ends acts";
    // The turn was already closed by 103, yet the ended touch still clicks; the turn limits what a
    // press does, not its sound.
    press(104);
    EXPECT_EQ(plays(), std::vector<std::string>{"dizhu/click.mp3"});
}

TEST_F(DDZOperatorNodeTest, TrusteeOverlaysButtonStaysAndSendsTheLeave) {
    DDZ::DDZAutoNode* overlay = DDZ::DDZAutoNode::create(scene, &delegate);
    ASSERT_NE(overlay, nullptr);
    scene->addChild(overlay, 102);
    ASSERT_NE(overlay->getCancelButton(), nullptr);
    provideSound("dizhu/click.mp3");
    clearPlays();
    engine::ui::Button* button = overlay->getCancelButton();
    // The button's position is relative to its parent, so the parent converts it to the world
    // point the touch needs.
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    frame();
    // Unlike the panel's presses, this touch goes through the view, so the button must really be
    // reachable at that point.
    view()->touchAtDesignPoint(engine::EventTouch::EventCode::BEGAN, 0, at);
    view()->touchAtDesignPoint(engine::EventTouch::EventCode::ENDED, 0, at);
    EXPECT_EQ(plays(), std::vector<std::string>{"dizhu/click.mp3"});
    EXPECT_TRUE(overlay->isVisible()) << "the overlay stays until the scene hides it";
    EXPECT_EQ(overlay->getParent(), scene);
}

}  // namespace
}  // namespace ddztest
