// The birds-and-beasts wheel's screen on the stand-in against the fake game server: layouts and
// labels, chips and the bet buttons, one MsgBet at a time, the ring run on the manual clock, the
// mask, the result window's pictures and the history rows, and the butterflies.
#include <gtest/gtest.h>

#include "core/ui/UIDialog.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UIWarning.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelRandom.h"
#include "games/wheel/ffniao/AnimalGameLayer.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "games/wheel/ffniao/AnimalResultLayer.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using wheeltest::ScriptedRandom;

using namespace Animal;
using gcfake::clientText;

// Runs the whole screen: serverSays() delivers a reply, presses go through the real buttons, and
// advance() moves the clock. SetUp() only opens the game; a test that wants to bet calls ready()
// first.
class AnimalSceneTest : public wheeltest::WheelSceneTest {
protected:
    void SetUp() override {
        WheelSceneTest::SetUp();
        game = enterGame<AnimalGameScene>(GAME_FFNIAO);
        ASSERT_NE(game, nullptr);
        layer = game->getGameLayer();
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override {
        // The source points at this fixture's own `random` member, so it has to be unset before
        // the fixture goes away.
        wheel::setRandomSource(nullptr);
        WheelSceneTest::TearDown();
    }
    // Logs in and enters the room. The chips are deliberately out of order compared with an
    // ascending list: index 0 is 50, index 1 is 20 and index 2 is 10. One area takes at most 100
    // and the round 1000.
    void ready(const std::string& gold = "100", const std::string& resultTime = "3") {
        serverSays(1, "u1&" + gold + "&me&x&Zoo&0.05");
        serverSays(5, "r&Room&1&20&50,20,10,100,500,1000&1000&100&28&" + resultTime);
    }
    void chooseChip(int i) { press(layer->getChip(i)); }
    void bet(int icon) { press(layer->getTouchLayer()->getButton(icon)); }
    engine::Node* label(const char* name) const { return layer->getLabel(name); }
    std::vector<std::string> pressStart() {
        // The mark is taken before the press, so the result holds just the texts this press
        // caused; an empty list means nothing was sent.
        const size_t from = mark();
        press(layer->getStartButton());
        return sentSince(from);
    }
    // One round to `icon` with the draws given, until the result window is up.
    void playRound(int icon, const std::string& reply, float dt = 1.0f / 60) {
        chooseChip(2);
        bet(1);
        pressStart();
        serverSays(10, reply);
        ASSERT_TRUE(layer->isRunning());
        advance(layer->getPlan().endTick * 0.01f + 0.02f, dt);
        ASSERT_FALSE(layer->isRunning());
        advance(AnimalGameLayer::kPrizeSeconds + 0.02f, dt);
        (void)icon;
    }

    AnimalGameScene* game = nullptr;
    AnimalGameLayer* layer = nullptr;
    ScriptedRandom random;
};

TEST_F(AnimalSceneTest, LabelsChipsAndTheRoomText) {
    // Pressed before login and room texts have arrived, so neither press may select a chip or
    // place a stake.
    chooseChip(0);
    bet(1);
    EXPECT_FALSE(layer->UICanBet()) << "no chip before the room";
    ready();
    // The commission arrives as a fraction, 0.05, and is shown as a percentage.
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("Text_roominfo")), "Zoo(抽水:5%)");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_id")), "me");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_gold")), "100.00");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_score")), "0");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_slimited")), "100");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_alimited")), "1000");
    EXPECT_EQ(layer->getHistory()->history().size(), 0);
    EXPECT_EQ(layer->getCurrentCell(), 0) << "with no history the ring starts on cell 0";
    EXPECT_EQ(layer->getLitCell(), nullptr);
}

TEST_F(AnimalSceneTest, ChipsOnTheEagleAndTheLionThenClear) {
    ready();
    chooseChip(0);  // 50
    bet(4);
    bet(8);
    // The label shows the balance less the stakes on the table: 100 - 50 - 50.
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_gold")), "0.00");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_bet")), "100");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getTouchLayer()->getLabel(4)), "50");
    EXPECT_TRUE(layer->getStartButton()->isEnabled());
    // Nothing is left for a third chip of 50, so this press must raise the warning and leave the
    // stakes alone.
    bet(1);
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("USER_NOT_MONEY"));
    press(warnings[0]->getOkButton());
    // Clearing returns the stakes to the shown gold, and with no stake left there's nothing to
    // start. The chosen chip survives it.
    press(layer->getClearButton());
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_gold")), "100.00");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getTouchLayer()->getLabel(4)), "0");
    EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_bet")), "0");
    EXPECT_FALSE(layer->getStartButton()->isEnabled());
    // A second press on the chosen chip deselects it; the buttons then do nothing.
    EXPECT_TRUE(layer->UICanBet());
    chooseChip(0);
    EXPECT_FALSE(layer->UICanBet());
    bet(4);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getTouchLayer()->getLabel(4)), "0");
}

TEST_F(AnimalSceneTest, OneBetAtATimeAndTheStakesOfARefusalGoAgain) {
    ready();
    chooseChip(2);  // 10
    bet(4);
    bet(11);
    chooseChip(0);  // 50
    bet(4);
    // Area 4 holds 10 + 50 = 60 from two different chips and area 11 holds 10, all sent in one
    // text.
    EXPECT_EQ(pressStart(), (std::vector<std::string>{clientText(10, {"0,0,0,60,0,0,0,0,0,0,10"})}));
    // The bet is out and unanswered, so neither a chip nor a second start may change what the
    // server is judging.
    bet(4);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(layer->getTouchLayer()->getLabel(4)), "60") << "no chip while out";
    EXPECT_EQ(pressStart(), std::vector<std::string>{}) << "no second send";
    // A refusal ends the wait but keeps the stakes, so the next start sends the identical text.
    serverSays(10, "0");
    EXPECT_TRUE(layer->getStartButton()->isEnabled());
    EXPECT_EQ(pressStart(), (std::vector<std::string>{clientText(10, {"0,0,0,60,0,0,0,0,0,0,10"})}));
}

TEST_F(AnimalSceneTest, TheRingStopsOnItsEndTickAtBothFrameRates) {
    // One tick is 0.01 s. A frame of 1/60 s covers a fraction more than one tick, so the ring must
    // carry the remainder over to end on the same tick at both rates.
    for (float dt : {1.0f / 60, 0.01f}) {
        SCOPED_TRACE(dt);
        ready("1000");
        // Set before the reply arrives, since the reply is what makes the plan and uses up the two
        // draws.
        wheel::setRandomSource(&random);
        random.draws = {1, 0};  // the swallow's cell 9; three turns
        chooseChip(2);
        bet(1);
        pressStart();
        serverSays(10, "1&1&10&50&1040");
        // Three turns of 28 cells are 84 steps, and 9 more lead from cell 0 to cell 9.
        EXPECT_EQ(layer->getPlan().stepCount, 84 + 9);
        EXPECT_TRUE(game->getMaskLayer()->isMaskEnabled());
        const int endTick = layer->getPlan().endTick;
        // Stops 0.011 s short of the end, where the ring must still run; the next 0.02 s carries
        // it 0.009 s past.
        advance((endTick - 1) * 0.01f - 0.001f, dt);
        EXPECT_TRUE(layer->isRunning());
        advance(0.02f, dt);
        EXPECT_FALSE(layer->isRunning());
        EXPECT_EQ(layer->getTicks(), endTick);
        EXPECT_EQ(layer->getCurrentCell(), 9);
        EXPECT_EQ(layer->getLitCell(), layer->getCell(9));
        EXPECT_TRUE(layer->getResultNode()->isVisible()) << "the swallow's prize animation";
        // The new balance comes from the reply's last field, 1040.
        EXPECT_EQ(wheeltest::WheelSceneTest::label(label("BitmapFontLabel_gold")), "1040.00");
        wheel::setRandomSource(nullptr);
        // The second frame rate needs a fresh game, because the step count above holds only for a
        // ring that starts on cell 0. The old scene's pointers are replaced along with it.
        leaveGame();
        ASSERT_NE(game = enterGame<AnimalGameScene>(GAME_FFNIAO), nullptr);
        layer = game->getGameLayer();
    }
}

TEST_F(AnimalSceneTest, TheMaskFreezesTheTableButNotTheResultExitNorTheMenu) {
    ready("1000");
    wheel::setRandomSource(&random);
    random.draws = {0, 0};
    chooseChip(2);
    bet(8);
    pressStart();
    serverSays(10, "1&8&10&-10&990");
    // The mask goes up as soon as the result arrives, before the ring has stopped.
    EXPECT_TRUE(game->getMaskLayer()->isMaskEnabled());
    press(layer->getChip(3));
    EXPECT_FALSE(layer->getChip(3)->isSelected()) << "the chips are frozen";
    press(layer->getHistory()->getPreButton());
    EXPECT_EQ(layer->getHistory()->history().first(), 0);
    press(game->getMainMenu()->getReturnButton());
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u) << "the corner menu stays usable";
    // Cancelling keeps the player in the game, so the round can run on to its result.
    press(dialogs[0]->getCancelButton());
    // Waits out the ring and then the prize animation, with 0.05 s to spare; the window opens only
    // after both.
    advance(layer->getPlan().endTick * 0.01f + AnimalGameLayer::kPrizeSeconds + 0.05f);
    ASSERT_TRUE(game->getResultLayer()->isOpen());
    EXPECT_EQ(layer->getHistory()->history().size(), 0) << "the result joins the history when the window closes";
    // Closing by hand does all the end-of-round work: it lifts the mask, adds the result to the
    // history and opens betting again.
    press(game->getResultLayer()->getExitButton());
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    EXPECT_FALSE(game->getMaskLayer()->isMaskEnabled());
    EXPECT_EQ(layer->getHistory()->history().size(), 1);
    // Long enough for the window's own timer to have fired; a second close would add the same
    // result twice.
    advance(5);
    EXPECT_EQ(layer->getHistory()->history().size(), 1) << "the timed close does not run again";
    EXPECT_TRUE(layer->isBetGateOpen());
}

TEST_F(AnimalSceneTest, ResultWindowPicturesForASharkALossAndAnUnknownIcon) {
    // The window is driven directly, without a login or a round, as its pictures depend only on
    // the icon and the amount passed in.
    AnimalResultLayer* window = game->getResultLayer();
    // Returns "hidden" for a sprite that is missing or of another type as well as for an invisible
    // one.
    auto frameOf = [&](const char* name) {
        auto* sprite = dynamic_cast<engine::Sprite*>(window->find(name));
        return sprite && sprite->isVisible() ? sprite->getDisplayName() : std::string("hidden");
    };
    clearSounds();
    window->showWindow(9, 240);
    EXPECT_EQ(frameOf("Sprite_type"), "hidden");
    EXPECT_EQ(frameOf("Sprite_tubiao"), "Animal/feiqin_xs_kaiyinsha_01.png");
    EXPECT_EQ(frameOf("Sprite_beishu"), "Animal/score_24.png");
    EXPECT_EQ(played(kSoundWin), 1);
    // The same window is shown again without closing, so pictures of the previous result must be
    // replaced, including the type sprite that was hidden for icon 9.
    window->showWindow(2, -50);
    EXPECT_EQ(frameOf("Sprite_type"), "Animal/feiqin_xs_feiqin.png");
    EXPECT_EQ(frameOf("Sprite_jiangbei"), kPicLose);
    EXPECT_EQ(frameOf("benchi_xs_yinglebei1_1"), kPicLose1);
    EXPECT_EQ(wheeltest::WheelSceneTest::label(window->find("BitmapFontLabel_money")), "-50");
    EXPECT_EQ(played(kSoundLose), 1);
    window->showWindow(10, 20);
    EXPECT_EQ(frameOf("Sprite_tubiao"), "hidden");
    EXPECT_EQ(frameOf("Sprite_beishu"), "Animal/score_2.png");
    // The amount is 20 as in the call before, yet no multiplier shows: that picture is chosen by
    // the icon, not by the amount.
    window->showWindow(40, 20);
    EXPECT_EQ(frameOf("Sprite_tubiao"), "hidden");
    EXPECT_EQ(frameOf("Sprite_beishu"), "hidden");
    EXPECT_TRUE(window->getDimmer()->isVisible());
}

TEST_F(AnimalSceneTest, HistoryRowsAndTheNewestEntrysPicture) {
    ready();
    AnimalHistory* history = layer->getHistory();
    for (int icon : {1, 5, 9, 0, 12, 8}) history->insertHistory(icon);
    // Columns: 1, 5, 9, 0 (no picture); 12 adds none; 8 the newest (a lion, variant 02).
    ASSERT_EQ(history->row(0)->getItems().size(), 5u);
    // Each entry takes a column in all three rows, and only the row of its kind shows a picture:
    // birds in row 0, beasts in row 1, the shark in row 2.
    auto picture = [&](int row, size_t column) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(history->row(row)->getItem(ssize_t(column))->getChildByName("Image_icon"));
        return image->isVisible() ? image->getPictureName() : std::string("hidden");
    };
    EXPECT_EQ(picture(0, 0), "Animal/feiqin_xs_xiaoyanzi_01.png");
    EXPECT_EQ(picture(1, 0), "hidden");
    EXPECT_EQ(picture(1, 1), "Animal/feiqin_xs_xiaotuzi_01.png");
    EXPECT_EQ(picture(2, 2), "Animal/feiqin_xs_xiaoyinsha_01.png");
    EXPECT_EQ(picture(0, 3), "hidden");
    EXPECT_EQ(picture(1, 3), "hidden");
    // Only the newest entry uses the 02 picture; the older ones above use 01.
    EXPECT_EQ(picture(1, 4), "Animal/feiqin_xs_xiaoshizi_02.png");
    EXPECT_EQ(picture(0, 4), "hidden");
    EXPECT_EQ(picture(2, 4), "hidden");
    for (int i = 0; i < 30; ++i) history->insertHistory(1);
    // The 30 further entries would exceed the limit, so the oldest drop out and 28 remain.
    EXPECT_EQ(history->history().size(), 28);
}

TEST_F(AnimalSceneTest, APrizeOfAllBirdsEndsOnCell27WithoutTheSharksAnimation) {
    ready("1000");
    wheel::setRandomSource(&random);
    random.draws = {0, 0};
    chooseChip(2);
    bet(10);
    pressStart();
    // Forgets the sounds of the chip and button presses, so the count below covers the round
    // alone.
    clearSounds();
    serverSays(10, "1&10&10&10&1010");
    EXPECT_EQ(layer->getPlan().endCell, 27);
    advance(layer->getPlan().endTick * 0.01f + 0.05f);
    EXPECT_EQ(layer->getCurrentCell(), 27);
    EXPECT_FALSE(layer->getResultNode()->isVisible());
    // Icon 9's prize sound must stay silent too, not just its animation.
    EXPECT_EQ(played(wheel::nameOf(kSoundPrizeFormat, 9)), 0);
    EXPECT_TRUE(layer->getTouchLayer()->getFrame(10)->isVisible()) << "all birds flashes its own button";
    EXPECT_FALSE(layer->getTouchLayer()->getFrame(9)->isVisible());
    // The prize wait runs in full even without an animation to show, and the window opens after
    // it.
    advance(AnimalGameLayer::kPrizeSeconds);
    EXPECT_TRUE(game->getResultLayer()->isOpen());
}

TEST_F(AnimalSceneTest, ButterfliesStayInsideTheirRectangle) {
    engine::Node* panel = layer->getRoot()->getChildByName("Panel_butterfly");
    ASSERT_NE(panel, nullptr);
    // The panel's position serves as the lower left corner of the allowed area, and its size gives
    // the opposite one.
    const engine::Vec2 at = panel->getPosition();
    const engine::Size size = panel->getContentSize();
    // Covers 60 seconds of flight, with both butterflies checked every half second. The 0.01
    // margin absorbs float rounding.
    for (int s = 0; s < 120; ++s) {
        advance(0.5f, 0.1f);
        for (int i = 0; i < 2; ++i) {
            const engine::Vec2 p = layer->getButterfly(i)->getSprite()->getPosition();
            ASSERT_GE(p.x, at.x - 0.01f);
            ASSERT_LE(p.x, at.x + size.width + 0.01f);
            ASSERT_GE(p.y, at.y - 0.01f);
            ASSERT_LE(p.y, at.y + size.height + 0.01f);
        }
    }
    EXPECT_FLOAT_EQ(layer->getButterfly(1)->getScale(), 0.7f);
}

TEST_F(AnimalSceneTest, AButterflyInATinyRectangleRestsInsteadOfLooping) {
    AnimalButterfly* butterfly = layer->getButterfly(0);
    butterfly->setPoint(0, 10, 10, 0);
    // Clears the flight already under way, so the count below sees only what flyCallback() starts.
    butterfly->getSprite()->stopAllActions();
    // The rectangle is too small to yield a usable target, so the search for one has to give up
    // after its limited draws rather than spin forever.
    butterfly->flyCallback();
    EXPECT_EQ(butterfly->getSprite()->getNumberOfRunningActions(), 1u) << "one rest, after at most 20 draws";
    // Runs time on past the call; the test passes if this returns, so a rest that led into an
    // endless search would show up as a hang.
    advance(3);
}

}  // namespace
