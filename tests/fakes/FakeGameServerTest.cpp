/*
 * Scripts a fake game server, talks to it through a plain socket client and checks what each side
 * receives. Most tests set rules, a greeting or a mode, connect a WireClient, write texts that end
 * in a zero byte, and compare the server's records with the bytes read back. The server works
 * alongside the test's own thread, so a test waits for a count, a connection or a finished send
 * before it relies on that state. The last test uses a listener with a full backlog instead, to
 * get a connect that stays pending.
 */
#include "tests/support/FakeGameServer.h"
#include "tests/support/FullBacklogListener.h"
#include "tests/fakes/WireClient.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using gcfake::clientText;
using gcfake::FakeGameServer;
using gcfake::Match;
using gcfake::Rule;
using gcfake::serverText;
using gcfake::testing::WireClient;
using namespace std::string_literals;

// Upper bound for waits that should succeed; they return as soon as the event comes, so the full
// time is spent only on failure. Waits that are meant to time out pass a short bound of their own.
constexpr int kWaitMs = 10000;
// Long enough that the pieces of a split write cannot be read as one, even on a loaded machine.
constexpr int kPauseMs = 150;

// The zero must be added as a char: the literal "\0" would be taken as an empty C string and add
// nothing.
std::string framed(const std::string& text) { return text + '\0'; }

class FakeGameServerTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use server.port()
    // without checking it.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    FakeGameServer server;
};

TEST(WireTexts, BuildTheTextsOfBothSides) {
    EXPECT_EQ(clientText(250), "!^^!250@$$");
    // An empty argument keeps its place between the separators, so the arguments after it do not
    // move up.
    EXPECT_EQ(clientText(5, {"1", "", "x"}), "!^^!5@1&&x$$");
    EXPECT_EQ(serverText(22, {"a", "b"}), "22@a&b");
    EXPECT_EQ(serverText(22), "22@");

    EXPECT_TRUE(Match::id(1)(clientText(1, {"room"})));
    // Id 12 begins with the digit of id 1, so the matcher has to compare the whole id.
    EXPECT_FALSE(Match::id(1)(clientText(12)));
    EXPECT_TRUE(Match("22@")("22@a"));
    EXPECT_FALSE(Match::exact("22@")("22@a"));
    EXPECT_TRUE(Match([](const std::string& t) { return t.size() == 3; })("abc"));
}

TEST_F(FakeGameServerTest, FramesBothWaysAndAnswersFromTheScript) {
    server.setGreeting({serverText(0, {"hello"})});
    server.onReceive(Match::id(1), {serverText(1, {"ok"}), serverText(2, {"seat", "3"})});
    WireClient client(server.port());
    ASSERT_TRUE(client.connected());
    EXPECT_EQ(client.readTexts(1, kWaitMs), std::vector<std::string>{"0@hello"});

    // Two texts in one write, then a third over two writes with its zero byte in the second.
    ASSERT_TRUE(client.write(framed(clientText(1, {"7", "acct", "key"})) + framed(clientText(250))));
    const std::string third = clientText(3, {"x"});
    ASSERT_TRUE(client.write(third));
    ASSERT_TRUE(server.waitForCount(2, kWaitMs));
    // The s suffix keeps the zero byte. A plain "\0" would become an empty string, the write would
    // still count as complete, and the third text would never end.
    ASSERT_TRUE(client.write("\0"s));

    ASSERT_TRUE(server.waitForCount(3, kWaitMs));
    const std::vector<std::string> expected{clientText(1, {"7", "acct", "key"}), clientText(250), third};
    EXPECT_EQ(server.received(), expected);
    EXPECT_EQ(server.receivedOn(0), expected);
    EXPECT_EQ(client.readTexts(2, kWaitMs), (std::vector<std::string>{"1@ok", "2@seat&3"}));
    // Nothing answers the texts that no rule matches.
    EXPECT_EQ(client.readOnce(50), "");
}

TEST_F(FakeGameServerTest, FirstLiveRuleWinsAndOnceRulesAreUsedUp) {
    // The last argument makes the rule good for one match. Three texts with id 7 therefore give
    // "first", "again", "again", and the text with id 8 falls through to "other".
    server.onReceive(Match::id(7), {"first"}, true);
    server.onReceive(Match::id(7), {"again"});
    server.onReceive(Match::any(), {"other"});
    Rule echo{Match::exact(clientText(8, {"x"}))};
    echo.respond = [](const std::string& received) { return std::vector<std::string>{"echo " + received}; };
    server.addRule(echo);  // never reached: the rule before it takes everything
    WireClient client(server.port());
    ASSERT_TRUE(client.connected());

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(client.write(framed(clientText(7))));
    ASSERT_TRUE(client.write(framed(clientText(8, {"x"}))));
    EXPECT_EQ(client.readTexts(4, kWaitMs), (std::vector<std::string>{"first", "again", "again", "other"}));

    // The rule that matches any text has to go first, or it would again answer before the echo
    // rule.
    server.clearRules();
    server.addRule(echo);
    ASSERT_TRUE(client.write(framed(clientText(8, {"x"}))));
    EXPECT_EQ(client.readTexts(1, kWaitMs), std::vector<std::string>{"echo " + clientText(8, {"x"})});
}

TEST_F(FakeGameServerTest, RuleCanBatchItsRepliesAndDropTheClientAfterThem) {
    Rule rule{Match::id(1), {"a", "b"}};
    rule.batched = true;
    rule.dropAfter = true;
    server.addRule(rule);
    WireClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.write(framed(clientText(1))));
    // One readOnce is one recv, so getting both replies with their zero bytes here shows that they
    // were not sent apart.
    EXPECT_EQ(client.readOnce(kWaitMs), "a\0b\0"s);
    EXPECT_TRUE(client.waitForEnd(kWaitMs));
    EXPECT_TRUE(server.waitForDisconnect(kWaitMs));
}

TEST_F(FakeGameServerTest, SplitSendArrivesOverSeveralReads) {
    WireClient client(server.port());
    // A connect can complete before the server has accepted it, so a test that sends without a
    // received text first waits for the server's side.
    ASSERT_TRUE(server.waitForConnection(kWaitMs));
    const std::string text = serverText(12, {"abcdef", "ghij"});
    for (int pieces : {2, 3}) {
        SCOPED_TRACE(pieces);
        ASSERT_TRUE(server.sendSplit(text, pieces, kPauseMs));
        std::string whole;
        for (int i = 0; i < pieces; ++i) {
            const std::string part = client.readOnce(kWaitMs);
            ASSERT_FALSE(part.empty());
            // Only the last piece may hold the zero byte: with 3 pieces, reads 0 and 1 must lack
            // it and read 2 must have it.
            EXPECT_EQ(part.find('\0') == std::string::npos, i + 1 < pieces) << "read " << i;
            whole += part;
        }
        EXPECT_EQ(whole, framed(text));
        // Nothing of this round may still be queued when the next one starts cutting its text.
        EXPECT_TRUE(server.waitUntilSent(kWaitMs));
    }
}

TEST_F(FakeGameServerTest, SplitModeCutsRepliesAndDirectSends) {
    server.splitWrites(2, kPauseMs);
    server.onReceive(Match::id(1), {"1@reply"});
    WireClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.write(framed(clientText(1))));
    // The zero byte counts when the text is cut: "1@reply" is 8 bytes with it, so two pieces are 4
    // and 4. Below, "5@x" is 4 bytes with it and is cut into 2 and 2.
    EXPECT_EQ(client.readOnce(kWaitMs), "1@re");
    EXPECT_EQ(client.readOnce(kWaitMs), "ply\0"s);

    ASSERT_TRUE(server.send("5@x"));
    EXPECT_EQ(client.readOnce(kWaitMs), "5@");
    EXPECT_EQ(client.readOnce(kWaitMs), "x\0"s);

    // One piece means whole writes again.
    server.splitWrites(1);
    ASSERT_TRUE(server.send("6@y"));
    EXPECT_EQ(client.readOnce(kWaitMs), "6@y\0"s);
}

TEST_F(FakeGameServerTest, BatchAndRawBytesGoInOneWrite) {
    WireClient client(server.port());
    ASSERT_TRUE(server.waitForConnection(kWaitMs));
    ASSERT_TRUE(server.sendBatch({"1@a", "2@b", "3@c"}));
    // The literal is in parts because "\02" would be read as a single octal escape, not as a zero
    // byte followed by the digit 2.
    EXPECT_EQ(client.readOnce(kWaitMs), "1@a\0" "2@b\0" "3@c\0"s);
    // Unlike send, sendRaw adds no zero byte.
    ASSERT_TRUE(server.sendRaw("4@d"));
    EXPECT_EQ(client.readOnce(kWaitMs), "4@d");
}

TEST_F(FakeGameServerTest, DropClientEndsTheStreamAndRecordsStayPerConnection) {
    {
        WireClient first(server.port());
        ASSERT_TRUE(first.write(framed("one")));
        ASSERT_TRUE(server.waitForCount(1, kWaitMs));
        ASSERT_TRUE(server.send("bye"));
        ASSERT_TRUE(server.dropClient());
        EXPECT_FALSE(server.isConnected());
        // With no client connected, a send reports failure and is not kept for the next client;
        // the second connection is separate.
        EXPECT_FALSE(server.send("late"));
        // What was sent before the drop still arrives, then the stream ends.
        EXPECT_EQ(first.readTexts(1, kWaitMs), std::vector<std::string>{"bye"});
        EXPECT_TRUE(first.waitForEnd(kWaitMs));
    }
    WireClient second(server.port());
    // The count includes the dropped connection, so it takes 2 to be sure that the new client has
    // been accepted.
    ASSERT_TRUE(server.waitForConnection(kWaitMs, 2));
    EXPECT_TRUE(server.isConnected());
    ASSERT_TRUE(second.write(framed("two")));
    ASSERT_TRUE(server.waitForCount(2, kWaitMs));
    EXPECT_EQ(server.receivedOn(0), std::vector<std::string>{"one"});
    EXPECT_EQ(server.receivedOn(1), std::vector<std::string>{"two"});
    EXPECT_EQ(server.received(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(FakeGameServerTest, SeesTheClientClose) {
    {
        WireClient client(server.port());
        ASSERT_TRUE(server.waitForConnection(kWaitMs));
        EXPECT_TRUE(server.isConnected());
    }
    // The client's destructor closed its socket at the end of the block above.
    EXPECT_TRUE(server.waitForDisconnect(kWaitMs));
}

TEST_F(FakeGameServerTest, RefusesWhileAskedAndListensOnTheSamePortAgain) {
    const int port = server.port();
    ASSERT_TRUE(server.refuseConnections(true));
    EXPECT_EQ(WireClient(port).state(), gcfake::ConnectState::Failed);
    ASSERT_TRUE(server.refuseConnections(false));
    EXPECT_EQ(server.port(), port);
    EXPECT_TRUE(WireClient(port).connected());
    // The temporary client is already closed here, so this wait depends on connections made, not
    // on one still being open.
    EXPECT_TRUE(server.waitForConnection(kWaitMs));
}

TEST_F(FakeGameServerTest, CloseOnAcceptConnectsThenEnds) {
    server.closeOnAccept(true);
    server.setGreeting({"never sent"});
    WireClient client(server.port());
    ASSERT_TRUE(client.connected());
    EXPECT_TRUE(client.waitForEnd(kWaitMs));
    // The connection is counted although the server closed it at once.
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(server.isConnected());
}

TEST_F(FakeGameServerTest, StallHoldsReadsAndWritesUntilItEnds) {
    server.setGreeting({"hi"});
    server.onReceive("ping", {"pong"});
    server.stall(true);
    WireClient client(server.port());
    ASSERT_TRUE(server.waitForConnection(kWaitMs));
    ASSERT_TRUE(client.write(framed("ping")));
    // During a stall send still returns true, because it only queues the text; the checks below
    // show that nothing has gone out.
    ASSERT_TRUE(server.send("direct"));
    EXPECT_FALSE(server.waitForCount(1, 100));
    EXPECT_EQ(client.readOnce(100), "");
    EXPECT_FALSE(server.waitUntilSent(0));

    server.stall(false);
    // The greeting was queued on connecting and "direct" during the stall. "pong" comes last
    // because "ping" is read only after the stall ends.
    EXPECT_EQ(client.readTexts(3, kWaitMs), (std::vector<std::string>{"hi", "direct", "pong"}));
    EXPECT_EQ(server.received(), std::vector<std::string>{"ping"});
}

TEST_F(FakeGameServerTest, WaitsRunThePumpAndStartAtTheGivenIndex) {
    WireClient client(server.port());
    ASSERT_TRUE(client.write(framed("a1") + framed("b1")));
    ASSERT_TRUE(server.waitForCount(2, kWaitMs));
    EXPECT_EQ(server.waitForMessage("a", 0), "a1");
    // The search starts at record 1, which is "b1", so "a1" at record 0 is not found. A timeout of
    // 0 checks the records already there.
    EXPECT_EQ(server.waitForMessage("a", 0, 1), std::nullopt);

    // The pump plays the part of the test's frame loop: the text it sends on its third call is
    // what ends the wait.
    int pumped = 0;
    const auto pump = [&] {
        if (++pumped == 3) client.write(framed("a2"));
    };
    // Starting at 1 skips "a1", so the wait can end only with the "a2" that the pump writes.
    EXPECT_EQ(server.waitForMessage(Match::prefix("a"), kWaitMs, 1, pump), "a2");
    EXPECT_GE(pumped, 3);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(server.waitForCount(10, 50));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

TEST_F(FakeGameServerTest, StopsPromptlyAndStartsAgainOnTheSamePort) {
    WireClient client(server.port());
    ASSERT_TRUE(client.write(framed("kept")));
    ASSERT_TRUE(server.waitForCount(1, kWaitMs));
    const int port = server.port();
    const auto start = std::chrono::steady_clock::now();
    server.stop();
    // The client is still connected, so this also shows that an open connection does not hold up
    // the stop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(client.waitForEnd(kWaitMs));
    // The records outlive the stop and can be read afterwards.
    EXPECT_EQ(server.received(), std::vector<std::string>{"kept"});

    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.port(), port);
    EXPECT_TRUE(WireClient(port).connected());
}

TEST(FullBacklogListener, FurtherConnectStaysPending) {
    gcfake::FullBacklogListener target;
    if (!target.start()) GTEST_SKIP() << "this system completes connects to a full backlog";
    // The connect is expected to use up its whole limit, hence the short 300 ms. Pending differs
    // from Failed, which a refused connect gives.
    WireClient client(target.port(), 300);
    EXPECT_EQ(client.state(), gcfake::ConnectState::Pending);
}

}  // namespace
