#include "tests/support/FakeOperatorService.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

namespace gcfake {

namespace {

constexpr int kStartWaitMs = 2000;

// The path of a rule as the server sees it: with its leading "/" and without the "?" that the
// client's addresses end in.
std::string normalPath(std::string path) {
    if (!path.empty() && path.back() == '?') path.pop_back();
    if (!path.empty() && path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool matches(const HttpRule& rule, const RecordedRequest& request) {
    if (!rule.method.empty() && !equalsIgnoringCase(rule.method, request.method)) return false;
    if (!rule.path.empty() && normalPath(rule.path) != request.path) return false;
    if (!rule.bodyContains.empty() && request.body.find(rule.bodyContains) == std::string::npos) return false;
    return !rule.bodyMatches || rule.bodyMatches(request.body);
}

}  // namespace

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return value;
    }
    return {};
}

FakeOperatorService::FakeOperatorService() = default;

FakeOperatorService::~FakeOperatorService() { stop(); }

bool FakeOperatorService::start() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (server_) return true;
    auto server = std::make_unique<httplib::Server>();
    // One handler for every path of every method; the routing is done by the rules.
    const httplib::Server::Handler handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    const std::string everyPath = ".*";
    server->Get(everyPath, handler).Post(everyPath, handler).Put(everyPath, handler);
    server->Patch(everyPath, handler).Delete(everyPath, handler).Options(everyPath, handler);
    // One request per connection: an idle kept-alive connection would hold up stop() for the
    // keep-alive time-out, and clients open a new connection without trouble.
    server->set_keep_alive_max_count(1);
    server->set_read_timeout(1);
    const int port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    httplib::Server* raw = server.get();
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    // stop() only takes effect once the server runs, so wait for that here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
    while (!raw->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!raw->is_running()) {
        raw->stop();
        thread_.join();
        return false;
    }
    server_ = std::move(server);
    port_ = port;
    return true;
}

void FakeOperatorService::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!server_) return;
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    server_.reset();
    stopping_ = false;
}

int FakeOperatorService::port() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return port_;
}

std::string FakeOperatorService::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }

void FakeOperatorService::addRule(HttpRule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!rule.name.empty()) {
        auto same = std::find_if(rules_.begin(), rules_.end(), [&](const HttpRule& r) { return r.name == rule.name; });
        if (same != rules_.end()) {
            *same = std::move(rule);
            return;
        }
    }
    rules_.push_back(std::move(rule));
}

void FakeOperatorService::onPost(const std::string& path, const std::string& bodyContains, const std::string& reply) {
    addRule({"POST", path, bodyContains, 200, reply});
}

void FakeOperatorService::clearRules() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
}

std::vector<RecordedRequest> FakeOperatorService::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t FakeOperatorService::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

bool FakeOperatorService::waitForRequests(size_t count, int timeoutMs, const Pump& pump) {
    std::unique_lock<std::mutex> lock(mutex_);
    return detail::waitUntil(lock, changed_, timeoutMs, pump, [&] { return requests_.size() >= count; });
}

// Runs on one of the server's worker threads for every request, whatever its method.
void FakeOperatorService::handle(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    const size_t question = request.target.find('?');
    if (question != std::string::npos) recorded.query = request.target.substr(question + 1);
    recorded.body = request.body;
    for (const auto& header : request.headers) recorded.headers.emplace_back(header.first, header.second);

    std::unique_lock<std::mutex> lock(mutex_);
    std::optional<HttpRule> rule;
    for (const auto& candidate : rules_) {
        if (matches(candidate, recorded)) {
            rule = candidate;
            break;
        }
    }
    requests_.push_back(std::move(recorded));
    changed_.notify_all();

    if (!rule) {
        response.status = 404;
        return;
    }
    const auto released = [this] { return stopping_; };
    if (rule->neverAnswer) {
        changed_.wait(lock, released);
    } else if (rule->delayMs > 0) {
        changed_.wait_for(lock, std::chrono::milliseconds(rule->delayMs), released);
    }
    if (stopping_) {
        response.status = kReleasedStatus;
        return;
    }
    response.status = rule->status;
    response.set_content(rule->body, rule->contentType.c_str());
}

}  // namespace gcfake
