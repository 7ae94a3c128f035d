// Niuniu's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts, the lost link around the settlement and the continue step with its
// reconnect.
#include "games/seat/niuniu/NNGameDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/seat/RecordingGrabScene.h"
#include "tests/games/seat/SeatOnlineFixture.h"

namespace {

using gcfake::clientText;
using Calls = std::vector<std::string>;

const char* const kLogin = "1@r&me&k&100&Hall&0.1&2";
// The own seat is 1, with zed in seat 0 and bob in seat 2, so a table filled from this text has
// three players.
const char* const kSnapshot = "10@x&y&1&100&0&0&sa#zed#1#0#0#0#0#0#;sb#me#1#0#0#0#0#0#;sc#bob#1#0#0#0#0#0#";

// The delegate alone on the connection, with a recording scene in place of the table.
class NNSessionTest : public seatonline::SeatOnlineTest<gctest::RecordingGrabScene<NiuniuGame>, NNGameDelegate> {
protected:
    // The hook does what the continue step of a table does. Without it a settlement without a list
    // would be recorded but no text 101 would go out.
    void SetUp() override {
        SeatOnlineTest::SetUp();
        scene.continueStep = [this] { delegate.sendContinue(); };
    }
};

// All senders run on one connection and are compared as one sequence, so a missing, doubled or
// reordered text fails. A bar in the expected wire parts the texts of a sender that puts out more
// than one.
TEST_F(NNSessionTest, SendersPutTheirWireTexts) {
    connect();
    const struct {
        std::function<void(NNGameDelegate&)> send;
        std::string wire;
    } cases[] = {
        {[](NNGameDelegate& d) { d.sendQiangzhuang(true); }, clientText(12, {"1"})},
        {[](NNGameDelegate& d) { d.sendQiangzhuang(false); }, clientText(12, {"0"})},
        {[](NNGameDelegate& d) { d.sendChipIn(5); }, clientText(15, {"5.00"})},
        {[](NNGameDelegate& d) { d.sendChipIn(12.5f); }, clientText(15, {"12.50"})},
        {[](NNGameDelegate& d) { d.sendChipIn(0.1f); }, clientText(15, {"0.10"})},
        {[](NNGameDelegate& d) { d.sendChipIn(-1); }, clientText(15, {"-1.00"})},
        {[](NNGameDelegate& d) { d.sendBainiu(); }, clientText(19)},
        {[](NNGameDelegate& d) { d.sendGameMarquee(); }, clientText(91)},
        {[](NNGameDelegate& d) { d.sendContinue(); }, clientText(101)},
        {[](NNGameDelegate& d) { d.sendHeartPackage(); }, clientText(250)},
        {[](NNGameDelegate& d) { d.sendCancelGroup(); }, clientText(8)},
        {[](NNGameDelegate& d) { d.sendExit(); }, clientText(102)},
        {[](NNGameDelegate& d) { d.sendLeaveMessages(); }, clientText(8) + "|" + clientText(102)},
    };
    std::vector<std::string> expected{login()};
    for (const auto& c : cases) {
        c.send(delegate);
        // Cuts the wire at each bar. At the last piece bar becomes the size of the string, so the
        // piece is still added and start then passes the end; sendLeaveMessages adds two entries
        // this way, every other sender one.
        for (size_t start = 0, bar; start <= c.wire.size(); start = bar + 1) {
            bar = c.wire.find('|', start);
            if (bar == std::string::npos) bar = c.wire.size();
            expected.push_back(c.wire.substr(start, bar - start));
        }
    }
    EXPECT_EQ(receivedOnLast(expected.size()), expected);
    EXPECT_EQ(server.connectionCount(), 1u);
}

// Two texts reach the server: the login that connect() leads to and the request 91 that answers
// the login reply.
TEST_F(NNSessionTest, LoginReplyAsksForTheNoticeAndTheSnapshotRunsTheHeartbeat) {
    connect();
    deliver(kLogin, "onLogin");
    deliver(kSnapshot, "onEnterRoom");
    EXPECT_EQ(scene.calls, (Calls{"onLogin", "onEnterRoom", "startHeartBeat 1"}));
    EXPECT_EQ(receivedOnLast(2).back(), clientText(91));
}

TEST_F(NNSessionTest, LinkDroppedAfterTheSettlementShowsNothingAndContinueLogsInAgain) {
    connect();
    deliver(kLogin, "onLogin");
    deliver(kSnapshot, "onEnterRoom");
    // The two entries in the list give onGameOver 2, and a settlement with a list is what sets the
    // round-over state that the rest of this test relies on.
    deliver("60@1&1#me#0#2#6#10;0#zed#1#2#-6#3", "onGameOver 2");
    ASSERT_TRUE(delegate.isRoundOver());

    // A fatal failure inside a helper ends only the helper, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(dropLink());
    for (const auto& c : scene.calls) EXPECT_EQ(c.rfind("onWarning", 0), std::string::npos) << c;

    // The continue step over the closed link: no MsgContinue, a new connection and the login.
    scene.calls.clear();
    // The count taken here makes the wait below skip the first connection's login, which has the
    // same id 1.
    const size_t before = server.receivedCount();
    delegate.sendContinue();
    ASSERT_TRUE(server.waitForConnection(kWaitMs, 2, pump()));
    ASSERT_TRUE(server.waitForMessage(gcfake::Match::id(1), kWaitMs, before, pump()));
    // Connections count from 0, so this is the second one, and the login is the only text on it.
    EXPECT_EQ(server.receivedOn(1), Calls{login()});
    for (const auto& text : server.received()) EXPECT_NE(text, clientText(101));

    deliver(kLogin, "onLogin");
    // The new login ends the round-over state, so a link lost after this point is no longer
    // treated as one lost after a settlement.
    EXPECT_FALSE(delegate.isRoundOver());
    deliver(kSnapshot, "onEnterRoom");
    EXPECT_EQ(delegate.getRoomInfo().getPlayerCount(), 3);
}

TEST_F(NNSessionTest, LinkDroppedWithoutASettlementListShowsTheDisconnectBox) {
    const std::string box = "onWarning " + text("Disconnect") + " 1";
    // With an empty text the expected line would have two spaces in a row, and the test could then
    // pass without any message in the box.
    ASSERT_NE(box, "onWarning  1") << "the text table of the assets is read";
    const struct {
        const char* last;  // the last message before the drop
        size_t continues;  // MsgContinue sent by the continue step it runs
    } cases[] = {
        {"17@", 0},   // in the middle of a round
        {"60@0", 1},  // a MsgGameOver without a list asks for the next round
    };
    for (const auto& c : cases) {
        scene.calls.clear();
        connect();
        // Each case connects anew while the server keeps counting, so the index of this case's
        // connection is taken from the count.
        const size_t connection = server.connectionCount() - 1;
        deliver(kLogin, "onLogin");
        deliver(kSnapshot, "onEnterRoom");
        ASSERT_TRUE(server.send(c.last));
        // Login and snapshot leave three calls: onLogin, onEnterRoom and startHeartBeat 1. A
        // fourth shows that the last message has been handled.
        ASSERT_TRUE(framesUntil([&] { return scene.calls.size() > 3; })) << c.last;
        EXPECT_FALSE(delegate.isRoundOver()) << c.last;
        EXPECT_FALSE(has("stopHeartBeat")) << c.last;

        size_t continues = 0;
        // The base of 2 is the login and the request 91; the settlement without a list adds one
        // 101, which makes 3.
        for (const auto& text : receivedOnLast(2 + c.continues)) continues += text == clientText(101);
        EXPECT_EQ(continues, c.continues) << c.last;

        ASSERT_TRUE(server.dropClient());
        ASSERT_TRUE(framesUntil([&] { return has(box); })) << c.last;
        // The drop and the box send nothing more on this connection, so its count stays the same.
        EXPECT_EQ(server.receivedOn(connection).size(), 2 + c.continues) << c.last;
    }
}

}  // namespace
