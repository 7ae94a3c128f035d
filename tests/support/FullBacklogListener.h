// A port on 127.0.0.1 where a connect stays pending: for tests of the connect time-out.
//
// It listens with a backlog of 0 and never accepts, and fills its accept queue with a connection
// of its own. Linux then drops every further SYN to the port, so a further connect stays in
// progress (the client keeps resending its SYN) until the client gives up. start() checks this
// with a probe connect and reports false when the system does not behave so.
#pragma once

#include <vector>

namespace gcfake {

class FullBacklogListener {
public:
    FullBacklogListener() = default;
    ~FullBacklogListener();
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    // True when the port is ready: a probe connect was still pending after probeMs.
    bool start(int probeMs = 100);
    void stop();
    int port() const { return port_; }

private:
    int listenFd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace gcfake
