/*
 * Wraps one socket descriptor and checks that it is open before handing it to the system. A
 * connect takes openSocket(), connectSocket(), then isWritable() until it is true, and
 * isConnectDone() for the outcome.
 */
#include "core/net/TcpSocket.h"

#include <cerrno>

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TcpSocket::~TcpSocket() { closeSocket(); }

// The other's -1 keeps its destructor from closing the descriptor now owned here.
TcpSocket::TcpSocket(TcpSocket&& other) noexcept : fd_(other.fd_), address_(other.address_) { other.fd_ = -1; }

bool TcpSocket::openSocket() {
    if (fd_ >= 0) return true;
    fd_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (fd_ < 0) return false;
    const int flags = ::fcntl(fd_, F_GETFL, 0);
    const int on = 1;
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0 ||
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        closeSocket();
        return false;
    }
    return true;
}

bool TcpSocket::connectSocket() {
    if (fd_ < 0) return false;
    if (::connect(fd_, address_.getSockAddr(), address_.getLength()) == 0) return true;
    // EINTR: the connect goes on in the background, as EINPROGRESS.
    return errno == EINPROGRESS || errno == EINTR;
}

void TcpSocket::closeSocket() {
    if (fd_ < 0) return;
    ::close(fd_);
    // Reset so that a second close, such as the destructor's, does nothing; the system may by then
    // have given the number to another connection.
    fd_ = -1;
}

bool TcpSocket::shutdownWrite() { return fd_ >= 0 && ::shutdown(fd_, SHUT_WR) == 0; }

long TcpSocket::readSocket(char* buffer, size_t size) {
    if (fd_ < 0) return -1;
    return long(::recv(fd_, buffer, size, 0));
}

long TcpSocket::writeSocket(const char* data, size_t length) {
    if (fd_ < 0) return -1;
    return long(::send(fd_, data, length, MSG_NOSIGNAL));
}

// poll() rather than select(): the same zero-time-out look, without select's limit on the
// descriptor number (an fd_set cannot hold a descriptor of FD_SETSIZE or above).
bool TcpSocket::ready(short events) const {
    if (fd_ < 0) return false;
    pollfd p{fd_, events, 0};
    int n;
    do {
        n = ::poll(&p, 1, 0);
    } while (n < 0 && errno == EINTR);
    // POLLERR and POLLHUP are reported without being asked for, so a failed connect counts as
    // ready.
    return n > 0 && (p.revents & (events | POLLERR | POLLHUP)) != 0;
}

bool TcpSocket::isReadable() const { return ready(POLLIN); }

bool TcpSocket::isWritable() const { return ready(POLLOUT); }

bool TcpSocket::isConnectDone() const {
    if (fd_ < 0) return false;
    int error = 0;
    socklen_t length = sizeof error;
    // Reading SO_ERROR also clears it, so a second call after a failure could return true.
    return ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}
