// A bare TCP client for the tests of the fakes: blocking reads with a bound, one write per call.
#pragma once

#include "tests/support/LoopbackSockets.h"

#include <string>
#include <vector>

namespace gcfake::testing {

class WireClient {
public:
    explicit WireClient(int port, int connectTimeoutMs = 2000);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    ConnectState state() const { return state_; }
    bool connected() const { return state_ == ConnectState::Completed; }
    // One send of the bytes as given.
    bool write(const std::string& bytes);
    // The bytes of one recv once some have arrived; empty after timeoutMs or at the end of the stream.
    std::string readOnce(int timeoutMs);
    // Reads until `count` zero-ended texts have arrived (or timeoutMs passed); returns the texts
    // without their zero bytes.
    std::vector<std::string> readTexts(size_t count, int timeoutMs);
    // True when the peer has closed the stream within timeoutMs (data before the end is discarded).
    bool waitForEnd(int timeoutMs);
    bool ended() const { return ended_; }

private:
    int fd_ = -1;
    ConnectState state_ = ConnectState::Failed;
    bool ended_ = false;
    std::string pending_;
};

}  // namespace gcfake::testing
