// A non-blocking IPv4 TCP socket: a descriptor (-1 = none) and the address it connects to.
//
// Nothing here waits: the readiness checks look with a zero time-out, reads and writes are
// non-blocking, and a write to a peer that has gone returns -1 (EPIPE) instead of raising the
// broken-pipe signal.
#pragma once

#include <cstddef>

#include "core/net/InetAddress.h"

class TcpSocket {
public:
    TcpSocket() = default;
    // Closes the descriptor.
    virtual ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    // Takes over the other's descriptor and address; the other is left without a descriptor.
    TcpSocket(TcpSocket&& other) noexcept;

    void setInetAddress(const InetAddress& address) { address_ = address; }
    const InetAddress& getInetAddress() const { return address_; }

    // When no descriptor is open: a TCP socket, non-blocking, with TCP_NODELAY. True when a
    // descriptor is open afterwards; any failure closes it again.
    bool openSocket();
    // Starts the connect to the stored address. True for a good start: connected at once, or
    // in progress.
    bool connectSocket();
    // Closes the descriptor when one is open.
    void closeSocket();
    void disconnectSocket() { closeSocket(); }
    // Ends the sending side (the peer reads the end of the stream after the last byte written);
    // reading goes on. False without a descriptor or when the system refuses.
    bool shutdownWrite();

    // recv / send of the bytes; -1 without a descriptor. errno tells an error from a socket that
    // has nothing to give or no room now (EAGAIN).
    long readSocket(char* buffer, size_t size);
    long writeSocket(const char* data, size_t length);

    // Readiness with a zero time-out. A socket with an error or a hung-up peer counts as both
    // readable and writable, so the read or the connect check that follows sees the failure.
    bool isReadable() const;
    bool isWritable() const;
    // For a connect seen writable: true when the socket's pending error could be read and is 0.
    bool isConnectDone() const;

    int getSocket() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    bool ready(short events) const;

    int fd_ = -1;
    InetAddress address_;
};
