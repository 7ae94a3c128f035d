// A scripted game server on 127.0.0.1 for end-to-end tests and the runner's demo mode.
//
// It speaks the game protocol's framing (each message a text ended by one zero byte, both ways),
// records every text the client sends, answers from a script of rules, and can misbehave on
// request: drop the client, stall, refuse connections, close at once on accept, cut a message
// into several writes with pauses between them, or put several messages into one write.
//
// All socket work happens on the server's own thread or, for the direct sends and faults below,
// on the calling thread under the server's lock, so every operation has taken effect on the
// socket when it returns: a test that calls send() and then steps the client one frame finds the
// bytes already waiting.
#pragma once

#include "tests/support/Waiting.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace gcfake {

// The plain text the client puts on the wire for a message (without its zero byte):
// "!^^!<id>@<fields joined by &>$$".
std::string clientText(int id, const std::vector<std::string>& fields = {});
// The text a game server sends for a message (without its zero byte): "<id>@<fields joined by &>".
std::string serverText(int id, const std::vector<std::string>& fields = {});

// A test on one received text. A plain string means "starts with".
class Match {
public:
    using Predicate = std::function<bool(const std::string&)>;

    // Implicit on purpose: a prefix or a lambda reads best where a Match is asked for.
    Match(const char* prefix);
    Match(const std::string& prefix);
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F, const std::string&> &&
                                                !std::is_convertible_v<F, std::string> &&
                                                !std::is_same_v<std::decay_t<F>, Match>>>
    Match(F predicate) : test_(std::move(predicate)) {}

    static Match prefix(const std::string& text);
    static Match exact(const std::string& text);
    // The plain client text of message `id`, whatever its fields: prefix "!^^!<id>@".
    static Match id(int id);
    static Match any();

    bool operator()(const std::string& text) const { return test_(text); }

private:
    Predicate test_;
};

// One line of the server's script. The first rule (in the order added) that matches a received
// text and is not used up answers it; later rules are not consulted for that text.
struct Rule {
    Match when;
    std::vector<std::string> replies{};  // sent in order, each with its zero byte
    bool once = false;                 // used up by its first match
    bool batched = false;              // all replies in a single write
    bool dropAfter = false;            // close the connection once the replies are out
    // Replies computed from the received text, sent after `replies`. Runs on the server's thread
    // with its lock held: it must not call back into the server.
    std::function<std::vector<std::string>(const std::string& received)> respond{};
};

class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();  // stops
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Starts listening on 127.0.0.1 (a free port the first time, the same port again after a stop)
    // and starts the server's thread. False when the port cannot be bound.
    bool start();
    // Closes every connection and the listening socket and joins the thread; prompt. The records
    // stay readable.
    void stop();
    int port() const;

    // --- Script (may be changed at any time) ---
    // Texts sent to each new connection as soon as it is accepted.
    void setGreeting(std::vector<std::string> texts);
    void addRule(Rule rule);
    void onReceive(Match when, std::vector<std::string> replies, bool once = false);
    void clearRules();

    // --- Direct sends to the current (latest) connection; false when it is not open ---
    // The text with its zero byte appended (cut into pieces while splitWrites() is on).
    bool send(const std::string& text);
    // The bytes exactly as given, in one write.
    bool sendRaw(const std::string& bytes);
    // Every text with its zero byte, all in one write.
    bool sendBatch(const std::vector<std::string>& texts);
    // The text with its zero byte, cut into `pieces` writes of about equal size with `pauseMs`
    // between them. The first piece is written before the call returns, the others follow from
    // the server's thread; waitUntilSent() waits for the last.
    bool sendSplit(const std::string& text, int pieces = 2, int pauseMs = 30);
    // From now on every text the server sends (greeting, rule replies, send()) is cut like
    // sendSplit(); pieces <= 1 turns it off. Batches and raw bytes are never cut.
    void splitWrites(int pieces, int pauseMs = 30);
    // Waits until every queued write of every connection is on the socket.
    bool waitUntilSent(int timeoutMs, const Pump& pump = {});
    // Waits until the server has caught up with the client: nothing that has arrived is left
    // unread or unanswered (no connection waiting to be accepted, no unread bytes, no write due
    // now). A test on a stepped clock calls it after each step, so that the replies to what the
    // client sent in a frame are there for the next frame however slowly this machine runs.
    bool waitUntilIdle(int timeoutMs);

    // --- Faults ---
    // Closes the current connection now (queued writes are dropped); false when none is open.
    bool dropClient();
    // While stalled the server still accepts, but reads nothing and writes nothing; what it would
    // send is queued and goes out, and what arrived is read and answered, when the stall ends.
    void stall(bool on);
    // On: the listening socket is closed, so connects to the port are refused. Off: listens on the
    // same port again (false if that fails). Open connections are not touched.
    bool refuseConnections(bool on);
    // Each new connection is closed as soon as it is accepted (it still counts as a connection).
    void closeOnAccept(bool on);

    // --- Records (thread-safe snapshots) ---
    size_t connectionCount() const;  // connections accepted so far
    bool isConnected() const;        // the current connection is open
    std::vector<std::string> received() const;                     // every text, all connections
    std::vector<std::string> receivedOn(size_t connection) const;  // connection 0 is the first
    size_t receivedCount() const;

    // --- Bounded waits (see Waiting.h for the pump) ---
    bool waitForConnection(int timeoutMs, size_t count = 1, const Pump& pump = {});
    // The first received text at index `from` or later (in received()) that matches.
    std::optional<std::string> waitForMessage(const Match& match, int timeoutMs, size_t from = 0,
                                              const Pump& pump = {});
    bool waitForCount(size_t count, int timeoutMs, const Pump& pump = {});
    // Waits until `text` has been received at least `times` times, on all connections.
    bool waitForTimes(const std::string& text, size_t times, int timeoutMs, const Pump& pump = {});
    // Waits until the current connection is closed (by the client or by the server).
    bool waitForDisconnect(int timeoutMs, const Pump& pump = {});

private:
    using Clock = std::chrono::steady_clock;
    struct Write {
        std::string bytes;
        Clock::time_point due;
        bool closeAfter = false;
    };
    struct Connection {
        int fd = -1;
        std::string pending;  // bytes after the last zero byte
        std::deque<Write> out;
        bool wantWrite = false;  // the socket was full at the last write
        std::vector<std::string> texts;
    };
    struct ActiveRule {
        Rule rule;
        bool spent = false;
    };

    void run();
    bool openListener();
    void closeListener();
    void acceptAll();
    void readFrom(Connection& c, bool answer);
    void handleText(Connection& c, const std::string& text);
    void queueText(Connection& c, const std::string& text, int pieces, int pauseMs);
    void queueWrite(Connection& c, std::string bytes, std::chrono::milliseconds after, bool closeAfter = false);
    void flush(Connection& c);
    void closeConnection(Connection& c);
    bool sendText(const std::string& text, int pieces, int pauseMs);
    void wake();
    Connection* current();
    const Connection* current() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    std::thread::id threadId_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
    bool running_ = false;
    bool stopping_ = false;

    std::vector<std::string> greeting_;
    std::vector<ActiveRule> rules_;
    bool stalled_ = false;
    bool closeOnAccept_ = false;
    int splitPieces_ = 1;
    int splitPauseMs_ = 30;

    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::string> received_;
};

}  // namespace gcfake
