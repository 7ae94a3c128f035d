#include "tests/support/FakeOperatorService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>

namespace {

using gcfake::FakeOperatorService;
using gcfake::HttpRule;
using Clock = std::chrono::steady_clock;

constexpr int kWaitMs = 10000;

class FakeOperatorServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.start()); }

    // Each call gives a new client with its own connection. The 5 second read limit bounds a
    // request that gets no answer, so a test that holds one has to release it sooner.
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", service.port());
        c.set_connection_timeout(2);
        c.set_read_timeout(5);
        return c;
    }

    FakeOperatorService service;
};

TEST_F(FakeOperatorServiceTest, RoutesByMethodPathAndBody) {
    service.onPost("data/login.ashx?", "p=", R"({"success":true,"msg":"KEY"})");
    // The longer body text first: "action=getnotice" is also in "action=getnotice2".
    service.onPost("data/client_data.ashx?", "action=getnotice2", "login notice");
    service.onPost("data/client_data.ashx?", "action=getnotice", "rolling notice");
    // The empty method matches both GET and POST, as the two /status cases below show.
    service.addRule({"", "/status", "", 500, "down"});
    HttpRule odd{"POST", "data/client_data.ashx"};
    // Added last, this rule sees only what the body texts above did not take: "abc" has 3
    // characters and gets "odd", "abcd" has 4 and gets 404. "action=getnotice2" has 17, but an
    // earlier rule answers it.
    odd.bodyMatches = [](const std::string& body) { return body.size() % 2 == 1; };
    odd.body = "odd";
    service.addRule(odd);

    struct Case {
        const char* method;
        const char* target;
        const char* body;
        int status;
        const char* reply;
    };
    // The last two cases show that a rule for POST does not answer GET, and that a path must match
    // to its end, not just at its start.
    const Case cases[] = {
        {"POST", "/data/login.ashx?", "p=abc", 200, R"({"success":true,"msg":"KEY"})"},
        {"POST", "/data/client_data.ashx?", "action=getnotice2", 200, "login notice"},
        {"POST", "/data/client_data.ashx?", "action=getnotice", 200, "rolling notice"},
        {"GET", "/status", "", 500, "down"},
        {"POST", "/status", "x", 500, "down"},
        {"POST", "/data/client_data.ashx?", "abc", 200, "odd"},
        {"POST", "/data/client_data.ashx?", "abcd", 404, ""},
        {"GET", "/data/login.ashx", "", 404, ""},
        {"POST", "/data/login.ashx/more", "p=abc", 404, ""},
    };
    auto http = client();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target + " " + c.body);
        const auto result = std::string(c.method) == "GET"
                                ? http.Get(c.target)
                                : http.Post(c.target, c.body, "application/x-www-form-urlencoded");
        // httplib gives an empty result when no HTTP response came, and that must not be
        // dereferenced. A 404 or 500 is still a result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.reply);
    }
}

TEST_F(FakeOperatorServiceTest, RecordsEveryRequestInOrder) {
    auto http = client();
    ASSERT_TRUE(http.Post("/data/client_data.ashx?", "action=getuserinfo&uid=u1&key=k", "text/plain"));
    ASSERT_TRUE(http.Get("/page?uid=u1&key=k"));
    ASSERT_TRUE(service.waitForRequests(2, kWaitMs));

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/data/client_data.ashx");
    // A "?" with nothing after it leaves the query empty and is not part of the path.
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].body, "action=getuserinfo&uid=u1&key=k");
    // httplib sends the name as "Content-Type", so the lookup must ignore case.
    EXPECT_EQ(requests[0].header("content-type"), "text/plain");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].path, "/page");
    EXPECT_EQ(requests[1].query, "uid=u1&key=k");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_FALSE(service.waitForRequests(3, 50));
    EXPECT_EQ(service.baseUrl(), "http://127.0.0.1:" + std::to_string(service.port()) + "/");
}

TEST_F(FakeOperatorServiceTest, NamedRuleIsReplacedInPlaceWhileRunning) {
    HttpRule coins{"POST", "data/client_data.ashx?", "action=getuserinfo", 200, "old"};
    coins.name = "coins";
    service.addRule(coins);
    // Matches any body on the same path. If the replaced "coins" rule moved to the end of the
    // list, this one would answer "fallback" instead of "new".
    service.onPost("data/client_data.ashx?", "", "fallback");
    auto http = client();
    EXPECT_EQ(http.Post("/data/client_data.ashx?", "action=getuserinfo", "text/plain")->body, "old");

    coins.body = "new";
    service.addRule(coins);
    EXPECT_EQ(http.Post("/data/client_data.ashx?", "action=getuserinfo", "text/plain")->body, "new");

    service.clearRules();
    EXPECT_EQ(http.Post("/data/client_data.ashx?", "action=getuserinfo", "text/plain")->status, 404);
}

TEST_F(FakeOperatorServiceTest, DelaysTheReply) {
    HttpRule slow{"POST", "slow", "", 200, "late"};
    slow.delayMs = 200;
    service.addRule(slow);
    auto http = client();
    const auto start = Clock::now();
    const auto result = http.Post("/slow", "", "text/plain");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "late");
    // Only the lower bound is checked, since a loaded machine may add any amount to the 200 ms.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(FakeOperatorServiceTest, HeldRequestIsReleasedAtStop) {
    HttpRule held{"POST", "data/login.ashx?"};
    held.neverAnswer = true;
    service.addRule(held);
    // An idle kept-alive connection must not hold up the stop either.
    httplib::Client idle("127.0.0.1", service.port());
    idle.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/"));

    // The request blocks until it is released, so it runs on its own thread with a client of its
    // own. The value -1 means that no HTTP response came, which keeps a broken connection apart
    // from a released request.
    auto pending = std::async(std::launch::async, [http = client()]() mutable {
        const auto result = http.Post("/data/login.ashx?", "p=x", "text/plain");
        return result ? result->status : -1;
    });
    // The idle client's GET was the first request and the held POST is the second; the later GET
    // makes the 3 counted at the end.
    ASSERT_TRUE(service.waitForRequests(2, kWaitMs));
    EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    // Other requests are answered meanwhile.
    const auto other = client().Get("/elsewhere");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);

    const auto start = Clock::now();
    service.stop();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    // Stopping answers the held request with a status of its own instead of just cutting the
    // connection.
    ASSERT_EQ(pending.wait_for(std::chrono::milliseconds(kWaitMs)), std::future_status::ready);
    const int status = pending.get();
    EXPECT_EQ(status, FakeOperatorService::kReleasedStatus);
    EXPECT_EQ(service.requestCount(), 3u);
}

}  // namespace
