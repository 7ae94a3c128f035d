// The fishing screen's frame: design sizes, what runs before and after MsgEnterRoom, the robots'
// tick, the background cycle with its formation, serials, the back key and the level buttons.
#include <gtest/gtest.h>

#include "core/ui/UIDialog.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "games/fishing/FISHEffects.h"
#include "tests/games/fishing/FISHSceneFixture.h"

namespace fishtest {
namespace {

using engine::Vec2;

TEST_F(FishSceneTest, TheDesignSizeFitsTheScreenAndTheHallGetsItsOwnBack) {
    struct Case {
        float frameW, frameH;
        float w, h;
    };
    // One side of the design size stays at its limit and the other follows the window's shape:
    // 1600 x 800 keeps the width 800 and gets 800 * 800 / 1600 = 400 high, while 1024 x 768 keeps
    // the height 450 and gets 450 * 1024 / 768 = 600 wide.
    const Case cases[] = {{1600, 800, 800, 400}, {1024, 768, 600, 450}, {1600, 900, 800, 450}};
    for (const Case& c : cases) {
        view()->setFrameSize(c.frameW, c.frameH);
        fish = dynamic_cast<FISHGameScene*>(enter(GAME_FISHING));
        ASSERT_NE(fish, nullptr);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        EXPECT_FLOAT_EQ(win.width, c.w) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(win.height, c.h) << c.frameW << "x" << c.frameH;
        EXPECT_FALSE(view()->isCursorVisible());
        leaveGame();
        frame(0);
        const engine::Size hall = engine::Director::getInstance()->getWinSize();
        // A larger ratio of exactly 1 means that one side fills its limit of 1136 or 640 and the
        // other does not exceed its own, whichever side that is for this window.
        EXPECT_FLOAT_EQ(std::max(hall.width / 1136, hall.height / 640), 1) << "the hall's size, fitted";
        EXPECT_TRUE(view()->isCursorVisible());
    }
}

TEST_F(FishSceneTest, NoFishAndNoShotBeforeMsgEnterRoom) {
    // A price of 0 makes enterWith leave out message 5, so the player is logged in but has no
    // room.
    enterWith(100, 0);
    // 40 s is longer than the robots' 31 s tick, so the seat loop below also shows that no robot
    // arrives without a room.
    advance(40, 0.1f);
    EXPECT_TRUE(fish->getFishLayer()->getFishList().empty());
    tap(Vec2(400, 300));
    frame();
    EXPECT_EQ(bullets(), 0u);
    EXPECT_EQ(label("AtlasLabel_coin"), "0.00") << "the login reply's coins show only with the room";
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(fish->getRole(seat) != nullptr, seat == fish->getOwnSeat());

    serverSends(5, {"4", "Reef", "1", "10", "0.3"});
    EXPECT_EQ(label("AtlasLabel_coin"), "100.00");
    EXPECT_EQ(label("AtlasLabel_paoshu"), "100");
    advance(0.7f);
    EXPECT_FALSE(fish->getFishLayer()->getFishList().empty()) << "the spawner runs";
    tap(Vec2(400, 300));
    frame();
    EXPECT_EQ(bullets(), 1u);
    // A shot at level 1 and price 1 costs 1: 100 becomes 99 and the win label, which starts at 0,
    // shows the loss.
    EXPECT_EQ(label("AtlasLabel_coin"), "99.00");
    EXPECT_EQ(label("AtlasLabel_win"), "-1.00");
}

TEST_F(FishSceneTest, RobotsComeOnlyAtTheThirtyOneSecondTick) {
    enterWith(100);
    advance(30.9f, 0.1f);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(fish->getRole(seat) != nullptr, seat == fish->getOwnSeat()) << seat;
    // Both draws are queued at 30.9 s, just before the tick at 31 s takes them in this order:
    // first the seat, then what happens there. On an empty seat a 2 lets a robot in.
    random.push(3);  // seat 3
    random.push(2);  // a robot comes
    advance(0.2f, 0.1f);
    ASSERT_NE(fish->getRole(3), nullptr);
    EXPECT_FALSE(fish->getRole(3)->isOwn());
    EXPECT_FLOAT_EQ(fish->getRole(3)->getRotation(), 180) << "a top seat is turned";
    EXPECT_FALSE(fish->getRole(3)->getButton(true)->isVisible()) << "a robot's buttons are hidden";

    // An occupied robot seat is emptied on a draw of 0; the own seat never.
    fish->RandomOutInRobot(0);
    random.push(3);
    random.push(0);
    fish->RandomOutInRobot(0);
    EXPECT_EQ(fish->getRole(3), nullptr);
    // The same pair of draws that emptied seat 3, now aimed at the player's seat, must leave the
    // cannon in place.
    random.push(fish->getOwnSeat());
    random.push(0);
    fish->RandomOutInRobot(0);
    EXPECT_NE(own(), nullptr);
}

// Frames of dt until the background starts to change (at most `limit` seconds); the time taken.
float untilTheChange(FISHGameScene* fish, float limit) {
    float passed = 0;
    // The limit ends the loop when no change ever starts. Time is counted in whole steps of 0.1 s,
    // so the result can be late by a step plus rounding, which is why callers compare with a
    // tolerance.
    while (!fish->getBackGround()->isChanging() && passed < limit) {
        engine::Director::getInstance()->step(0.1f);
        passed += 0.1f;
    }
    return passed;
}

TEST_F(FishSceneTest, EveryThreeHundredSecondsTheScreenEmptiesABackgroundSlidesInAndAFormationPlays) {
    enterWith(100);
    fish->unschedule(schedule_selector(FISHGameScene::RandomOutInRobot));  // no robot draws in between
    const int firstBackground = fish->getBackGround()->getBgIndex();
    EXPECT_NEAR(untilTheChange(fish, 310), 300, 0.15);
    const int serialsBefore = fish->getFishLayer()->getNextSerial();
    EXPECT_GT(serialsBefore, 400) << "the spawner ran";
    EXPECT_TRUE(fish->getFishLayer()->getFishList().empty()) << "all fish gone at the change";
    EXPECT_FALSE(fish->getCanShootBullet());
    EXPECT_FALSE(fish->getFishLayer()->isShooting());
    // The permit is given by hand so that the fire timer cannot explain the missing bullet; what
    // holds the shot back is getCanShootBullet being false.
    fish->setIsInShootTime(true);
    tap(Vec2(400, 300));
    frame();
    EXPECT_EQ(bullets(), 0u) << "no shot during the slide";

    // The spawner is stopped during the slide and the robots' tick is unscheduled, so neither can
    // take this number before the formation draws it.
    random.push(6);  // the first formation is drawn: index 6, formation 7
    advance(4.8f, 0.1f);
    EXPECT_TRUE(fish->getBackGround()->isChanging()) << "the slide takes 5 s";
    advance(0.3f, 0.1f);
    EXPECT_FALSE(fish->getBackGround()->isChanging());
    // Background indices run from 1 to 6 and wrap: 2 is followed by 3, and 6 % 6 + 1 gives 1.
    EXPECT_EQ(fish->getBackGround()->getBgIndex(), firstBackground % 6 + 1);
    EXPECT_TRUE(fish->getCanShootBullet());
    EXPECT_EQ(fish->getFishLayer()->getShoalIndex(), 6);
    EXPECT_EQ(fish->getFishLayer()->getFishList().size(), 195u) << "formation 7's five rings";
    EXPECT_EQ(fish->getFishLayer()->getFishList().front()->getFishSerialNum(), serialsBefore) << "serials go on";
    EXPECT_FALSE(fish->getFishLayer()->isShooting());

    // Formation 7 lasts 100 s. It began when the 5 s slide ended, so about 105 s after the change
    // the spawner is back, and 300 - 105 = 195 s are left until the next change.
    advance(100, 0.1f);
    EXPECT_TRUE(fish->getFishLayer()->isShooting()) << "the spawner takes over after the formation";
    EXPECT_NEAR(untilTheChange(fish, 300), 195, 0.5) << "the next change 300 s after the last";
    advance(5.2f, 0.1f);
    // Nothing is pushed for this formation: just the first one is drawn, and later ones follow in
    // order, here 6 and then 7.
    EXPECT_EQ(fish->getFishLayer()->getShoalIndex(), 7) << "then formation 8";
}

TEST_F(FishSceneTest, ALaterMsgEnterRoomUpdatesButNeitherRestartsTheSpawnerNorAllowsShootingDuringAChange) {
    enterWith(100, 1, 10, 0.3f);
    untilTheChange(fish, 310);
    ASSERT_FALSE(fish->getCanShootBullet());
    // The message arrives in the middle of a slide. Its values must take effect at once, but
    // enabling shots or the spawner here would break the change that is still running.
    serverSends(5, {"4", "Reef", "2", "5", "0.5"});
    EXPECT_FALSE(fish->getCanShootBullet());
    EXPECT_FALSE(fish->getFishLayer()->isShooting());
    EXPECT_EQ(own()->getMaxPaoRank(), 5);
    // The label shows how many shots of one price the coins pay for, with the fraction cut off:
    // 100 coins at the new price 2 give 50.
    EXPECT_EQ(label("AtlasLabel_paoshu"), std::to_string(long(fish->getFishDelegate()->getPlayerInfo()->getGold() / 2)))
        << "the new price";
}

TEST_F(FishSceneTest, TheBackKeyAsksAndItsOkSendsTheLeaveMessageBeforeTheClose) {
    enterWith(100);
    pressBackKey();
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
    EXPECT_FLOAT_EQ(dialogs[0]->getScale(), 0.7f);
    // The mark is taken after login and room entry, so the size check below proves that the OK
    // button itself sent something. The leave text must then be the last one the server got before
    // the link closed.
    const size_t from = mark();
    press(dialogs[0]->getOkButton());
    EXPECT_TRUE(server.waitForDisconnect(10000, pump()));
    const auto sent = server.received();
    ASSERT_GT(sent.size(), from);
    EXPECT_EQ(sent.back(), gcfake::clientText(102));
    frame(0);
    EXPECT_TRUE(leftTheGame());
}

TEST_F(FishSceneTest, ALevelButtonChangesTheLevelAndFiresNothing) {
    enterWith(100, 1, 3);
    // 0.4 s is more than the fire time of 0.3 s, so a permit is waiting. If a press on a button
    // also counted as a touch on the sea, a bullet would appear and the coins would drop.
    advance(0.4f);
    stopSpawner();
    engine::ui::Button* up = own()->getButton(true);
    engine::ui::Button* down = own()->getButton(false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getTag(), 101);
    EXPECT_EQ(down->getTag(), 100);
    struct Step {
        bool up;
        int level;
    };
    // The highest level is 3 and the cannon starts at 1, so the steps cover both wraps: up from 3
    // leads to 1, and down from 1 leads to 3.
    for (const Step& s : {Step{true, 2}, Step{true, 3}, Step{true, 1}, Step{false, 3}}) {
        press(s.up ? up : down);
        frame();
        EXPECT_EQ(own()->getPaoRank(), s.level);
    }
    EXPECT_EQ(bullets(), 0u);
    EXPECT_EQ(label("AtlasLabel_coin"), "100.00");
}

TEST_F(FishSceneTest, TheNoticeLineLiesInsideTheFishingArea) {
    enterWith(100);
    UINotice* notice = fish->getNoticeLine();
    ASSERT_NE(notice, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_GE(notice->getPositionX(), 0);
    EXPECT_LE(notice->getPositionX() + notice->getAreaSize().width, win.width);
    EXPECT_LE(notice->getPositionY() + notice->getAreaSize().height, win.height);
    serverSends(91, {"Big catch#2"});
    EXPECT_TRUE(notice->isRolling());
}

TEST_F(FishSceneTest, LeavingRemovesOnlyThisScreensListeners) {
    enterWith(100);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* other = engine::EventListenerCustom::create("someone_else", [](engine::EventCustom*) {});
    // This listener is registered by the test and not by the screen, so it shows whether leaving
    // clears the whole dispatcher. For the same reason the test has to take it off itself at the
    // end.
    dispatcher->addEventListenerWithFixedPriority(other, 5);
    leaveGame();
    frame(0);
    EXPECT_TRUE(other->isRegistered()) << "a listener of another node survives";
    dispatcher->removeEventListener(other);
}

}  // namespace
}  // namespace fishtest
