// The benchmarks' game server at full speed: on its own thread it accepts one connection on a
// listener of 127.0.0.1 and writes a block over and over until told to stop or the peer goes.
#pragma once

#include <atomic>
#include <cerrno>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/LoopbackSockets.h"

namespace benchsupport {

inline void sendUntilStopped(int listenFd, const std::string& block, const std::atomic<bool>& stop) {
    int fd = -1;
    while (fd < 0 && !stop) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) fd = gcfake::acceptLoopback(listenFd);
    }
    size_t offset = 0;
    while (fd >= 0 && !stop) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        const ssize_t n = ::send(fd, block.data() + offset, block.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        offset = (offset + size_t(n)) % block.size();
    }
    if (fd >= 0) ::close(fd);
}

}  // namespace benchsupport
