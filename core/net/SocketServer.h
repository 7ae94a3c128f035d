// The one game-server connection of the process.
//
// A non-blocking TCP socket that a per-frame poll, registered with the engine's scheduler exactly
// while the status is connecting (2) or connected (1), drives on the main thread: it completes a
// pending connect within the connect time-out (30 s of frames), reads what has arrived, cuts it
// into texts at every zero byte, parses each into a NetMessage and hands it to the delegate. Every
// change of the connection is reported to the delegate set last; the delegate is only borrowed.
//
// Status changes and their reports:
//   0/3/4 -> 2  connect() started a connect (no report)
//   2 -> 1      the poll sees the connect completed            onConnected()
//   2 -> 3      still pending after the time-out               onConnectTimeout()
//   2 -> 4      the connect failed, in connect() or the poll   onExceptionCaught(4)
//   1/2 -> 0    close(), or from 1 the peer closed / a read failed   onDisconnected()
// Every report comes after the change is complete, so a delegate may connect, close or send from
// inside any of them; connect() and close() report before they return.
//
// Receiving: each zero byte ends one text; empty texts are skipped; a text the message format
// refuses (beyond its limits) is dropped and the next one follows. A text that does not end within
// the 8192-byte read buffer is dropped whole with a log line, up to its zero byte. The bytes held
// back for an unfinished text belong to one connection: every connect and close empties them.
//
// The per-frame budget: one poll reads at most 64 KiB (kPollByteBudget) and delivers at most 4096
// messages (kPollMessageBudget), so a server that sends without pause cannot hold a frame. What
// is left (texts already read, bytes still in the socket) follows in the next frames, in order:
// each poll first delivers the texts read earlier, then reads. A peer's close is reported only
// after every text that came before it was delivered. The encryption mode that received texts
// are read in is taken at the start of each poll. The numbers: 4096 short messages (a flood of
// warnings that the game drops) take about 0.3 ms of a frame, and 100,000 of them pass in 25
// frames, well within the second after which the next message (a table snapshot) must have
// arrived; 64 KiB is eight reads of the buffer, about 650 messages of 100 bytes.
//
// Sending: one send of the bytes. What the socket does not take at once is kept in the write list
// and written, in order, by the poll while the socket is writable; while the list holds anything,
// later sends are appended to it, so nothing is sent ahead of older bytes. The list, too, belongs
// to one connection: every connect empties it, and a close hands it on (below).
//
// Closing. close() of an open connection ends it gracefully, so that its last messages (a game's
// leave, sent just before) reach the server. When close() returns the status is 0, the poll is
// off and onDisconnected() has been reported, as always; the descriptor, with the bytes still in
// the write list, has passed to the closing list, which a second per-frame callback (runClosing,
// registered while the list holds anything) drives without ever waiting:
//   1. the kept bytes are written, in order, as the socket takes them;
//   2. then the write side is shut down: the server reads the end of the stream after the last
//      message;
//   3. what the server still sends is read and dropped (at most kPollByteBudget a frame) until
//      it ends its side too; only then is the descriptor closed.
// The steps run once inside close() already, so a close with nothing kept has sent the end of
// the stream before it returns. Why not close at once: closing drops whatever the write list
// still holds, and a socket closed with unread bytes in its receive queue makes the system answer
// with a reset instead of the end of the stream; a server that meets the reset (on a send, say)
// may throw away what it had not read yet, the leave among it. The bound: a close still in
// progress after kCloseLingerSeconds of frames (a server that neither reads nor ends its side) is
// cut short and the descriptor closed as it is. Nothing of a closing connection reaches the
// delegate, and a new connect() starts beside it on a descriptor of its own.
// Why on the side: a blocking flush inside close() would hold the frame while a server that has
// stopped reading takes nothing, and then lose the bytes all the same; the system's lingering
// close (SO_LINGER) would block the same way and still reset a socket with unread input.
// A close while connecting, a failed or timed-out connect and the peer's close end at once: the
// server has nothing to read from them. The tear-down (the destructor) hands an open connection
// to the closing list too, without a report, and finishes every close in progress by the same
// steps, waiting on the sockets for at most kTearDownLingerMs in all, since no frame follows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/net/INetDelegate.h"
#include "core/net/InetAddress.h"
#include "core/net/SocketStatus.h"
#include "core/net/TcpSocket.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"

class SocketServer : public engine::Ref {
public:
    static constexpr size_t kReadBufferSize = 8192;
    static constexpr size_t kPollByteBudget = 64 * 1024;
    static constexpr unsigned kPollMessageBudget = 4096;
    static constexpr float kDefaultConnectTimeout = 30.0f;
    // The bound of a graceful close, in seconds of frames, and of the tear-down's, in milliseconds.
    static constexpr float kCloseLingerSeconds = 3.0f;
    static constexpr int kTearDownLingerMs = 500;

    // The shared instance, made on first use: status 0, time-out 30 s, no delegate.
    static SocketServer* sharedDelegate();
    // Deletes the shared instance (the application's tear-down): the socket is closed without a
    // report to the delegate. Nothing happens when no instance was made.
    static void destroyInstance();

    // The receiver of every later event (not owned; the last one set wins; null for none).
    void setDelegate(INetDelegate* delegate) { delegate_ = delegate; }
    INetDelegate* getDelegate() const { return delegate_; }

    // Where the next connect() goes.
    void setInetAddress(const InetAddress& address) { address_ = address; }
    const InetAddress& getInetAddress() const { return address_; }

    // Starts a connect to the stored address with a new socket. While connecting or connected it
    // does nothing and returns false. A connect that fails at once ends in status 4, is reported
    // through onExceptionCaught(4) before this returns, and returns false. Else status 2, true.
    bool connect();
    // Ends a pending or open connection (status 0) and reports onDisconnected() before it
    // returns; in the other states it does nothing. An open connection closes gracefully on the
    // side (above): its kept bytes are still written.
    void close();

    // Sends the bytes. Returns the number of bytes the socket took now, or -1 on an error or
    // without a socket. The bytes it did not take are kept and follow from the poll, and while
    // kept bytes wait, the whole message is appended to them and 0 is returned. A send error
    // changes nothing here; the next read sees the failure.
    int sendSocketData(const char* data, int length);

    SocketStatus getSocketStatus() const { return status_; }
    bool isConnected() const { return status_ == SocketStatusConnected; }

    // The connect time-out, in seconds of frames.
    float getSoTimeout() const { return connectTimeout_; }
    void setSoTimeout(float seconds) { connectTimeout_ = seconds; }

    // Bytes kept in the write list, not yet taken by the socket.
    size_t getPendingWriteSize() const;
    // Closed connections whose graceful close is still in progress.
    size_t getClosingCount() const { return closing_.size(); }

    // The per-frame poll (dt: seconds since the last frame); registered with the engine's
    // scheduler while the status is 1 or 2.
    void runSchedule(float dt);
    // The per-frame step of the closes in progress; registered while there are any.
    void runClosing(float dt);

protected:
    SocketServer();
    ~SocketServer() override;

private:
    // A closed connection on its way out: its descriptor and the bytes it still has to write.
    struct Closing {
        explicit Closing(TcpSocket&& s) : socket(std::move(s)) {}
        TcpSocket socket;
        std::string rest;
        size_t written = 0;
        float elapsed = 0;
        bool writeShut = false;
        bool peerEnded = false;
    };

    void registerEveryFrame(engine::SEL_SCHEDULE selector, bool& registered);
    void unregisterEveryFrame(engine::SEL_SCHEDULE selector, bool& registered);
    void registerPoll();
    void unregisterPoll();
    // Ends the current connection: poll off, descriptor closed, buffers emptied, the new status.
    void endConnection(SocketStatus status);
    void pollConnect(float dt);
    void pollConnected();
    // Delivers the complete texts in the read buffer, while `messagesLeft` lasts. False when the
    // delegate ended the connection during a delivery.
    bool deliverTexts(unsigned& messagesLeft);
    // Before a read: moves the unfinished text to the buffer's start, or drops it when it fills
    // the whole buffer.
    void makeRoom();
    void deliver(const char* text, size_t length);
    void flushWriteList();
    void clearBuffers();
    // Moves the open descriptor and the write list to the closing list after a first step.
    void handToClosing();
    // One step of a graceful close that never waits; true when it is finished.
    static bool stepClosing(Closing& closing);
    void registerClosing();
    void unregisterClosing();
    // The tear-down: steps every close in progress, waiting on the sockets, for at most `ms`.
    void finishClosing(int ms);

    bool pollRegistered_ = false;
    float connectElapsed_ = 0;
    float connectTimeout_ = kDefaultConnectTimeout;
    std::deque<std::string> writeList_;
    size_t writeOffset_ = 0;  // bytes of the first block already sent
    InetAddress address_;
    TcpSocket socket_;
    char readBuffer_[kReadBufferSize];
    // The read buffer holds [readStart_, readLength_): texts not yet delivered, then an unfinished
    // one; [readStart_, readScanned_) holds no zero byte.
    size_t readStart_ = 0;
    size_t readScanned_ = 0;
    size_t readLength_ = 0;
    bool discardingText_ = false;  // inside a text that did not fit the read buffer
    bool enciphered_ = false;      // the encryption mode of this poll's texts
    SocketStatus status_ = SocketStatusClosed;
    INetDelegate* delegate_ = nullptr;
    std::vector<std::unique_ptr<Closing>> closing_;
    bool closingRegistered_ = false;
    // Counts connections begun and ended, so a delivery loop notices that the delegate closed or
    // reconnected from inside a callback.
    uint64_t session_ = 0;
};
