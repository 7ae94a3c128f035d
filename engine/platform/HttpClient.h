// The engine's asynchronous HTTP client.
//
// send() hands a request to the client's worker thread, which carries it out with libcurl (HTTP
// and HTTPS only, redirects not followed). Several requests may be in flight at once (at most four
// connections to one host, kept alive between requests; more requests wait their turn), but their
// callbacks are delivered on the main thread at the frame boundary (deliverAllFinished(), see
// engine/base/Delivery.h) strictly in the order the requests were sent, one callback per request,
// whatever the outcome: a reply that finishes early waits for the replies to earlier requests.
//
// Time-outs: each request may take at most the connect time-out to connect and the total time-out
// from start to the end of the reply (defaults 10 s and 30 s; setTimeouts applies to requests
// sent afterwards). A request that runs out of time is delivered as failed.
//
// destroyInstance() aborts the transfers in flight, joins the worker and drops every request not
// yet delivered: those get no callback. It must not be called from inside a response callback.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Delivery.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest {
public:
    enum class Type { GET = 0, POST = 1 };

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    // The body of a POST (any bytes); ignored for GET.
    void setRequestData(const char* data, size_t length) { data_.assign(data, data + length); }
    const std::vector<char>& getRequestData() const { return data_; }
    // The caller's name for the request; the response carries it back.
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    // Extra header lines, each "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setResponseCallback(HttpCallback callback) { callback_ = std::move(callback); }
    const HttpCallback& getCallback() const { return callback_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<char> data_;
    std::string tag_;
    std::vector<std::string> headers_;
    HttpCallback callback_;
};

class HttpResponse {
public:
    explicit HttpResponse(HttpRequest request) : request_(std::move(request)) {}

    const HttpRequest* getHttpRequest() const { return &request_; }
    const std::string& getTag() const { return request_.getTag(); }
    // True when the transfer completed and the status is 2xx.
    bool isSucceed() const { return succeeded_; }
    // The HTTP status, or 0 when no reply status arrived (refused, timed out before the reply ...).
    long getResponseCode() const { return code_; }
    // The reply body's bytes, zero bytes included (also for a non-2xx status).
    std::vector<char>* getResponseData() { return &data_; }
    // Why the request did not succeed ("" when it did): libcurl's message for a transport failure,
    // "HTTP status <code>" for a reply outside 2xx.
    const std::string& getErrorBuffer() const { return error_; }

    // Filled in by the client; tests that fake a reply may use them too.
    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { code_ = code; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    HttpRequest request_;
    bool succeeded_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::string error_;
};

class HttpClient : public MainThreadDelivery {
public:
    static HttpClient* getInstance();
    static void destroyInstance();

    // Takes the request; its callback comes on the main thread at a later frame boundary.
    void send(HttpRequest request);

    // Time-outs in milliseconds for requests sent from now on (see above).
    void setTimeouts(long connectMs, long totalMs);
    long getConnectTimeoutMs() const { return connectTimeoutMs_; }
    long getTotalTimeoutMs() const { return totalTimeoutMs_; }

    // Requests sent and not yet delivered.
    size_t pendingCount() const { return completions_.pending(); }
    // Blocks up to timeoutMs until the next reply to deliver is ready (tests and the runner).
    bool waitForNext(int timeoutMs) const { return completions_.waitForNext(timeoutMs); }

    void deliverFinished() override;

private:
    struct Job {
        uint64_t ticket;
        HttpRequest request;
        long connectTimeoutMs;
        long totalTimeoutMs;
    };
    struct Transfer;

    HttpClient();
    ~HttpClient() override;
    void run();  // the worker thread
    bool start(Transfer& transfer, long connectTimeoutMs, long totalTimeoutMs);
    void finish(Transfer& transfer, int curlResult);

    long connectTimeoutMs_ = 10000;
    long totalTimeoutMs_ = 30000;
    OrderedCompletions completions_;

    std::mutex mutex_;  // guards queue_ and stopping_
    std::deque<Job> queue_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the worker's CURLM; other threads only wake it (curl_multi_wakeup)
    std::map<void*, std::unique_ptr<Transfer>> active_;  // by CURL handle; the worker's alone while it runs
    std::thread worker_;
};

}  // namespace engine
