/*
 * Opens one loopback connection within a time limit and reads its stream as single recv results or
 * as zero-ended texts. readTexts and waitForEnd repeat readOnce against one deadline, and ended_,
 * once set, stops further reads. Bytes beyond the wanted texts stay in pending_ for the next
 * readTexts; readOnce does not look there.
 */
#include "tests/fakes/WireClient.h"

#include <chrono>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gcfake::testing {

namespace {
using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll would then wait without limit.
    return left > 0 ? static_cast<int>(left) : 0;
}
}  // namespace

WireClient::WireClient(int port, int connectTimeoutMs) {
    fd_ = startLoopbackConnect(port);
    if (fd_ >= 0) state_ = awaitConnect(fd_, connectTimeoutMs);
}

WireClient::~WireClient() {
    if (fd_ >= 0) ::close(fd_);
}

bool WireClient::write(const std::string& bytes) {
    // A partial send counts as failure. MSG_NOSIGNAL makes a closed peer an error instead of a
    // SIGPIPE that would kill the test.
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string WireClient::readOnce(int timeoutMs) {
    if (ended_) return {};
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return {};
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // Zero is an orderly close and -1 an error such as a reset.
    if (n <= 0) {
        ended_ = true;
        return {};
    }
    return std::string(buffer, static_cast<size_t>(n));
}

std::vector<std::string> WireClient::readTexts(size_t count, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<std::string> texts;
    while (true) {
        size_t end;
        while (texts.size() < count && (end = pending_.find('\0')) != std::string::npos) {
            texts.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        if (texts.size() >= count || ended_ || remainingMs(deadline) == 0) return texts;
        pending_ += readOnce(remainingMs(deadline));
    }
}

bool WireClient::waitForEnd(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ended_ && remainingMs(deadline) > 0) readOnce(remainingMs(deadline));
    return ended_;
}

}  // namespace gcfake::testing
