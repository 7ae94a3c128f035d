// Show hand's delegate on the real connection against the fake game server on 127.0.0.1: the
// senders' wire texts and the lost link on either side of the settlement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/seat/SeatOnlineFixture.h"
#include "tests/games/seat/showhand/SHDelegateFixture.h"

namespace shtest {
namespace {

using gcfake::clientText;

const char* const kLogin = "1@r&me&k&500&Hall&0.1&2&200";
// Entries are split by semicolons and empty ones keep their place, so zed is entry 0, me is entry
// 1 and three entries stay empty.
const char* const kSnapshot = "10@x&y&1&500&0&sa#zed#100#1#0#0#0#;sb#me#100#1#0#0#0#;;;";

// The delegate under test reports to a recording scene, so a test checks callbacks as texts such
// as "onGameOver 2".
class SHSessionTest : public seatonline::SeatOnlineTest<RecordingSHScene, SHGameDelegate> {};

TEST_F(SHSessionTest, SendersPutTheirWireTexts) {
    connect();
    const struct {
        // Amounts go out with two decimals, so 12.5f becomes "12.50"; zero and negative amounts
        // are sent too.
        std::function<void(SHGameDelegate&)> send;
        std::vector<std::string> wire;
    } cases[] = {
        {[](SHGameDelegate& d) { d.sendChipIn(12.5f); }, {"!^^!16@12.50$$"}},
        {[](SHGameDelegate& d) { d.sendChipIn(-1); }, {clientText(16, {"-1.00"})}},
        {[](SHGameDelegate& d) { d.sendChipIn(0); }, {clientText(16, {"0.00"})}},
        {[](SHGameDelegate& d) { d.sendChipIn(0.1f); }, {clientText(16, {"0.10"})}},
        {[](SHGameDelegate& d) { d.sendChangeCard(true); }, {clientText(32, {"1"})}},
        {[](SHGameDelegate& d) { d.sendChangeCard(false); }, {clientText(32, {"0"})}},
        {[](SHGameDelegate& d) { d.sendGameMarquee(); }, {clientText(91)}},
        {[](SHGameDelegate& d) { d.sendContinue(); }, {clientText(101)}},
        {[](SHGameDelegate& d) { d.sendHeartPackage(); }, {clientText(250)}},
        {[](SHGameDelegate& d) { d.sendLeaveMessages(); }, {clientText(8), clientText(102)}},
    };
    // Connecting already sends the login text, so it leads the list: 1 login, 9 single texts and 2
    // for leaving make 12.
    std::vector<std::string> expected{
        clientText(1, {sessiontest::kRoom, sessiontest::kAccount, sessiontest::kLoginKey})};
    for (const auto& c : cases) {
        c.send(delegate);
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
    }
    // All senders share one connection, so this checks their order as well as their wording.
    EXPECT_EQ(receivedOnLast(expected.size()), expected);
}

TEST_F(SHSessionTest, LinkDroppedAfterTheSettlementShowsNothingAndBeforeItTheBox) {
    const std::string box = "onWarning " + text("Disconnect") + " 1";
    // An empty lookup would leave two spaces in the expected call; stopping here keeps the checks
    // below tied to a real message.
    ASSERT_NE(box, "onWarning  1") << "the text table of the assets is read";
    const struct {
        const char* last;  // the last message before the drop
        bool boxShown;
    } cases[] = {
        {"60@1#1002#45;0#1001#-45", false},
        {"17@0&0&1", true},
    };
    for (const auto& c : cases) {
        // Calls left from the previous case would satisfy the waits below too early.
        scene.calls.clear();
        connect();
        deliver(kLogin, "onLogin");
        deliver(kSnapshot, "onEnterRoom");
        deliver("11@2&1,1", "onEnterRoom");
        ASSERT_TRUE(server.send(c.last));
        // The drop must come after the message is handled: 60 ends in onGameOver 2, 17 in
        // onBetResult.
        ASSERT_TRUE(framesUntil([&] { return has("onGameOver 2") || has("onBetResult"); })) << c.last;
        ASSERT_NO_FATAL_FAILURE(dropLink());
        EXPECT_EQ(has(box), c.boxShown) << c.last;
    }
}

}  // namespace
}  // namespace shtest
