// The roulette plate's screen on the stand-in against the fake game server: the table's areas and
// highlights, chips and their states, the 49 stakes sent, the eased spin, the blink, the result
// panel d + 7 s after the reply with the history line and strip, a gold update meanwhile, the
// table cleared after the result time, and a number without a place settled without a spin.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/UIWarning.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/uupan/UPGameLayer.h"
#include "games/wheel/uupan/UPGameScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using gcfake::clientText;

// Opens the plate on the fake server and keeps its scene and layer. As in the rules, areas 0 to 36
// are the numbers and 37 to 48 the outside bets; chip buttons start at 1101, and 2000 to 2003
// send, clear, show the history and show the rules.
class UPSceneTest : public wheeltest::WheelSceneTest {
protected:
    void SetUp() override {
        WheelSceneTest::SetUp();
        loadSheets({"UUpanRes"});
        game = enterGame<UPGameScene>(GAME_UUPAN);
        ASSERT_NE(game, nullptr);
        layer = game->getGameLayer();
        ASSERT_NE(layer, nullptr);
    }
    // The default balance of 100 lies among the chip values on purpose, so that chips below, at
    // and above it exist; tests that play a round ask for 1000.
    void ready(const std::string& gold = "100") {
        serverSays(1, "u&" + gold + "&me&x&Plate&0.05");
        serverSays(5, "r&n&1&20&10,20,50,100,500,1000&500&100&5&4");
    }
    engine::Vec2 areaCentre(int area) const { return centreOf(layer->getArea(area)); }
    // Returns the node and not its text, and hides the fixture's function of the same name, which
    // reads a text. That is why the tests call the latter with its class in front.
    engine::Node* label(const char* name) const { return layer->getRoot()->getChildByName(name); }

    UPGameScene* game = nullptr;
    UPGameLayer* layer = nullptr;
};

TEST_F(UPSceneTest, ChipsOpenWithTheRoomAndFollowTheBalance) {
    EXPECT_FALSE(layer->getButton(1101)->isEnabled()) << "before the room";
    EXPECT_FALSE(layer->getButton(2000)->isEnabled());
    EXPECT_TRUE(layer->getButton(2003)->isEnabled());
    ready();
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "100");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_ID")), "me");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getButton(1103)->getChildByName("Text_value")), "50");
    EXPECT_TRUE(layer->getButton(1103)->isEnabled()) << "50 below a balance of 100";
    // The button is stricter than getCanChipIn, which accepts a chip equal to the gold: here the
    // chip must be below the balance to stay open.
    EXPECT_FALSE(layer->getButton(1104)->isEnabled()) << "100 equals the balance";
    press(layer->getButton(2000));
    std::vector<UIWarning*> onTable;
    // With no stake the press is answered by the table itself, without the server, and the box is
    // a child of the layer.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* box = dynamic_cast<UIWarning*>(child)) onTable.push_back(box);
    }
    ASSERT_EQ(onTable.size(), 1u) << "nothing staked: the table's own box";
    EXPECT_EQ(textOf(onTable[0]), text("SSGoo_Wrong_PLEASE_BET"));
}

TEST_F(UPSceneTest, TouchesLightAreasAndPlaceChipsWhereTheyEnd) {
    ready();
    press(layer->getButton(1101));  // chip 10
    EXPECT_EQ(layer->getChosenChip(), 0);
    // An outside area lights the numbers it covers too: 41 brings up 1, which is red, and leaves 2
    // dark. Moving on to area 5 has to put out the whole group, not just the area left.
    layer->highlightAt(areaCentre(41));
    EXPECT_TRUE(layer->getArea(41)->isVisible());
    EXPECT_TRUE(layer->getArea(1)->isVisible()) << "the red numbers";
    EXPECT_FALSE(layer->getArea(2)->isVisible());
    layer->highlightAt(areaCentre(5));
    EXPECT_TRUE(layer->getArea(5)->isVisible());
    EXPECT_FALSE(layer->getArea(41)->isVisible());
    EXPECT_FALSE(layer->getArea(1)->isVisible());
    tapAt(areaCentre(7));
    tapAt(areaCentre(41));
    tapAt(areaCentre(41));
    // Three taps with the chip of 10 cost 30 of the 100 at once. The two on area 41 are joined
    // into one stake of 20.
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "70");
    EXPECT_TRUE(layer->getStake(41)->isVisible());
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getStake(41)->getChildByName("Text_value")), "20");
    EXPECT_FALSE(layer->getArea(41)->isVisible()) << "highlights go when the touch ends";
    const size_t from = mark();
    press(layer->getButton(2000));
    const auto sent = sentSince(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("0,0,0,0,0,0,0,10,0,"), std::string::npos);
    // The list is the last field, so its seven closing zeros must stand right before the $$ that
    // ends the message.
    EXPECT_NE(sent[0].find(",20,0,0,0,0,0,0,0$$"), std::string::npos);
    // The clear button gives the stakes back.
    press(layer->getButton(2001));
    // While the server may still accept the bet, giving the stakes back would let the same gold be
    // placed twice.
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "70") << "not while the bet is out";
    serverSays(10, "-3");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("SSGoo_Wrong_3"));
    press(warnings[0]->getOkButton());
    frame(0);
    // The refusal has opened the gate and left the stakes on the table, so the clear now returns
    // all 30: 70 + 30 = 100.
    press(layer->getButton(2001));
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "100");
    EXPECT_FALSE(layer->getStake(41)->isVisible());
}

TEST_F(UPSceneTest, ASpinBlinksThenShowsThePanelAndTheHistoryAndClearsTheTable) {
    ready("1000");
    press(layer->getButton(1101));
    tapAt(areaCentre(19));
    press(layer->getButton(2000));
    clearSounds();
    // Number 19, 10 staked, a result of 350: the new balance of 1340 is 1000 - 10 + 350.
    serverSays(10, "1&19&10&350&1340");
    EXPECT_EQ(layer->getGameState(), 1);
    const UP::SpinPlan plan = layer->getSpinPlan();
    // The ring starts at 0 and 19 sits at 336 degrees, so the turn is that angle plus three laps,
    // about 20.2 s at 70 degrees a second.
    EXPECT_FLOAT_EQ(plan.turn, 336 + 1080);
    // The spin begins 1 s after the reply. The small extra carries the clock past its last frame,
    // so that the ring has come to rest.
    advance(1 + plan.seconds + 0.05f);
    EXPECT_NEAR(layer->getRing()->getRotation(), plan.endRotation, 0.01f) << "the eased turn ends on the number";
    advance(2 + 1);
    for (int area : {19, 37, 41, 39, 44, 46}) EXPECT_TRUE(layer->getArea(area)->getNumberOfRunningActions() > 0) << area;
    // Now 4 s past the spin's length: the areas blink, but the panel is due at 7 s, so a panel
    // opened along with the blinking would be caught here.
    EXPECT_FALSE(layer->getResultLayer()->isVisible());
    advance(3);
    ASSERT_TRUE(layer->getResultLayer()->isVisible()) << "d + 7 s after the reply";
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getResultLayer()->getPanel()->getChildByName("Text_result")), "19");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getResultLayer()->getPanel()->getChildByName("Text_myselfwin")), "350");
    EXPECT_EQ(played("Sound/UUpan/wonchips.mp3"), 1);
    EXPECT_EQ(layer->getHistory()->lineCount(), 1);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getRoot()->getChildByName("Text_history")), "19");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "1340");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_chengji")), "350");
    // The stake of 10 still lies on the table while the panel is up, but the result has already
    // settled it; taking it off again would show 1335.
    serverSays(15, "1345&1");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "1345") << "the played stakes are not taken again";
    // The room message gave a result time of 4 s. After it the panel closes, the stakes go and the
    // chosen chip is dropped, so the next round needs a new choice; the frame on area 19 stays as
    // a sign of the last number.
    advance(4.05f);
    EXPECT_FALSE(layer->getResultLayer()->isVisible());
    EXPECT_EQ(layer->getGameState(), 0);
    EXPECT_TRUE(layer->getResultFrame()->isVisible());
    EXPECT_EQ(layer->getResultFrame()->getPosition(), layer->getArea(19)->getPosition());
    EXPECT_FALSE(layer->getStake(19)->isVisible());
    EXPECT_EQ(layer->getChosenChip(), UPGameLayer::kNoChip);
}

// The rules panel sits where the history list does, hidden at first; the rules button, never
// disabled, shows and hides it, and each of the two buttons hides the other's panel.
TEST_F(UPSceneTest, TheRulesPanelAndTheHistoryListTakeTurns) {
    engine::Node* rules = layer->getRules();
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(rules->isVisible());
    // Both panels take the same place, so with the two shown together one would cover the other.
    EXPECT_EQ(rules->getPosition(), layer->getRoot()->getChildByName("Node_history")->getPosition());
    EXPECT_NE(rules->getChildByName("UUpanWanfaNode"), nullptr) << "the rules layout is loaded into the panel";
    press(layer->getButton(2003));
    EXPECT_TRUE(rules->isVisible()) << "before the room too";
    press(layer->getButton(2003));
    EXPECT_FALSE(rules->isVisible());

    ready("1000");
    struct Step {
        int button;
        bool rulesShown, historyShown;
    };
    // The rows run on from one another: a panel's own button closes it when it is open, and the
    // other button swaps the two in a single press, as in the second and third rows.
    const Step steps[] = {
        {2003, true, false}, {2002, false, true}, {2003, true, false}, {2003, false, false},
        {2002, false, true}, {2002, false, false},
    };
    for (const Step& s : steps) {
        press(layer->getButton(s.button));
        EXPECT_EQ(rules->isVisible(), s.rulesShown) << s.button;
        EXPECT_EQ(layer->getHistory()->isVisible(), s.historyShown) << s.button;
    }
    // During a spin the rules button still answers.
    press(layer->getButton(1101));
    tapAt(areaCentre(19));
    press(layer->getButton(2000));
    serverSays(10, "1&19&10&350&1340");
    // The check means nothing unless the wheel is really turning, so the test stops here if the
    // reply did not start a spin.
    ASSERT_EQ(layer->getGameState(), 1);
    EXPECT_TRUE(layer->getButton(2003)->isEnabled());
    press(layer->getButton(2003));
    EXPECT_TRUE(rules->isVisible());
}

TEST_F(UPSceneTest, HistoryLinesAndTheStrip) {
    // A search backwards from position 0 can match at the start alone, so this asks whether the
    // line begins that way. One-digit numbers get a blank in front and so take two places, as 27
    // does.
    EXPECT_EQ(UPHistoryNode::lineOf(7).rfind(" 7        ", 0), 0u);
    EXPECT_EQ(UPHistoryNode::lineOf(27).rfind("27       ", 0), 0u);
    EXPECT_NE(UPHistoryNode::lineOf(7).find(text("uupan_hong")), std::string::npos);
    // 0 is neither red nor black, so its line has another text where the colour would stand.
    EXPECT_EQ(UPHistoryNode::lineOf(0).rfind(" 0        " + text("uupan_heng"), 0), 0u);
    for (int n : {-1, 37, 1000}) EXPECT_EQ(UPHistoryNode::lineOf(n), "") << "no line for " << n;
    ready();
    UPHistoryNode* history = layer->getHistory();
    // The room allows 5 lines, so the sixth number pushes out the oldest, and item 0 is the one
    // added last.
    for (int n = 1; n <= 6; ++n) history->setValueByReuslt(n);
    EXPECT_EQ(history->lineCount(), 5);
    EXPECT_EQ(history->lines()->getItems().size(), 5u);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(history->lines()->getItem(0)), UPHistoryNode::lineOf(6)) << "newest on top";
    // The strip is kept apart from the list and has its own length: of 12 numbers the last 10
    // remain, the newest at the right.
    for (int n = 1; n <= 12; ++n) layer->setNewHistory(n);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getRoot()->getChildByName("Text_history")), "3,4,5,6,7,8,9,10,11,12");
}

TEST_F(UPSceneTest, ANumberWithoutAPlaceIsSettledWithoutASpin) {
    ready("1000");
    press(layer->getButton(1101));
    tapAt(areaCentre(3));
    press(layer->getButton(2000));
    serverSays(10, "1&40&10&-10&990");
    // The state is 0 at once, with no time passed: 40 has no pocket to spin to, but the balance of
    // the reply still counts and the stake is removed.
    EXPECT_EQ(layer->getGameState(), 0);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_gold")), "990");
    EXPECT_FALSE(layer->getStake(3)->isVisible());
    // Longer than any first spin with its waits, 1435 / 70 + 7 or about 27.5 s, so a panel that
    // was merely late would be seen.
    advance(30);
    EXPECT_FALSE(layer->getResultLayer()->isVisible());
    EXPECT_EQ(layer->getHistory()->lineCount(), 0);
}

TEST_F(UPSceneTest, EveryNumberBlinksItsAreasAndAHistoryOfNoLinesKeepsTheNewest) {
    for (int n = 0; n <= 36; ++n) {
        const std::vector<int> areas = UP::winningAreas(n);
        EXPECT_EQ(areas.size(), n == 0 ? 1u : 6u) << n;
        // The areas that blink and the areas that light up under a finger come from two functions;
        // this holds them to the same idea of what covers a number.
        for (int area : areas) EXPECT_TRUE(UP::areaCovers(area, n)) << n << " " << area;
    }
    serverSays(1, "u&100&me&x&Plate&0.05");
    // The maximum of history lines is 0 here, which ready() cannot set, so both messages are sent
    // by hand.
    serverSays(5, "r&n&1&20&10,20,50,100,500,1000&500&100&0&4");
    UPHistoryNode* history = layer->getHistory();
    history->setValueByReuslt(3);
    history->setValueByReuslt(4);
    // The second number replaces the first: the oldest line is dropped, but the newest is kept
    // even with a maximum of 0.
    EXPECT_EQ(history->lines()->getItems().size(), 1u) << "a maximum of 0 lines shows just the newest";
    EXPECT_EQ(wheeltest::WheelSceneTest::label(history->lines()->getItem(0)), UPHistoryNode::lineOf(4));
}

TEST_F(UPSceneTest, TheResultPanelDragsAndIsCentredAgainWhenTheTableIsReset) {
    UPResultLayer* panel = layer->getResultLayer();
    panel->setIsShow(true);
    const engine::Vec2 start = panel->getPanel()->getPosition();
    engine::Vec2 at = centreOf(panel->getPanel());
    using Code = engine::EventTouch::EventCode;
    view()->touchAtDesignPoint(Code::BEGAN, 0, at);
    // A small move comes first and a larger one after it. The panel has to end up moved by the
    // full 40 and 20 from the first touch, with nothing lost at the start and the first 10 not
    // counted twice.
    view()->touchAtDesignPoint(Code::MOVED, 0, at + engine::Vec2(10, 0));
    view()->touchAtDesignPoint(Code::MOVED, 0, at + engine::Vec2(40, 20));
    view()->touchAtDesignPoint(Code::ENDED, 0, at + engine::Vec2(40, 20));
    EXPECT_EQ(panel->getPanel()->getPosition(), start + engine::Vec2(40, 20));
    // State 0 is what the end of a round sets as well, so a panel dragged aside in one round opens
    // in the middle in the next.
    layer->setGameState(0);
    EXPECT_EQ(panel->getPanel()->getPosition(), start) << "the reset centres it again";
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
