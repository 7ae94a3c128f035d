// The runner's demo services, all on 127.0.0.1: an operator HTTP service on the address of the
// client's server-address file (port 8088; a free port when another program holds that one) and a
// game server on a free port, answering from the demo tables (runner/DemoTables.h) and recording
// what they get. Built only with the test fakes (GC_HAVE_DEMO_SERVICES).
#pragma once

#ifdef GC_HAVE_DEMO_SERVICES

#include <atomic>
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runner/DemoTables.h"
#include "tests/support/FakeGameServer.h"

namespace httplib {
class Server;
}

namespace runner {

struct DemoRequest {
    std::string method;
    std::string path;
    std::string body;
};

class DemoServices {
public:
    // The port of the operator address in assets/config.json.
    static constexpr int kOperatorPort = 8088;

    DemoServices();
    ~DemoServices();  // stops
    DemoServices(const DemoServices&) = delete;
    DemoServices& operator=(const DemoServices&) = delete;

    // Starts the game server on a free port and the operator service on `operatorPort` (0: a free
    // port); with `orFreePort`, on a free port when `operatorPort` is taken. False, with the reason
    // in `error` and nothing left running, when either cannot start.
    bool start(int operatorPort, std::string& error, bool orFreePort = false);
    void stop();

    int operatorPort() const { return operatorPort_; }
    int gameServerPort() const { return gameServer_.port(); }

    // What the operator service got, in order (thread-safe snapshot).
    std::vector<DemoRequest> requests() const;
    gcfake::FakeGameServer& gameServer() { return gameServer_; }
    const gcfake::FakeGameServer& gameServer() const { return gameServer_; }

    // The clock of the tables that run on their own (baccarat, banker niuniu): seconds from any
    // start. Real seconds unless set (before start), and then a thread sends what falls due every
    // 50 ms. A test that steps the client faster than real time gives its stepped seconds and calls
    // sendDueTexts() after each step: no thread runs the clock then, so what falls due goes out at
    // the same stepped time however loaded the machine is.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Sends, to the last connection, the texts the tables' clocks make due by now.
    void sendDueTexts();

    // A readable account of what both services got.
    void printRecord(std::ostream& out) const;

private:
    mutable std::mutex mutex_;
    std::vector<DemoRequest> requests_;
    std::unique_ptr<httplib::Server> http_;
    std::thread httpThread_;
    int operatorPort_ = 0;
    // Seconds since the services were made, the tables' clock.
    double now() const;
    // Every 50 ms, sendDueTexts() (real seconds only).
    void runClock();

    std::mutex repliesMutex_;          // the game server's thread and the clock's
    demo::GameServerReplies replies_;  // under repliesMutex_
    gcfake::FakeGameServer gameServer_;
    std::thread clockThread_;
    std::atomic<bool> clockRunning_{false};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::function<double()> clock_;
};

}  // namespace runner

#endif  // GC_HAVE_DEMO_SERVICES
