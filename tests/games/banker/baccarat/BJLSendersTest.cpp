// Baccarat's senders on the real connection against the fake game server: their exact texts, the
// heartbeat start of the room message, nothing sent on leaving, and false for a request not sent.
#include <gtest/gtest.h>

#include "games/banker/baccarat/BJLGameDelegate.h"
#include "tests/games/banker/RecordingBankerScene.h"
#include "tests/games/banker/baccarat/BJLWireTexts.h"
#include "tests/games/seat/SeatOnlineFixture.h"

namespace {

using gcfake::clientText;

class BJLSendersTest : public seatonline::SeatOnlineTest<gctest::RecordingBankerScene, BJLGameDelegate> {};

TEST_F(BJLSendersTest, TheSendersTextsAndNothingOnLeaving) {
    connect();
    deliver(bjlwire::roomMessage(BeginBet), "onEnterRoom");
    EXPECT_TRUE(delegate.sendChipIn(Zhuang, 10));
    EXPECT_TRUE(delegate.sendChipIn(XianDui, 2.5f));
    EXPECT_TRUE(delegate.sendChipIn(Xian, 1000000));
    EXPECT_TRUE(delegate.sendRequestBanker());
    EXPECT_TRUE(delegate.sendGetPlayerList());
    delegate.sendLeaveMessages();
    EXPECT_EQ(receivedOnLast(6), (std::vector<std::string>{login(), clientText(14, {"R1", "1", "10"}),
                                                           clientText(14, {"R1", "5", "2.5"}),
                                                           clientText(14, {"R1", "0", "1e+06"}), clientText(24),
                                                           clientText(93)}));
    // The room message starts the 8 s heartbeat with one beat at once (the session scene sends it).
    EXPECT_TRUE(has("startHeartBeat 1"));
    EXPECT_EQ(delegate.getRules().heartbeatInterval, 8);
}

TEST_F(BJLSendersTest, RequestsWithoutAConnectionAreNotSent) {
    EXPECT_FALSE(delegate.sendRequestBanker());
    EXPECT_FALSE(delegate.sendGetPlayerList());
    EXPECT_FALSE(delegate.sendChipIn(Xian, 1));
}

}  // namespace
