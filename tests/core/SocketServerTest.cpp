// The game-server connection end to end against the fake game server on 127.0.0.1, driven frame
// by frame on the manual clock.
#include "core/net/SocketServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/util/Xxtea.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "tests/support/ClientSettingsReset.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FullBacklogListener.h"

namespace {

using gcfake::clientText;
using gcfake::serverText;
using namespace std::string_literals;

constexpr int kWaitMs = 10000;

// "id:field|field" of a received message.
std::string describe(const NetMessage& message) {
    std::string text = std::to_string(int(message.getMessageID())) + ":";
    for (unsigned i = 0; i < message.getObjcetCount(); ++i) {
        text += (i ? "|" : "") + std::string(message.getObject(int(i)));
    }
    return text;
}

// Records every event in order with the frame it came in; hooks let a case act from inside one.
class RecordingDelegate : public INetDelegate {
public:
    void onMessageReceived(NetMessage& message) override {
        record(describe(message));
        if (onMessage) onMessage(message);
    }
    void onConnected() override { record("connected"); }
    void onConnectTimeout() override { record("timeout"); }
    void onDisconnected() override {
        record("disconnected");
        if (onDisconnect) onDisconnect();
    }
    void onExceptionCaught(SocketStatus status) override { record("exception " + std::to_string(int(status))); }

    void clear() {
        events.clear();
        frames.clear();
    }
    size_t count(const std::string& event) const {
        size_t n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
    // The events after the first `from`.
    std::vector<std::string> since(size_t from) const {
        return std::vector<std::string>(events.begin() + long(std::min(from, events.size())), events.end());
    }

    std::vector<std::string> events;
    std::vector<unsigned long> frames;
    std::function<void(NetMessage&)> onMessage;
    std::function<void()> onDisconnect;

private:
    void record(const std::string& event) {
        events.push_back(event);
        frames.push_back(engine::Director::getInstance()->getTotalFrames());
    }
};

int lowestFreeDescriptor() {
    const int fd = ::open("/dev/null", O_RDONLY);
    ::close(fd);
    return fd;
}

class SocketServerTest : public gctest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.start());
        net = SocketServer::sharedDelegate();
        net->setDelegate(&delegate);
        aimAt(server.port());
    }
    void TearDown() override {
        SocketServer::destroyInstance();
        gctest::dropClientSettings();
        server.stop();
        EngineTest::TearDown();
    }

    void aimAt(int port) { net->setInetAddress(InetAddress("127.0.0.1", uint16_t(port))); }

    // Short frames until `done` holds (false after kWaitMs of real time).
    bool framesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame(0.001f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    gcfake::Pump pump() {
        return [this] { frame(0.001f); };
    }
    // Connects and runs frames until the client reports the connection and the server has it.
    void connectAndWait() {
        const size_t connected = delegate.count("connected");
        const size_t accepted = server.connectionCount();
        ASSERT_TRUE(net->connect());
        ASSERT_TRUE(framesUntil([&] { return delegate.count("connected") > connected; }));
        ASSERT_TRUE(server.waitForConnection(kWaitMs, accepted + 1));
        ASSERT_TRUE(net->isConnected());
    }
    // A fresh round of a table case: the event record emptied and a new connection up. Returns
    // the number of connections the server has accepted so far.
    size_t freshConnection() {
        delegate.clear();
        connectAndWait();
        return server.connectionCount();
    }
    // After a reconnect from inside a callback: frames until the new connection is up on both
    // sides, then a message over it arrives.
    void expectReconnected(size_t accepted) {
        ASSERT_TRUE(framesUntil([&] { return net->isConnected(); }));
        ASSERT_TRUE(server.waitForConnection(kWaitMs, accepted + 1));
        const size_t before = delegate.events.size();
        ASSERT_TRUE(server.send(serverText(4, {"new"})));
        ASSERT_TRUE(framesUntil([&] { return delegate.events.size() > before; }));
        EXPECT_EQ(delegate.events.back(), "4:new");
    }
    bool pollRegistered() const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            schedule_selector(SocketServer::runSchedule), net);
    }
    bool closingRegistered() const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            schedule_selector(SocketServer::runClosing), net);
    }
    void expectStatus(SocketStatus status) {
        EXPECT_EQ(net->getSocketStatus(), status);
        EXPECT_EQ(pollRegistered(), status == SocketStatusConnected || status == SocketStatusConnecting);
    }

    gcfake::FakeGameServer server;
    RecordingDelegate delegate;
    SocketServer* net = nullptr;
};

TEST_F(SocketServerTest, WalksTheStatusTableAndReportsEachChangeOnce) {
    expectStatus(SocketStatusClosed);
    EXPECT_FLOAT_EQ(net->getSoTimeout(), 30.0f);
    EXPECT_EQ(net->getInetAddress().getPort(), server.port());

    // 0 -> 2 -> 1; a connect while connecting or connected is refused without a report.
    ASSERT_TRUE(net->connect());
    expectStatus(SocketStatusConnecting);
    EXPECT_FALSE(net->connect());
    EXPECT_TRUE(delegate.events.empty());
    ASSERT_TRUE(framesUntil([&] { return net->isConnected(); }));
    ASSERT_TRUE(server.waitForConnection(kWaitMs, 1));
    expectStatus(SocketStatusConnected);
    EXPECT_FALSE(net->connect());
    EXPECT_EQ(delegate.events, std::vector<std::string>{"connected"});

    // 1 -> 0 by close(), reported before it returns; a second close() does nothing.
    net->close();
    EXPECT_EQ(delegate.since(1), std::vector<std::string>{"disconnected"});
    expectStatus(SocketStatusClosed);
    net->close();
    EXPECT_EQ(delegate.events.size(), 2u);

    // 1 -> 0 by the peer, seen by the poll.
    connectAndWait();
    ASSERT_TRUE(server.dropClient());
    ASSERT_TRUE(framesUntil([&] { return delegate.count("disconnected") == 2; }));
    EXPECT_EQ(delegate.since(2), (std::vector<std::string>{"connected", "disconnected"}));
    expectStatus(SocketStatusClosed);
    frame();
    EXPECT_EQ(delegate.events.size(), 4u);
}

TEST_F(SocketServerTest, RefusedConnectFailsFromThePollAndANewConnectStartsOver) {
    ASSERT_TRUE(server.refuseConnections(true));
    // On loopback the refusal comes back after connect() has returned: the poll reports it.
    ASSERT_TRUE(net->connect());
    expectStatus(SocketStatusConnecting);
    EXPECT_TRUE(delegate.events.empty());
    ASSERT_TRUE(framesUntil([&] { return !delegate.events.empty(); }));
    EXPECT_EQ(delegate.events, std::vector<std::string>{"exception 4"});
    expectStatus(SocketStatusConnectFailed);

    net->close();
    frame();
    EXPECT_EQ(delegate.events.size(), 1u);
    expectStatus(SocketStatusConnectFailed);

    ASSERT_TRUE(server.refuseConnections(false));
    connectAndWait();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"exception 4", "connected"}));
}

TEST_F(SocketServerTest, ConnectThatFailsAtOnceIsReportedBeforeConnectReturns) {
    // An address whose family the system's connect refuses outright, before anything is sent.
    sockaddr_in refused{};
    refused.sin_family = AF_UNIX;
    refused.sin_port = htons(uint16_t(server.port()));
    refused.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    net->setInetAddress(InetAddress(refused));
    const int lowestFree = lowestFreeDescriptor();
    EXPECT_FALSE(net->connect());
    EXPECT_EQ(lowestFreeDescriptor(), lowestFree) << "the failed socket is closed";
    EXPECT_EQ(delegate.events, std::vector<std::string>{"exception 4"});
    expectStatus(SocketStatusConnectFailed);

    net->close();
    frame();
    EXPECT_EQ(delegate.events.size(), 1u);

    aimAt(server.port());
    connectAndWait();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"exception 4", "connected"}));
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(SocketServerTest, PendingConnectTimesOutAfterThirtySecondsOfFrames) {
    gcfake::FullBacklogListener pending;
    ASSERT_TRUE(pending.start()) << "a connect to a full accept queue completes on this system";
    aimAt(pending.port());

    ASSERT_TRUE(net->connect());
    advance(30.0f);
    EXPECT_TRUE(delegate.events.empty());
    expectStatus(SocketStatusConnecting);
    advance(0.1f);
    EXPECT_EQ(delegate.events, std::vector<std::string>{"timeout"});
    expectStatus(SocketStatusTimedOut);
    net->close();
    advance(1.0f);
    EXPECT_EQ(delegate.events.size(), 1u);
    expectStatus(SocketStatusTimedOut);

    // The next connect, and one after a close part-way, get the full time-out again.
    ASSERT_TRUE(net->connect());
    advance(30.0f);
    EXPECT_EQ(delegate.events.size(), 1u);
    advance(0.1f);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"timeout", "timeout"}));

    // 2 -> 0 by close() while connecting, reported before it returns.
    ASSERT_TRUE(net->connect());
    advance(20.0f);
    net->close();
    EXPECT_EQ(delegate.events.back(), "disconnected");
    expectStatus(SocketStatusClosed);
    ASSERT_TRUE(net->connect());
    advance(30.0f);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"timeout", "timeout", "disconnected"}));
    expectStatus(SocketStatusConnecting);

    // A time-out set by the game counts the same way.
    net->close();
    net->setSoTimeout(2.0f);
    ASSERT_TRUE(net->connect());
    advance(2.0f, 0.25f);
    frame(0.25f);
    EXPECT_EQ(delegate.events.back(), "disconnected");
    frame(0.25f);
    EXPECT_EQ(delegate.events.back(), "timeout");
}

TEST_F(SocketServerTest, PeerThatClosesOnAcceptGivesConnectedThenDisconnectedOnALaterFrame) {
    server.closeOnAccept(true);
    ASSERT_TRUE(net->connect());
    ASSERT_TRUE(framesUntil([&] { return delegate.count("disconnected") == 1; }));
    ASSERT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_LT(delegate.frames[0], delegate.frames[1]);
    expectStatus(SocketStatusClosed);
}

// Raw writes of the server and the messages the client delivers in the one frame after each.
struct StreamCase {
    const char* name;
    std::vector<std::string> writes;
    std::vector<std::vector<std::string>> delivered;
    const char* logged = nullptr;  // a line that must appear
};

TEST_F(SocketServerTest, CutsTheStreamIntoMessagesAtEveryZeroByte) {
    const std::string x8192(8192, 'x');
    const std::vector<StreamCase> cases = {
        {"three texts in one write", {"1@a\0"s "2@b&c\0"s "3@\0"s}, {{"1:a", "2:b|c", "3:"}}},
        {"a text over two writes", {"22@a&", "b\0"s}, {{}, {"22:a|b"}}},
        {"the zero byte alone", {"7@x", "\0"s}, {{}, {"7:x"}}},
        {"a write that ends one text and starts the next", {"1@a\0"s "2@", "b\0"s}, {{"1:a"}, {"2:b"}}},
        {"empty texts are skipped", {"\0\0"s "4@z\0"s "\0"s}, {{"4:z"}}},
        {"a text beyond the message limits is dropped, the next follows",
         {std::string(1100, '1') + "\0"s + "5@ok\0"s},
         {{"5:ok"}},
         "received message dropped"},
        {"a text that just fits the read buffer goes to the message format",
         {std::string(8191, 'x') + "\0"s + "5@ok\0"s},
         {{"5:ok"}},
         "received message dropped"},
        {"a text longer than the read buffer is dropped whole",
         {std::string(9000, '9') + "@x\0"s + "5@ok\0"s},
         {{"5:ok"}},
         "no end of message within 8192 bytes"},
        {"a zero byte right after a full read buffer", {x8192 + "\0"s + "5@ok\0"s}, {{"5:ok"}}, "no end of message"},
        {"an over-long text over several writes",
         {std::string(5000, '1'), std::string(5000, '2'), "3\0"s "5@ok\0"s},
         {{}, {}, {"5:ok"}},
         "no end of message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connectAndWait();
        engine::LogCapture log;
        for (size_t i = 0; i < c.writes.size(); ++i) {
            const size_t before = delegate.events.size();
            ASSERT_TRUE(server.sendRaw(c.writes[i]));
            frame();
            EXPECT_EQ(delegate.since(before), c.delivered[i]) << "after write " << i;
        }
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        }
        EXPECT_TRUE(net->isConnected());
        net->close();
    }
}

TEST_F(SocketServerTest, DeciphersEachTextInModeOne) {
    GameConfig::getInstance()->setisEncrypt("1");
    const std::string plain = serverText(22, {"a", "b"});
    char cipher[kXxteaEncryptedLimit + 1];
    ASSERT_GT(xxtea_encrypt_to(plain.data(), plain.size(), buildsettings::kMessageKey, cipher, sizeof cipher), 0);
    connectAndWait();
    ASSERT_TRUE(server.sendBatch({cipher, "not a cipher text"}));
    frame();
    EXPECT_EQ(delegate.since(1), (std::vector<std::string>{"22:a|b", "0:"}));
}

// Bytes held back for an unfinished text, or kept for sending, never reach the next connection.
TEST_F(SocketServerTest, EachConnectionStartsWithEmptyBuffers) {
    for (bool byPeer : {false, true}) {
        SCOPED_TRACE(byPeer ? "dropped by the server" : "closed by the client");
        const size_t accepted = server.connectionCount();
        connectAndWait();
        ASSERT_TRUE(server.sendRaw("1"));
        frame();
        if (byPeer) {
            ASSERT_TRUE(server.dropClient());
            ASSERT_TRUE(framesUntil([&] { return !net->isConnected(); }));
        } else {
            net->close();
        }
        connectAndWait();
        ASSERT_TRUE(server.sendRaw("2@b\0"s));
        const size_t before = delegate.events.size();
        ASSERT_TRUE(framesUntil([&] { return delegate.events.size() > before; }));
        EXPECT_EQ(delegate.events.back(), "2:b");
        net->close();
        ASSERT_TRUE(server.waitForDisconnect(kWaitMs));
        EXPECT_EQ(server.connectionCount(), accepted + 2);
    }
}

// ~1 KB client texts numbered from `first`, each sent with its zero byte.
class NumberedTexts {
public:
    std::string next() {
        const int n = int(texts.size());
        texts.push_back(clientText(7, {std::to_string(n), std::string(990, char('a' + n % 26))}));
        return texts.back();
    }
    std::vector<std::string> texts;
};

int sendText(SocketServer* net, const std::string& text) {
    return net->sendSocketData(text.c_str(), int(text.size() + 1));
}

// Sends numbered texts until the socket takes one only in part (the peer is not reading).
// Returns the number sent, 0 when the socket never filled.
size_t fillSocket(SocketServer* net, NumberedTexts& out) {
    for (int i = 0; i < 200000; ++i) {
        const std::string text = out.next();
        const int sent = sendText(net, text);
        EXPECT_GE(sent, 0);
        if (sent < int(text.size() + 1)) return out.texts.size();
    }
    return 0;
}

TEST_F(SocketServerTest, ARestTheSocketDidNotTakeFollowsInOrderFromThePoll) {
    connectAndWait();
    server.stall(true);
    NumberedTexts sent;
    ASSERT_GT(fillSocket(net, sent), 0u);
    EXPECT_GT(net->getPendingWriteSize(), 0u);
    // The peer reads again and the socket has room, but no frame has run: later messages queue
    // behind the kept rest instead of going ahead of it.
    server.stall(false);
    ASSERT_TRUE(server.waitForCount(sent.texts.size() - 1, 20000));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sendText(net, sent.next()), 0);

    ASSERT_TRUE(server.waitForCount(sent.texts.size(), 20000, pump()));
    EXPECT_EQ(server.receivedOn(0), sent.texts);
    EXPECT_EQ(net->getPendingWriteSize(), 0u);
    EXPECT_TRUE(net->isConnected());

    // With the list empty a message goes straight out again.
    const std::string last = sent.next();
    EXPECT_EQ(sendText(net, last), int(last.size() + 1));
    EXPECT_TRUE(server.waitForMessage(gcfake::Match::exact(last), kWaitMs).has_value());
}

// The leave that a game sends just before it closes, behind bytes that a peer which stopped
// reading has not taken: close() reports at once, and the rest of the old connection, the leave
// last, follows in order once the peer reads again, while a new connection carries only its own.
TEST_F(SocketServerTest, KeptBytesAndTheLeaveFollowTheCloseWhenThePeerReadsAgain) {
    const std::string leave = clientText(102);
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const size_t old = freshConnection() - 1;
        server.stall(true);
        NumberedTexts sent;
        ASSERT_GT(fillSocket(net, sent), 0u);
        ASSERT_EQ(sendText(net, leave), 0);
        sent.texts.push_back(leave);
        net->close();
        EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
        expectStatus(SocketStatusClosed);
        EXPECT_EQ(net->getPendingWriteSize(), 0u);

        const bool reconnect = run % 2 == 1;
        std::string fresh;
        if (reconnect) {
            connectAndWait();
            fresh = clientText(8, {"new"});
            ASSERT_EQ(sendText(net, fresh), int(fresh.size() + 1));
        }
        server.stall(false);
        ASSERT_TRUE(server.waitForTimes(leave, size_t(run + 1), 20000, pump()));
        const auto got = server.receivedOn(old);
        ASSERT_EQ(got.size(), sent.texts.size());
        EXPECT_TRUE(got == sent.texts) << "the old connection's texts came whole and in order";
        if (reconnect) {
            ASSERT_TRUE(server.waitForMessage(gcfake::Match::exact(fresh), kWaitMs, 0, pump()).has_value());
            EXPECT_EQ(server.receivedOn(old + 1), std::vector<std::string>{fresh});
            net->close();
        }
        if (HasFatalFailure() || HasFailure()) return;
    }
}

// A server that neither reads nor ends its side: the close is cut short after its bound, by the
// frames or, at the tear-down, by the wait on the socket (a tear-down that waited for the server
// would hang here).
TEST_F(SocketServerTest, AGracefulCloseEndsWithinItsBound) {
    for (bool tearDown : {false, true}) {
        SCOPED_TRACE(tearDown ? "destroyed" : "closed");
        const size_t connection = freshConnection() - 1;
        server.stall(true);
        NumberedTexts sent;
        ASSERT_GT(fillSocket(net, sent), 0u);
        if (tearDown) {
            SocketServer::destroyInstance();
            EXPECT_EQ(delegate.events, std::vector<std::string>{"connected"});
            net = SocketServer::sharedDelegate();
            net->setDelegate(&delegate);
            aimAt(server.port());
        } else {
            net->close();
            EXPECT_EQ(net->getClosingCount(), 1u);
            EXPECT_TRUE(closingRegistered());
            advance(SocketServer::kCloseLingerSeconds - 0.05f);
            EXPECT_EQ(net->getClosingCount(), 1u);
            advance(0.1f);
        }
        EXPECT_EQ(net->getClosingCount(), 0u);
        EXPECT_FALSE(closingRegistered());
        server.stall(false);
        ASSERT_TRUE(server.waitForDisconnect(kWaitMs));
        // Whole texts in order, up to what the system took before the end.
        const auto got = server.receivedOn(connection);
        EXPECT_EQ(got, std::vector<std::string>(sent.texts.begin(), sent.texts.begin() + long(got.size())));
    }
}

// A server that keeps sending while the client leaves: its messages lie unread in the client's
// socket when the client closes. Whether the client closes or the shared instance is destroyed,
// the server reads the leave and then the end of the stream, and the client delivers nothing
// after its report.
TEST_F(SocketServerTest, TheLeaveReachesAServerThatSendsWhileTheClientLeaves) {
    const std::string leave = clientText(102);
    for (bool tearDown : {false, true}) {
        int lost = 0;
        for (int run = 0; run < 100; ++run) {
            SCOPED_TRACE(std::string(tearDown ? "destroyed" : "closed") + ", run " + std::to_string(run));
            if (tearDown) {
                net = SocketServer::sharedDelegate();
                net->setDelegate(&delegate);
                aimAt(server.port());
            }
            const size_t connection = freshConnection() - 1;
            std::atomic<bool> sending{true};
            std::atomic<int> texts{0};
            std::thread streamer([&] {
                while (sending && server.send(serverText(91, {"notice#1"}))) {
                    ++texts;
                    std::this_thread::sleep_for(std::chrono::microseconds(20));
                }
            });
            while (texts < 20) std::this_thread::yield();
            ASSERT_EQ(sendText(net, leave), int(leave.size() + 1));
            if (tearDown) {
                SocketServer::destroyInstance();
                net = nullptr;
                EXPECT_EQ(delegate.events, std::vector<std::string>{"connected"});
            } else {
                net->close();
                EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
            }
            const bool ended = server.waitForDisconnect(kWaitMs, pump());
            sending = false;
            streamer.join();
            ASSERT_TRUE(ended);
            const auto got = server.receivedOn(connection);
            lost += got.empty() || got.back() != leave;
            frame();
            EXPECT_EQ(delegate.events.size(), tearDown ? 1u : 2u) << "nothing is delivered after the close";
            if (!tearDown) {
                // The server ended its side: the close is over and its callback gone.
                ASSERT_TRUE(framesUntil([&] { return net->getClosingCount() == 0; }));
                EXPECT_FALSE(closingRegistered());
            }
        }
        EXPECT_EQ(lost, 0) << (tearDown ? "destroyed" : "closed");
    }
    net = SocketServer::sharedDelegate();
}

TEST_F(SocketServerTest, SendingToAPeerThatHasGoneFailsWithoutEndingTheProcess) {
    // A broken-pipe signal must not be able to hide behind an inherited "ignore".
    auto previous = std::signal(SIGPIPE, SIG_DFL);
    connectAndWait();
    ASSERT_TRUE(server.dropClient());
    const std::string text = clientText(250);
    int failures = 0;
    for (int i = 0; i < 200 && failures < 3; ++i) {
        if (sendText(net, text) < 0) ++failures;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(net->isConnected()) << "a send error changes nothing by itself";
    ASSERT_TRUE(framesUntil([&] { return delegate.count("disconnected") == 1; }));
    expectStatus(SocketStatusClosed);
    EXPECT_EQ(sendText(net, text), -1);
}

// The delegate ends the connection on the first of three texts that came in one read.
TEST_F(SocketServerTest, DelegateThatClosesInsideAMessageStopsTheRead) {
    for (bool reconnect : {false, true}) {
        SCOPED_TRACE(reconnect ? "closes and connects again" : "closes");
        const size_t accepted = freshConnection();
        int stale[2] = {-1, -1};
        bool acted = false;
        delegate.onMessage = [&](NetMessage&) {
            if (acted) return;
            acted = true;
            net->close();
            if (reconnect) {
                EXPECT_TRUE(net->connect());
            }
            // Likely to take the number of the descriptor just closed: a poll that read it again
            // would take these bytes.
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, stale), 0);
            for (int fd : stale) ASSERT_EQ(::send(fd, "9@stale\0", 8, 0), 8);
        };
        ASSERT_TRUE(server.sendBatch({serverText(1, {"a"}), serverText(2, {"b"}), serverText(3, {"c"})}));
        frame();
        EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "1:a", "disconnected"}));
        frame();
        for (int fd : stale) {
            char peek[8];
            EXPECT_EQ(::recv(fd, peek, sizeof peek, MSG_PEEK | MSG_DONTWAIT), 8);
            ::close(fd);
        }
        if (reconnect) {
            expectReconnected(accepted);
            EXPECT_EQ(delegate.events,
                      (std::vector<std::string>{"connected", "1:a", "disconnected", "connected", "4:new"}));
            net->close();
        } else {
            frame();
            EXPECT_EQ(delegate.events.size(), 3u);
            expectStatus(SocketStatusClosed);
        }
        delegate.onMessage = nullptr;
    }
}

TEST_F(SocketServerTest, DelegateThatReconnectsInsideDisconnectedGetsANewConnection) {
    for (bool byPeer : {true, false}) {
        SCOPED_TRACE(byPeer ? "dropped by the server" : "closed by the client");
        const size_t accepted = freshConnection();
        bool acted = false, reconnected = false;
        delegate.onDisconnect = [&] {
            if (acted) return;
            acted = true;
            reconnected = net->connect();
        };
        if (byPeer) {
            ASSERT_TRUE(server.dropClient());
            ASSERT_TRUE(framesUntil([&] { return reconnected; }));
        } else {
            net->close();
            EXPECT_TRUE(reconnected);
        }
        expectStatus(SocketStatusConnecting);
        expectReconnected(accepted);
        EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected", "connected", "4:new"}));
        net->close();
        delegate.onDisconnect = nullptr;
    }
}

TEST_F(SocketServerTest, DestroyingTheSharedInstanceClosesWithoutAReport) {
    SocketServer::destroyInstance();
    SocketServer::destroyInstance();  // none made: nothing happens
    net = SocketServer::sharedDelegate();
    net->setDelegate(&delegate);
    aimAt(server.port());
    connectAndWait();
    SocketServer* old = net;
    SocketServer::destroyInstance();
    EXPECT_EQ(delegate.events, std::vector<std::string>{"connected"});
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        schedule_selector(SocketServer::runSchedule), old));
    EXPECT_TRUE(server.waitForDisconnect(kWaitMs));
    frame();

    net = SocketServer::sharedDelegate();
    expectStatus(SocketStatusClosed);
    EXPECT_EQ(net->getDelegate(), nullptr);
}

}  // namespace

// A server that sends without pause cannot hold a frame: each poll delivers at most 4096 messages
// and reads at most 64 KiB; the rest follows in the next frames in order, and the peer's close
// comes after the last of it.
TEST_F(SocketServerTest, EachPollKeepsToItsBudgetAndTheRestFollowsInOrder) {
    struct Case {
        const char* name;
        size_t count;
        size_t padding;                     // bytes of each text's one field
        std::vector<size_t> perFrame;       // messages delivered in each frame
    };
    const Case cases[] = {
        {"short texts meet the message budget", 10000, 3, {4096, 4096, 1808}},
        // 1000 bytes a text with the zero byte: 65 of them end within 64 KiB.
        {"long texts meet the byte budget", 100, 992, {65, 35}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshConnection();
        delegate.clear();
        std::string burst;
        for (size_t i = 0; i < c.count; ++i) {
            std::string id = std::to_string(i % 10000);
            id.resize(5, ' ');
            burst += id + "@" + std::string(c.padding, 'p') + '\0';
        }
        ASSERT_TRUE(server.sendRaw(burst));
        ASSERT_TRUE(server.waitUntilSent(kWaitMs));
        ASSERT_TRUE(server.dropClient());
        const auto messages = [&] { return delegate.events.size() - delegate.count("disconnected"); };
        for (size_t expected : c.perFrame) {
            const size_t before = messages();
            frame();
            EXPECT_EQ(messages() - before, expected);
        }
        frame();
        ASSERT_EQ(delegate.events.size(), c.count + 1);
        for (size_t i = 0; i < c.count; ++i) {
            ASSERT_EQ(delegate.events[i], std::to_string(i % 10000) + ":" + std::string(c.padding, 'p'));
        }
        EXPECT_EQ(delegate.events.back(), "disconnected");
        expectStatus(SocketStatusClosed);
    }
}

// A close from inside a message, in the middle of a budget's worth, drops the rest of the read.
TEST_F(SocketServerTest, DelegateThatClosesInsideABurstEndsTheBurst) {
    freshConnection();
    delegate.clear();
    std::string burst;
    for (int i = 0; i < 6000; ++i) burst += std::to_string(i) + "@x" + '\0';
    delegate.onMessage = [&](NetMessage& message) {
        if (message.getMessageID() == 5000) net->close();
    };
    ASSERT_TRUE(server.sendRaw(burst));
    ASSERT_TRUE(server.waitUntilSent(kWaitMs));
    frame();
    EXPECT_EQ(delegate.events.size(), 4096u);
    frame();
    ASSERT_EQ(delegate.events.size(), 5002u);
    EXPECT_EQ(delegate.events[5000], "5000:x");
    EXPECT_EQ(delegate.events.back(), "disconnected");
    frame();
    EXPECT_EQ(delegate.events.size(), 5002u);
    expectStatus(SocketStatusClosed);
    delegate.onMessage = nullptr;
}
