#include "core/http/QVHttpRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "tests/support/RefusingPort.h"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/http/QVHttpDelegate.h"
#include "engine/platform/HttpClient.h"
#include "tests/support/FakeOperatorService.h"

namespace {

using engine::HttpRequest;

struct Reply {
    std::string name;
    bool succeeded;
    std::string body;
    bool operator==(const Reply& o) const { return name == o.name && succeeded == o.succeeded && body == o.body; }
};

std::ostream& operator<<(std::ostream& os, const Reply& r) {
    return os << "{" << r.name << ", " << r.succeeded << ", " << r.body << "}";
}

class Recorder : public QVHttpDelegate {
public:
    void onHttpResponse(const std::string& name, bool succeeded, const std::string& body) override {
        replies.push_back({name, succeeded, body});
        if (then) then();
    }
    std::vector<Reply> replies;
    std::function<void()> then;  // runs inside the callback, after recording
};

class QVHttpRequestTest : public ::testing::Test {
protected:
    void TearDown() override {
        QVHttpRequest::destroyInstance();
        engine::HttpClient::destroyInstance();
    }

    static QVHttpRequest* http() { return QVHttpRequest::getInstance(); }

    // A reply delivered straight to the fan-out, as the engine client would deliver it.
    static void fakeReply(const std::string& name, bool succeeded = true, const std::string& body = "b") {
        HttpRequest request;
        request.setTag(name);
        engine::HttpResponse response(request);
        response.setSucceed(succeeded);
        response.setResponseData(std::vector<char>(body.begin(), body.end()));
        http()->onHttpResponse(nullptr, &response);
    }

    // Delivers replies on this thread, as the frame boundary does, until `count` have come.
    static void deliver(size_t count) {
        auto* client = engine::HttpClient::getInstance();
        const size_t target = client->pendingCount() - count;
        while (client->pendingCount() > target) {
            ASSERT_TRUE(client->waitForNext(5000)) << "no reply in time";
            engine::deliverAllFinished();
        }
    }
};

using gcfake::RefusingPort;

TEST_F(QVHttpRequestTest, SendsNamedRequestsAndHandsBackWholeBodies) {
    gcfake::FakeOperatorService service;
    ASSERT_TRUE(service.start());
    const std::string withZeros("a\0b\0", 4);
    service.onPost("data/client_data.ashx?", "action=getnotice2", withZeros);
    service.addRule({"GET", "/empty"});
    gcfake::HttpRule failing{"POST", "/down"};
    failing.status = 500;
    failing.body = "server error page";
    service.addRule(failing);

    Recorder observer;
    http()->addObserver(&observer);
    http()->request("http_notice", HttpRequest::Type::POST, service.baseUrl() + "data/client_data.ashx?",
                    "action=getnotice2");
    http()->request("get_empty", HttpRequest::Type::GET, service.baseUrl() + "empty", "ignored for GET");
    http()->request("post_down", HttpRequest::Type::POST, service.baseUrl() + "down", "x=1");
    deliver(3);

    ASSERT_EQ(observer.replies.size(), 3u);
    EXPECT_EQ(observer.replies[0], (Reply{"http_notice", true, withZeros}));
    EXPECT_EQ(observer.replies[1], (Reply{"get_empty", true, ""}));
    // A reply outside 2xx is a failure: the body is the client's error text, not the page.
    EXPECT_EQ(observer.replies[2], (Reply{"post_down", false, "HTTP status 500"}));

    // Requests travel on several connections at once, so they may arrive in any order.
    std::map<std::string, gcfake::RecordedRequest> byPath;
    for (const auto& r : service.requests()) byPath[r.path] = r;
    ASSERT_EQ(byPath.size(), 3u);
    EXPECT_EQ(byPath["/data/client_data.ashx"].method, "POST");
    EXPECT_EQ(byPath["/data/client_data.ashx"].body, "action=getnotice2");
    EXPECT_EQ(byPath["/empty"].method, "GET");
    EXPECT_EQ(byPath["/empty"].body, "");
}

TEST_F(QVHttpRequestTest, AFailedRequestReachesEveryObserverWithTheErrorText) {
    RefusingPort refused;
    Recorder a, b;
    http()->addObserver(&a);
    http()->addObserver(&b);
    http()->request("http_login", HttpRequest::Type::POST, refused.url("data/login.ashx?"), "p=x");
    deliver(1);
    ASSERT_EQ(a.replies.size(), 1u);
    EXPECT_EQ(a.replies[0].name, "http_login");
    EXPECT_FALSE(a.replies[0].succeeded);
    EXPECT_FALSE(a.replies[0].body.empty());
    EXPECT_EQ(b.replies, a.replies);
}

// Every observer gets every reply, whoever asked, once each, in the order they were added.
TEST_F(QVHttpRequestTest, FansEveryReplyOutToEachObserverOnce) {
    std::vector<std::string> calls;
    Recorder login, hall;
    login.then = [&] { calls.push_back("login"); };
    hall.then = [&] { calls.push_back("hall"); };
    http()->addObserver(&login);
    http()->addObserver(&hall);
    http()->addObserver(&login);
    fakeReply("http_login");
    fakeReply("post_getcoins", false, "ignored");
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "hall", "login", "hall"}));
    EXPECT_EQ(hall.replies, login.replies);
    EXPECT_EQ(login.replies[1].name, "post_getcoins");
    EXPECT_FALSE(login.replies[1].succeeded);
    EXPECT_EQ(login.replies[1].body, "");  // the error text (none here), not the data
}

TEST_F(QVHttpRequestTest, ChangesTakeEffectAtTheNextReply) {
    Recorder neverAdded, removesItself, addsLate, late;
    http()->addObserver(&neverAdded);
    http()->removeObserver(&neverAdded);
    http()->addObserver(&removesItself);
    http()->addObserver(&addsLate);
    removesItself.then = [&] { http()->removeObserver(&removesItself); };
    addsLate.then = [&] { http()->addObserver(&late); };

    fakeReply("first");
    EXPECT_TRUE(neverAdded.replies.empty());
    EXPECT_EQ(removesItself.replies.size(), 1u);  // it was already in the list
    EXPECT_TRUE(late.replies.empty());            // added during the fan-out

    fakeReply("second");
    EXPECT_EQ(removesItself.replies.size(), 1u);
    ASSERT_EQ(late.replies.size(), 1u);
    EXPECT_EQ(late.replies[0].name, "second");

    // Removed and added again before the next reply: it stays.
    http()->removeObserver(&late);
    http()->addObserver(&late);
    fakeReply("third");
    EXPECT_EQ(late.replies.size(), 2u);
}

// Tear-down may come while a request is out: its reply is dropped, also for a new instance.
TEST_F(QVHttpRequestTest, AReplyToADestroyedInstanceIsDropped) {
    gcfake::FakeOperatorService service;
    ASSERT_TRUE(service.start());
    Recorder before, after;
    http()->addObserver(&before);
    http()->request("http_notice", HttpRequest::Type::POST, service.baseUrl() + "x", "");
    QVHttpRequest::destroyInstance();
    http()->addObserver(&after);
    http()->request("http_regpage", HttpRequest::Type::POST, service.baseUrl() + "x", "");
    deliver(2);
    EXPECT_TRUE(before.replies.empty());
    ASSERT_EQ(after.replies.size(), 1u);
    EXPECT_EQ(after.replies[0].name, "http_regpage");
}

}  // namespace
