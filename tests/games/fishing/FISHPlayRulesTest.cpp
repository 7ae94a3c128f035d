// The fishing play rules: what a shot costs and the two coin boxes, one shot per permit, the own
// hit reports and the server's judgements, MsgMemberCoin, the robots' catch chance on a chosen
// draw, one bullet on two fish, and a bullet of a seat emptied while it flies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UIWarning.h"
#include "engine/platform/AudioEngine.h"
#include "games/fishing/FISHEffects.h"
#include "games/fishing/FISHTypes.h"
#include "tests/games/fishing/FISHSceneFixture.h"

namespace fishtest {
namespace {

using engine::Vec2;

// Cases start from play(), which leaves a quiet sea: with the spawner and the robots' tick off,
// the fish, bullets and scripted draws are those a case makes itself. Bullets are fired by tap()
// when cost and permit matter, and put straight on the bullet layer when just the hit matters.
class FishPlayTest : public FishSceneTest {
protected:
    // In the room, the spawner stopped, no robot tick, the first permit given.
    void play(float gold, float price = 1, int maxLevel = 10) {
        enterWith(gold, price, maxLevel);
        fish->unschedule(schedule_selector(FISHGameScene::RandomOutInRobot));
        stopSpawner();
        advance(0.35f);
        // The permit is there because 0.35 s is longer than the default fire time of 0.3 s. A
        // failed ASSERT leaves this helper but not the calling test, which then runs on.
        ASSERT_TRUE(fish->getIsInShootTime());
    }
    // A robot cannon at seat 3.
    FISHRole* robot() {
        // The own seat is 0 or 1, one of the bottom pair, so seat 3 is free for a robot.
        fish->CreateRole(3);
        return fish->getRole(3);
    }
    int coinBoxes() { return int(boxes<UIWarning>().size()); }
};

TEST_F(FishPlayTest, AShotCostsItsLevelTimesThePriceAndNeedsMoreCoinsThanThat) {
    play(5, 1);
    own()->setPaoRank(5);
    tap(Vec2(400, 300));
    EXPECT_EQ(bullets(), 0u) << "5 is not more than 5";
    EXPECT_EQ(coinBoxes(), 1);
    EXPECT_FALSE(fish->isLeaving()) << "a plain box: play goes on";
    EXPECT_EQ(label("AtlasLabel_coin"), "5.00");

    press(boxes<UIWarning>()[0]->getOkButton());  // the box swallows touches while it is shown
    EXPECT_EQ(coinBoxes(), 0);
    // Level 4 at price 1 costs 4, which is less than the 5 coins, so the shot goes and 1 coin is
    // left. The refused shot before it took nothing.
    own()->setPaoRank(4);
    tap(Vec2(400, 300));
    EXPECT_EQ(bullets(), 1u);
    EXPECT_EQ(label("AtlasLabel_coin"), "1.00");
    EXPECT_EQ(label("AtlasLabel_paoshu"), "1");
    EXPECT_EQ(label("AtlasLabel_win"), "-4.00");
}

TEST_F(FishPlayTest, TooFewCoinsForTheCheapestShotShowOneBoxThatLeavesAndNothingFiresAgain) {
    // Half a coin does not pay for level 1 at price 1, so lowering the level cannot help. That is
    // what separates this leaving box from the plain one, where a lower level can still fire.
    play(0.5f, 1);
    tap(Vec2(400, 300));
    EXPECT_EQ(coinBoxes(), 1);
    EXPECT_TRUE(fish->isLeaving());
    // Another fire time passes, so a missing permit is not what stops the next two touches.
    advance(0.35f);
    tap(Vec2(400, 300));
    tap(Vec2(300, 300));
    EXPECT_EQ(coinBoxes(), 1) << "no further touch fires or asks";
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(FishPlayTest, TwoTouchesWithinOneFireTimeFireOneBullet) {
    play(100, 1);
    tap(Vec2(400, 300));
    advance(0.1f);
    tap(Vec2(500, 300));
    EXPECT_EQ(bullets(), 1u);
    // 0.1 + 0.25 = 0.35 s have now passed since the first shot, more than one fire time, so one
    // new permit has come. The touch at 0.1 s is dropped and not kept for it.
    advance(0.25f);
    tap(Vec2(500, 300));
    EXPECT_EQ(bullets(), 2u) << "the next permit";
    EXPECT_EQ(label("AtlasLabel_coin"), "98.00");
}

TEST_F(FishPlayTest, AnOwnBulletReportsTheFishAndTheJudgementsCreditOrClearTheMark) {
    play(100, 0.5f);
    FISHFishes* target = fishAt(12, Vec2(400, 300));
    const int serial = target->getFishSerialNum();
    own()->setPaoRank(3);
    const size_t from = mark();
    // The bullet goes in past the shooting code, so nothing is paid for it and the coins still
    // read 100.00 until a judgement credits some.
    fish->getBulletLayer()->AddBullet(3, fish->getOwnSeat(), 0, Vec2(400, 280));
    frame();
    EXPECT_EQ(bullets(), 0u) << "the bullet is spent at its first fish";
    EXPECT_EQ(target->getisBeSend(), 1);
    // The report carries the serial, the fish type, the bullet's level and the room price, in this
    // order.
    EXPECT_EQ(sentSince(from), std::vector<std::string>{gcfake::clientText(10, {std::to_string(serial), "12", "3", "0.5"})});

    // no catch: the mark is cleared, no money moves
    serverSends(10, {"1", std::to_string(serial), "5", "0", "0"});
    // Clearing the mark matters because a marked fish counts as already reported; left set, it
    // would stay out of reach of later bullets.
    EXPECT_EQ(target->getisBeSend(), 0);
    EXPECT_EQ(label("AtlasLabel_coin"), "100.00");

    // a catch of 8 at price 0.5: 16 coins fly to the own cannon, the fish dies with its sound
    engine::AudioEngine::getInstance()->clearHistory();
    serverSends(10, {"1", std::to_string(serial), "5", "3", "0"});
    // The credit is 5 + 3 = 8 coins of money, shown as 8 / 0.5 = 16 flying coins: one coin10 and
    // six coin1.
    EXPECT_EQ(coinCountLabel(), "16");
    EXPECT_EQ(flyingCoins("coin10"), 1);
    EXPECT_EQ(flyingCoins("coin1"), 6);
    EXPECT_EQ(fish->getFishLayer()->GetFishByFishID(serial), nullptr);
    EXPECT_EQ(fish->getFishLayer()->getDieFishLayer()->getChildrenCount(), 1u);
    const auto& played = engine::AudioEngine::getInstance()->history();
    ASSERT_GE(played.size(), 2u);
    // The two sounds are looked up from the end of the history, since the catch may play others
    // before them. The dying sound comes first and the hit sound last.
    EXPECT_EQ(played[played.size() - 2].file, "Sound/fishing/Effect/FishDying12.mp3");
    EXPECT_EQ(played.back().file, "Sound/fishing/Effect/FISHHitFish12.mp3");
    EXPECT_EQ(label("AtlasLabel_coin"), "108.00");
    EXPECT_EQ(label("AtlasLabel_win"), "8.00");
    // 108 coins at price 0.5 pay for 216 shots.
    EXPECT_EQ(label("AtlasLabel_paoshu"), "216");

    // credit for a fish gone, and a repeated report's judgement credits again
    serverSends(10, {"1", std::to_string(serial), "1", "1", "0"});
    // The fish left the list with the first catch, yet 1 + 1 = 2 is still added: the money follows
    // the judgement and not the fish.
    EXPECT_EQ(label("AtlasLabel_coin"), "110.00");
    serverSends(10, {"1", "9999", "1", "0", "0"});
    EXPECT_EQ(label("AtlasLabel_coin"), "110.00") << "no catch for a fish gone does nothing";
    advance(3);
    EXPECT_EQ(flyingCoins("coin1") + flyingCoins("coin10"), 0) << "the coins reached the cannon and went";
}

TEST_F(FishPlayTest, TheCoinsOfAJudgementAreWinOverPriceToTheNearestCoin) {
    play(100, 3);
    FISHFishes* target = fishAt(5, Vec2(400, 300));
    serverSends(10, {"1", std::to_string(target->getFishSerialNum()), "5", "3", "0"});
    // Cutting off the fraction would give 2 coins here, so the 3 proves rounding. Below ten there
    // is no coin10 to fly.
    EXPECT_EQ(coinCountLabel(), "3") << "8 / 3 is 2.67";
    EXPECT_EQ(flyingCoins("coin1"), 3);
}

TEST_F(FishPlayTest, TheSendersWireTexts) {
    play(100, 0.5f);
    const size_t from = mark();
    // The caller names the type before the serial, but the wire text has the serial first. The
    // price is written in its short form, so 1.0f goes out as 1.
    fish->getFishDelegate()->sendDayu(12, 41, 3, 0.5f);
    fish->getFishDelegate()->sendDayu(1, 2, 1, 1.0f);
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{gcfake::clientText(10, {"41", "12", "3", "0.5"}),
                                                         gcfake::clientText(10, {"2", "1", "1", "1"})}));
}

TEST_F(FishPlayTest, MemberCoinTakesCoinsButNeverBelowZero) {
    play(4, 1);
    serverSends(15, {"0", "10"});
    EXPECT_EQ(label("AtlasLabel_coin"), "0.00");
    // The amount is cut to the coins at hand before it is booked: 10 asked from 4 lowers both
    // coins and win by 4. Booking the full 10 would show -10.00.
    EXPECT_EQ(label("AtlasLabel_win"), "-4.00") << "lowered by 4 in all";
    EXPECT_EQ(label("AtlasLabel_paoshu"), "0");
    // Subtracting -3 would hand out 3 coins, so the balance of 0 shows that the message is
    // ignored.
    serverSends(15, {"0", "-3"});
    EXPECT_EQ(label("AtlasLabel_coin"), "0.00") << "a negative amount is dropped";
}

TEST_F(FishPlayTest, ARobotsBulletCatchesByTheDrawAgainstTenThousandOverTheMultiple) {
    struct Case {
        int type;
        int draw;
        bool caught;
    };
    // The draw must be below 10000 / multiple in whole numbers. Type 17 has the multiple 70, so
    // the bound is 142: 141 catches and 142 does not, although 10000 / 70 is 142.86. Type 1 has
    // the bound 5000, hence 4999 and 5000.
    const Case cases[] = {{17, 141, true}, {17, 142, false}, {1, 4999, true}, {1, 5000, false}};
    play(100, 1);
    FISHRole* cannon = robot();
    ASSERT_NE(cannon, nullptr);
    cannon->stopAllActions();  // no random play of its own in between
    cannon->setPaoRank(2);
    for (const Case& c : cases) {
        FISHFishes* target = fishAt(c.type, Vec2(400, 250));
        const int serial = target->getFishSerialNum();
        fish->getBulletLayer()->AddBullet(2, 3, 180, Vec2(400, 262));
        // The draw is pushed last, after the fish and the bullet are placed, so that it is next in
        // line for the hit in this frame.
        random.push(c.draw);
        frame();
        EXPECT_EQ(bullets(), 0u);
        EXPECT_EQ(random.asked.back(), "i0..10000");
        EXPECT_EQ(fish->getFishLayer()->GetFishByFishID(serial) == nullptr, c.caught) << c.type << " " << c.draw;
        // A robot's catch shows level times multiple, 2 * 70 = 140 for type 17. A miss makes no
        // label, which reads as an empty text.
        EXPECT_EQ(coinCountLabel(), c.caught ? std::to_string(2 * FishingGame::kFishMultiple[c.type]) : "");
        EXPECT_EQ(label("AtlasLabel_coin"), "100.00") << "robot catches move no money";
        fish->getFishLayer()->removeAllFish();
        // The label and coins of this case must be gone before the next one, because
        // coinCountLabel() returns the first label it finds.
        advance(1);
    }
}

TEST_F(FishPlayTest, ARobotAtTheLargestLevelARoomCanNameCatchesWithAtMostTheMostCoins) {
    // 2147483647 is the largest 32-bit int. Adding 1 to it before comparing with the highest
    // level, or multiplying it by 70 as an int, would overflow, so both steps are tried here.
    play(100, 1, 2147483647);
    FISHRole* cannon = robot();
    ASSERT_NE(cannon, nullptr);
    cannon->stopAllActions();
    cannon->changePaoLevel(false);
    ASSERT_EQ(cannon->getPaoRank(), 2147483647) << "below 1 comes the highest";
    cannon->changePaoLevel(true);
    EXPECT_EQ(cannon->getPaoRank(), 1) << "after the highest comes 1";
    cannon->changePaoLevel(false);

    const int serial = fishAt(17, Vec2(400, 250))->getFishSerialNum();
    fish->getBulletLayer()->AddBullet(cannon->getPaoRank(), 3, 180, Vec2(400, 262));
    random.push(0);
    frame();
    EXPECT_EQ(fish->getFishLayer()->GetFishByFishID(serial), nullptr);
    // The clamp at 9999 also bounds the nodes made for one catch: 999 coin10 and 9 coin1.
    EXPECT_EQ(coinCountLabel(), "9999") << "level x 70 clamped, not wrapped round";
    EXPECT_EQ(flyingCoins("coin10"), 999);
    EXPECT_EQ(flyingCoins("coin1"), 9);
}

TEST_F(FishPlayTest, AFireTimeFarBelowAFrameGivesOnePermitAFrame) {
    // play() is not used since its 0.35 s wait would hide what a single frame gives.
    enterWith(100, 1, 10, 1e-12f);
    fish->unschedule(schedule_selector(FISHGameScene::RandomOutInRobot));
    stopSpawner();
    frame();  // a timer of that interval would never finish catching up
    ASSERT_TRUE(fish->getIsInShootTime());
    // The first touch uses up the permit, so the second one in the same frame finds none. The next
    // frame brings the next permit.
    tap(Vec2(400, 300));
    tap(Vec2(500, 300));
    EXPECT_EQ(bullets(), 1u) << "one bullet for the permit of this frame";
    frame();
    tap(Vec2(500, 300));
    EXPECT_EQ(bullets(), 2u);
}

TEST_F(FishPlayTest, AReportedFishCannotBeCaughtByRobots) {
    play(100, 1);
    FISHRole* cannon = robot();
    cannon->stopAllActions();
    FISHFishes* target = fishAt(3, Vec2(400, 250));
    // The mark is set by hand, as if an own bullet had already reported this fish and its
    // judgement were still on the way. A robot must not take it in the meantime.
    target->setisBeSend(1);
    fish->getBulletLayer()->AddBullet(1, 3, 180, Vec2(400, 262));
    // Earlier draws are forgotten so that the search below covers this frame alone.
    random.asked.clear();
    frame();
    EXPECT_NE(fish->getFishLayer()->GetFishByFishID(target->getFishSerialNum()), nullptr);
    EXPECT_EQ(bullets(), 0u) << "the bullet is spent all the same";
    EXPECT_TRUE(std::find(random.asked.begin(), random.asked.end(), "i0..10000") == random.asked.end()) << "no draw";
}

TEST_F(FishPlayTest, OneBulletOnTwoFishReportsOnlyTheFirst) {
    play(100, 1);
    FISHFishes* first = fishAt(1, Vec2(400, 300));
    FISHFishes* second = fishAt(1, Vec2(405, 300));
    const size_t from = mark();
    fish->getBulletLayer()->AddBullet(1, fish->getOwnSeat(), 0, Vec2(402, 290));
    frame();
    // The bullet touches both fish at once. The sum asks for exactly one mark without fixing which
    // of the two is met first.
    EXPECT_EQ(first->getisBeSend() + second->getisBeSend(), 1);
    EXPECT_EQ(sentSince(from).size(), 1u);
}

TEST_F(FishPlayTest, ABulletOfAnEmptiedSeatStillCatchesAndNoCoinsFly) {
    play(100, 1);
    FISHRole* cannon = robot();
    cannon->stopAllActions();
    const int serial = fishAt(2, Vec2(400, 150))->getFishSerialNum();
    fish->getBulletLayer()->AddBullet(1, 3, 180, Vec2(400, 300));
    // The cannon goes while its bullet is in flight. The bullet was given the number of the seat,
    // so the hit has to cope with a seat that is now empty.
    fish->DestroyRole(3);
    EXPECT_EQ(fish->getRole(3), nullptr);
    advance(0.4f);
    // A draw of 0 lies below the bound of any multiple up to 10000, so the hit is a sure catch.
    // Without a cannon at the seat the coins have no target, and neither label nor coins appear.
    random.push(0);
    advance(0.3f);
    EXPECT_EQ(fish->getFishLayer()->GetFishByFishID(serial), nullptr) << "the fish dies";
    EXPECT_EQ(coinCountLabel(), "");
    EXPECT_EQ(flyingCoins("coin1"), 0);
}

TEST_F(FishPlayTest, RobotsFireAtFishInsideTheWindowOnly) {
    play(100, 1);
    FISHRole* cannon = robot();
    cannon->stopAllActions();
    fishAt(4, Vec2(-100, 200));
    fish->fireAtRandomFish(3);
    EXPECT_EQ(bullets(), 0u) << "a fish outside the window";
    // The sea is emptied so that the next call meets a list without fish, a different case from a
    // list whose one fish is out of sight.
    fish->getFishLayer()->removeAllFish();
    fish->fireAtRandomFish(3);
    EXPECT_EQ(bullets(), 0u) << "no fish";
    fishAt(4, Vec2(300, 200));
    fish->fireAtRandomFish(3);
    EXPECT_EQ(bullets(), 1u);
    EXPECT_EQ(label("AtlasLabel_coin"), "100.00") << "robots pay nothing";
}

TEST_F(FishPlayTest, AfterHostileMessagesAHitIsStillReportedAndJudged) {
    play(100, 1);
    const std::string big(300, '9');
    // The texts mix words where numbers belong, nan and inf, negative values and missing fields.
    // The 300 nines are too large for an int or a float. 3e38 fits a float, but 3e38 + 3e38 does
    // not, so the sum has to be checked as well as its parts.
    const std::vector<std::string> hostile = {
        "1@x&nan&nemo&y&Reef&0", "1@x&5", "5@1&R&nan&4", "5@1&R&0&0&0", "5@1&R&-1&-7&-2", "5@",
        "10@1&17&5", "10@1&17&inf&3", "10@1&" + big + "&" + big + "&1", "10@1&-5&3e38&3e38",
        "15@x", "15@x&-3", "15@x&nan", "15@", "91@", "91@#", "91@text#x", "254@", "77@1",
    };
    for (const std::string& text : hostile) {
        ASSERT_TRUE(server.send(text)) << text;
        // Each text gets its own frame, so they are handled one after the other.
        frame(0);
    }
    // None of them may move the coins or the price. The ordinary hit that follows shows that play
    // still works: price 1 in the report, then 1 + 6 = 7 added to 100.
    EXPECT_EQ(label("AtlasLabel_coin"), "100.00");
    EXPECT_FLOAT_EQ(fish->getFishDelegate()->getRoomInfo()->getBetBottomPrice(), 1);
    EXPECT_FALSE(fish->isLeaving());

    FISHFishes* target = fishAt(7, Vec2(400, 300));
    const int serial = target->getFishSerialNum();
    const size_t from = mark();
    fish->getBulletLayer()->AddBullet(1, fish->getOwnSeat(), 0, Vec2(400, 280));
    frame();
    EXPECT_EQ(sentSince(from), std::vector<std::string>{gcfake::clientText(10, {std::to_string(serial), "7", "1", "1"})});
    serverSends(10, {"1", std::to_string(serial), "1", "6", "0"});
    EXPECT_EQ(label("AtlasLabel_coin"), "107.00");
    EXPECT_EQ(fish->getFishLayer()->GetFishByFishID(serial), nullptr);
}

TEST_F(FishPlayTest, AFishIsRemovedOnce) {
    play(100, 1);
    FISHFishes* target = fishAt(2, Vec2(300, 200));
    // The extra reference keeps the object alive after its first removal; without it the calls
    // below could be handed a destroyed fish.
    target->retain();
    FISHFishesLayer::removeFish(target);
    FISHFishesLayer::removeFish(target);
    fish->getFishLayer()->removeBeCatchedFish(target);
    // A fish already removed must not enter the layer of dying fish either, or it would play its
    // death after it had left the sea.
    EXPECT_EQ(fish->getFishLayer()->getDieFishLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(target->getisActionDone(), 1);
    target->release();
    fish->getFishLayer()->removeAllFish();
    EXPECT_TRUE(fish->getFishLayer()->getFishList().empty());
}

}  // namespace
}  // namespace fishtest
