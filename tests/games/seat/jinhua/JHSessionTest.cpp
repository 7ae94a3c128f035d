// Jinhua's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts, the lost link on either side of the settlement, and the continue step over
// a dropped link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/seat/SeatOnlineFixture.h"
#include "tests/games/seat/jinhua/JHDelegateFixture.h"

namespace jhtest {
namespace {

using gcfake::clientText;

// Tests here check two records: scene.calls, the delegate's callbacks as text with their
// arguments, and the texts the fake server received.
class JHSessionTest : public seatonline::SeatOnlineTest<RecordingJHScene, JHGameDelegate> {
protected:
    // Logged in, seated at a table of two (own seat 1), the game begun.
    void seatTwo() {
        deliver(kLogin, "onLogin");
        deliver(snapshot(1, takenSeats(2)), "onEnterRoom");
        // The text carries the seat count, then one flag per seat: "2&1,1" is two seats, both
        // taken.
        deliver("11@2&1,1", "onGameBegin");
    }
};

TEST_F(JHSessionTest, SendersPutTheirWireTexts) {
    connect();
    // Amounts go out with two decimals, so 12.5 becomes "12.50" and giving up is the amount -1.00.
    // The literal rows pin the frame itself, "!^^!" id "@" fields "$$", without help from
    // clientText. The wire is a list because sendLeaveMessages puts two texts, 8 before 102.
    const struct {
        std::function<void(JHGameDelegate&)> send;
        std::vector<std::string> wire;
    } cases[] = {
        {[](JHGameDelegate& d) { d.sendChipIn(-1); }, {"!^^!17@-1.00$$"}},  // give up
        {[](JHGameDelegate& d) { d.sendChipIn(10); }, {"!^^!17@10.00$$"}},  // follow
        {[](JHGameDelegate& d) { d.sendChipIn(12.5f); }, {clientText(17, {"12.50"})}},
        {[](JHGameDelegate& d) { d.sendChipIn(0.1f); }, {clientText(17, {"0.10"})}},
        {[](JHGameDelegate& d) { d.sendBipai(3); }, {"!^^!13@3$$"}},
        {[](JHGameDelegate& d) { d.sendBipai(0); }, {clientText(13, {"0"})}},
        {[](JHGameDelegate& d) { d.sendKanpai(); }, {clientText(15)}},
        {[](JHGameDelegate& d) { d.sendGameMarquee(); }, {clientText(91)}},
        {[](JHGameDelegate& d) { d.sendContinue(); }, {clientText(101)}},
        {[](JHGameDelegate& d) { d.sendHeartPackage(); }, {clientText(250)}},
        {[](JHGameDelegate& d) { d.sendCancelGroup(); }, {clientText(8)}},
        {[](JHGameDelegate& d) { d.sendExit(); }, {clientText(102)}},
        {[](JHGameDelegate& d) { d.sendLeaveMessages(); }, {clientText(8), clientText(102)}},
    };
    // Connecting has already sent the login, so it leads the list; the 13 rows add 14 texts, 15 in
    // all.
    std::vector<std::string> expected{login()};
    for (const auto& c : cases) {
        c.send(delegate);
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
    }
    EXPECT_EQ(receivedOnLast(expected.size()), expected);
}

TEST_F(JHSessionTest, LoginReplyAsksForTheNoticeAndEverySnapshotStartsTheHeartbeat) {
    connect();
    seatTwo();
    EXPECT_TRUE(has("startHeartBeat 1"));
    // Without this the heartbeat started by the first snapshot would still be in the record
    // compared below.
    scene.calls.clear();
    deliver(snapshot(1, takenSeats(2), 11), "onConnectBack");
    EXPECT_EQ(scene.calls, (Calls{"onEnterRoom", "onConnectBack", "startHeartBeat 1"}));
    // Two snapshots have arrived by now, yet 91 follows the login just once.
    EXPECT_EQ(receivedOnLast(2), (std::vector<std::string>{login(), clientText(91)}));
}

TEST_F(JHSessionTest, LinkDroppedAfterTheSettlementShowsNothingAndContinueLogsInAgain) {
    connect();
    seatTwo();
    deliver("60@1#1002#1#4;0#1001#0#-4", "onGameOver 2");
    ASSERT_TRUE(delegate.isRoundOver());
    EXPECT_TRUE(has("stopHeartBeat"));
    // A fatal assertion inside a helper only leaves the helper; this macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(dropLink());
    // rfind from position 0 matches a prefix only, so a warning with any text fails here.
    for (const auto& c : scene.calls) EXPECT_EQ(c.rfind("onWarning", 0), std::string::npos) << c;

    // The continue step over the closed link: no MsgContinue, a new connection and the login.
    scene.calls.clear();
    // Taken before the send, so that the login of the first connection cannot satisfy the wait for
    // id 1.
    const size_t before = server.receivedCount();
    delegate.sendContinue();
    ASSERT_TRUE(server.waitForConnection(kWaitMs, 2, pump()));
    ASSERT_TRUE(server.waitForMessage(gcfake::Match::id(1), kWaitMs, before, pump()));
    // Connections count from 0, so 1 is the new one.
    EXPECT_EQ(server.receivedOn(1), std::vector<std::string>{login()});
    for (const auto& text : server.received()) EXPECT_NE(text, clientText(101));
    deliver(kLogin, "onLogin");
    EXPECT_FALSE(delegate.isRoundOver());
    deliver(snapshot(1, takenSeats(2)), "onEnterRoom");
}

TEST_F(JHSessionTest, LinkDroppedBeforeTheSettlementShowsTheDisconnectBox) {
    const std::string box = "onWarning " + text("Disconnect") + " 1";
    // An empty lookup would leave two spaces in a row, and the test would then wait for a box
    // without text.
    ASSERT_NE(box, "onWarning  1") << "the text table of the assets is read";
    connect();
    seatTwo();
    // A bet leaves the round open, which is what makes the lost link worth a box.
    deliver("18@0&0&0&1&49&1&1&4&5", "onBetResult");
    EXPECT_FALSE(delegate.isRoundOver());
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([&] { return has(box); }));
}

}  // namespace
}  // namespace jhtest
