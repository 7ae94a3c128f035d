// The fruit machine's screen on the stand-in against the fake game server: the portrait turn
// (taps reach the buttons through it), the units, presses, the multiple, go, a run to its stop
// with the win counted, the collect, a guess won and one lost, the repeat, a refused bet and the
// jackpot poll.
#include <gtest/gtest.h>

#include "core/ui/UIDialog.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UIWarning.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/ssgoo/SSGooGameLayer.h"
#include "games/wheel/ssgoo/SSGooGameScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using namespace SSGoo;
using gcfake::clientText;

// Enters the game through the fake server and keeps the scene and its table layer for the tests.
// No room is open after SetUp: a test calls ready() when it needs units and working buttons, and
// some tests look at the screen before that on purpose.
class SSGooSceneTest : public wheeltest::WheelSceneTest {
protected:
    void SetUp() override {
        WheelSceneTest::SetUp();
        loadSheets({"FruitRes"});
        game = enterGame<SSGooGameScene>(GAME_SSGOO);
        ASSERT_NE(game, nullptr);
        layer = game->getGameLayer();
        ASSERT_NE(layer, nullptr);
    }
    // Message 1 brings the gold and message 5 the room. Units are gold divided by the rate, poll
    // is the number of seconds between jackpot requests, and 777 is the first jackpot shown. Gold
    // must come as text, since the tests also send fractions.
    void ready(const std::string& gold = "1000", const std::string& rate = "1", const std::string& poll = "5") {
        serverSays(1, "u&" + gold + "&me&x&Fruit&0.05");
        serverSays(5, "r&Fruit room&" + rate + "&30&x&5000&1000&10&y&" + poll + "&777");
    }
    SSGooData& data() { return *game->getGameDelegate()->getGameData(); }
    std::string units() const { return label(layer->getLabel("AtlasLabel_coin")); }
    std::string win() const { return label(layer->getLabel("AtlasLabel_win")); }
    // The mark is taken before the press, so the result holds what this one press sent and nothing
    // from earlier steps.
    std::vector<std::string> pressSending(int tag) {
        const size_t from = mark();
        press(layer->getButton(tag));
        return sentSince(from);
    }
    // Plays of the ending music (one of C01 to C11) since the last clear of the sounds.
    static int endingMusicPlays() {
        int n = 0;
        // The file numbers have two digits, so 1 to 9 get a leading zero. Adding up all eleven
        // lets a test ask whether ending music played without knowing which piece was picked.
        for (int i = 1; i <= 11; ++i) n += played("Sound/SSGoo/music/C" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".mp3");
        return n;
    }
    // The run of the last reply to its end sequence.
    void finishRun() {
        // Builds the same plan as the screen from the stops held in the game data, so it must be
        // called after the reply has been fed and before the next one replaces them.
        const FruitRunPlan plan = fruitRunPlan(data().getLastIconPositon(), data().getIconPositon());
        // The waits differ from run to run, so they are added up from the plan, with 0.3 s before
        // and 0.3 s after, instead of one fixed time for all stops.
        float total = 0.3f;
        for (const auto& s : plan.steps) total += s.delay;
        advance(total + 0.3f);
    }

    SSGooGameScene* game = nullptr;
    SSGooGameLayer* layer = nullptr;
};

TEST_F(SSGooSceneTest, ThePortraitTurnAndTheUnitsOfTheRoom) {
    EXPECT_FLOAT_EQ(game->getPortrait()->getRotation(), -90);
    // Turned by 90 degrees, the table's x axis lies along the window's height, so its width of 768
    // is squeezed to the 640 that the window has.
    EXPECT_FLOAT_EQ(game->getPortrait()->getScaleX(), 640.0f / 768);
    EXPECT_FLOAT_EQ(game->getPortrait()->getScaleY(), 1);
    EXPECT_EQ(game->getMainMenu()->getParent(), game->getPortrait()) << "the corner menu turns with the table";
    press(layer->getButton(1001));
    EXPECT_EQ(label(layer->getAreaLabel(0)), "0") << "presses before the room do nothing";
    ready("1234.5", "10");
    // 1234.5 gold at a rate of 10 is 123.45 units, and just the whole ones are shown.
    EXPECT_EQ(units(), "123");
    EXPECT_EQ(label(layer->getLabel("Text_caichi")), "777");
    EXPECT_TRUE(layer->getLabel("Text_caichi")->isVisible());
    EXPECT_TRUE(layer->isChasing());
    // The poll's answer replaces the jackpot from the room message; its fraction is cut off, not
    // rounded, so 250.9 reads 250.
    serverSays(12, "250.9");
    EXPECT_EQ(label(layer->getLabel("Text_caichi")), "250");
    EXPECT_FALSE(layer->getButton(1109)->isVisible());
    EXPECT_FALSE(layer->getButton(1103)->isEnabled());
    EXPECT_TRUE(layer->getButton(1107)->isEnabled());
}

// Every area and operation button is tapped at its place on the window, through the turn: the
// turned table's buttons and lamps all lie inside the 1136 x 640 window, each area's tap raises
// its own count, and a tap on a lamp presses nothing.
TEST_F(SSGooSceneTest, TapsThroughTheTurnReachEveryAreaAndButtonAndNotTheLamps) {
    const auto onWindow = [](const engine::Vec2& p) { return p.x > 0 && p.x < 1136 && p.y > 0 && p.y < 640; };
    for (int lamp = 0; lamp < kLampCount; ++lamp) EXPECT_TRUE(onWindow(centreOf(layer->getLamp(lamp)))) << "lamp " << lamp;
    ready();
    for (int area = 0; area < kAreaCount; ++area) {
        SCOPED_TRACE(area);
        const engine::Vec2 at = centreOf(layer->getButton(1001 + area));
        ASSERT_TRUE(onWindow(at));
        tapAt(at);
        // All eight counts are read after each tap: a tap that landed on a neighbour, or on two
        // areas at once, would show up here and not just as a wrong total.
        for (int other = 0; other < kAreaCount; ++other) {
            EXPECT_EQ(label(layer->getAreaLabel(other)), other <= area ? "1" : "0") << other;
        }
    }
    EXPECT_EQ(units(), "992");
    for (int tag = 1101; tag <= 1108; ++tag) EXPECT_TRUE(onWindow(centreOf(layer->getButton(tag)))) << tag;
    tapAt(centreOf(layer->getButton(1101)));
    EXPECT_EQ(label(layer->getAreaLabel(5)), "2") << "1101 adds one to every area";
    // The multiple does not change the counts on the areas: they keep showing 2 presses, and the
    // stake sent below is 2 x 2 = 4 for each.
    tapAt(centreOf(layer->getButton(1108)));
    EXPECT_EQ(data().getBetBeiShu(), 2);
    // One mark serves both checks below: the lamp taps must add nothing to it, so the bet is then
    // the single text sent since.
    const size_t from = mark();
    for (int lamp = 0; lamp < kLampCount; ++lamp) tapAt(centreOf(layer->getLamp(lamp)));
    EXPECT_EQ(sentSince(from), std::vector<std::string>{});
    EXPECT_EQ(label(layer->getAreaLabel(0)), "2") << "the lamps take no presses";
    EXPECT_EQ(data().getBetBeiShu(), 2);
    tapAt(centreOf(layer->getButton(1107)));
    EXPECT_EQ(sentSince(from), std::vector<std::string>{clientText(10, {"4,4,4,4,4,4,4,4"})});
}

// The strip shifts to the left and its newest cell takes the stop's icon, with the times-three
// mark of lamps 1, 4, 7 ... 19; the mark moves with its cell and never shows on icons 7 to 9.
TEST_F(SSGooSceneTest, TheHistoryStripCarriesTheTimesThreeMark) {
    ready();
    const auto markOf = [this](int cell) { return layer->getHistoryCell(cell)->getChildByName("Sprite_3bei")->isVisible(); };
    press(layer->getButton(1001));
    pressSending(1107);
    serverSays(10, "1&-1&0&4&1&-1&999&0&100");  // lamp 4: icon 4, marked
    finishRun();
    // Once the run has stopped, the end sequence still has to play before the state is betting
    // again; the next press of an area would be ignored without this wait.
    advance(8);
    ASSERT_EQ(data().getGameState(), STATE_BET);
    EXPECT_TRUE(layer->getHistoryCell(9)->isVisible());
    EXPECT_TRUE(markOf(9));
    press(layer->getButton(1001));
    pressSending(1107);
    // Lamps 3 and 4 carry the same icon, so a mark derived from the icon instead of the lamp would
    // fail in one of these two rounds.
    serverSays(10, "1&-1&0&3&1&-1&998&0&100");  // lamp 3: the same icon, unmarked
    finishRun();
    advance(8);
    ASSERT_EQ(data().getGameState(), STATE_BET);
    EXPECT_FALSE(markOf(9));
    EXPECT_TRUE(markOf(8)) << "the mark moves with its cell";
    EXPECT_FALSE(layer->getHistoryCell(7)->isVisible());
    for (int icon : {7, 8, 9}) {
        // The strip is fed directly and asked for a mark, which these icons must refuse whatever
        // the caller passes.
        layer->addNewHistory(icon, true);
        EXPECT_FALSE(markOf(9)) << "icon " << icon;
    }
    layer->addNewHistory(6, true);
    EXPECT_TRUE(markOf(9));
    // The first mark went from cell 9 to 8 in the second round, to 5 with the three icons above
    // and to 4 with this last one.
    EXPECT_TRUE(markOf(4)) << "the first round's mark, four results on";
}

TEST_F(SSGooSceneTest, PollsEveryIntervalAtLeastASecondAndNoneForZero) {
    ready("1000", "1", "0.2");
    EXPECT_TRUE(game->isPolling());
    size_t from = mark();
    advance(0.5f);
    EXPECT_EQ(sentSince(from), std::vector<std::string>{}) << "an interval under 1 s is 1 s";
    // 0.5 + 0.6 = 1.1 s since the mark: past the one-second floor but short of a second poll, so
    // exactly one request is expected.
    advance(0.6f);
    EXPECT_EQ(sentSince(from), std::vector<std::string>{clientText(12)});
    // A second room message replaces the settings while the table is open. An interval of 0 stops
    // the running poll and hides the jackpot, which would no longer be refreshed.
    serverSays(5, "r&n&1&30&x&5000&1000&10&y&0&5");
    EXPECT_FALSE(game->isPolling());
    EXPECT_FALSE(layer->getLabel("Text_caichi")->isVisible());
}

TEST_F(SSGooSceneTest, PressesTheMultipleGoARunAndTheCollect) {
    ready();
    press(layer->getButton(1001));
    press(layer->getButton(1008));
    press(layer->getButton(1008));
    EXPECT_EQ(label(layer->getAreaLabel(7)), "2");
    EXPECT_EQ(units(), "997");
    press(layer->getButton(1108));
    press(layer->getButton(1108));
    EXPECT_EQ(data().getBetBeiShu(), 3);
    // Three presses at a multiple of 3 cost 9 units, 1000 - 9 = 991. Each raise is charged at
    // once, not when the bet is sent.
    EXPECT_EQ(units(), "991");
    EXPECT_EQ(pressSending(1107), std::vector<std::string>{clientText(10, {"3,0,0,0,0,0,0,6"})});
    EXPECT_FALSE(layer->getButton(1001)->isEnabled()) << "state 2";
    // The reply names lamp 7, the stake of 9 and a win of 175; its balance of 1166 is 991 + 175,
    // the figure the units must reach after the collect.
    serverSays(10, "1&-1&0&7&9&166&1166&175&2000");
    finishRun();
    EXPECT_EQ(data().getGameState(), STATE_WIN);
    EXPECT_EQ(win(), "175");
    EXPECT_TRUE(layer->getButton(1103)->isEnabled());
    EXPECT_FALSE(layer->isChasing()) << "the first run stops the chase";
    EXPECT_EQ(label(layer->getHistoryCell(9)), "") << "the strip's newest cell";
    EXPECT_TRUE(layer->getHistoryCell(9)->isVisible());
    EXPECT_FALSE(layer->getHistoryCell(8)->isVisible()) << "no made-up history";
    // The same button that sends a bet collects in the win state. The win is counted over in
    // steps, so time has to pass before the totals are compared.
    press(layer->getButton(1107));
    advance(1.0f);
    EXPECT_EQ(win(), "0");
    EXPECT_EQ(units(), std::to_string(991 + 175));
    EXPECT_EQ(data().getGameState(), STATE_BET);
    EXPECT_EQ(label(layer->getAreaLabel(7)), "0");
    // The repeat of the last round at the current multiple.
    EXPECT_EQ(pressSending(1107), std::vector<std::string>{clientText(10, {"3,0,0,0,0,0,0,6"})});
    // The repeat brings back the presses, 1 and 2, not the stakes of 3 and 6; multiplying those
    // again would raise the bet with each repeat.
    EXPECT_EQ(label(layer->getAreaLabel(7)), "2");
}

TEST_F(SSGooSceneTest, AGuessWonThenOneLostAndARefusedBet) {
    ready();
    press(layer->getButton(1001));
    pressSending(1107);
    serverSays(10, "0&-2");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("SSGoo_Wrong_2"));
    press(warnings[0]->getOkButton());
    frame(0);
    EXPECT_EQ(data().getGameState(), STATE_BET) << "a refusal returns to betting with the presses kept";
    EXPECT_EQ(label(layer->getAreaLabel(0)), "1");
    pressSending(1107);
    serverSays(10, "1&-1&0&0&1&40&1039&40&100");
    finishRun();
    ASSERT_EQ(data().getGameState(), STATE_WIN);
    // The guess stakes the whole win: the text carries 40 and the chosen side, 1 for this button
    // and 2 for 1106 below.
    EXPECT_EQ(pressSending(1105), std::vector<std::string>{clientText(11, {"40", "1"})});
    EXPECT_EQ(data().getGameState(), STATE_GUESS);
    serverSays(11, "1&1&7&40&40&1079&80&200");
    // A draw of 7 runs through 7 + 65 = 72 numbers, so the result is read once that run is well
    // over.
    advance(8);
    EXPECT_EQ(label(layer->getLabel("AtlasLabel_daxiao")), "7");
    EXPECT_EQ(data().getGameState(), STATE_WIN);
    EXPECT_EQ(win(), "80");
    EXPECT_EQ(pressSending(1106), std::vector<std::string>{clientText(11, {"80", "2"})});
    // The run above has already played its ending music; clearing here leaves the count below to
    // the lost guess alone.
    clearSounds();
    serverSays(11, "1&2&13&80&-80&999&0&200");
    advance(8);
    EXPECT_EQ(label(layer->getLabel("AtlasLabel_daxiao")), "13");
    EXPECT_EQ(endingMusicPlays(), 1) << "a lost guess ends with the music, as a run does";
    EXPECT_EQ(win(), "0");
    EXPECT_EQ(data().getGameState(), STATE_BET);
}

TEST_F(SSGooSceneTest, AnUnrunnableReplyIsSettledAndARepeatIsHeldToTheLimits) {
    ready();
    press(layer->getButton(1003));
    pressSending(1107);
    // The ring ends at lamp 23, so stop 30 cannot be run to. The reply is still settled: the table
    // is back to betting with the balance of 999, and no time has to pass.
    serverSays(10, "1&-1&0&30&1&-1&999&0&100");
    EXPECT_EQ(data().getGameState(), STATE_BET);
    EXPECT_EQ(units(), "999");
    // The area limit falls below the last round's stake: the repeat is refused with its text.
    serverSays(5, "r&n&1&30&x&5000&0.5&10&y&5&1");
    pressSending(1107);
    auto warnings = boxes<UIWarning>();
    std::vector<UIWarning*> onTable;
    // This refusal is made by the table before anything is sent, and its box hangs under the
    // layer, so it is looked for among the layer's own children.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* box = dynamic_cast<UIWarning*>(child)) onTable.push_back(box);
    }
    ASSERT_EQ(onTable.size(), 1u);
    EXPECT_EQ(textOf(onTable[0]), text("bjl_up_area_can_chip"));
}

TEST_F(SSGooSceneTest, TheMenuThroughTheTurnAsksAndTheQuestionStaysOnTheScreen) {
    press(game->getMainMenu()->getReturnButton());
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u) << "the corner menu's return button reached through the turn";
    // The table is turned and squeezed; a question placed with the table's coordinates could end
    // up outside the window, where it could not be answered.
    const engine::Vec2 ok = centreOf(dialogs[0]->getOkButton());
    EXPECT_GT(ok.x, 0);
    EXPECT_LT(ok.x, 1136);
    EXPECT_GT(ok.y, 0);
    EXPECT_LT(ok.y, 640);
    press(dialogs[0]->getOkButton());
    frame(0);
    session = nullptr;
    EXPECT_TRUE(leftTheGame());
}

// The lucky rounds: type 1 ends without a win, 99 lights every lamp, two walks to lamp 3 add both
// wins, type 5's sound plays once and type 0 plays each lamp's sound a second apart.
TEST_F(SSGooSceneTest, LuckyRoundsByTheirTypes) {
    ready();
    struct Case {
        const char* reply;
        int state;
        float win;
    };
    // The reply's third field is the type. The last row gives lists, stops 3,3 and wins 10,20, one
    // pair for each walk, and the wins add up to 30.
    const Case cases[] = {
        {"1&17&1&17&1&-1&999&0&2000", STATE_BET, 0},
        {"1&5&99&99&1&100&1100&100&2000", STATE_WIN, 100},
        {"1&17&3&3,3&1&29&1029&10,20&2000", STATE_WIN, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Areas are disabled while a win waits, so what the round before left has to be collected
        // first, or the next bet would never go out.
        if (data().getGameState() == STATE_WIN) {
            press(layer->getButton(1107));
            advance(3);
        }
        ASSERT_EQ(data().getGameState(), STATE_BET);
        press(layer->getButton(1001));
        pressSending(1107);
        clearSounds();
        serverSays(10, c.reply);
        finishRun();
        advance(8);
        EXPECT_EQ(data().getGameState(), c.state);
        EXPECT_FLOAT_EQ(data().getTouzhu(), c.win);
        // The round without a win has a lower bound of 0, so music is demanded just for the two
        // winning rounds.
        EXPECT_GE(endingMusicPlays(), c.state == STATE_WIN ? 1 : 0) << "the ending music after a run";
    }
    // The sounds are cleared in each turn of the loop, so this count belongs to the last round,
    // whose two walks share one playing.
    EXPECT_EQ(played("Sound/SSGoo/effect/Y114.mp3"), 1) << "type 3's sound once";
    EXPECT_TRUE(layer->getLamp(3)->getOpacity() > 0) << "the walks' target stays lit";
}

TEST_F(SSGooSceneTest, TheMultipleGoesRoundAndEveryAreaSkipsAFullOne) {
    ready("8");
    press(layer->getButton(1004));
    EXPECT_EQ(units(), "7");
    // One press at a multiple of 8 costs all 8 units, so the seven raises use up exactly what was
    // left. A ninth unit does not exist, which makes the next raise go round.
    for (int i = 0; i < 7; ++i) press(layer->getButton(1108));
    EXPECT_EQ(data().getBetBeiShu(), 8);
    EXPECT_EQ(units(), "0");
    press(layer->getButton(1108));
    EXPECT_EQ(data().getBetBeiShu(), 1) << "a raise the units cannot pay sends the multiple back to 1";
    EXPECT_EQ(units(), "7") << "and gives back the extra units of the press";
    serverSays(5, "r&n&1&30&x&5000&1&10&y&5&1");  // one unit an area
    // Seven units are left for the seven areas that still have room; the area pressed before is at
    // its limit of one and must not stop the others from being raised.
    press(layer->getButton(1101));
    EXPECT_EQ(label(layer->getAreaLabel(3)), "1") << "the full area is skipped";
    EXPECT_EQ(label(layer->getAreaLabel(0)), "1");
    EXPECT_EQ(label(layer->getAreaLabel(7)), "1");
}

}  // namespace
