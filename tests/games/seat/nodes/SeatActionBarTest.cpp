// The action bar and raise panel base with a small game of its own (four bar buttons, a panel with
// a confirm and a step button, layouts and frames in a scratch folder) on the manual clock: the
// slides and their moving flag, the ignored double tap, the table's show and hide kept through a
// slide, the reset, the one action per own turn, the two custom events, the pictures by group
// state, the click sound and the log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/seat/SeatActionBar.h"
#include "tests/games/seat/nodes/SeatNodesFixture.h"

namespace seattest {
namespace {

constexpr const char* kClick = "Sound/test/click.mp3";
constexpr float kFrame = 1.0f / 60;

const SeatOperatorConfig kBarConfig = {
    "test action bar",
    "TestBar.csb",
    {"Button_left", "Button_mid", "Button_right", "Button_allin"},
    kClick,
    {{565, 40}, {565, -100}, 0.3f},
    {"Test/%s_01.png",
     "Test/%s_02.png",
     {"", "check", "call", "fold", "raise", "allin"},
     {{3, 1, 4, 5}, {3, 2, 4, 5}, {3, 5, 0, 0}}},
};

const SeatOperatorConfig kPanelConfig = {
    "test raise panel", "TestPanel.csb", {"Button_confirm", "Button_bet1"}, kClick, {{930, 180}, {1330, 180}, 0.2f},
    {}, "Text_value", "%0.2f",
};

// What the test game sent, in order.
struct Sent {
    std::vector<std::string> texts;
};

// The bar of the test game: 101 folds, 102 calls when the call is within the hand chips, 103
// opens or closes the panel.
// The engine's create pattern for a node made with the record of what it sends.
template <class T>
T* createSending(Sent* sent) {
    T* node = new T(sent);
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

class TestBar : public SeatActionBar {
public:
    explicit TestBar(Sent* sent) : SeatActionBar(kBarConfig), sent_(sent) {}
    float follow = 0;
    float hand = 10;

protected:
    void onPress(int tag) override {
        switch (tag) {
            case 101: sendForTurn(tag, [this] { sent_->texts.push_back("fold"); }); break;
            case 102:
                if (follow <= hand) sendForTurn(tag, [this] { sent_->texts.push_back("call " + std::to_string(int(follow))); });
                break;
            case 103: toggleRaisePanel(); break;
            default: break;
        }
    }

private:
    Sent* sent_;
};

// The panel: 127 sends the value, 131 adds one.
class TestPanel : public SeatRaisePanel {
public:
    explicit TestPanel(Sent* sent) : SeatRaisePanel(kPanelConfig), sent_(sent) {}

protected:
    void onPress(int tag) override {
        if (tag == 127) sendForTurn(tag, [this] { sent_->texts.push_back("raise " + std::to_string(int(getValue()))); });
        if (tag == 131) updateText(getValue() + 1);
    }

private:
    Sent* sent_;
};

class SeatActionBarTest : public SeatNodesTest {
protected:
    void SetUp() override {
        SeatNodesTest::SetUp();
        write("TestBarRes.plist",
              "texture DZPokeRes.png\n"
              "frame Test/fold_01.png rect=0,0,120,40\nframe Test/fold_02.png rect=0,0,120,40\n"
              "frame Test/check_01.png rect=0,0,120,40\nframe Test/check_02.png rect=0,0,120,40\n"
              "frame Test/call_01.png rect=0,0,120,40\nframe Test/call_02.png rect=0,0,120,40\n"
              "frame Test/raise_01.png rect=0,0,120,40\nframe Test/raise_02.png rect=0,0,120,40\n"
              "frame Test/allin_01.png rect=0,0,120,40\nframe Test/allin_02.png rect=0,0,120,40\n");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TestBarRes.plist", "DZPokeRes.png");
        write("TestBar.csb",
              "layout 1\nNode name=TestBar\n"
              "  Button name=Button_left tag=101 pos=-300,0 normal=Test/fold_01.png resType=frame\n"
              "  Button name=Button_mid tag=102 pos=-150,0 normal=Test/check_01.png resType=frame\n"
              "  Button name=Button_right tag=103 pos=0,0 normal=Test/raise_01.png resType=frame\n"
              "  Button name=Button_allin tag=104 pos=150,0 normal=Test/allin_01.png resType=frame\n");
        write("TestPanel.csb",
              "layout 1\nNode name=TestPanel\n  Node name=Panel_operator\n    Text name=Text_value text=0\n"
              "    Button name=Button_confirm tag=127 pos=0,-100 normal=Test/fold_01.png resType=frame\n"
              "    Button name=Button_bet1 tag=131 pos=0,100 normal=Test/fold_01.png resType=frame\n");
        provideSound(kClick);
        bar = createSending<TestBar>(&sent);
        panel = createSending<TestPanel>(&sent);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(panel, nullptr);
        panel->shareTurnWith(*bar);
        scene->addChild(bar);
        scene->addChild(panel);
        frame(0);
    }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(std::filesystem::path(scratch_) / name) << text;
    }
    // A tap on the centre of a button, through the view.
    void tap(const engine::Node* button) {
        ASSERT_NE(button, nullptr);
        const engine::Size& size = button->getContentSize();
        view()->tapAtDesignPoint(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    engine::ui::Button* barButton(size_t i) const { return bar->getButton(i); }
    // Runs frames until the node's slide ended; the number of frames it took (at most 120).
    int framesUntilStill(const SeatOperatorNode* node) {
        int frames = 0;
        while (node->isMoving() && frames < 120) {
            frame(kFrame);
            ++frames;
        }
        return frames;
    }

    Sent sent;
    TestBar* bar = nullptr;
    TestPanel* panel = nullptr;
};

TEST_F(SeatActionBarTest, StartsVisibleAtItsHiddenPlaceAndSlidesInAndOutInItsTime) {
    EXPECT_EQ(bar->getPosition(), engine::Vec2(565, -100));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(1330, 180));
    const struct {
        SeatOperatorNode* node;
        engine::Vec2 shown, hidden;
        int frames;
    } cases[] = {{bar, {565, 40}, {565, -100}, 18}, {panel, {930, 180}, {1330, 180}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->getConfig().name);
        c.node->setPosition(c.shown);  // a show starts from the hidden place whatever the position
        ASSERT_TRUE(c.node->visibleControl(true));
        EXPECT_EQ(c.node->getPosition(), c.hidden);
        EXPECT_TRUE(c.node->isVisible());
        EXPECT_TRUE(c.node->isMoving());
        EXPECT_TRUE(c.node->getRequestedVisible());
        advance(kFrame * float(c.frames / 2));
        EXPECT_NEAR(c.node->getPosition().x, (c.shown.x + c.hidden.x) / 2, 1.0f);
        EXPECT_NEAR(c.node->getPosition().y, (c.shown.y + c.hidden.y) / 2, 1.0f);
        EXPECT_EQ(framesUntilStill(c.node), c.frames - c.frames / 2) << "the move's time";
        EXPECT_EQ(c.node->getPosition(), c.shown);
        EXPECT_TRUE(c.node->isVisible());

        ASSERT_TRUE(c.node->visibleControl(false));
        EXPECT_TRUE(c.node->isVisible()) << "visible while it moves out";
        EXPECT_EQ(framesUntilStill(c.node), c.frames);
        EXPECT_EQ(c.node->getPosition(), c.hidden);
        EXPECT_FALSE(c.node->isVisible());
    }
}

// The widget's own slide is never interrupted: a second call during a slide is ignored.
TEST_F(SeatActionBarTest, ADirectCallDuringASlideIsIgnored) {
    ASSERT_TRUE(bar->visibleControl(true));
    advance(0.1f);
    EXPECT_FALSE(bar->visibleControl(false));
    framesUntilStill(bar);
    advance(0.5f);
    EXPECT_TRUE(bar->isVisible()) << "shown then hidden within 0.3 s leaves it shown";
    EXPECT_EQ(bar->getPosition(), engine::Vec2(565, 40));

    // The raise button pressed twice within the panel's 0.2 s slide: the second press is ignored.
    tap(barButton(2));
    EXPECT_TRUE(panel->isMoving());
    advance(0.1f);
    tap(barButton(2));
    framesUntilStill(panel);
    advance(0.3f);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(930, 180));
    tap(barButton(2));
    framesUntilStill(panel);
    EXPECT_FALSE(panel->isVisible()) << "a press after the slide closes it";
}

// The table's own show and hide are kept through a running slide and repeated when it ends.
TEST_F(SeatActionBarTest, TheTablesOwnShowAndHideDuringASlideAreRepeatedWhenItEnds) {
    bar->requestVisible(true);
    advance(0.1f);
    bar->requestVisible(false);
    EXPECT_TRUE(bar->hasKeptRequest());
    advance(kFrame * 12);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(565, 40)) << "the show's slide ends first";
    EXPECT_TRUE(bar->isMoving()) << "then the kept hide slides out";
    EXPECT_FALSE(bar->getRequestedVisible());
    EXPECT_FALSE(bar->hasKeptRequest());
    EXPECT_EQ(framesUntilStill(bar), 18);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getPosition(), engine::Vec2(565, -100));

    // The last of several requests counts; one that asks for where the slide ends adds no slide.
    bar->requestVisible(true);
    bar->requestVisible(false);
    bar->requestVisible(true);
    framesUntilStill(bar);
    EXPECT_FALSE(bar->isMoving());
    EXPECT_FALSE(bar->hasKeptRequest());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getPosition(), engine::Vec2(565, 40));
}

// The bar's slide-out closes the panel even while the panel is still opening.
TEST_F(SeatActionBarTest, TheBarsSlideOutClosesThePanelThroughTheCloseEventEvenWhileItOpens) {
    bar->requestVisible(true);
    framesUntilStill(bar);
    const struct {
        const char* name;
        float openFor;        // how long the panel has been sliding in when the bar slides out
        bool tableClosesToo;  // the table closes the panel itself after the bar (Texas hold'em)
    } cases[] = {{"panel open", 0.5f, false},
                 {"panel still opening", 0.05f, false},
                 {"panel open, table closes too", 0.5f, true},
                 {"panel still opening, table closes too", 0.05f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(barButton(2));
        ASSERT_TRUE(panel->getRequestedVisible()) << "the raise event opens it";
        advance(c.openFor);
        bar->requestVisible(false);
        if (c.tableClosesToo) panel->requestVisible(false);
        framesUntilStill(panel);
        framesUntilStill(panel);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(panel->getPosition(), engine::Vec2(1330, 180));
        framesUntilStill(bar);
        bar->requestVisible(true);
        framesUntilStill(bar);
    }
}

TEST_F(SeatActionBarTest, AResetHidesAtOnceAndDropsTheSlideAndTheKeptRequest) {
    for (SeatOperatorNode* node : {static_cast<SeatOperatorNode*>(bar), static_cast<SeatOperatorNode*>(panel)}) {
        SCOPED_TRACE(node->getConfig().name);
        node->requestVisible(true);
        advance(0.05f);
        node->requestVisible(false);
        node->requestVisible(true);
        node->hideAtOnce();
        EXPECT_FALSE(node->isVisible());
        EXPECT_FALSE(node->isMoving());
        EXPECT_FALSE(node->getRequestedVisible());
        EXPECT_FALSE(node->hasKeptRequest());
        advance(1.0f);
        EXPECT_FALSE(node->isVisible()) << "the stopped slide shows nothing when its time is up";

        // A prompt right after a reset that stopped a slide: the new slide runs its whole time.
        node->requestVisible(true);
        advance(0.05f);
        node->hideAtOnce();
        EXPECT_TRUE(node->visibleControl(true));
        const int frames = int(node->getConfig().slide.seconds * 60 + 0.5f);
        EXPECT_EQ(framesUntilStill(node), frames);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getPosition(), node->getConfig().slide.shown);
        node->hideAtOnce();
    }
}

// One action per own turn, shared by the bar and its panel.
TEST_F(SeatActionBarTest, OnlyTheFirstSendingPressOfAnOwnTurnSends) {
    engine::LogCapture log;
    bar->requestVisible(true);
    panel->requestVisible(true);
    framesUntilStill(bar);

    tap(barButton(0));
    EXPECT_TRUE(sent.texts.empty()) << "no turn yet";
    EXPECT_TRUE(log.contains("test action bar: button 101: this turn's action is sent")) << log.joined();

    bar->openTurn();
    tap(barButton(0));
    tap(barButton(0));
    tap(panel->getLayoutRoot()->findDescendantByName("Button_confirm"));
    EXPECT_EQ(sent.texts, std::vector<std::string>{"fold"}) << "the bar's send ends the panel's turn too";

    panel->openTurn();  // the next own prompt, as the scene wires it
    bar->follow = 20;   // a call above the hand chips is refused and keeps the turn
    tap(barButton(1));
    tap(panel->getLayoutRoot()->findDescendantByName("Button_bet1"));
    tap(panel->getLayoutRoot()->findDescendantByName("Button_confirm"));
    tap(barButton(0));
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"fold", "raise 1"}));

    bar->openTurn();
    bar->endTurn();  // another seat's prompt
    bar->follow = 5;
    tap(barButton(1));
    EXPECT_EQ(sent.texts.size(), 2u);
    bar->openTurn();
    tap(barButton(1));
    EXPECT_EQ(sent.texts.back(), "call 5");

    bar->openTurn();
    panel->hideAtOnce();  // a reset of the table
    tap(barButton(0));
    EXPECT_EQ(sent.texts.size(), 3u) << "a reset ends the turn";
}

// Every press, whatever it sends, plays the click sound and writes the log line with its tag;
// a touch that does not end on the button does nothing.
TEST_F(SeatActionBarTest, EveryPressPlaysTheClickAndLogsItsTag) {
    engine::LogCapture log;
    bar->requestVisible(true);
    framesUntilStill(bar);
    clearPlays();
    tap(barButton(3));
    tap(barButton(0));
    EXPECT_EQ(plays(), (std::vector<std::string>{kClick, kClick}));
    EXPECT_TRUE(log.contains("button 104 clicked !!"));
    EXPECT_TRUE(log.contains("button 101 clicked !!"));

    clearPlays();
    bar->btnCallback(barButton(0), engine::ui::Widget::TouchEventType::BEGAN);
    bar->btnCallback(barButton(0), engine::ui::Widget::TouchEventType::CANCELED);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SeatActionBarTest, TheRaiseEventReachesOnlyAPanelOnTheStage) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchCustomEvent(kJiazhuClickedEvent);
    EXPECT_TRUE(panel->isMoving());
    framesUntilStill(panel);
    panel->retain();
    panel->removeFromParent();
    events->dispatchCustomEvent(kJiazhuClickedEvent);
    events->dispatchCustomEvent(kCloseChipNodeEvent);
    EXPECT_FALSE(panel->isMoving()) << "its listeners went with it";
    scene->addChild(panel);
    panel->release();
    events->dispatchCustomEvent(kCloseChipNodeEvent);
    EXPECT_TRUE(panel->isMoving()) << "back on the stage it listens again, once";
    EXPECT_FALSE(panel->getRequestedVisible());
}

TEST_F(SeatActionBarTest, GroupStatesGiveTheButtonsTheirStemsPicturesOrHideThem) {
    const struct {
        int state;
        std::vector<std::string> normal;  // "" for a hidden button
    } cases[] = {
        {0, {"Test/fold_01.png", "Test/check_01.png", "Test/raise_01.png", "Test/allin_01.png"}},
        {1, {"Test/fold_01.png", "Test/call_01.png", "Test/raise_01.png", "Test/allin_01.png"}},
        {2, {"Test/fold_01.png", "Test/allin_01.png", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        bar->setGroupState(c.state);
        EXPECT_EQ(bar->getGroupState(), c.state);
        for (size_t i = 0; i < 4; ++i) {
            engine::ui::Button* button = barButton(i);
            EXPECT_EQ(button->isVisible(), !c.normal[i].empty()) << i;
            if (c.normal[i].empty()) continue;
            EXPECT_EQ(button->getNormalPicture().getName(), c.normal[i]) << i;
            EXPECT_FALSE(button->getNormalPicture().empty()) << i;
            std::string pressed = c.normal[i];
            pressed.replace(pressed.size() - 6, 2, "02");
            EXPECT_EQ(button->getPressedPicture().getName(), pressed) << i;
        }
    }
    bar->setGroupState(7);
    EXPECT_EQ(bar->getGroupState(), 7) << "stored";
    EXPECT_FALSE(barButton(2)->isVisible()) << "and no picture changed";
    EXPECT_EQ(barButton(1)->getNormalPicture().getName(), "Test/allin_01.png");
}

TEST_F(SeatActionBarTest, ThePanelShowsItsValueInItsFormat) {
    panel->updateText(12.5f);
    EXPECT_EQ(panel->getValue(), 12.5f);
    ASSERT_NE(panel->getValueLabel(), nullptr) << "found inside Panel_operator";
    EXPECT_EQ(panel->getValueLabel()->getString(), "12.50");
}

}  // namespace
}  // namespace seattest
