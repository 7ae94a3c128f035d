/*
 * Runs one non-blocking connection as a state machine that advances once per frame. runSchedule()
 * sends a pending connect to pollConnect() and an open one to pollConnected(), which alternates
 * between delivering buffered texts and reading more, then writes kept bytes. A failed, timed-out,
 * dropped or closed connection goes through endConnection(), which resets the buffers and changes
 * session_ before the delegate hears of it. Closing descriptors live apart in closing_, stepped by
 * runClosing(), which leaves socket_ free for the next connect.
 */
#include "core/net/SocketServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace {
SocketServer* sharedServer = nullptr;

bool nothingNow(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }
}  // namespace

SocketServer* SocketServer::sharedDelegate() {
    if (!sharedServer) sharedServer = new SocketServer();
    return sharedServer;
}

void SocketServer::destroyInstance() {
    SocketServer* server = sharedServer;
    sharedServer = nullptr;
    delete server;
}

SocketServer::SocketServer() = default;

SocketServer::~SocketServer() {
    if (sharedServer == this) sharedServer = nullptr;
    unregisterPoll();
    unregisterClosing();
    if (status_ == SocketStatusConnected) handToClosing();
    finishClosing(kTearDownLingerMs);
    socket_.closeSocket();
}

void SocketServer::registerEveryFrame(engine::SEL_SCHEDULE selector, bool& registered) {
    // Scheduling the same selector again only updates it, so this never adds a second callback
    // (and one unscheduled earlier in this frame, from inside itself, is revived).
    engine::Director::getInstance()->getScheduler()->schedule(selector, this, 0, false);
    registered = true;
}

void SocketServer::unregisterEveryFrame(engine::SEL_SCHEDULE selector, bool& registered) {
    if (!registered) return;
    registered = false;
    if (auto* director = engine::Director::getInstanceIfAlive()) director->getScheduler()->unschedule(selector, this);
}

void SocketServer::registerPoll() { registerEveryFrame(schedule_selector(SocketServer::runSchedule), pollRegistered_); }

void SocketServer::unregisterPoll() {
    unregisterEveryFrame(schedule_selector(SocketServer::runSchedule), pollRegistered_);
}

void SocketServer::clearBuffers() {
    readStart_ = 0;
    readScanned_ = 0;
    readLength_ = 0;
    discardingText_ = false;
    writeList_.clear();
    writeOffset_ = 0;
}

// Makes no report itself: callers invoke the delegate afterwards, so a connect() from inside the
// callback is not undone by a later reset here. Raising session_ tells a deliverTexts() loop
// further up the stack to stop.
void SocketServer::endConnection(SocketStatus status) {
    unregisterPoll();
    socket_.closeSocket();
    clearBuffers();
    connectElapsed_ = 0;
    status_ = status;
    ++session_;
}

bool SocketServer::connect() {
    if (status_ == SocketStatusConnected || status_ == SocketStatusConnecting) return false;
    socket_.setInetAddress(address_);
    if (!socket_.openSocket() || !socket_.connectSocket()) {
        endConnection(SocketStatusConnectFailed);
        if (delegate_) delegate_->onExceptionCaught(SocketStatusConnectFailed);
        return false;
    }
    clearBuffers();
    // A callback may close and reconnect in one go: session_ then goes from 5 to 6 on the close
    // and to 7 here, so it still differs from the 5 that deliverTexts() remembered.
    ++session_;
    registerPoll();
    connectElapsed_ = 0;
    status_ = SocketStatusConnecting;
    return true;
}

void SocketServer::close() {
    if (status_ != SocketStatusConnected && status_ != SocketStatusConnecting) return;
    if (status_ == SocketStatusConnected) {
        // Must run before endConnection(), which would close the descriptor and clear the write
        // list. The closing list can be empty afterwards, since the first step may already finish
        // the close.
        handToClosing();
        if (!closing_.empty()) registerClosing();
    }
    endConnection(SocketStatusClosed);
    if (delegate_) delegate_->onDisconnected();
}

int SocketServer::sendSocketData(const char* data, int length) {
    if (!socket_.isOpen() || length < 0 || (!data && length > 0)) return -1;
    if (!writeList_.empty()) {
        writeList_.emplace_back(data, size_t(length));
        return 0;
    }
    long sent = socket_.writeSocket(data, size_t(length));
    if (sent < 0) {
        if (!nothingNow(errno)) return -1;
        sent = 0;
    }
    // Example: of 1000 bytes the socket takes 600; the last 400 are kept and 600 is returned. When
    // it had no room, sent is 0 and the whole message is kept.
    if (sent < length) writeList_.emplace_back(data + sent, size_t(length - sent));
    return int(sent);
}

size_t SocketServer::getPendingWriteSize() const {
    size_t total = 0;
    for (const auto& block : writeList_) total += block.size();
    return total - writeOffset_;
}

void SocketServer::runSchedule(float dt) {
    if (status_ == SocketStatusConnecting) {
        pollConnect(dt);
    } else if (status_ == SocketStatusConnected) {
        pollConnected();
    }
}

void SocketServer::pollConnect(float dt) {
    if (!socket_.isWritable()) {
        // The comparison comes before the addition: the time-out fires on the first pending frame
        // after more than the time-out has been counted.
        if (connectElapsed_ > connectTimeout_) {
            endConnection(SocketStatusTimedOut);
            if (delegate_) delegate_->onConnectTimeout();
        } else {
            connectElapsed_ += dt;
        }
        return;
    }
    // A pending connect turns writable when it fails as well as when it succeeds, so the socket's
    // error decides which it was.
    if (!socket_.isConnectDone()) {
        endConnection(SocketStatusConnectFailed);
        if (delegate_) delegate_->onExceptionCaught(SocketStatusConnectFailed);
        return;
    }
    status_ = SocketStatusConnected;
    if (delegate_) delegate_->onConnected();
}

void SocketServer::pollConnected() {
    enciphered_ = NetMessage::receivedTextsEnciphered();
    unsigned messagesLeft = kPollMessageBudget;
    size_t bytesLeft = kPollByteBudget;
    for (;;) {
        // The delegate closed or reconnected: the rest belonged to the old connection and went
        // with it.
        if (!deliverTexts(messagesLeft)) return;
        // Going past this check means deliverTexts() stopped for lack of a zero byte, not of
        // budget. makeRoom() relies on that: what is left in the buffer is then one unfinished
        // text.
        if (messagesLeft == 0 || bytesLeft == 0) break;  // the rest waits for the next frame
        makeRoom();
        const size_t room = kReadBufferSize - readLength_;
        // The size is never 0: makeRoom() leaves free space and bytesLeft was just checked. A read
        // of 0 bytes would return 0 and look like the peer's close.
        const long n = socket_.readSocket(readBuffer_ + readLength_, room < bytesLeft ? room : bytesLeft);
        if (n < 0 && nothingNow(errno)) break;
        if (n <= 0) {
            endConnection(SocketStatusClosed);
            if (delegate_) delegate_->onDisconnected();
            return;
        }
        readLength_ += size_t(n);
        bytesLeft -= size_t(n);
    }
    flushWriteList();
}

// With ab, two zero bytes and cd in the buffer, ab is delivered, the empty text is skipped without
// using the budget, and cd stays with readStart_ at 4 and readScanned_ at 6, so the next search
// begins at the newly read bytes.
bool SocketServer::deliverTexts(unsigned& messagesLeft) {
    const uint64_t session = session_;
    while (messagesLeft > 0 && readScanned_ < readLength_) {
        const char* zero =
            static_cast<const char*>(std::memchr(readBuffer_ + readScanned_, '\0', readLength_ - readScanned_));
        if (!zero) {
            readScanned_ = readLength_;
            break;
        }
        const size_t start = readStart_;
        const size_t end = size_t(zero - readBuffer_);
        // Moved past the text before the delivery: a callback that closes resets these positions
        // to 0, and setting them afterwards would overwrite that.
        readStart_ = readScanned_ = end + 1;
        if (discardingText_) {
            discardingText_ = false;  // the end of a text that was dropped
        } else if (end > start) {
            --messagesLeft;
            deliver(readBuffer_ + start, end - start);
            if (session_ != session) return false;
        }
    }
    return true;
}

void SocketServer::makeRoom() {
    const size_t rest = readLength_ - readStart_;
    // A text of 8191 bytes plus its zero byte just fits; one of 8192 bytes fills the buffer
    // without an end and is dropped. While discarding, everything left belongs to that same text,
    // so the buffer is emptied again without a second log line.
    if (discardingText_ || rest == kReadBufferSize) {
        if (!discardingText_) {
            engine::log("received text dropped: no end of message within %zu bytes", kReadBufferSize);
            discardingText_ = true;
        }
        readStart_ = readScanned_ = readLength_ = 0;
        return;
    }
    if (readStart_ == 0) return;
    if (rest > 0) std::memmove(readBuffer_, readBuffer_ + readStart_, rest);
    readStart_ = 0;
    readScanned_ = rest;
    readLength_ = rest;
}

void SocketServer::deliver(const char* text, size_t length) {
    NetMessage message;
    if (!message.parseReceived(text, length, enciphered_)) return;  // beyond the limits: logged and dropped
    if (delegate_) delegate_->onMessageReceived(message);
}

void SocketServer::flushWriteList() {
    while (!writeList_.empty() && socket_.isWritable()) {
        const std::string& block = writeList_.front();
        long sent = socket_.writeSocket(block.data() + writeOffset_, block.size() - writeOffset_);
        if (sent < 0) return;  // no room after all, or an error that the next read will report
        writeOffset_ += size_t(sent);
        if (writeOffset_ < block.size()) return;
        writeList_.pop_front();
        writeOffset_ = 0;
    }
}

void SocketServer::handToClosing() {
    auto closing = std::make_unique<Closing>(std::move(socket_));
    for (const auto& block : writeList_) closing->rest += block;
    // The blocks are joined from the first one's start, so the offset carries over: blocks of 400
    // and 100 bytes with 150 sent give 500 bytes with 350 to write.
    closing->written = writeOffset_;
    writeList_.clear();
    writeOffset_ = 0;
    if (!stepClosing(*closing)) closing_.push_back(std::move(closing));
}

bool SocketServer::stepClosing(Closing& c) {
    while (c.written < c.rest.size()) {
        const long sent = c.socket.writeSocket(c.rest.data() + c.written, c.rest.size() - c.written);
        if (sent < 0) {
            if (nothingNow(errno)) break;
            return true;  // the peer is gone: nothing more can reach it
        }
        c.written += size_t(sent);
    }
    if (c.written == c.rest.size() && !c.writeShut) {
        if (!c.socket.shutdownWrite()) return true;
        c.writeShut = true;
    }
    char scratch[4096];
    size_t budget = kPollByteBudget;
    while (!c.peerEnded && budget > 0) {
        const long n = c.socket.readSocket(scratch, std::min(sizeof scratch, budget));
        if (n > 0) {
            budget -= size_t(n);
        } else if (n == 0) {
            c.peerEnded = true;  // it may still read what we write: the rest goes on
        } else if (nothingNow(errno)) {
            break;
        } else {
            return true;  // reset or error: the connection is over
        }
    }
    return c.writeShut && c.peerEnded;
}

void SocketServer::runClosing(float dt) {
    // The index stays put after an erase, because the next entry moves into its place. With frames
    // of 0.5 s, elapsed is 3.0 in the seventh call, which is not above the limit; the eighth, at
    // 3.5, cuts the close short.
    for (size_t i = 0; i < closing_.size();) {
        Closing& c = *closing_[i];
        // As for the connect: the comparison comes before the addition.
        if (stepClosing(c) || c.elapsed > kCloseLingerSeconds) {
            closing_.erase(closing_.begin() + long(i));  // closes the descriptor
            continue;
        }
        c.elapsed += dt;
        ++i;
    }
    if (closing_.empty()) unregisterClosing();
}

void SocketServer::registerClosing() {
    registerEveryFrame(schedule_selector(SocketServer::runClosing), closingRegistered_);
}

void SocketServer::unregisterClosing() {
    unregisterEveryFrame(schedule_selector(SocketServer::runClosing), closingRegistered_);
}

void SocketServer::finishClosing(int ms) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    std::vector<pollfd> fds;
    for (;;) {
        closing_.erase(std::remove_if(closing_.begin(), closing_.end(),
                                      [](const std::unique_ptr<Closing>& c) { return stepClosing(*c); }),
                       closing_.end());
        // Rounded up, so a remaining 0.4 ms still waits 1 ms instead of ending the loop early. The
        // steps above come before this check, so each close gets one even when no time is left.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (closing_.empty() || left <= 0) break;
        fds.clear();
        for (const auto& c : closing_) {
            const bool writing = c->written < c->rest.size();
            // An ended peer leaves the socket readable for good, so asking for POLLIN again would
            // make poll() return at once and the loop spin. Some event is still asked for in each
            // entry: a close with nothing to write and an ended peer was finished above.
            fds.push_back({c->socket.getSocket(), short((c->peerEnded ? 0 : POLLIN) | (writing ? POLLOUT : 0)), 0});
        }
        ::poll(fds.data(), fds.size(), int(left));
    }
    closing_.clear();
}
