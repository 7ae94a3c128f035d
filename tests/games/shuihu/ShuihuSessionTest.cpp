// The slot's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts, and the login reply's marquee request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/seat/SeatOnlineFixture.h"
#include "tests/games/shuihu/ShuihuDelegateFixture.h"

namespace shutest {
namespace {

using gcfake::clientText;

// Runs the delegate over a live local connection with a recording scene in place of the screen, so
// both what it sends and what it calls can be compared exactly. Each test connects first, which
// puts the login text at the head of the received texts.
class ShuihuSessionTest : public seatonline::SeatOnlineTest<RecordingShuihuScene, SHuGameDelegate> {};

TEST_F(ShuihuSessionTest, SendersPutTheirWireTexts) {
    connect();
    // One row spells out its whole text instead of using clientText, which ties the framing to a
    // literal. The bet's second field is 9 whatever the bet, and floats travel with six decimals.
    const struct {
        std::function<void(SHuGameDelegate&)> send;
        std::string wire;
    } cases[] = {
        {[](SHuGameDelegate& d) { d.sendBetShuihu(3); }, clientText(10, {"3", "9"})},
        {[](SHuGameDelegate& d) { d.sendBetShuihu(5); }, "!^^!10@5&9$$"},
        {[](SHuGameDelegate& d) { d.sendChangeScene("bibei"); }, clientText(7, {"bibei"})},
        {[](SHuGameDelegate& d) { d.sendBetMali(); }, clientText(11)},
        {[](SHuGameDelegate& d) { d.sendBetBibei(4.5f, 0); }, clientText(20, {"4.500000", "0"})},
        {[](SHuGameDelegate& d) { d.sendBetBibei(0.1f, 2); }, clientText(20, {"0.100000", "2"})},
        {[](SHuGameDelegate& d) { d.sendRank(); }, clientText(30)},
        {[](SHuGameDelegate& d) { d.sendMarquee(); }, clientText(91)},
        {[](SHuGameDelegate& d) { d.sendExit(); }, clientText(102)},
        {[](SHuGameDelegate& d) { d.sendHeartPackage(); }, clientText(250)},
        {[](SHuGameDelegate& d) { d.sendLeaveMessages(); }, clientText(102)},
    };
    std::vector<std::string> expected{login()};
    for (const auto& c : cases) {
        c.send(delegate);
        expected.push_back(c.wire);
    }
    // All texts are compared as one list, so their order on the connection counts as well.
    EXPECT_EQ(receivedOnLast(expected.size()), expected);
}

TEST_F(ShuihuSessionTest, TheLoginReplyAsksForTheMarquee) {
    connect();
    deliver("1@77&123.4&x&y&Hall&0.05", "onLoginSuccess");
    // The test calls no sender, so the second text comes from the delegate's own handling of the
    // reply.
    EXPECT_EQ(receivedOnLast(2), (std::vector<std::string>{login(), clientText(91)}));
    // The list must match in full: success is reported before the heartbeat starts, and the scene
    // gets no other call.
    EXPECT_EQ(scene.calls, (Calls{"onLoginSuccess", "startHeartBeat 1"}));
}

}  // namespace
}  // namespace shutest
