// The grab-the-bank protocol with the tables of a three-card game: everything but the tables is
// niuniu's, so only what the tables change is tested here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "engine/base/Log.h"
#include "games/seat/GrabTableDelegate.inl"
#include "lobby/PlatformInfo.h"
#include "tests/games/seat/RecordingGrabScene.h"
#include "tests/support/EngineFixture.h"

// Outside the unnamed namespace, so that the explicit instantiation below has linkage.
enum ThreeCardType : int {};
// The fixed underlying type lets these enums hold any int although they name no values, so a
// number from the wire such as hand type 12 can be stored and read back.
enum ThreeCardState : int {};
enum ThreePlayerState : int {};

// The limits here surface in the tests: kHandCards cuts longer card lists, kCardTypeCount bounds
// the accepted hand types to 0..12, and kName opens the log lines.
struct ThreeCardGame {
    static constexpr int kGameId = GAME_YEYEYE;
    static constexpr const char* kName = "points";
    static constexpr int kHandCards = 3;
    static constexpr int kCardTypeCount = 13;  // 0 none, 1 to 10 points, 11 three faces, 12 bomb
    using CardType = ThreeCardType;
    using CardState = ThreeCardState;
    using PlayerState = ThreePlayerState;
};

// Instantiating the whole class compiles every member for this game, including those that no test
// calls.
template class GrabTableDelegate<ThreeCardGame>;

namespace {

using Calls = std::vector<std::string>;

class GrabTableThreeCardTest : public gctest::EngineTest {
protected:
    // The connection singleton is destroyed while the engine still exists, and the next test does
    // not inherit it.
    void TearDown() override {
        SocketServer::destroyInstance();
        EngineTest::TearDown();
    }
    // The message goes straight to the delegate without a connection. The record is cleared first,
    // so the result holds this message's calls alone.
    Calls callsOf(const std::string& wire) {
        NetMessage m;
        EXPECT_TRUE(m.parseMessage(wire.c_str(), '@', '&'));
        scene.calls.clear();
        delegate.onMessageReceived(m);
        return scene.calls;
    }
    // Four slots are printed, one more than a hand holds, so a fourth card that slipped through
    // would show.
    std::string cardsOf(int seat) const {
        const auto p = delegate.getPlayerInfo(seat);
        std::string text;
        for (int i = 0; i < 4; ++i) text += (i ? "," : "") + std::to_string(p.getHandCard(i));
        return text;
    }

    // The scene has to stand before the delegate, which takes its address twice, once for each
    // interface.
    gctest::RecordingGrabScene<ThreeCardGame> scene;
    GrabTableDelegate<ThreeCardGame> delegate{&scene, &scene};
};

TEST_F(GrabTableThreeCardTest, HandsHoldThreeCardsAndTheTypesGoUpToTheBomb) {
    callsOf("1@r&me&k&100&Hall&0.1&2");
    EXPECT_EQ(callsOf("10@x&y&0&50&0&-1&s#me#1#0#1,2,3,4#12#0#5#here"), (Calls{"onEnterRoom", "startHeartBeat 1"}));
    EXPECT_EQ(cardsOf(0), "1,2,3,0");
    EXPECT_EQ(int(delegate.getPlayerInfo(0).getPlayerCardType()), 12);

    engine::LogCapture log;
    EXPECT_EQ(callsOf("51@1#0#7,8,9,10#11#9"), Calls{"onUpdateMyCard"});
    EXPECT_EQ(cardsOf(0), "7,8,9,0") << "a card list with four items sets three cards";
    EXPECT_TRUE(log.contains("4 cards where at most 3"));

    // A shorter list replaces the whole hand: the third slot goes from 9 to 0.
    EXPECT_EQ(callsOf("19@0#20,21#10#21"), Calls{"onGameBainiuResult 0"});
    EXPECT_EQ(cardsOf(0), "20,21,0,0");

    log.clear();
    // Type 13 is the first one out of range, and the message then reaches no callback at all.
    EXPECT_EQ(callsOf("19@0#1,2,3#13#0"), Calls{});
    EXPECT_TRUE(log.contains("points message 19: hand type 13 outside 0..12"));
}

}  // namespace
