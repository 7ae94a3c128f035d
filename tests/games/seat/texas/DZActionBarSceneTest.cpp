// Texas hold'em's action bar and raise panel on the table, driven by the fake game server's
// prompts and the player's taps: what each layout's buttons send, the raise arithmetic, the
// ignored double tap, the slide-out that closes the panel, and one action per own turn.
#include <gtest/gtest.h>

#include "tests/games/seat/texas/DZSceneFixture.h"

namespace dztest {
namespace {

// What the bar's buttons show and send in each layout. Own seat 1; the hand chips of the prompt.
TEST_F(DZSceneTest, EachLayoutOfTheBarShowsItsPicturesAndSendsItsAmounts) {
    const struct {
        const char* follow;
        const char* hand;
        int group;
        const char* midPicture;  // "" when hidden
        bool rightShown, allInShown;
        int tag;
        Texts sends;
    } cases[] = {
        {"0", "50", 0, "DZPoke/dezhou_btn_rangpai_01.png", true, true, 102, {chipIn("0.00")}},
        {"4", "50", 1, "DZPoke/dezhou_btn_genzhu_01.png", true, true, 102, {chipIn("4.00")}},
        {"4", "50", 1, "DZPoke/dezhou_btn_genzhu_01.png", true, true, 101, {chipIn("-1.00")}},
        {"4", "50", 1, "DZPoke/dezhou_btn_genzhu_01.png", true, true, 104, {chipIn("50.00")}},
        // The call takes all the hand chips: the middle button is the all-in.
        {"50", "50", 2, "DZPoke/dezhou_btn_allin_01.png", false, false, 102, {chipIn("50.00")}},
        // A call above the hand chips sends nothing; the all-in sends what there is.
        {"30", "20", 1, "DZPoke/dezhou_btn_genzhu_01.png", true, true, 102, {}},
        {"30", "20", 1, "DZPoke/dezhou_btn_genzhu_01.png", true, true, 104, {chipIn("20.00")}},
    };
    preflop();
    DZButtonNode* bar = table->getActionBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.follow) + "/" + c.hand + " tag " + std::to_string(c.tag));
        ownTurn(c.follow, c.hand);
        EXPECT_TRUE(visible(bar));
        EXPECT_EQ(bar->getPosition(), engine::Vec2(565, 40));
        EXPECT_EQ(bar->getGroupState(), c.group);
        EXPECT_EQ(bar->getButton(0)->getCurrentPictureName(), "DZPoke/dezhou_btn_qipai_01.png");
        EXPECT_EQ(bar->getButton(1)->getCurrentPictureName(), c.midPicture);
        EXPECT_EQ(visible(bar->getButton(2)), c.rightShown);
        EXPECT_EQ(visible(bar->getButton(3)), c.allInShown);
        EXPECT_EQ(sentDuring([&] { pressTag(bar, c.tag); }), c.sends);
        // Another seat's turn closes this one.
        send("16@15&2&0&1&50&0");
    }
}

// The raise arithmetic: a preset of the call plus one bottom price at the own prompt, steps of
// one, two and three bottom prices refused past the hand chips, the reset, the confirm.
TEST_F(DZSceneTest, TheRaisePanelStepsByTheBottomPriceWithinTheHandChips) {
    const struct {
        const char* bottom;
        const char* follow;
        const char* hand;
        std::vector<int> presses;  // panel tags; 127 confirms
        std::vector<std::string> values;  // the label after the preset and after each press
        Texts sends;
    } cases[] = {
        {"2", "4", "20", {133, 133, 133, 127}, {"6", "12", "18", "18", "18"}, {chipIn("18.00")}},
        {"0.5", "0", "20", {131, 128}, {"0.5", "1", "0.5"}, {}},
        {"1", "0", "50", {131, 132, 127}, {"1", "2", "4", "4"}, {chipIn("4.00")}},
        // A preset above the hand chips cannot be sent, and no step brings it lower.
        {"2", "19", "20", {131, 127}, {"21", "21", "21"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("bottom ") + c.bottom + ", call " + c.follow + ", hand " + c.hand);
        TearDown();
        SetUp();
        preflop(c.bottom);
        ownTurn(c.follow, c.hand);
        DZChipNode* panel = table->getRaisePanel();
        pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
        stillAll();
        ASSERT_TRUE(visible(panel));
        EXPECT_EQ(panel->getPosition(), engine::Vec2(930, 180));
        std::vector<std::string> values{stringOf(panel->getValueLabel())};
        Texts sends;
        for (int tag : c.presses) {
            for (const std::string& text : sentDuring([&] { pressTag(panel, tag); })) sends.push_back(text);
            values.push_back(stringOf(panel->getValueLabel()));
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(sends, c.sends);
        EXPECT_TRUE(visible(panel)) << "the panel stays open after its confirm";
    }
}

// The own prompt presets the raise value to the call plus one bottom price, except in layout 2,
// which leaves the value as it was.
TEST_F(DZSceneTest, TheOwnPromptPresetsTheRaiseValueUnlessTheCallTakesAllTheChips) {
    preflop();
    const struct {
        const char* follow;
        const char* hand;
        int group;
        const char* value;
    } prompts[] = {{"0", "50", 0, "1"}, {"50", "50", 2, "1"}, {"4", "50", 1, "5"}, {"50", "50", 2, "5"}};
    for (const auto& p : prompts) {
        SCOPED_TRACE(std::string(p.follow) + "/" + p.hand);
        ownTurn(p.follow, p.hand);
        EXPECT_EQ(table->getActionBar()->getGroupState(), p.group);
        EXPECT_EQ(stringOf(table->getRaisePanel()->getValueLabel()), p.value);
        send("16@15&2&0&1&50&0");
    }
}

// The raise button twice within the panel's slide: the second tap is ignored, the panel opens.
// Once open, a third tap closes it again.
TEST_F(DZSceneTest, ASecondRaiseTapWithinTheSlideIsIgnored) {
    preflop();
    ownTurn("0", "50");
    DZChipNode* panel = table->getRaisePanel();
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    advance(0.1f);
    EXPECT_TRUE(panel->isMoving());
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    stillAll();
    EXPECT_TRUE(visible(panel));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(930, 180));
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    stillAll();
    EXPECT_FALSE(visible(panel));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(1330, 180));
}

// The own action reported: the bar slides out and closes the open panel through its close event;
// the table's own close of the panel that follows (ignored by the panel's slide) changes nothing.
TEST_F(DZSceneTest, TheOwnActionSlidesTheBarOutAndClosesTheOpenPanel) {
    preflop();
    ownTurn("0", "50");
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    stillAll();
    ASSERT_TRUE(visible(table->getRaisePanel()));
    pressTag(table->getRaisePanel(), DZChipNode::kTagConfirm);
    send("17@3&1&1&1&49&1");
    EXPECT_TRUE(table->getActionBar()->isMoving());
    EXPECT_TRUE(table->getRaisePanel()->isMoving());
    stillAll();
    EXPECT_FALSE(visible(table->getActionBar()));
    EXPECT_FALSE(visible(table->getRaisePanel()));
    EXPECT_EQ(table->getActionBar()->getPosition(), engine::Vec2(565, -100));
    EXPECT_EQ(table->getRaisePanel()->getPosition(), engine::Vec2(1330, 180));
}

// One action per own turn: the first press that sends ends the turn for the bar and the panel
// alike; another seat's prompt ends it too; the next own prompt opens it again.
TEST_F(DZSceneTest, OnlyOneActionIsSentPerOwnTurn) {
    const struct {
        const char* name;
        std::vector<std::pair<char, int>> steps;  // 'b' bar tag, 'p' panel tag, 'o' other prompt, 'm' own prompt
        Texts sends;
    } cases[] = {
        {"a double tap on fold", {{'b', 101}, {'b', 101}}, {chipIn("-1.00")}},
        {"call, then the panel's confirm", {{'b', 103}, {'b', 102}, {'p', 127}}, {chipIn("4.00")}},
        {"the panel's confirm, then all-in", {{'b', 103}, {'p', 127}, {'b', 104}}, {chipIn("5.00")}},
        {"a refused step keeps the turn", {{'b', 103}, {'p', 133}, {'p', 127}}, {chipIn("8.00")}},
        {"another seat's prompt ends it", {{'o', 0}, {'b', 101}}, {}},
        {"the next own prompt opens it", {{'b', 102}, {'o', 0}, {'m', 0}, {'b', 101}}, {chipIn("4.00"), chipIn("-1.00")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        preflop();
        ownTurn("4", "10");
        Texts sends;
        for (const auto& step : c.steps) {
            const char kind = step.first;
            const int tag = step.second;
            Texts sent;
            switch (kind) {
                case 'b': sent = sentDuring([&] { pressTag(table->getActionBar(), tag); }); break;
                case 'p': sent = sentDuring([&] { pressTag(table->getRaisePanel(), tag); }); break;
                case 'o': send("16@15&2&4&1&50&0"); break;
                case 'm': ownTurn("4", "10"); break;
                default: break;
            }
            stillAll();
            sends.insert(sends.end(), sent.begin(), sent.end());
        }
        EXPECT_EQ(sends, c.sends);
    }
}

// Every press of the bar and the panel plays the click and logs its tag.
TEST_F(DZSceneTest, EveryPressPlaysTheClick) {
    preflop();
    ownTurn("4", "10");
    clearPlays();
    pressTag(table->getActionBar(), DZButtonNode::kTagRaise);
    stillAll();
    pressTag(table->getRaisePanel(), DZChipNode::kTagClear);
    EXPECT_EQ(playCount(dzSound("btn_click")), 2u);
}

}  // namespace
}  // namespace dztest
