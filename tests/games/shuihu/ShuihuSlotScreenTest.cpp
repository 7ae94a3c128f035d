// The slot screen and its control panel on the stand-in: the layout's nodes, a spin without a win,
// the line show, a take, the whole-screen finishes with their lengths, the bonus entry only when
// the calculator and the draws agree, the panel's refusals and pictures, and the corner controls
// that only the slot screen has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ui/UIDialog.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "games/shuihu/ShuihuResources.h"
#include "tests/games/shuihu/ShuihuTableFixture.h"

namespace shuihutable {
namespace {

// A grid with line 2 of four 7s (wilds apart) and no three wilds in a row anywhere.
std::string withoutWildRun() { return "7,0,7,0,3,8,7,6,5,4,8,7,6,5,4"; }

TEST_F(ShuihuTableTest, TheSlotScreenHasItsNodesAndControls) {
    inRoom();
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(game->getMainMenu(), nullptr) << "the slot screen owns the corner menu";
    EXPECT_EQ(game->getNoticeLine(), nullptr);
    ASSERT_NE(slot()->getMainMenu(), nullptr);
    EXPECT_EQ(slot()->getMainMenu()->getReturnButton()->getNormalPicture().getName(), "Shuihu/FirstPart/Btfanhui_u.png");
    ASSERT_NE(slot()->getNotice(), nullptr);
    EXPECT_FLOAT_EQ(slot()->getNotice()->getPositionX(), 280);
    EXPECT_FLOAT_EQ(slot()->getNotice()->getPositionY(), 610);
    for (int i = 0; i < 15; ++i) {
        ASSERT_NE(slot()->getCell(i)->getParent(), nullptr);
        EXPECT_EQ(slot()->getCell(i)->getParent()->getName(), ShuihuRes::format("Node_%02d", i));
        EXPECT_EQ(slot()->getCell(i)->getParent()->getParent()->getName(), "Node_rollpos");
        ASSERT_NE(slot()->getFrameSprite(i), nullptr);
        EXPECT_FALSE(slot()->getFrameSprite(i)->isVisible());
    }
    for (int k = 1; k <= 9; ++k) ASSERT_NE(slot()->getLineSprite(k), nullptr) << k;
    // The first grid is the delegate's no-win grid.
    EXPECT_EQ(slot()->getCell(0)->getSymbol(), delegate()->getSlotResultCalculator()->getSpinResult(0));
    EXPECT_EQ(label("Text_room"), "Room A");
    EXPECT_EQ(label("Text_yuanbao"), "130.00");
    EXPECT_EQ(label("Text_xiazhue"), "260");
    EXPECT_EQ(label("Text_yaxian"), "9");
    EXPECT_EQ(label("Text_yazhu"), "1");
    EXPECT_EQ(label("Text_zongyazhu"), "9");

    send("91@Welcome#2");
    EXPECT_TRUE(slot()->getNotice()->isRolling());
}

TEST_F(ShuihuTableTest, ASpinWithoutAWinComesBackReady) {
    inRoom();
    clearPlays();
    spinWith(spin(kQuietGrid, "0", "125.5"));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_ROLLING);
    EXPECT_FALSE(op(101)->isVisible());
    EXPECT_EQ(op(104)->getNormalPicture().getName(), "Shuihu/Public/btn/BtPause_u.png");
    EXPECT_EQ(playCount(sound("FirstPart/Start")), 1u);
    advance(2.4f, 0.1f);
    EXPECT_EQ(slot()->getGameState(), kSlotRolling) << "the show waits for the stop event";
    advance(0.4f, 0.1f);
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_EQ(op(104)->getNormalPicture().getName(), "Shuihu/Public/btn/BtStart_u.png");
    EXPECT_EQ(label("Text_yuanbao"), "125.50");
    EXPECT_EQ(slot()->getCell(14)->getSymbol(), 4);
}

TEST_F(ShuihuTableTest, TheLineShowLightsEachLineAndTheTakeClearsTheWin) {
    inRoom();
    spinWith(spin(kLineGrid, "4.5", "130"));
    advance(kRollToShow, 0.05f);
    ASSERT_EQ(slot()->getGameState(), kSlotShowing);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    EXPECT_EQ(label("Text_defen"), "9");  // 4.5 gold at 0.5 a credit
    // Line 2 first: its sprite alone, its run of four framed.
    EXPECT_TRUE(slot()->getLineSprite(2)->isVisible());
    EXPECT_FALSE(slot()->getLineSprite(9)->isVisible());
    for (int cell : {0, 1, 2, 3}) EXPECT_TRUE(slot()->getFrameSprite(cell)->isVisible()) << cell;
    EXPECT_FALSE(slot()->getFrameSprite(4)->isVisible());
    EXPECT_EQ(frameOf(slot()->getFrameSprite(0)), "Shuihu/Public/Box/kuang_03.png");
    advance(0.4f, 0.05f);
    EXPECT_TRUE(slot()->getLineSprite(9)->isVisible());
    EXPECT_FALSE(slot()->getLineSprite(2)->isVisible());
    clearPlays();
    advance(0.4f, 0.05f);
    // The runs play; the last line's symbol (8, four from the left) sounds.
    EXPECT_EQ(playCount(sound("FirstPart/ZhongYiTang4")), 1u);
    advance(2.2f, 0.05f);
    EXPECT_EQ(slot()->getGameState(), kSlotShowing);
    advance(0.2f, 0.05f);
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_WON) << "the win waits for the player's choice";
    EXPECT_EQ(op(101)->getNormalPicture().getName(), "Shuihu/Public/btn/Btbanbibei_u.png");

    // The replay runs the show again; the take ends it and clears the held win.
    tap(op(ShuihuPanel::kPrize));
    EXPECT_EQ(slot()->getGameState(), kSlotShowing);
    const size_t from = mark();
    tap(op(ShuihuPanel::kOp4));
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_FLOAT_EQ(player().getThisRoundIncome(), 0);
    EXPECT_EQ(label("Text_defen"), "0");
    EXPECT_EQ(sentNow(from), Texts{}) << "a take sends nothing";
    // A slot screen built again offers nothing.
    game->changeGame(SHU_GAME_SLOT);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
}

TEST_F(ShuihuTableTest, TheStopButtonSettlesAtOnceAndTheShowFollows) {
    inRoom();
    spinWith(spin(kLineGrid, "4.5", "130"));
    advance(0.5f, 0.1f);
    clearPlays();
    tap(op(ShuihuPanel::kOp4));
    EXPECT_EQ(playCount(sound("FirstPart/OtherWave1")), 1u);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(slot()->getCell(i)->isRolling()) << i;
    advance(0.15f);
    EXPECT_EQ(slot()->getGameState(), kSlotRolling);
    advance(0.1f);
    EXPECT_EQ(slot()->getGameState(), kSlotShowing);
}

// The stop event counts only while the reels roll: one that comes during the line show does not
// start the show again, and one after it does not replay a win that waits for the player.
TEST_F(ShuihuTableTest, AStopEventOutsideARollChangesNothing) {
    inRoom();
    spinWith(spin(kLineGrid, "4.5", "130"));
    advance(kRollToShow + 0.4f, 0.05f);
    ASSERT_EQ(slot()->getGameState(), kSlotShowing);
    ASSERT_TRUE(slot()->getLineSprite(9)->isVisible());
    slot()->getEventDispatcher()->dispatchCustomEvent(RollNode::kStopEvent);
    EXPECT_TRUE(slot()->getLineSprite(9)->isVisible()) << "the line show goes on";
    EXPECT_FALSE(slot()->getLineSprite(2)->isVisible());
    advance(0.4f + 2.4f, 0.05f);
    ASSERT_EQ(slot()->getGameState(), kSlotReady);
    ASSERT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    slot()->getEventDispatcher()->dispatchCustomEvent(RollNode::kStopEvent);
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_FALSE(slot()->getLineSprite(2)->isVisible());
}

TEST_F(ShuihuTableTest, WholeScreenFinishesLastTheirTime) {
    const struct {
        const char* name;
        std::string grid;
        int draws;
        float showEnds;  // seconds after the stop event
        const char* music;
        int gameStateAfter;
    } cases[] = {
        // All same: 0.5 s of cells, nine lines of 0.4 s, then the finish.
        {"all 8s", "8,8,8,8,8,8,8,8,8,8,8,8,8,8,8", 0, 0.5f + 3.6f + 13, "Shuihu/FirstPart/Win2.mp3", kSlotReady},
        {"all wilds with draws", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 27, 0.5f + 3.6f + 17, "Shuihu/FirstPart/SameIcon.mp3",
         kSlotLeaving},
        {"all wilds without draws", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 0, 0.5f + 3.6f + 17,
         "Shuihu/FirstPart/SameIcon.mp3", kSlotReady},
        {"characters", "4,5,6,4,5,4,5,6,4,5,4,5,6,4,5", 0, 0.5f + 11, "Shuihu/FirstPart/SameMen.mp3", kSlotReady},
        {"weapons", "1,2,3,1,2,1,2,3,1,2,1,2,3,1,2", 0, 0.5f + 10, "Shuihu/FirstPart/SameArms.mp3", kSlotReady},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inRoom();
        spinWith(spin(c.grid, "50", "180", c.draws));
        advance(kRollToShow, 0.05f);
        ASSERT_EQ(slot()->getGameState(), kSlotShowing);
        clearPlays();
        advance(c.showEnds - 0.3f, 0.05f);
        EXPECT_EQ(slot()->getGameState(), kSlotShowing);
        EXPECT_EQ(playCount(c.music), 1u);
        advance(0.4f, 0.05f);
        EXPECT_EQ(slot()->getGameState(), c.gameStateAfter);
        EXPECT_EQ(playCount("Shuihu/FirstPart/Win1.mp3"), 1u);
        advance(0.5f, 0.05f);
        EXPECT_EQ(game->getCurrentGame(), c.gameStateAfter == kSlotLeaving ? SHU_GAME_MALI : SHU_GAME_SLOT);
        leaveGame();
        loadSheets({"ShuihuPublicRes", "ShuihuUIRes", "ShuihuLineRes", "ShuihuFirstPartRes"});
    }
}

TEST_F(ShuihuTableTest, DrawsWithoutTheCalculatorsBonusStayOnTheSlot) {
    inRoom();
    // Granted draws, but no three wilds in a row: the slot stays.
    spinWith(spin(withoutWildRun(), "4.5", "130", 2));
    advance(kRollToShow + 0.8f + 2.4f, 0.05f);
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    advance(1);
    EXPECT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
}

TEST_F(ShuihuTableTest, ThePanelRefusesASpinItsCreditCannotPay) {
    ASSERT_NE(enterSlot(), nullptr);
    send("1@77&20&x&y&Hall&0.05");
    send(kRoom);  // 40 credits
    for (int i = 0; i < 4; ++i) tap(op(ShuihuPanel::kOp1));
    EXPECT_EQ(label("Text_yazhu"), "5");
    EXPECT_EQ(label("Text_zongyazhu"), "45");
    size_t from = mark();
    tap(op(ShuihuPanel::kOp4));
    EXPECT_EQ(sentNow(from), Texts{});
    EXPECT_TRUE(boxes<UIWarning>().empty()) << "the box is over the slot screen, not the scene";
    UIWarning* box = nullptr;
    for (engine::Node* child : slot()->getChildren()) {
        if (auto* w = dynamic_cast<UIWarning*>(child)) box = w;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getString(), text("ROOM_TABLE_NOT_CREATE"));
    EXPECT_FALSE(box->getString().empty()) << "the refusal box says why";
    tap(box->getOkButton());
    // Four a line: 36 of the 40 credits.
    tap(op(ShuihuPanel::kOp1));  // back to 1
    for (int i = 0; i < 3; ++i) tap(op(ShuihuPanel::kOp1));
    EXPECT_EQ(player().getBet(), 4);
    from = mark();
    tap(op(ShuihuPanel::kOp4));
    EXPECT_EQ(sentNow(from), Texts{clientText(10, {"4", "9"})});
    EXPECT_EQ(label("Text_xiazhue"), "4");
    EXPECT_TRUE(waiting());
    // A second press while the spin is out sends nothing (the overlay holds the touches anyway).
    panel()->sendBet();
    EXPECT_EQ(sentNow(from), Texts{clientText(10, {"4", "9"})});
}

TEST_F(ShuihuTableTest, ABadSpinReplyLeavesTheSlotReady) {
    inRoom();
    tap(op(ShuihuPanel::kOp4));
    EXPECT_TRUE(waiting());
    send("10@1,2,3&1&2&0");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    spinWith(spin(kQuietGrid, "0", "120"));
    // One that no spin waits for changes nothing: the reels roll on.
    send("10@1,2,3&1&2&0");
    EXPECT_EQ(slot()->getGameState(), kSlotRolling);
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_ROLLING);
}

TEST_F(ShuihuTableTest, AutoPlaySpinsAgainAfterTheStop) {
    inRoom();
    const size_t from = mark();
    tap(op(ShuihuPanel::kOp3));  // auto play on: a spin at once
    EXPECT_TRUE(slot()->getAutoPlay());
    EXPECT_EQ(op(103)->getNormalPicture().getName(), "Shuihu/Public/btn/BtAutoPlayh_u.png");
    EXPECT_EQ(sentNow(from), Texts{clientText(10, {"1", "9"})});
    send(spin(kQuietGrid, "0", "125.5"));
    tap(op(ShuihuPanel::kOp3));  // the auto button again leaves it on
    EXPECT_TRUE(slot()->getAutoPlay());
    advance(kRollToShow, 0.05f);
    EXPECT_EQ(sentNow(from).size(), 1u);
    advance(0.5f, 0.05f);
    EXPECT_EQ(sentNow(from), (Texts{clientText(10, {"1", "9"}), clientText(10, {"1", "9"})}));
    // Any other button ends it.
    send(spin(kQuietGrid, "0", "121"));
    tap(op(ShuihuPanel::kPrize));
    EXPECT_FALSE(slot()->getAutoPlay());
    advance(kRollToShow + 1, 0.05f);
    EXPECT_EQ(sentNow(from).size(), 2u);
}

// The auto spin due 0.5 s after a stop looks again when it comes: auto play turned around in the
// meantime has already sent a spin, which the due one finds out; auto play ended by another button
// sends none.
TEST_F(ShuihuTableTest, TheDelayedAutoSpinLooksAgainWhenItIsDue) {
    inRoom();
    const size_t from = mark();
    auto spins = [this, from] {
        const Texts sent = sentNow(from);
        return std::count(sent.begin(), sent.end(), clientText(10, {"1", "9"}));
    };
    tap(op(ShuihuPanel::kOp3));
    send(spin(kQuietGrid, "0", "125.5"));
    advance(kRollToShow, 0.05f);
    ASSERT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(spins(), 1);
    tap(op(ShuihuPanel::kOp3));  // on again while the auto spin waits: a spin at once
    EXPECT_EQ(spins(), 2);
    advance(0.6f, 0.05f);
    EXPECT_EQ(spins(), 2) << "the due auto spin finds one out";

    send(spin(kQuietGrid, "0", "121"));
    advance(kRollToShow, 0.05f);
    ASSERT_EQ(slot()->getGameState(), kSlotReady);
    EXPECT_EQ(spins(), 2);
    tap(op(ShuihuPanel::kRank));  // ends auto play while the auto spin waits
    EXPECT_FALSE(slot()->getAutoPlay());
    advance(0.6f, 0.05f);
    EXPECT_EQ(spins(), 2);
}

// A slot screen built again (here at the server's word) shows the bet the record holds, which is
// the one a spin sends, and does not offer a win that was taken.
TEST_F(ShuihuTableTest, ARebuiltSlotScreenShowsTheRecordsBetAndNoTakenWin) {
    inRoom();
    tap(op(ShuihuPanel::kOp1));
    tap(op(ShuihuPanel::kOp1));
    ASSERT_EQ(player().getBet(), 3);
    send("7@slot&130");
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_EQ(label("Text_yazhu"), "3");
    EXPECT_EQ(label("Text_zongyazhu"), "27");
    spinWith(spin(kLineGrid, "4.5", "125.5"));
    advance(kRollToShow + 0.8f + 2.4f, 0.05f);
    ASSERT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    tap(op(ShuihuPanel::kOp4));  // the take
    send("7@slot&125.5");
    EXPECT_EQ(panel()->getUIState(), SHUIHU_UI_READY);
    EXPECT_EQ(label("Text_defen"), "0");
    EXPECT_EQ(label("Text_yazhu"), "3");
}

TEST_F(ShuihuTableTest, TheBackKeyAndTheMenuAskOnTheSlotScreenOnly) {
    inRoom();
    pressBackKey();
    EXPECT_EQ(boxes<UIDialog>().size(), 1u);
    press(boxes<UIDialog>()[0]->getCancelButton());
    frame(0);
    slot()->getMainMenu()->m_returnCallback();
    EXPECT_EQ(boxes<UIDialog>().size(), 1u);
    press(boxes<UIDialog>()[0]->getCancelButton());
    frame(0);
    send("7@bibei&130");
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_BIBEI);
    pressBackKey();
    EXPECT_EQ(boxes<UIDialog>().size(), 0u) << "no back key in the double-up";
    send("91@Dropped#1");
    send("7@slot&130");
    ASSERT_EQ(game->getCurrentGame(), SHU_GAME_SLOT);
    EXPECT_FALSE(slot()->getNotice()->isRolling()) << "the marquee during the double-up was dropped";
}

}  // namespace
}  // namespace shuihutable

namespace shuihutable {
namespace {

// The panel's three left buttons after a win, by draws, held win and gold: what each sends and the
// odds it leaves in the record.
TEST_F(ShuihuTableTest, TheWonPanelsDoubleUpButtons) {
    inRoom();
    spinWith(spin(kLineGrid, "4.5", "130"));
    advance(kRollToShow + 0.8f + 2.4f, 0.05f);
    ASSERT_EQ(panel()->getUIState(), SHUIHU_UI_WON);
    const struct {
        int tag;
        int draws;
        float held;
        double gold;
        Texts sent;
        float odds;
    } cases[] = {
        {101, 0, 4.5f, 130, {clientText(7, {"bibei"})}, 0.5f},
        {102, 0, 4.5f, 130, {clientText(7, {"bibei"})}, 2.0f},
        {102, 0, 70, 130, {}, 2.0f},  // twice the win above the gold: refused without a box
        {103, 0, 4.5f, 130, {clientText(7, {"bibei"})}, 1.0f},
        {101, 1, 4.5f, 130, {}, 0.25f},  // draws granted: nothing, the odds untouched
        {102, 2, 4.5f, 130, {}, 0.25f},
        {103, 1, 4.5f, 130, {}, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + " draws " + std::to_string(c.draws) + " held " + std::to_string(c.held));
        ShuihuPlayerInfo* p = delegate()->getPlayerInfo();
        p->setMaliTimes(c.draws);
        p->setThisRoundIncome(c.held);
        p->setPlayerGold(c.gold);
        p->setBetOdds(0.25f);
        const size_t from = mark();
        tap(op(c.tag));
        EXPECT_EQ(sentNow(from), c.sent);
        EXPECT_FLOAT_EQ(p->getBetOdds(), c.odds);
        EXPECT_EQ(game->getCurrentGame(), SHU_GAME_SLOT) << "the server's reply switches, not the button";
        EXPECT_TRUE(boxes<UIWarning>().empty());
    }
}

}  // namespace
}  // namespace shuihutable
