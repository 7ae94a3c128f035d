/*
 * Runs an operator service over HTTP and a game server side by side, records what they get and
 * sends the texts the tables make due. HTTP handlers run on the library's threads and share
 * requests_ under mutex_; the game server's rule and sendDueTexts() share replies_ under
 * repliesMutex_. start() brings up the game server, then HTTP, then the clock thread if no clock
 * was set. stop() ends the clock thread first, then HTTP, then the game server.
 */
#include "runner/DemoServices.h"

#ifdef GC_HAVE_DEMO_SERVICES

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <ostream>

#include "runner/DemoTables.h"

namespace runner {

namespace {

constexpr int kStartWaitMs = 2000;

// The login body carries the credentials: the record shows only that they came.
// Login keys are hidden too.
std::string shownBody(const DemoRequest& r) {
    // The size leaves out the two characters of "p=": a body "p=abcde" is shown as 5 characters.
    if (r.body.compare(0, 2, "p=") == 0) return "p=(credentials, " + std::to_string(r.body.size() - 2) + " characters)";
    std::string shown = r.body;
    size_t at = shown.find("&key=");
    if (at != std::string::npos) {
        // at + 5 skips "&key=" to the start of the value, which runs to the next '&' or to the end
        // of the body. Fields after it stay readable.
        size_t end = shown.find('&', at + 5);
        shown.replace(at + 5, (end == std::string::npos ? shown.size() : end) - (at + 5), "(hidden)");
    }
    return shown;
}

// The game login (id 1) carries the login key as its last field: shown hidden.
std::string shownText(const std::string& text) {
    // The '@' in the prefix keeps ids such as 10 or 101 from matching. A text "!^^!1@a&b&k$$" is
    // shown as "!^^!1@a&b&(hidden)$$"; the end mark goes with the cut field and is put back.
    if (text.compare(0, 6, "!^^!1@") != 0) return text;
    size_t lastField = text.rfind('&');
    if (lastField == std::string::npos) return text;
    return text.substr(0, lastField + 1) + "(hidden)$$";
}

}  // namespace

DemoServices::DemoServices() {
    // The rule runs on the game server's thread, the only one that touches the replies' state.
    gameServer_.addRule({gcfake::Match::any(), {}, false, false, false, [this](const std::string& received) {
                             // The lock is needed because sendDueTexts() changes the same replies_
                             // from the clock's thread or a test's.
                             std::lock_guard<std::mutex> lock(repliesMutex_);
                             return replies_.answer(received, now());
                         }});
}

DemoServices::~DemoServices() { stop(); }

bool DemoServices::start(int operatorPort, std::string& error, bool orFreePort) {
    if (http_) return true;
    if (!gameServer_.start()) {
        error = "the demo game server cannot listen on 127.0.0.1";
        return false;
    }

    auto server = std::make_unique<httplib::Server>();
    // Only SO_REUSEADDR: the library's default also shares the port (SO_REUSEPORT), which would let
    // a second service start on a port that one already listens on.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Read after the game server has started, since the operator's replies carry this port to the
    // client.
    const int gamePort = gameServer_.port();
    const httplib::Server::Handler handler = [this, gamePort](const httplib::Request& request,
                                                               httplib::Response& response) {
        {
            // Recorded before a reply is chosen, so requests that end in a 404, every GET among
            // them, are in the record too.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({request.method, request.path, request.body});
        }
        const auto reply = request.method == "POST" ? demo::operatorReply(request.path, request.body, gamePort)
                                                    : std::nullopt;
        if (!reply) {
            response.status = 404;
            return;
        }
        response.status = 200;
        response.set_content(*reply, "text/plain; charset=utf-8");
    };
    server->Post(".*", handler).Get(".*", handler);
    // One request per connection, so that stop() is not held up by an idle kept-alive connection.
    server->set_keep_alive_max_count(1);
    // A connection that sends nothing holds its worker for about a second at most, which also
    // bounds how long stop() waits for it.
    server->set_read_timeout(1);

    int port = operatorPort;
    bool bound = operatorPort != 0 && server->bind_to_port("127.0.0.1", operatorPort);
    // Port 0 comes straight here; a taken port does so only with orFreePort. The library returns
    // the port it got, or a negative number on failure, so port and bound are set together.
    if (!bound && (operatorPort == 0 || orFreePort)) bound = (port = server->bind_to_any_port("127.0.0.1")) > 0;
    if (!bound) {
        gameServer_.stop();
        error = "the demo operator service cannot listen on 127.0.0.1:" + std::to_string(operatorPort) +
                " (is the port taken by another program?)";
        return false;
    }
    // The thread uses a plain pointer because the unique_ptr is moved into http_ below; the server
    // object itself stays where it is.
    httplib::Server* raw = server.get();
    httpThread_ = std::thread([raw] { raw->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
    // Waiting here means that true is returned only once the server is running. http_ is set after
    // that, so a failed start can be tried again.
    while (!raw->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!raw->is_running()) {
        raw->stop();
        httpThread_.join();
        gameServer_.stop();
        error = "the demo operator service did not start";
        return false;
    }
    http_ = std::move(server);
    operatorPort_ = port;
    if (!clock_) {
        // Set before the thread is made, or runClock() could find it false and return at once.
        clockRunning_ = true;
        clockThread_ = std::thread([this] { runClock(); });
    }
    return true;
}

double DemoServices::now() const {
    // Both callers hold repliesMutex_, so a set clock never runs on two threads at once. It does
    // run on the game server's thread too, and it must not call sendDueTexts(), which would take
    // the same lock again.
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void DemoServices::runClock() {
    while (clockRunning_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sendDueTexts();
    }
}

void DemoServices::sendDueTexts() {
    std::vector<std::string> due;
    {
        std::lock_guard<std::mutex> lock(repliesMutex_);
        due = replies_.tick(now());
    }
    // Sent outside the lock: the server's own thread takes repliesMutex_ under its lock.
    for (const std::string& text : due) gameServer_.send(text);
}

void DemoServices::stop() {
    clockRunning_ = false;
    // Joined first, so that no due text is sent to a game server already stopped. The wait is one
    // 50 ms sleep plus a send at most in the normal course.
    if (clockThread_.joinable()) clockThread_.join();
    if (http_) {
        http_->stop();
        // The join comes before the reset because the thread still uses the server through its
        // plain pointer. The checks here let the destructor call stop() again after an explicit
        // call.
        httpThread_.join();
        http_.reset();
    }
    gameServer_.stop();
}

std::vector<DemoRequest> DemoServices::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void DemoServices::printRecord(std::ostream& out) const {
    // Works on a copy, so a slow stream does not hold up the HTTP handlers.
    const std::vector<DemoRequest> got = requests();
    out << "demo operator service got " << got.size() << " request(s):\n";
    for (const DemoRequest& r : got) out << "  " << r.method << " " << r.path << " " << shownBody(r) << "\n";
    const std::vector<std::string> texts = gameServer_.received();
    out << "demo game server had " << gameServer_.connectionCount() << " connection(s) and got " << texts.size()
        << " message(s):\n";
    for (const std::string& t : texts) out << "  " << shownText(t) << "\n";
}

}  // namespace runner

#endif  // GC_HAVE_DEMO_SERVICES
