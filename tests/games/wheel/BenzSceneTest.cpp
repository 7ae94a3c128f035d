// The car-logo wheel's screen on the stand-in against the fake game server: its layouts, labels,
// betting with the pixel masks, the one MsgBet at a time, the run, the result panel and strip,
// the timers of a round with the audio record, and a prize without cells.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/UIWarning.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelRandom.h"
#include "games/wheel/ddche/BenzGameLayer.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ddche/BenzResultLayer.h"
#include "lobby/PlatformInfo.h"
#include "tests/games/wheel/WheelSceneFixture.h"

namespace {

using wheeltest::ScriptedRandom;

using namespace Benz;
using gcfake::clientText;

// Each test drives the real scene through taps and server texts. The helpers keep the order the
// game needs: login, room, chip, area, bet.
class BenzSceneTest : public wheeltest::WheelSceneTest {
protected:
    // The base SetUp must run before the game is entered. A failed ASSERT here ends the set-up,
    // and the test body is then skipped, so no test works with a null scene or layer.
    void SetUp() override {
        WheelSceneTest::SetUp();
        game = enterGame<BenzGameScene>(GAME_DDCHE);
        ASSERT_NE(game, nullptr);
        layer = game->getGameLayer();
        ASSERT_NE(layer, nullptr);
    }
    // The login gives a balance of 1000, from which the amounts in these tests are counted. The
    // commission stays a text so that a test can send the exact digits it needs.
    void logIn(const std::string& commission = "0.05") { serverSays(1, "u1&1000&me&x&Hall&" + commission); }
    void enterRoom(const std::string& tail = "1000&100&20&3") {
        serverSays(5, "r1&Room&1&20&10,50,100,500,1000,5000&" + tail);
    }
    void ready() {
        logIn();
        enterRoom();
    }
    engine::Node* xinxi(const char* name) const { return layer->getLabel(name); }
    // The point is given in the mask's own coordinates and then converted, because taps are made
    // in world coordinates. The tests rely on this pixel being opaque in the masks they tap.
    engine::Vec2 areaCentre(int icon) const { return layer->getMask(icon)->convertToWorldSpace(engine::Vec2(48, 33)); }
    // The press is a toggle: choosing the selected chip again leaves no chip chosen.
    void chooseChip(int i) { press(layer->getChip(i)); }
    void tapArea(int icon) { tapAt(areaCentre(icon)); }
    // The number is padded to two digits, so icon 1 gives BitmapFontLabel_gold01.
    engine::Node* stakeLabel(int icon) const {
        return layer->getRoot()->getChildByName("Node_betgold")->getChildByName(wheel::nameOf("BitmapFontLabel_gold%02d", icon));
    }
    // The bet button, then the text it sent.
    std::vector<std::string> sendBet() {
        // The mark is taken before the press, so the result holds only what this press sent and
        // not the earlier traffic.
        const size_t from = mark();
        press(layer->getStartButton());
        return sentSince(from);
    }

    BenzGameScene* game = nullptr;
    BenzGameLayer* layer = nullptr;
};

TEST_F(BenzSceneTest, LabelsAfterTheLoginAndTheRoom) {
    EXPECT_FALSE(layer->getChip(0)->isEnabled()) << "no chips before the room";
    EXPECT_FALSE(layer->getStartButton()->isEnabled());
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    // 0.53 has no exact binary form, so a percentage that was cut instead of rounded could come
    // out as 52.
    logIn("0.53");
    EXPECT_EQ(label(xinxi("Text_id")), "me");
    EXPECT_EQ(label(xinxi("Text_jinbi")), "1000.00");
    EXPECT_EQ(label(xinxi("Text_roominfo")), "Hall");
    EXPECT_EQ(label(xinxi("Text_choushui")), "53%") << "the nearest whole percent";
    EXPECT_EQ(label(xinxi("Text_totallimit")), "0") << "the limits are 0 until the room";
    EXPECT_EQ(label(xinxi("Text_chengji")), "0");
    EXPECT_EQ(label(xinxi("Text_touzhu")), "0");
    // This room sends only two chip values, and a limit of seven digits to show how the label
    // writes large numbers.
    serverSays(5, "r1&Room&1&20&10,50&5000000&100&20&3");
    // The label uses the short general format with six significant digits, which turns to an
    // exponent from a million on.
    EXPECT_EQ(label(xinxi("Text_totallimit")), "5e+06");
    EXPECT_EQ(label(xinxi("Text_arealimit")), "100");
    // The label numbers count from 0 like the chips, so TextAtlas_gold1 is the second chip. The
    // third has no value in this room and shows the 0 it was filled up with.
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Node_buttons")->getChildByName("TextAtlas_gold1")), "50");
    EXPECT_EQ(label(layer->getRoot()->getChildByName("Node_buttons")->getChildByName("TextAtlas_gold2")), "0");
    EXPECT_TRUE(layer->getChip(0)->isEnabled());
    EXPECT_EQ(layer->getHistory()->history().size(), 0) << "no made-up history";
    // The capacity is the random count from the room text. It only sets how many results are kept,
    // and no entries are created from it.
    EXPECT_EQ(layer->getHistory()->history().capacity(), 20);
    EXPECT_EQ(layer->getCurrentCell(), 0) << "the car starts on cell 0 without results";
    EXPECT_EQ(layer->getCar()->getPosition(), layer->cellPosition(0));
}

TEST_F(BenzSceneTest, ChipsLandOnlyOnOpaquePixelsOfAnArea) {
    ready();
    tapArea(1);
    EXPECT_TRUE(layer->getTokens().empty()) << "no chip chosen";
    chooseChip(0);
    EXPECT_TRUE(layer->getChip(0)->isSelected());
    EXPECT_TRUE(layer->getGlow()->isVisible());
    // A corner of the area's box is transparent in its mask.
    tapAt(layer->getMask(1)->convertToWorldSpace(engine::Vec2(2, 2)));
    EXPECT_TRUE(layer->getTokens().empty());
    // The handler is also called directly to see its answer: a transparent pixel refuses the
    // touch, although the point lies inside the area's box.
    EXPECT_FALSE(layer->onAreaTouchBegan(layer->getMask(1)->convertToWorldSpace(engine::Vec2(2, 2))));
    tapArea(1);
    ASSERT_EQ(layer->getTokens().size(), 1u);
    EXPECT_EQ(label(stakeLabel(1)), "10");
    EXPECT_TRUE(stakeLabel(1)->isVisible());
    EXPECT_FALSE(stakeLabel(2)->isVisible());
    EXPECT_EQ(label(xinxi("Text_touzhu")), "10");
    // The balance on screen drops as the chip lands, 1000 - 10, before anything has been sent to
    // the server.
    EXPECT_EQ(label(xinxi("Text_jinbi")), "990.00");
    EXPECT_TRUE(layer->getStartButton()->isEnabled());
    // Choosing chip 2 leaves it alone selected; tapping it again deselects it.
    chooseChip(2);
    EXPECT_FALSE(layer->getChip(0)->isSelected());
    EXPECT_TRUE(layer->getChip(2)->isSelected());
    EXPECT_EQ(layer->getGlow()->getPosition(), layer->getChip(2)->getPosition());
    chooseChip(2);
    EXPECT_FALSE(layer->getGlow()->isVisible());
    // With the chip deselected a tap on an opaque pixel adds nothing, so the count is still the
    // one token from before.
    tapArea(3);
    EXPECT_EQ(layer->getTokens().size(), 1u);
}

TEST_F(BenzSceneTest, ATokenLandsWithinItsAreasScatterDrawnFromRand) {
    ready();
    ScriptedRandom random;
    wheel::setRandomSource(&random);
    chooseChip(0);
    struct Case {
        int x, y;     // the two draws
        float dx, dy; // the landing point's offset from the area
    };
    // The offsets are x % 80 - 39 and y % 45 - 21, which span -39 to 40 and -21 to 23. The third
    // pair shows the wrap: 119 % 80 is 39 and 66 % 45 is 21, so both offsets are 0.
    const Case cases[] = {{0, 0, -39, -21}, {79, 44, 40, 23}, {80 + 39, 45 + 21, 0, 0}};
    for (const Case& c : cases) {
        // The order matters: the first draw is used for x and the second for y.
        random.draws = {c.x, c.y};
        tapArea(2);
        ASSERT_FALSE(layer->getTokens().empty());
        // The token flies to its place, so its position is read only after the flight has had time
        // to end.
        advance(0.35f);
        const engine::Vec2 area = layer->getMask(2)->getPosition();
        EXPECT_EQ(layer->getTokens().back()->getPosition(), engine::Vec2(area.x + c.dx, area.y + c.dy)) << c.x << "," << c.y;
    }
    wheel::setRandomSource(nullptr);
}

TEST_F(BenzSceneTest, TheEleventhTenOnOneAreaIsRefusedWithItsText) {
    ready();
    chooseChip(0);
    // Ten taps of 10 bring the area to exactly its limit of 100. The balance of 900 and the total
    // of 100 out of 1000 leave the area rule as the only one that can refuse the next chip.
    for (int i = 0; i < 10; ++i) tapArea(5);
    EXPECT_EQ(label(stakeLabel(5)), "100");
    EXPECT_TRUE(boxes<UIWarning>().empty());
    tapArea(5);
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    // The warning's text is looked up by its key, so a change of wording does not break the test.
    EXPECT_EQ(textOf(warnings[0]), text("Benz_up_person_can_chip"));
    EXPECT_EQ(layer->getTokens().size(), 10u);
    EXPECT_EQ(label(stakeLabel(5)), "100");
}

TEST_F(BenzSceneTest, OneBetAtATimeAndARefusalKeepsTheStakesForTheNextSend) {
    ready();
    chooseChip(2);
    tapArea(1);
    // Chip 2 is worth 100, and area 1 is the first of the eight values sent.
    EXPECT_EQ(sendBet(), (std::vector<std::string>{clientText(10, {"100,0,0,0,0,0,0,0"})}));
    EXPECT_FALSE(layer->getStartButton()->isEnabled());
    tapArea(2);
    EXPECT_EQ(layer->getTokens().size(), 1u) << "no chip while the bet is out";
    // Only the server's answer ends the wait. The refusal carries no amounts, so the stakes on the
    // table are left as they were.
    serverSays(10, "0");
    EXPECT_TRUE(layer->getStartButton()->isEnabled()) << "a refusal opens the gate again";
    EXPECT_EQ(label(stakeLabel(1)), "100");
    EXPECT_EQ(sendBet(), (std::vector<std::string>{clientText(10, {"100,0,0,0,0,0,0,0"})}))
        << "sent again without a new chip";
}

// A whole round at 60 frames a second and at 0.01 s: the car ends on its target, the panel, the
// sound, the balance and the strip follow T s after the reply, and the round is cleared after the
// result time.
TEST_F(BenzSceneTest, ARoundRunsTheCarToItsTargetAndShowsTheResult) {
    // Timers fire on frame borders, so the round is run with two frame lengths to show that the
    // order of events does not hang on one of them.
    for (float dt : {1.0f / 60, 0.01f}) {
        SCOPED_TRACE(dt);
        ready();
        chooseChip(2);
        tapArea(3);
        sendBet();
        // The counts are taken before the reply because plays add up over both passes. The checks
        // below look for one more than these.
        const int runs = played(kSoundRun), stops = played(kSoundStop), loses = played(kSoundLose);
        serverSays(10, "1&3&100&-30&870");
        const CarRunPlan& plan = layer->getRunPlan();
        // The logos repeat every eight cells around the ring, so the remainder names the logo
        // whichever of its cells the plan chose.
        EXPECT_EQ(plan.endCell % 8, CAR_ICON_BASE_CELL[3]);
        EXPECT_FALSE(layer->canChip());
        EXPECT_EQ(musicState(kSoundWait), engine::AudioState::Paused);
        EXPECT_EQ(played(kSoundRun), runs + 1);
        float run = 0;
        // The length of the run is the sum of its steps. The 0.1 s added below covers the rounding
        // to whole frames and still ends before the panel is due.
        for (const auto& step : plan.steps) run += step.seconds;
        advance(run + 0.1f, dt);
        EXPECT_EQ(layer->getCar()->getPosition(), layer->cellPosition(plan.endCell)) << "on the target";
        EXPECT_EQ(layer->getStepIndex(), plan.stepCount);
        EXPECT_EQ(played(kSoundStop), stops + 1) << "the stop sound once";
        // The winning frame blinks, so at this moment it may be in a hidden phase. A running
        // action counts as well as being visible.
        EXPECT_TRUE(layer->getAreaFrame(3)->isVisible() || layer->getAreaFrame(3)->getNumberOfRunningActions() > 0);
        EXPECT_FALSE(game->getResultLayer()->isOpen());
        // Together with the first advance this makes resultDelay + 0.1 s since the reply, just
        // after the panel opens.
        advance(plan.resultDelay - run, dt);
        EXPECT_TRUE(game->getResultLayer()->isOpen());
        // The result of -30 is below zero, so the losing sound is played.
        EXPECT_EQ(played(kSoundLose), loses + 1);
        EXPECT_EQ(label(xinxi("Text_jinbi")), "870.00");
        EXPECT_EQ(label(xinxi("Text_chengji")), "-30");
        EXPECT_EQ(layer->getHistory()->history().size(), 1);
        EXPECT_FALSE(stakeLabel(3)->isVisible());
        // This brings the clock to about 2.15 s after the result, past the music's 2 s but short
        // of the 3 s at which the round is cleared.
        advance(2.05f, dt);
        EXPECT_EQ(musicState(kSoundWait), engine::AudioState::Playing) << "resumed 2 s after the result";
        advance(1.0f, dt);
        EXPECT_TRUE(layer->canChip()) << "cleared after the result time of 3 s";
        EXPECT_TRUE(layer->getTokens().empty());
        EXPECT_EQ(layer->getCurrentCell(), plan.endCell);
        // The panel may need a moment to close after the round is cleared, so it is checked 0.6 s
        // later.
        advance(0.6f, dt);
        EXPECT_FALSE(game->getResultLayer()->isOpen());
        leaveGame();
        // The second pass needs a new scene, as SetUp does not run again inside a test. Both
        // pointers must be set anew, because the old ones belong to the scene that was left.
        ASSERT_NE(game = enterGame<BenzGameScene>(GAME_DDCHE), nullptr);
        layer = game->getGameLayer();
    }
}

TEST_F(BenzSceneTest, AShortResultTimeStillResumesTheMusicWhenTheRoundIsCleared) {
    logIn();
    // A result time of 1 s ends the round before the 2 s after which the music would come back, so
    // clearing has to resume it.
    enterRoom("1000&100&20&1");
    chooseChip(0);
    tapArea(8);
    sendBet();
    serverSays(10, "1&8&10&40&1030");
    advance(layer->getRunPlan().resultDelay + 0.05f);
    EXPECT_EQ(played(kSoundWin), 1);
    EXPECT_EQ(musicState(kSoundWait), engine::AudioState::Paused);
    // Now 1.05 s have passed since the result: the round is cleared and the music plays, though
    // its own 2 s are not over.
    advance(1.0f);
    EXPECT_TRUE(layer->canChip());
    EXPECT_EQ(musicState(kSoundWait), engine::AudioState::Playing);
}

TEST_F(BenzSceneTest, TheCloseButtonClearsTheRoundAtOnceAndTheTimedClearDoesNotFollow) {
    ready();
    chooseChip(0);
    tapArea(2);
    sendBet();
    serverSays(10, "1&2&10&0&1000");
    advance(layer->getRunPlan().resultDelay + 0.05f);
    ASSERT_TRUE(game->getResultLayer()->isOpen());
    EXPECT_EQ(label(game->getResultLayer()->getRoot()->getChildByName("Panel_layout")->getChildByName("AtlasLabel_money")), "0");
    press(game->getResultLayer()->getCloseButton());
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    EXPECT_TRUE(layer->canChip());
    // Closing the panel cancels the timed clear as well. If it stayed pending, it could fire later
    // and wipe the stakes of the next round.
    EXPECT_EQ(game->getNumberOfRunningActions(), 0u);
}

// The round must still end when the car has nowhere to stop. The amounts are booked and the table
// is cleared at once, or the player would be stuck behind a bet that never finishes.
TEST_F(BenzSceneTest, APrizeWithoutCellsIsSettledWithoutARun) {
    ready();
    chooseChip(1);
    tapArea(4);
    sendBet();
    // Clearing the record lets the check below ask for 0 plays of the run sound.
    clearSounds();
    serverSays(10, "1&12&50&-50&950");
    EXPECT_EQ(played(kSoundRun), 0);
    EXPECT_FALSE(game->getResultLayer()->isOpen());
    EXPECT_EQ(label(xinxi("Text_jinbi")), "950.00");
    EXPECT_EQ(label(xinxi("Text_chengji")), "-50");
    EXPECT_TRUE(layer->getTokens().empty());
    EXPECT_FALSE(stakeLabel(4)->isVisible());
    EXPECT_TRUE(layer->canChip());
    // The strip takes no entry for this prize, although its amounts were booked.
    EXPECT_EQ(layer->getHistory()->history().size(), 0);
    // Ten seconds are enough to show that no delayed panel was left waiting.
    advance(10);
    EXPECT_FALSE(game->getResultLayer()->isOpen());
}

TEST_F(BenzSceneTest, TheIdleChaseLightsFourLampsASecondAndStopsForARun) {
    ready();
    const int counter = layer->getChaseCounter();
    advance(1.01f);
    // The counter moves one lamp a second and wraps at 32. The four lit lamps stand eight apart:
    // with c = 30 they are 30, 6, 14 and 22.
    const int c = (counter + 1) % 32;
    EXPECT_EQ(layer->getChaseCounter(), c);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(layer->isLampLit((c + 8 * k) % 32));
    // This is about 1.86 s in: the lamp lit at 1 s has gone out at 1.8 s, and the next tick at 2 s
    // has not come.
    advance(0.85f);
    EXPECT_FALSE(layer->isLampLit(c)) << "a lamp is lit for 0.8 s";
    chooseChip(0);
    tapArea(1);
    sendBet();
    serverSays(10, "1&1&10&10&1010");
    // The counter is read after the reply. In the 2 s that follow an idle chase would have moved
    // it.
    const int during = layer->getChaseCounter();
    advance(2);
    EXPECT_EQ(layer->getChaseCounter(), during) << "no chase during a run";
}

TEST_F(BenzSceneTest, TheStripPagesRealResults) {
    ready();
    BenzHistory* strip = layer->getHistory();
    // The logos cycle from 1 to 8. Of the 30 inserted, the strip keeps the newest 20.
    for (int i = 0; i < 30; ++i) strip->insertHistory(1 + i % 8);
    EXPECT_EQ(strip->history().size(), 20);
    EXPECT_EQ(strip->bigRow()->getItems().size(), 13u);
    EXPECT_EQ(strip->smallRow()->getItems().size(), 13u);
    press(strip->getPreButton());
    // A page shows 13 results. Going back stops at the oldest, so the page covers 0 to 12 and
    // stays full.
    EXPECT_EQ(strip->history().first(), 0);
    EXPECT_EQ(strip->history().last(), 12);
    EXPECT_EQ(strip->bigRow()->getItems().size(), 13u);
    press(strip->getNextButton());
    // Going forward stops at the last full page, 20 - 13 = 7, instead of stepping 13 on and
    // running past the end.
    EXPECT_EQ(strip->history().first(), 7);
    // The newest is logo 6 (index 29 -> 1 + 29 % 8): a big logo above, a blank below.
    auto* big = strip->bigRow()->getItems().back();
    auto* small = strip->smallRow()->getItems().back();
    // Both rows have an item for each result, and only one of the two shows its icon. That keeps
    // the columns of the rows in line.
    EXPECT_TRUE(big->getChildByName("Image_icon")->isVisible());
    EXPECT_FALSE(small->getChildByName("Image_icon")->isVisible());
}

}  // namespace
