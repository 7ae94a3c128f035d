/*
 * Runs a poll() loop on one thread that accepts loopback connections, cuts the incoming bytes into
 * texts at zero bytes and answers each text by the first matching rule. Everything to be sent
 * passes through a per-connection queue of timed writes: queueText() and queueWrite() fill it and
 * flush() empties it. Test threads call the same helpers directly under mutex_, then wake the loop
 * through an eventfd so that it rebuilds its poll set. The private helpers expect the lock to be
 * held already. Changes to texts, queues and connections notify changed_, on which the waits
 * sleep.
 */
#include "tests/support/FakeGameServer.h"

#include "tests/support/LoopbackSockets.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gcfake {

namespace {

// Fields are not escaped and empty ones keep their place: {"a", "", "b"} gives "a&&b", and an
// empty list gives an empty string.
std::string joinFields(const std::vector<std::string>& fields) {
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) joined += '&';
        joined += fields[i];
    }
    return joined;
}

// The zero byte is counted in the string's size, so even an empty text becomes one byte to send.
std::string framed(const std::string& text) { return text + '\0'; }

}  // namespace

// clientText(5, {"a", "b"}) gives "!^^!5@a&b$$"; without fields it is "!^^!5@$$".
std::string clientText(int id, const std::vector<std::string>& fields) {
    return "!^^!" + std::to_string(id) + "@" + joinFields(fields) + "$$";
}

std::string serverText(int id, const std::vector<std::string>& fields) {
    return std::to_string(id) + "@" + joinFields(fields);
}

Match::Match(const char* prefix) : Match(std::string(prefix)) {}
// A text shorter than the prefix does not match, and an empty prefix matches every text.
Match::Match(const std::string& prefix)
    : test_([prefix](const std::string& text) { return text.compare(0, prefix.size(), prefix) == 0; }) {}
Match Match::prefix(const std::string& text) { return Match(text); }
Match Match::exact(const std::string& text) {
    return Match([text](const std::string& received) { return received == text; });
}
// The closing "@" keeps ids apart: id(1) does not match a text that starts with "!^^!12@".
Match Match::id(int id) { return Match("!^^!" + std::to_string(id) + "@"); }
Match Match::any() {
    return Match([](const std::string&) { return true; });
}

FakeGameServer::FakeGameServer() = default;

FakeGameServer::~FakeGameServer() { stop(); }

// Calling it while running changes nothing. The new thread first blocks on the lock held here, so
// it begins its loop only after this call has finished setting the state.
bool FakeGameServer::start() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) return true;
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) return false;
    if (!openListener()) {
        ::close(wakeFd_);
        wakeFd_ = -1;
        return false;
    }
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
}

// The lock is released before the join because the server's thread has to take it again after
// poll() to see stopping_. Rules, greeting, records and port_ survive, so after a restart
// connection indexes carry on from the old ones.
void FakeGameServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) return;
        stopping_ = true;
        wake();
    }
    thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    threadId_ = std::thread::id();
    // closeConnection() still writes to the wake descriptor through wake(), so that descriptor is
    // closed only after the connections.
    for (auto& c : connections_) closeConnection(*c);
    closeListener();
    ::close(wakeFd_);
    wakeFd_ = -1;
    running_ = false;
    stopping_ = false;
    changed_.notify_all();
}

int FakeGameServer::port() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return port_;
}

// port_ is 0 until the first listener is open; from then on it holds the real port, which later
// calls ask for again.
bool FakeGameServer::openListener() {
    if (listenFd_ >= 0) return true;
    listenFd_ = openLoopbackListener(port_, 16);
    if (listenFd_ < 0) return false;
    port_ = localPort(listenFd_);
    return true;
}

void FakeGameServer::closeListener() {
    if (listenFd_ < 0) return;
    // The server thread's poll() holds the socket open past close(), and it keeps accepting until
    // that poll returns; shutdown() stops the listening at once.
    ::shutdown(listenFd_, SHUT_RDWR);
    ::close(listenFd_);
    listenFd_ = -1;
}

// Makes the server's thread look at its state again. Changes made on that thread itself need no
// wake: it rebuilds its poll set after every round.
void FakeGameServer::wake() {
    // Wakes add up in the eventfd's counter, so several of them before the thread's next look cost
    // it one round. A descriptor of -1 means the server is not running.
    if (wakeFd_ < 0 || std::this_thread::get_id() == threadId_) return;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

// The server's thread: polls the listener, the open connections that are not stalled and the wake
// descriptor, and sleeps no longer than the next delayed piece of a split message is due.
void FakeGameServer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    threadId_ = std::this_thread::get_id();
    std::vector<pollfd> fds;
    // The raw pointers stay good while the lock is released for poll(): connections are never
    // erased, and each lives in its own allocation even when the vector grows.
    std::vector<Connection*> polled;
    while (!stopping_) {
        fds.clear();
        polled.clear();
        // The order is fixed: the wake descriptor at 0, the listener at 1 if it is open, then the
        // connections. firstConnection is therefore 2 with a listener and 1 without, and polled[i]
        // belongs to fds[firstConnection + i].
        fds.push_back({wakeFd_, POLLIN, 0});
        if (listenFd_ >= 0) fds.push_back({listenFd_, POLLIN, 0});
        const size_t firstConnection = fds.size();
        int timeoutMs = -1;
        const auto now = Clock::now();
        // During a stall only the wake descriptor and the listener are polled; unread bytes would
        // otherwise make poll() return at once, round after round.
        if (!stalled_) {
            for (auto& c : connections_) {
                if (c->fd < 0) continue;
                fds.push_back({c->fd, static_cast<short>(POLLIN | (c->wantWrite ? POLLOUT : 0)), 0});
                polled.push_back(c.get());
                // A connection whose socket is full waits for POLLOUT instead of a time; its front
                // write is already due and would give a timeout of 0.
                if (!c->out.empty() && !c->wantWrite) {
                    // Rounded up, so that poll() does not return just before the write is due: 0.4
                    // ms left becomes 1 ms, where truncation would give 0 and a busy loop. Overdue
                    // writes give 0.
                    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(c->out.front().due - now);
                    const int ms = static_cast<int>(std::max<int64_t>(wait.count(), 0));
                    timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
                }
            }
        }
        lock.unlock();
        ::poll(fds.data(), fds.size(), timeoutMs);
        lock.lock();
        if (stopping_) break;

        // Reading resets the counter to zero; left unread, it would make each later poll() return
        // immediately.
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
        }
        // The listener may have been closed or replaced while the lock was free, so the polled
        // descriptor must still be the current one.
        if (firstConnection > 1 && (fds[1].revents & POLLIN) && fds[1].fd == listenFd_) acceptAll();
        for (size_t i = 0; i < polled.size(); ++i) {
            Connection& c = *polled[i];
            const pollfd& p = fds[firstConnection + i];
            // A connection closed by a direct call while this thread polled is left alone.
            if (c.fd != p.fd || stalled_) continue;
            if (p.revents & POLLOUT) c.wantWrite = false;
            // A hang-up or error is also sent to readFrom(), whose recv() first yields what is
            // left and then reports the end, which closes the connection.
            if (p.revents & (POLLIN | POLLHUP | POLLERR)) readFrom(c, true);
        }
        // Covers every connection, not just those with events, because a delayed piece falls due
        // by timeout alone.
        for (auto& c : connections_) flush(*c);
    }
}

// Takes connections until acceptLoopback() returns none, so one event can empty the backlog. Each
// becomes the current connection, even one that is closed at once.
void FakeGameServer::acceptAll() {
    while (true) {
        const int fd = acceptLoopback(listenFd_);
        if (fd < 0) return;
        connections_.push_back(std::make_unique<Connection>());
        Connection& c = *connections_.back();
        c.fd = fd;
        if (closeOnAccept_) {
            closeConnection(c);
        } else {
            for (const auto& text : greeting_) queueText(c, text, splitPieces_, splitPauseMs_);
            flush(c);
        }
        changed_.notify_all();
    }
}

// Reads all that has arrived. Each zero byte ends one text, which is recorded and, when `answer`,
// handed to the script. The peer's close or a read error closes the connection.
void FakeGameServer::readFrom(Connection& c, bool answer) {
    char buffer[4096];
    while (c.fd >= 0) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            closeConnection(c);
            return;
        }
        // Texts need not line up with reads: "ab" followed by "c\0d" records "abc" and keeps "d"
        // in pending for the next read.
        c.pending.append(buffer, static_cast<size_t>(n));
        size_t end;
        // The descriptor is checked again for each text because a rule with dropAfter can close
        // the connection in handleText(); texts behind that one then stay unrecorded.
        while (c.fd >= 0 && (end = c.pending.find('\0')) != std::string::npos) {
            std::string text = c.pending.substr(0, end);
            c.pending.erase(0, end + 1);
            c.texts.push_back(text);
            received_.push_back(text);
            changed_.notify_all();
            if (answer) handleText(c, text);
        }
    }
}

// A text that no rule matches gets no answer. The replies are copied, so a rule that is not `once`
// can answer again with its full list.
void FakeGameServer::handleText(Connection& c, const std::string& text) {
    for (auto& active : rules_) {
        if (active.spent || !active.rule.when(text)) continue;
        const Rule& rule = active.rule;
        if (rule.once) active.spent = true;
        std::vector<std::string> replies = rule.replies;
        if (rule.respond) {
            for (auto& extra : rule.respond(text)) replies.push_back(std::move(extra));
        }
        if (rule.batched) {
            std::string bytes;
            for (const auto& reply : replies) bytes += framed(reply);
            if (!bytes.empty()) queueWrite(c, std::move(bytes), std::chrono::milliseconds(0));
        } else {
            for (const auto& reply : replies) queueText(c, reply, splitPieces_, splitPauseMs_);
        }
        // An empty write carries the close through the queue, so it takes effect after the
        // replies, including pieces that are still waiting for their time.
        if (rule.dropAfter) queueWrite(c, std::string(), std::chrono::milliseconds(0), true);
        flush(c);
        return;
    }
}

// Queues the framed text as `pieces` writes of about equal size, each `pauseMs` after the one
// before it.
void FakeGameServer::queueText(Connection& c, const std::string& text, int pieces, int pauseMs) {
    const std::string bytes = framed(text);
    // There are never more pieces than bytes, so no piece is empty; the zero byte makes the upper
    // bound at least 1.
    const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(pieces, 1)), 1, bytes.size());
    size_t begin = 0;
    for (size_t i = 1; i <= count; ++i) {
        // Ends computed from the total spread the remainder: 10 bytes in 3 pieces end at 3, 6 and
        // 10, giving sizes 3, 3 and 4.
        const size_t end = bytes.size() * i / count;
        queueWrite(c, bytes.substr(begin, end - begin), std::chrono::milliseconds(i == 1 ? 0 : pauseMs));
        begin = end;
    }
}

// Queues one write, due `after` the later of now and the write queued before it.
void FakeGameServer::queueWrite(Connection& c, std::string bytes, std::chrono::milliseconds after,
                                bool closeAfter) {
    if (c.fd < 0) return;
    Clock::time_point base = Clock::now();
    // Due times never decrease along the queue, so flush() need only look at the front. With a 30
    // ms pause, three pieces queued at time t are due at t, t+30 and t+60, and a text sent
    // meanwhile lines up behind them.
    if (!c.out.empty()) base = std::max(base, c.out.back().due);
    c.out.push_back({std::move(bytes), base + after, closeAfter});
}

// Writes the queued writes that are due, each with one send; stops at a full socket or at a write
// that is not due yet.
void FakeGameServer::flush(Connection& c) {
    if (stalled_) return;
    while (c.fd >= 0 && !c.wantWrite && !c.out.empty() && c.out.front().due <= Clock::now()) {
        Write& w = c.out.front();
        if (!w.bytes.empty()) {
            const ssize_t n = ::send(c.fd, w.bytes.data(), w.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                c.wantWrite = true;
                break;
            }
            if (n < 0) {
                closeConnection(c);
                break;
            }
            if (static_cast<size_t>(n) < w.bytes.size()) {
                // Only the unsent rest stays at the front, to be resumed after POLLOUT. closeAfter
                // is not acted on until the last byte has gone.
                w.bytes.erase(0, static_cast<size_t>(n));
                c.wantWrite = true;
                break;
            }
        }
        // Copied first, because pop_front() destroys the write that w refers to.
        const bool closeAfter = w.closeAfter;
        c.out.pop_front();
        if (closeAfter) closeConnection(c);
    }
    changed_.notify_all();
    // The server's thread must learn of writes that wait for their time or for room.
    if (c.fd >= 0 && !c.out.empty()) wake();
}

// Does nothing on a closed connection. The entry stays in connections_ with its texts, marked by
// fd -1, and its emptied queue keeps waitUntilSent() from waiting for it.
void FakeGameServer::closeConnection(Connection& c) {
    if (c.fd < 0) return;
    ::shutdown(c.fd, SHUT_WR);
    ::close(c.fd);
    c.fd = -1;
    c.out.clear();
    c.wantWrite = false;
    changed_.notify_all();
    wake();
}

// The latest accepted connection, open or not; there is no fallback to an older one that is still
// open.
FakeGameServer::Connection* FakeGameServer::current() {
    return connections_.empty() ? nullptr : connections_.back().get();
}

const FakeGameServer::Connection* FakeGameServer::current() const {
    return connections_.empty() ? nullptr : connections_.back().get();
}

void FakeGameServer::setGreeting(std::vector<std::string> texts) {
    std::lock_guard<std::mutex> lock(mutex_);
    greeting_ = std::move(texts);
}

void FakeGameServer::addRule(Rule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back({std::move(rule), false});
}

void FakeGameServer::onReceive(Match when, std::vector<std::string> replies, bool once) {
    Rule rule{std::move(when), std::move(replies)};
    rule.once = once;
    addRule(std::move(rule));
}

void FakeGameServer::clearRules() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
}

// True means the text was queued on an open connection. Later pieces, a full socket or a stall can
// leave bytes in the queue after the return.
bool FakeGameServer::send(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    return sendText(text, splitPieces_, splitPauseMs_);
}

bool FakeGameServer::sendRaw(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = current();
    if (!c || c->fd < 0) return false;
    queueWrite(*c, bytes, std::chrono::milliseconds(0));
    flush(*c);
    return true;
}

// Takes no lock of its own: sendRaw() locks mutex_, which is not recursive.
bool FakeGameServer::sendBatch(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const auto& text : texts) bytes += framed(text);
    return sendRaw(bytes);
}

bool FakeGameServer::sendSplit(const std::string& text, int pieces, int pauseMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    return sendText(text, pieces, pauseMs);
}

bool FakeGameServer::sendText(const std::string& text, int pieces, int pauseMs) {
    Connection* c = current();
    if (!c || c->fd < 0) return false;
    queueText(*c, text, pieces, pauseMs);
    flush(*c);
    return true;
}

void FakeGameServer::splitWrites(int pieces, int pauseMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    splitPieces_ = std::max(pieces, 1);
    splitPauseMs_ = std::max(pauseMs, 0);
}

// Holds at once when there are no connections. Writes held back by a stall keep it waiting.
bool FakeGameServer::waitUntilSent(int timeoutMs, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [this] {
        return std::all_of(connections_.begin(), connections_.end(), [](const auto& c) { return c->out.empty(); });
    });
}

bool FakeGameServer::waitUntilIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The server's thread answers under the lock, so while this thread holds it the state below
    // is not half-way through a reply. The no-op pump makes the wait look again every millisecond.
    return detail::waitUntil(lock, changed_, timeoutMs, [] {}, [this] {
        // A stalled server will neither read nor write, so there is nothing to catch up with.
        if (stalled_) return true;
        if (listenFd_ >= 0) {
            // A zero timeout only looks whether a connection is waiting; accepting it is left to
            // the server's thread.
            pollfd listening{listenFd_, POLLIN, 0};
            if (::poll(&listening, 1, 0) > 0) return false;
        }
        const auto now = Clock::now();
        for (const auto& c : connections_) {
            if (c->fd < 0) continue;
            int unread = 0;
            if (::ioctl(c->fd, FIONREAD, &unread) == 0 && unread > 0) return false;
            // Pieces due later and writes blocked by a full socket do not count as busy. With a 30
            // ms pause, the server is idle between the first and second piece.
            if (!c->out.empty() && !c->wantWrite && c->out.front().due <= now) return false;
        }
        return true;
    });
}

// The client's last texts are read (and recorded) first, so that the close goes out as an orderly
// end of the stream and not as a reset that could discard what the client has not read yet.
bool FakeGameServer::dropClient() {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = current();
    if (!c || c->fd < 0) return false;
    // Passing false records the last texts without running the rules, so no reply is queued just
    // before the close.
    readFrom(*c, false);
    closeConnection(*c);
    return true;
}

void FakeGameServer::stall(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    stalled_ = on;
    // When a stall ends, the woken round flushes the queued writes first; the round after it polls
    // the connections again and reads what arrived.
    wake();
}

bool FakeGameServer::refuseConnections(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return false;
    if (on) {
        closeListener();
    } else if (!openListener()) {
        return false;
    }
    wake();
    return true;
}

void FakeGameServer::closeOnAccept(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    closeOnAccept_ = on;
}

size_t FakeGameServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_.size();
}

bool FakeGameServer::isConnected() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Connection* c = current();
    return c && c->fd >= 0;
}

std::vector<std::string> FakeGameServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// An index past the last connection gives an empty list, the same as a connection that sent no
// texts.
std::vector<std::string> FakeGameServer::receivedOn(size_t connection) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connection >= connections_.size()) return {};
    return connections_[connection]->texts;
}

size_t FakeGameServer::receivedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_.size();
}

bool FakeGameServer::waitForConnection(int timeoutMs, size_t count, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [&] { return connections_.size() >= count; });
}

std::optional<std::string> FakeGameServer::waitForMessage(const Match& match, int timeoutMs, size_t from,
                                                          const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::optional<std::string> found;
    // Kept between checks, so each text is tested once however often the wait wakes. Passing an
    // earlier receivedCount() as `from` skips all texts recorded before that moment.
    size_t next = from;
    detail::waitUntil(lock, changed_, timeoutMs, pump, [&] {
        for (; next < received_.size(); ++next) {
            if (match(received_[next])) {
                found = received_[next];
                return true;
            }
        }
        return false;
    });
    return found;
}

bool FakeGameServer::waitForCount(size_t count, int timeoutMs, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [&] { return received_.size() >= count; });
}

bool FakeGameServer::waitForTimes(const std::string& text, size_t times, int timeoutMs, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [&] {
        // Compares whole texts, unlike a Match built from a string, which tests only the prefix.
        return size_t(std::count(received_.begin(), received_.end(), text)) >= times;
    });
}

bool FakeGameServer::waitForDisconnect(int timeoutMs, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [this] {
        // Before the first connection there is nothing to lose, so the wait goes on. A close by
        // the client is noticed only when the server reads, hence not during a stall.
        const Connection* c = current();
        return c && c->fd < 0;
    });
}

}  // namespace gcfake
