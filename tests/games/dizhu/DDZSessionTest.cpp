// Dou dizhu's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts, the hint button as presses (a set raised, nothing, or a pass sent), the
// settlement without figures, continue over a dropped link and the quiet drop at round over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "tests/games/dizhu/DDZDelegateFixture.h"
#include "tests/games/seat/SeatOnlineFixture.h"

namespace ddztest {
namespace {

using gcfake::clientText;

// Runs the delegate over a real connection, so a test can compare both the texts the server
// received and the calls the recording scene kept. Most tests reach a known state with seated(),
// note how many texts have already arrived, act, and compare only what came afterwards through
// sentAfter(). deliver() plays a server text and names the scene report expected from it; where no
// report is due, the text goes out through the server directly.
class DDZSessionTest : public seatonline::SeatOnlineTest<RecordingDDZScene, DDZ::DDZGameDelegate> {
protected:
    // Logged in (base stake 0.5), seated on seat 1, the own hand dealt.
    void seated(const std::string& own) {
        // The order matters: the login gives the base stake, the snapshot the seats, and then the
        // hand is dealt and sorted. The log is emptied last, so a test sees only the calls it
        // causes itself.
        connect();
        deliver(kLogin, "onLoginSuccess");
        deliver(snapshot(), "onUpdatePlayerInfo");
        deliver("51@1&17&" + wire(cards(own)), "onUserCardInfo");
        delegate.sortCardList(0, 0);
        scene.calls.clear();
    }
    // The client's texts on its last connection after the first `skip`.
    std::vector<std::string> sentAfter(size_t skip, size_t more) {
        // More texts than asked for may come back and are kept, so an unexpected extra one fails
        // the comparison. The min keeps the start inside the list when fewer than `skip` arrived.
        const std::vector<std::string> all = receivedOnLast(skip + more);
        return std::vector<std::string>(all.begin() + long(std::min(skip, all.size())), all.end());
    }
};

TEST_F(DDZSessionTest, SendersPutTheirWireTexts) {
    seated("3456789TJQKA2xX");
    const size_t before = receivedOnLast(2).size();  // the login and the notice request
    // A call goes out as points times the base stake of 0.5, so 3 points become "1.5" and 1 point
    // "0.5". A single byte that is no card stops the whole set, as in the row with 0x00 between
    // two real cards.
    const struct {
        std::function<void(DDZ::DDZGameDelegate&)> send;
        std::vector<std::string> wire;
    } cases[] = {
        {[](DDZ::DDZGameDelegate& d) { d.sendCallScore(3); }, {clientText(15, {"1.5"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendCallScore(1); }, {clientText(15, {"0.5"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendCallScore(0); }, {clientText(15, {"0"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendAddDouble(true); }, {clientText(17, {"1"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendAddDouble(false); }, {clientText(17, {"0"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendAuto(true); }, {clientText(21, {"1"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendAuto(false); }, {clientText(21, {"0"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({0x0D, 0x1D, 0x2D}); }, {clientText(24, {"27,14,1"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard(cards("3 4 5 6 7")); }, {clientText(24, {"7,6,5,4,3"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({DDZ::kPassByte}); }, {clientText(24, {"-1"})}},
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({0x02, 0x5F}); }, {}},  // no card: not sent
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({0x00}); }, {}},        // 0x00 (face down) neither
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({0x03, 0x00, 0x13}); }, {}},
        {[](DDZ::DDZGameDelegate& d) { d.sendOutCard({}); }, {}},
        {[](DDZ::DDZGameDelegate& d) { d.sendGameMarquee(); }, {clientText(91)}},
        {[](DDZ::DDZGameDelegate& d) { d.sendContinueGame(); }, {clientText(101)}},
        {[](DDZ::DDZGameDelegate& d) { d.sendHeartPackage(); }, {clientText(250)}},
        {[](DDZ::DDZGameDelegate& d) { d.sendExit(); }, {clientText(8)}},
        {[](DDZ::DDZGameDelegate& d) { d.sendLeaveGame(); }, {clientText(102)}},
        {[](DDZ::DDZGameDelegate& d) { d.sendLeaveMessages(); }, {clientText(102), clientText(8)}},
    };
    std::vector<std::string> expected;
    // All cases run on one connection and are compared as one list. This also checks their order,
    // and a text from a case that should send nothing would shift the later entries and fail.
    for (const auto& c : cases) {
        c.send(delegate);
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
    }
    EXPECT_EQ(sentAfter(before, expected.size()), expected);
}

TEST_F(DDZSessionTest, CallsAtABaseStakeNotAboveZeroAreNotSentAndBigAmountsArePlainDigits) {
    connect();
    deliver("1@77&me&-&5&Room&0&0&200", "onLoginSuccess");
    const size_t before = receivedOnLast(2).size();
    delegate.sendCallScore(2);  // base stake 0: not sent
    // A call of 0 points still goes out as "0" at this stake, unlike the 2 points before it.
    delegate.sendCallScore(0);
    // Emptied so that the earlier onLoginSuccess cannot count for the next login.
    scene.calls.clear();
    deliver("1@77&me&-&5&Room&0&500000&200", "onLoginSuccess");
    delegate.sendCallScore(3);
    scene.calls.clear();
    deliver("1@77&me&-&5&Room&0&0.1&200", "onLoginSuccess");
    delegate.sendCallScore(3);
    // Each of the two later logins is followed by a notice request (91), which is why it stands
    // between the calls; the first login's request is already counted in `before`. The amounts are
    // 3 x 500000 = 1500000 and 3 x 0.1 = 0.3.
    const std::vector<std::string> expected{clientText(15, {"0"}), clientText(91), clientText(15, {"1500000"}),
                                            clientText(91), clientText(15, {"0.3"})};
    EXPECT_EQ(sentAfter(before, expected.size()), expected);
    EXPECT_EQ(DDZ::formatAmount(1234567.25), "1234567.25");
    EXPECT_EQ(DDZ::formatAmount(-2e6), "-2000000");
    EXPECT_EQ(DDZ::formatAmount(999999), "999999");
    EXPECT_EQ(DDZ::formatAmount(-12.5), "-12.5");
    // This is the float nearest 0.3 widened to a double; its stray digits must not reach the wire.
    EXPECT_EQ(DDZ::formatAmount(0.30000001192092896), "0.3");
}

// The hint button's presses: a set raised, nothing (the cycle is over), or a pass sent.
TEST_F(DDZSessionTest, HintButtonAsSequencesOfPresses) {
    // On a 7, the hand 3 5 8 8 9 K offers the 9, then the K, then one empty press, then the 9
    // again: the 8s stay together as a pair. On a K, 3AA5 has no loose card that beats it, so one
    // A is taken from its pair. With nothing to beat the table, each press sends a pass and no
    // cycle starts. When leading, the same set comes up again without an empty press.
    const struct {
        const char* hand;
        const char* table;  // played by seat 2 (view 1); "" leads
        std::vector<std::string> presses;  // "raise <ranks>", "nothing", "pass"
    } cases[] = {
        {"358 89K", "7", {"raise 9", "raise K", "nothing", "raise 9"}},
        {"3AA5", "K", {"raise A", "nothing"}},
        {"xX34", "2", {"raise x", "raise X", "raise xX", "nothing", "raise x"}},
        {"5555 34", "2", {"raise 5555", "nothing"}},
        {"3456", "7", {"pass"}},
        {"345 8", "Q", {"pass", "pass"}},
        {"33 5 777", "", {"raise 33", "raise 33"}},
    };
    for (const auto& c : cases) {
        seated(c.hand);
        if (*c.table) {
            deliver("24@20&1&2&" + wire(cards(c.table)) + "&1&1&7&0", "onOutCard 0 20");
        } else {
            // An empty play from the own seat 1 leaves nothing to beat, so the player leads.
            deliver("24@20&1&1&&0&0&0&0", "onOutCard 0 20");
        }
        const size_t before = receivedOnLast(2).size();
        size_t passes = 0;
        for (const std::string& press : c.presses) {
            scene.calls.clear();
            delegate.tipAutoOutCard();
            if (press == "pass") {
                ++passes;
                EXPECT_TRUE(scene.calls.empty()) << c.hand;
            } else if (press == "nothing") {
                EXPECT_TRUE(scene.calls.empty()) << c.hand << ": " << (scene.calls.empty() ? "" : scene.calls[0]);
            } else {
                // substr(6) cuts off "raise ", so "raise 9" is expected as "setUpCardList 0 9".
                EXPECT_EQ(scene.calls, Calls{"setUpCardList 0 " + press.substr(6)}) << c.hand << " on " << c.table;
            }
        }
        // Texts arrive in the order sent, so a pass sent by mistake would stand before the marker.
        // It also gives the cases without a pass a text to wait for.
        delegate.sendHeartPackage();  // a marker behind the passes
        const std::vector<std::string> sent = sentAfter(before, passes + 1);
        std::vector<std::string> expected(passes, clientText(24, {"-1"}));
        expected.push_back(clientText(250));
        EXPECT_EQ(sent, expected) << c.hand << " on " << c.table;
        // The next case logs in afresh, and receivedOnLast() reads only the newest connection, so
        // its counts start again.
        SocketServer::sharedDelegate()->close();
        scene.calls.clear();
    }
}

TEST_F(DDZSessionTest, SettlementWithoutFiguresAsksForTheNextDealAndCallsNothing) {
    seated("3456789TJQKA2xX");
    const size_t before = receivedOnLast(2).size();
    scene.calls.clear();
    ASSERT_TRUE(server.send("60@0"));
    // The wait for the 101 comes before the check of the calls: it shows that the settlement has
    // been handled, so an empty log means something.
    const std::vector<std::string> sent = sentAfter(before, 1);
    EXPECT_EQ(sent, std::vector<std::string>{clientText(101)});
    EXPECT_TRUE(scene.calls.empty());
    EXPECT_TRUE(delegate.isRoundOver());
}

TEST_F(DDZSessionTest, QuietDropAtRoundOverStopsTheHeartbeatAndContinueReconnects) {
    seated("3456789TJQKA2xX");
    deliver("60@1&0.5#3#0#0#0#0#2&1#77#1#0#3;0#88#0#0#-1.5;2#99#0#0#-1.5", "onGameResult 3");
    scene.calls.clear();
    ASSERT_NO_FATAL_FAILURE(dropLink());
    EXPECT_EQ(scene.calls, Calls{"stopHeartBeat"}) << "no box";

    // Counted before continue is pressed, so that a new connection shows as growth.
    const size_t connections = server.connectionCount();
    delegate.sendContinueGame();
    ASSERT_TRUE(framesUntil([&] { return server.connectionCount() > connections; }));
    EXPECT_EQ(receivedOnLast(1).front(), login()) << "the login follows on the new connection";
    deliver(kLogin, "startHeartBeat 2");
}

TEST_F(DDZSessionTest, DropBeforeTheSettlementShowsTheBox) {
    seated("3456789TJQKA2xX");
    // The counterpart of the test above: no settlement has come, so the same drop is reported to
    // the player.
    ASSERT_NO_FATAL_FAILURE(dropLink());
    EXPECT_EQ(scene.calls, Calls{"onSystemDisconnect " + text("Disconnect")});
}

}  // namespace
}  // namespace ddztest
