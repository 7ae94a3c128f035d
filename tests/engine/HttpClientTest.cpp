/*
 * Runs the HTTP client against a real server inside the test process and checks what each reply
 * carries and when it is delivered. A test registers handlers on the fixture's server and sends
 * requests through get() or send(), whose callback copies each response into replies. Callbacks
 * run inside engine::deliverAllFinished(), which stands for the frame boundary, so a test has to
 * pump it, mostly through deliverUntil(), before it looks at replies. The client is one shared
 * instance and is destroyed after each test, while the server and the replies it may still refer
 * to exist.
 */
#include "engine/platform/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "tests/support/RefusingPort.h"
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

namespace {
// A real HTTP server on 127.0.0.1 with a free port. Handlers that must wait do so on hold(),
// which the destructor releases before stopping, so the server always stops promptly.
class TestServer {
public:
    // The port is bound here, before the thread starts, so url() gives the right address as soon
    // as the constructor returns.
    TestServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing until the server runs: a test that ends before the thread got going
        // would otherwise wait for ever in the destructor's join.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        release();
        server_.stop();
        // The join comes last because a std::thread that is still joinable when destroyed ends the
        // whole program.
        thread_.join();
    }
    httplib::Server& server() { return server_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Blocks a handler until release() (at most 10 s).
    void hold() {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate lets a handler that arrives after release() pass at once, and sends it
        // back to waiting if it wakes without cause.
        cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }
    // May be called more than once: a test can release early and the destructor does so again.
    // Nothing sets the flag back, so later hold() calls return immediately.
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    // Guarded by mutex_, since the test thread sets it while handler threads read it.
    bool released_ = false;
};

// A copy of what one callback saw, kept by value because the checks run after the callback has
// returned.
struct Reply {
    HttpClient* client;
    std::string tag;
    bool succeeded;
    long code;
    std::string body;
    std::string error;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture, and googletest calls TearDown before it destroys the
    // fixture's members, so no request outlives what its callback writes to.
    void TearDown() override { HttpClient::destroyInstance(); }

    void get(const std::string& url, const std::string& tag) { send(HttpRequest::Type::GET, url, tag, ""); }

    void send(HttpRequest::Type type, const std::string& url, const std::string& tag, const std::string& body,
              const std::vector<std::string>& headers = {}) {
        HttpRequest request;
        request.setUrl(url);
        request.setRequestType(type);
        request.setTag(tag);
        // Pointer and length are passed together, so a body with zero bytes in it is not cut
        // short.
        request.setRequestData(body.data(), body.size());
        request.setHeaders(headers);
        request.setResponseCallback([this](HttpClient* client, HttpResponse* response) {
            // Building the string from the iterators keeps zero bytes as well, which a C string
            // would end at.
            const std::vector<char>& data = *response->getResponseData();
            replies.push_back({client, response->getTag(), response->isSucceed(), response->getResponseCode(),
                               std::string(data.begin(), data.end()), response->getErrorBuffer()});
        });
        HttpClient::getInstance()->send(std::move(request));
    }

    // Runs frame-boundary deliveries until `count` replies have come or `ms` have passed.
    bool deliverUntil(size_t count, int ms = 5000) {
        auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (replies.size() < count && Clock::now() < deadline) {
            HttpClient::getInstance()->waitForNext(20);
            engine::deliverAllFinished();
        }
        return replies.size() >= count;
    }

    TestServer server;
    std::vector<Reply> replies;
};

}  // namespace

TEST_F(HttpClientTest, AnOkReplyKeepsEveryByteAndComesOnlyAtTheFrameBoundary) {
    // The explicit length of 7 matters: without it the string would stop at the first zero and
    // hold just "a".
    const std::string bytes("a\0b\0\0c\xff", 7);
    server.server().Get("/bytes", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "application/octet-stream");
    });
    get(server.url("/bytes"), "notice");
    // The reply is finished here but not handed over: replies is still empty and pendingCount()
    // stays at 1 until the delivery below.
    ASSERT_TRUE(HttpClient::getInstance()->waitForNext(5000));
    EXPECT_TRUE(replies.empty()) << "nothing is delivered before the frame boundary";
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);
    engine::deliverAllFinished();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].client, HttpClient::getInstance());
    EXPECT_EQ(replies[0].tag, "notice");
    EXPECT_TRUE(replies[0].succeeded);
    EXPECT_EQ(replies[0].code, 200);
    EXPECT_EQ(replies[0].body, bytes);
    EXPECT_EQ(replies[0].error, "");
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

// A full HTTP answer with an error status counts as failed, yet its code and body still reach the
// callback, with the status as the error text.
TEST_F(HttpClientTest, ANotFoundReplyIsNotASuccess) {
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    get(server.url("/missing"), "rooms");
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].code, 404);
    EXPECT_EQ(replies[0].error, "HTTP status 404");
    EXPECT_EQ(replies[0].body, "not here");
    EXPECT_EQ(replies[0].tag, "rooms");
}

TEST_F(HttpClientTest, APostBodyAndHeadersArriveIntact) {
    // Sixteen bytes take in the literal's own closing zero, so the body has a zero byte in the
    // middle and another at its end.
    const std::string body("p=abc+/=\0\x01\xfe end", 16);
    std::string received, header, method;
    server.server().Post("/data/login.ashx", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        method = req.method;
        header = req.get_header_value("X-Test");
        res.set_content("{\"success\":true}", "application/json");
    });
    // The address ends in a bare question mark, an empty query, and must still reach the handler
    // registered without it.
    send(HttpRequest::Type::POST, server.url("/data/login.ashx?"), "login", body, {"X-Test: yes"});
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_TRUE(replies[0].succeeded) << replies[0].error;
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(received, body);
    EXPECT_EQ(header, "yes");
    EXPECT_EQ(replies[0].body, "{\"success\":true}");
}

TEST_F(HttpClientTest, AnEmptyPostIsSent) {
    // The starting value tells a handler that never ran ("none") from one that got an empty body
    // ("POST:").
    std::string method = "none";
    server.server().Post("/empty", [&](const httplib::Request& req, httplib::Response& res) {
        method = req.method + ":" + req.body;
        res.set_content("ok", "text/plain");
    });
    send(HttpRequest::Type::POST, server.url("/empty"), "e", "");
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_TRUE(replies[0].succeeded) << replies[0].error;
    EXPECT_EQ(method, "POST:");
}

TEST_F(HttpClientTest, ARefusedConnectionFailsWithCurlsMessage) {
    gcfake::RefusingPort refusing;
    get(refusing.url(""), "refused");
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_FALSE(replies[0].succeeded);
    // Code 0 means that no HTTP status was received, which sets this case apart from a 404.
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_FALSE(replies[0].error.empty());
    EXPECT_EQ(replies[0].tag, "refused");
}

TEST_F(HttpClientTest, AServerThatNeverAnswersRunsIntoTheTotalTimeOut) {
    server.server().Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        server.hold();
        res.set_content("too late", "text/plain");
    });
    // The second number is the limit for the whole request. The handler holds for up to 10 s, so a
    // reply within 3 s can only come from the client giving up.
    HttpClient::getInstance()->setTimeouts(1000, 300);
    EXPECT_EQ(HttpClient::getInstance()->getTotalTimeoutMs(), 300);
    auto started = Clock::now();
    get(server.url("/hang"), "hang");
    ASSERT_TRUE(deliverUntil(1, 5000));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_NE(replies[0].error.find("timed out"), std::string::npos) << replies[0].error;
}

TEST_F(HttpClientTest, RepliesComeInRequestOrderEvenWhenALaterOneFinishesFirst) {
    // Atomic because the handler sets it on a server thread while the test thread polls it.
    std::atomic<bool> fastServed{false};
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.hold();
        res.set_content("slow", "text/plain");
    });
    server.server().Get("/fast", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
        fastServed = true;
    });
    get(server.url("/slow"), "first");
    get(server.url("/fast"), "second");

    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!fastServed && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fastServed);
    // The second reply is in; it still waits for the first.
    for (int i = 0; i < 10; ++i) {
        // Ten deliveries spread over 200 ms give the finished second reply ample chance to come
        // out early, if order were not kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine::deliverAllFinished();
    }
    EXPECT_TRUE(replies.empty());

    server.release();
    ASSERT_TRUE(deliverUntil(2));
    EXPECT_EQ(replies[0].tag, "first");
    EXPECT_EQ(replies[0].body, "slow");
    EXPECT_EQ(replies[1].tag, "second");
    EXPECT_EQ(replies[1].body, "fast");
}

// The refused file address is sent first and must still take place 0 in the order, so reply i + 1
// belongs to number i and 21 replies are due in all.
TEST_F(HttpClientTest, ManyRequestsGetOneReplyEachInOrder) {
    server.server().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1].str(), "text/plain");
    });
    get("file:///etc/hostname", "not http");
    for (int i = 0; i < 20; ++i) get(server.url("/n/" + std::to_string(i)), std::to_string(i));
    ASSERT_TRUE(deliverUntil(21)) << replies.size();
    EXPECT_FALSE(replies[0].succeeded) << "only HTTP and HTTPS are allowed";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(replies[i + 1].tag, std::to_string(i));
        EXPECT_EQ(replies[i + 1].body, std::to_string(i));
    }
    // One more delivery must add nothing, which shows that no request is answered twice.
    engine::deliverAllFinished();
    EXPECT_EQ(replies.size(), 21u);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    server.server().Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    HttpRequest request;
    request.setUrl(server.url("/x"));
    request.setTag("outer");
    // The callback sends a new request in the middle of a delivery. It logs "outer" before
    // sending, so "inner" can only follow it.
    request.setResponseCallback([this](HttpClient*, HttpResponse* response) {
        replies.push_back({nullptr, response->getTag(), response->isSucceed(), 0, "", ""});
        get(server.url("/x"), "inner");
    });
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(deliverUntil(2));
    EXPECT_EQ(replies[0].tag, "outer");
    EXPECT_EQ(replies[1].tag, "inner");
    EXPECT_TRUE(replies[1].succeeded);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingRequestsPromptly) {
    server.server().Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        server.hold();
        res.set_content("late", "text/plain");
    });
    server.server().Get("/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("f", "text/plain"); });
    get(server.url("/hang"), "hang");
    get(server.url("/fast"), "fast");
    // Gives both requests time to reach the server, so that one is likely stuck in its handler and
    // the other finished but undelivered when the client goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto started = Clock::now();
    HttpClient::destroyInstance();
    // The stuck handler would hold for up to 10 s; staying below 500 ms shows that destruction
    // does not wait for the answer.
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(500));
    // Delivering with the client gone must run no callback, not even for the request that may have
    // finished.
    engine::deliverAllFinished();
    EXPECT_TRUE(replies.empty());
}
