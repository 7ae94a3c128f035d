// Texas hold'em's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts, and its own settlement (25) and continue (26) around a lost link.
#include "games/seat/texas/DZGameDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/seat/texas/DZOnlineFixture.h"

namespace {

using dztest::Calls;
using gcfake::clientText;

// Field 0 is the gold, 100 here; a login reply with that field empty is dropped, and no onLogin
// would follow.
const char* const kLogin = "1@100&me&k&Hall&0.1";

using DZSessionTest = dztest::DZOnlineTest;

// All senders run on one connection and the whole record is compared once, so a missing, extra or
// reordered message fails the test.
TEST_F(DZSessionTest, SendersPutTheirWireTexts) {
    connect();
    const struct {
        std::function<void(DZGameDelegate&)> send;
        // A sender may put several texts: sendLeaveMessages puts 8 and then 27. Amounts carry two
        // decimals, so 12.5f goes out as 12.50.
        std::vector<std::string> wire;
    } cases[] = {
        {[](DZGameDelegate& d) { d.sendChipIn(-1); }, {"!^^!16@-1.00$$"}},  // fold
        {[](DZGameDelegate& d) { d.sendChipIn(0); }, {"!^^!16@0.00$$"}},    // check
        {[](DZGameDelegate& d) { d.sendChipIn(2); }, {"!^^!16@2.00$$"}},    // call of 2
        {[](DZGameDelegate& d) { d.sendChipIn(12.5f); }, {clientText(16, {"12.50"})}},
        {[](DZGameDelegate& d) { d.sendChipIn(0.1f); }, {clientText(16, {"0.10"})}},
        {[](DZGameDelegate& d) { d.sendGameMarquee(); }, {clientText(91)}},
        {[](DZGameDelegate& d) { d.sendContinue(); }, {clientText(26)}},
        {[](DZGameDelegate& d) { d.sendHeartPackage(); }, {clientText(250)}},
        {[](DZGameDelegate& d) { d.sendCancelGroup(); }, {clientText(8)}},
        {[](DZGameDelegate& d) { d.sendExit(); }, {clientText(27)}},
        {[](DZGameDelegate& d) { d.sendLeaveMessages(); }, {clientText(8), clientText(27)}},
    };
    // The login opens the list because connect() has already made the client send it.
    std::vector<std::string> expected{login()};
    for (const auto& c : cases) {
        c.send(delegate);
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
    }
    EXPECT_EQ(receivedOnLast(expected.size()), expected);
}

// Settlement 25 sets the round-over state, which keeps the drop silent and turns the next continue
// into a reconnect.
TEST_F(DZSessionTest, LinkDroppedAfterTheSettlementShowsNothingAndContinueLogsInAgain) {
    connect();
    deliver(kLogin, "onLogin");
    deliver(dztest::snapshot(1, dztest::threeSeats()), "onEnterRoom");
    deliver("25@1#11#10;0#10#-10", "onGameOver 2");
    ASSERT_TRUE(delegate.isRoundOver());
    EXPECT_TRUE(has("stopHeartBeat"));

    ASSERT_NO_FATAL_FAILURE(dropLink());
    for (const auto& c : scene.calls) EXPECT_EQ(c.rfind("onWarning", 0), std::string::npos) << c;

    // The continue step over the closed link: no MsgContinue, a new connection and the login.
    scene.calls.clear();
    // Counted before the continue; otherwise the first connection's login would satisfy the wait
    // for message 1 below.
    const size_t before = server.receivedCount();
    delegate.sendContinue();
    ASSERT_TRUE(server.waitForConnection(DZSessionTest::kWaitMs, 2, pump()));
    ASSERT_TRUE(server.waitForMessage(gcfake::Match::id(1), DZSessionTest::kWaitMs, before, pump()));
    // Connections count from 0, so 1 is the new one, and the login must be all it carried.
    EXPECT_EQ(server.receivedOn(1), Calls{login()});
    for (const auto& text : server.received()) EXPECT_NE(text, clientText(26));
    deliver(kLogin, "onLogin");
    EXPECT_FALSE(delegate.isRoundOver());
}

TEST_F(DZSessionTest, LinkDroppedBeforeTheSettlementShowsTheDisconnectBox) {
    const std::string box = "onWarning " + text("Disconnect") + " 1";
    // An empty lookup would leave two spaces in the expected line, and the test would no longer
    // show that the box has its text.
    ASSERT_NE(box, "onWarning  1") << "the text table of the assets is read";
    connect();
    deliver(kLogin, "onLogin");
    deliver(dztest::snapshot(1, dztest::threeSeats()), "onEnterRoom");
    ASSERT_TRUE(server.send("60@1&1#me#0#2#6#10"));  // the other seat games' settlement id
    // Message 60 gives no scene call to wait for. Texts are read in order, so once 17 has caused
    // onBetResult, 60 has been handled and the flag below is meaningful.
    deliver("17@2&1&2&2&78&2", "onBetResult");
    EXPECT_FALSE(delegate.isRoundOver());
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([&] { return has(box); }));
}

}  // namespace
