// The fishing shooter from the hall, end to end: the hall's arcade tab and room list from the fake
// operator service, the loading screen, the fishing screen against the fake game server (both on
// 127.0.0.1), fish from the spawner, taps fired at a chosen fish until its hit report arrives, a
// winning and a no-catch judgement, a MsgMemberCoin, a robot's catch, the background change with
// its formation, and a lost link whose box leaves for the hall; a link lost before the room came;
// then the way out by the back key, after which the hall's buttons and back key still work. Seeded
// draws, frames of 1/30 s.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIDialog.h"
#include "core/ui/UIWarning.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Random.h"
#include "games/fishing/FISHEffects.h"
#include "games/fishing/FISHWorld.h"
#include "tests/games/HallToTableFixture.h"
#include "tests/games/fishing/FISHSceneFixture.h"

namespace fishtest {
namespace {

using engine::Vec2;

constexpr float kDt = 1.0f / 30;

// What the hall-to-table steps need of a table fixture, for the fishing screen.
class FishTableTest : public FishSceneTest {
protected:
    void SetUp() override {
        FishSceneTest::SetUp();
        setFishRandom(nullptr);  // the engine's seeded draws throughout
        engine::seed(15);
    }
    void send(const std::string& text) {
        ASSERT_TRUE(server.send(text));
        frame(0);
    }
    FISHGameScene* table = nullptr;
};

class FishingEndToEndTest : public e2etest::HallToTableTest<FishTableTest> {
protected:
    FishingEndToEndTest() : HallToTableTest("fishing", "500", false) {}

    // The room from the hall through the loading screen to the table, its login and the reply.
    void toTheTable() {
        openRoomOf(GAME_FISHING);
        ASSERT_FALSE(HasFatalFailure());
        table = afterLoading<FISHGameScene>();
        ASSERT_NE(table, nullptr);
        session = table;
        fish = table;
        expectLoginOn(0);
        send("1@x&500&nemo&y&Reef&0.1");
    }
    void fromTheHall() {
        ASSERT_NO_FATAL_FAILURE(toTheTable());
        EXPECT_TRUE(table->getFishLayer()->getFishList().empty());
        send("5@7&Reef&0.5&10&0.3");
        EXPECT_EQ(label("AtlasLabel_coin"), "500.00");
    }
    // The first listed fish standing well inside the window, after frames until there is one.
    FISHFishes* fishInside() {
        FISHFishes* found = nullptr;
        framesOf(60, [&] {
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            for (FISHFishes* f : table->getFishLayer()->getFishList()) {
                const Vec2 p = f->getPosition();
                if (p.x > 150 && p.x < win.width - 150 && p.y > 150 && p.y < win.height - 80 && !f->getisBeSend()) {
                    found = f;
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    // Frames of kDt until done() or `seconds` have passed.
    bool framesOf(float seconds, const std::function<bool()>& done) {
        for (float t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            frame(kDt);
        }
        return done();
    }
    // Taps at the fish, one a permit, until its hit report arrives; the report's text.
    std::string fireAt(FISHFishes* target) {
        const int serial = target->getFishSerialNum();
        std::string prefix = gcfake::clientText(10, {std::to_string(serial), ""});
        prefix = prefix.substr(0, prefix.find('&') + 1);  // "<id>@<serial>&" and the framing before it
        target->retain();
        std::string report;
        framesOf(40, [&] {
            // An own bullet's hit marks the fish and sends its report at once; the report reaches
            // the server on the server's own thread.
            if (target->getisBeSend()) server.waitForMessage(gcfake::Match::prefix(prefix), e2etest::kWaitMs);
            for (const std::string& text : server.received()) {
                if (text.rfind(prefix, 0) == 0) report = text;
            }
            if (!report.empty() || !target->getParent()) return true;
            if (table->getIsInShootTime()) tap(target->getPosition());
            return false;
        });
        target->release();
        return report;
    }
    // A fish fired at until its report arrives, trying the next fish inside while one swims off;
    // nullptr when none was hit.
    FISHFishes* reportedFish(std::string& report) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            FISHFishes* target = fishInside();
            if (!target) return nullptr;
            const int serial = target->getFishSerialNum();
            report = fireAt(target);
            FISHFishes* still = table->getFishLayer()->GetFishByFishID(serial);
            if (!report.empty() && still) return still;
        }
        return nullptr;
    }
};

TEST_F(FishingEndToEndTest, ARoundFromTheHallWithJudgementsARobotCatchAFormationAndALostLink) {
    ASSERT_NO_FATAL_FAILURE(fromTheHall());
    framesOf(2, [] { return false; });
    EXPECT_FALSE(table->getFishLayer()->getFishList().empty()) << "fish from the spawner";

    // Taps at a chosen fish until its hit report comes; the winning judgement.
    std::string report;
    FISHFishes* target = reportedFish(report);
    ASSERT_NE(target, nullptr) << "no hit report";
    const int serial = target->getFishSerialNum();
    const int type = target->getFishTypeID();
    EXPECT_EQ(report, gcfake::clientText(10, {std::to_string(serial), std::to_string(type), "1", "0.5"}));
    EXPECT_EQ(table->getFishLayer()->GetFishByFishID(serial)->getisBeSend(), 1);
    const float goldBefore = table->getFishDelegate()->getPlayerInfo()->getGold();
    engine::AudioEngine::getInstance()->clearHistory();
    send("10@1&" + std::to_string(serial) + "&5&3&0");
    EXPECT_EQ(table->getFishLayer()->GetFishByFishID(serial), nullptr) << "the fish dies";
    EXPECT_EQ(table->getFishLayer()->getDieFishLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(coinCountLabel(), "16");
    EXPECT_EQ(flyingCoins("coin10") + flyingCoins("coin1"), 7);
    const auto dying = fishworld::dyingSounds(type);
    if (!dying.empty()) {
        ASSERT_FALSE(engine::AudioEngine::getInstance()->history().empty());
        EXPECT_EQ(engine::AudioEngine::getInstance()->history().front().file, dying.front());
    }
    char gold[32];
    std::snprintf(gold, sizeof gold, "%.2f", double(goldBefore + 8));
    EXPECT_EQ(label("AtlasLabel_coin"), gold);

    // A no-catch judgement clears the mark of another reported fish.
    std::string second;
    FISHFishes* other = reportedFish(second);
    ASSERT_NE(other, nullptr) << "no second hit report";
    EXPECT_EQ(other->getisBeSend(), 1);
    const float beforeNoCatch = table->getFishDelegate()->getPlayerInfo()->getGold();
    send("10@1&" + std::to_string(other->getFishSerialNum()) + "&5&0&0");
    EXPECT_EQ(other->getisBeSend(), 0);
    EXPECT_FLOAT_EQ(table->getFishDelegate()->getPlayerInfo()->getGold(), beforeNoCatch) << "no money moves";

    // The server takes coins.
    const float beforeTaking = table->getFishDelegate()->getPlayerInfo()->getGold();
    send("15@0&10");
    EXPECT_FLOAT_EQ(table->getFishDelegate()->getPlayerInfo()->getGold(), beforeTaking - 10);

    // Robots come at the 31-s ticks and catch on their own. How many frames the waits for the
    // server took changes the draws from here on, and a tick's draw may leave every seat empty
    // (about one run in two); then a robot takes the other bottom seat as a tick would seat it.
    const auto robotSeated = [&] {
        for (int seat = 0; seat < 4; ++seat) {
            if (table->getRole(seat) && seat != table->getOwnSeat()) return true;
        }
        return false;
    };
    if (!framesOf(32, robotSeated)) table->CreateRole(1 - table->getOwnSeat());
    ASSERT_TRUE(robotSeated());
    const size_t dyingBefore = table->getFishLayer()->getDieFishLayer()->getChildrenCount();
    ASSERT_TRUE(framesOf(200, [&] {
        return table->getFishLayer()->getDieFishLayer()->getChildrenCount() > dyingBefore;
    })) << "no robot catch";

    // The background change at 300 s, then its formation.
    ASSERT_TRUE(framesOf(310, [&] { return table->getBackGround()->isChanging(); }));
    EXPECT_TRUE(table->getFishLayer()->getFishList().empty());
    ASSERT_TRUE(framesOf(5.5f, [&] { return !table->getBackGround()->isChanging(); }));
    EXPECT_GT(table->getFishLayer()->getShoalIndex(), 0);
    EXPECT_FALSE(table->getFishLayer()->getFishList().empty()) << "the formation's fish";
    EXPECT_TRUE(table->getCanShootBullet());

    // The server drops the link: the "Disconnect" box, whose button leaves for the hall.
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([this] { return !boxes<UIWarning>().empty(); }));
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(textOf(warnings[0]), text("Disconnect"));
    EXPECT_TRUE(table->isLeaving());
    press(warnings[0]->getOkButton());
    fish = nullptr;
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_FALSE(hall()->isCardTab()) << "the hall reopens the arcade tab";
}

TEST_F(FishingEndToEndTest, TheBackKeyLeavesForTheHallWhoseButtonsAndBackKeyStillWork) {
    ASSERT_NO_FATAL_FAILURE(fromTheHall());
    framesOf(1, [] { return false; });
    pressBackKey();
    auto dialogs = boxes<UIDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
    const size_t from = mark();
    press(dialogs[0]->getOkButton());
    ASSERT_TRUE(server.waitForDisconnect(e2etest::kWaitMs, pump()));
    const auto sent = server.received();
    ASSERT_GT(sent.size(), from);
    EXPECT_EQ(sent.back(), gcfake::clientText(102));
    fish = nullptr;
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(std::max(win.width / 1136, win.height / 640), 1) << "the hall's design size";

    tapHall(hall()->getLayoutRoot()->findDescendantByName("Panel_buttons")->getChildByTag(HALLMainSceneLayer::BTN_CARD_TAB));
    EXPECT_TRUE(hall()->isCardTab());
    pressBackKey();
    int hallDialogs = 0;
    for (engine::Node* child : hall()->getChildren()) hallDialogs += dynamic_cast<UIDialog*>(child) != nullptr;
    EXPECT_EQ(hallDialogs, 1) << "the hall's own exit question";
}

TEST_F(FishingEndToEndTest, ALinkLostBeforeTheRoomCameShowsItsBoxAndLeavesWithoutAFish) {
    ASSERT_NO_FATAL_FAILURE(toTheTable());
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([this] { return !boxes<UIWarning>().empty(); }));
    EXPECT_EQ(textOf(boxes<UIWarning>()[0]), text("Disconnect"));
    framesOf(2, [] { return false; });
    EXPECT_TRUE(table->getFishLayer()->getFishList().empty()) << "no room, no fish";
    tap(Vec2(400, 300));
    EXPECT_EQ(bullets(), 0u);
    press(boxes<UIWarning>()[0]->getOkButton());
    fish = nullptr;
    ASSERT_NO_FATAL_FAILURE(backInTheHall());
    EXPECT_EQ(server.connectionCount(), 1u) << "no new connection";
}

}  // namespace
}  // namespace fishtest
