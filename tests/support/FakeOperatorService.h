// A fake of the operator's HTTP service on 127.0.0.1 for end-to-end tests and the runner's demo
// mode. It answers from a table of rules chosen by method, path and body, records every request,
// and can answer late or not at all (a held request is released when the service stops).
#pragma once

#include "tests/support/Waiting.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace gcfake {

// One route. A request matches when every given part matches; the first matching rule answers.
struct HttpRule {
    std::string method{};        // "POST", "GET", ...; empty for any
    std::string path{};          // exact; empty for any; "data/login.ashx?" and "/data/login.ashx" are the same
    std::string bodyContains{};  // empty for any body
    int status = 200;
    std::string body{};
    int delayMs = 0;             // answer this much later (cut short by stop())
    bool neverAnswer = false;    // hold the request until stop()
    // Tested after bodyContains, on a worker thread with the service's lock held: it must not call
    // back into the service.
    std::function<bool(const std::string& body)> bodyMatches{};
    std::string contentType = "text/plain";
    // A named rule replaces the earlier rule of the same name in its place (see addRule).
    std::string name{};
};

struct RecordedRequest {
    std::string method;
    std::string path;   // without the query, with its leading "/"
    std::string query;  // the text after "?", empty when none
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name (compared without case), or "".
    std::string header(const std::string& name) const;
};

class FakeOperatorService {
public:
    // What a held or delayed request gets when the service stops under it.
    static constexpr int kReleasedStatus = 503;

    FakeOperatorService();
    ~FakeOperatorService();  // stops
    FakeOperatorService(const FakeOperatorService&) = delete;
    FakeOperatorService& operator=(const FakeOperatorService&) = delete;

    // Listens on a free port of 127.0.0.1 with its own thread; false when it cannot.
    bool start();
    // Releases held and delayed requests, stops listening and joins the thread; prompt.
    void stop();
    int port() const;
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;

    // Appends the rule, or, when it has a name that an earlier rule has, replaces that one in its
    // place. Takes effect for the next request, also while running. Unmatched requests get 404
    // with an empty body.
    void addRule(HttpRule rule);
    // Shorthand: POST to `path` whose body contains `bodyContains`, answered with 200 and `reply`.
    void onPost(const std::string& path, const std::string& bodyContains, const std::string& reply);
    void clearRules();

    // Every request in order of arrival (held ones included), thread-safe snapshot.
    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    bool waitForRequests(size_t count, int timeoutMs, const Pump& pump = {});

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool stopping_ = false;
    std::vector<HttpRule> rules_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace gcfake
