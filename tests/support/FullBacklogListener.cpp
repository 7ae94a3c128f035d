#include "tests/support/FullBacklogListener.h"

#include "tests/support/LoopbackSockets.h"

#include <unistd.h>

namespace gcfake {

namespace {
// Enough to fill a queue of length 0 (which holds one connection) even where the kernel lets one
// more in; each filler that does not complete is itself pending and harmless.
constexpr int kFillers = 3;
constexpr int kFillerWaitMs = 200;
}  // namespace

FullBacklogListener::~FullBacklogListener() { stop(); }

bool FullBacklogListener::start(int probeMs) {
    stop();
    listenFd_ = openLoopbackListener(0, 0);
    if (listenFd_ < 0) return false;
    port_ = localPort(listenFd_);
    for (int i = 0; i < kFillers; ++i) {
        const int fd = startLoopbackConnect(port_);
        if (fd < 0) break;
        fillers_.push_back(fd);
        if (awaitConnect(fd, kFillerWaitMs) != ConnectState::Completed) break;  // the queue is full already
    }
    const int probe = startLoopbackConnect(port_);
    if (probe < 0) return false;
    const bool pending = awaitConnect(probe, probeMs) == ConnectState::Pending;
    ::close(probe);
    return pending;
}

void FullBacklogListener::stop() {
    for (int fd : fillers_) ::close(fd);
    fillers_.clear();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

}  // namespace gcfake
