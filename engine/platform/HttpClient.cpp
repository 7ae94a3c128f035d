/*
 * Runs HTTP transfers on one worker thread, which drives them all through a single libcurl multi
 * handle. send() takes a ticket, queues a job and wakes the worker; run() turns each job into a
 * Transfer, lets libcurl work on it and passes the outcome to finish(), which files the reply
 * under its ticket. The callbacks run later, when deliverFinished() drains the completions. The
 * threads share the queue and the stop flag under the mutex, while the table of active transfers
 * is the worker's until it has been joined.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {
HttpClient* g_instance = nullptr;
constexpr long kMaxConnectionsPerHost = 4;

// libcurl calls this for each piece of the body. Returning less than the bytes offered would make
// it abort the transfer with a write error.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<std::vector<char>*>(userData);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}
}  // namespace

// One request in flight on the worker thread.
struct HttpClient::Transfer {
    uint64_t ticket;
    // Also owns the request, whose POST body libcurl reads in place, so it has to outlive the
    // transfer.
    std::shared_ptr<HttpResponse> response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl writes here through a plain pointer, so a started Transfer must keep its address;
    // the unique_ptr in active_ sees to that.
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list. Both may be null
        // when start() failed early.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

HttpClient* HttpClient::getInstance() {
    if (!g_instance) g_instance = new HttpClient();
    return g_instance;
}

void HttpClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

HttpClient::HttpClient() {
    // A static, so libcurl's global start happens once per process even when the client is
    // destroyed and made again.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) engine::log("HttpClient: libcurl did not start");
    multi_ = curl_multi_init();
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    registerDelivery(this);
    // Started last: run() uses multi_ straight away.
    worker_ = std::thread(&HttpClient::run, this);
}

HttpClient::~HttpClient() {
    // The order matters: leave the delivery list, raise the flag, wake the worker and join it.
    // Only then may this thread touch active_, and the easy handles are freed before the multi
    // handle they were used with.
    unregisterDelivery(this);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    connectTimeoutMs_ = connectMs;
    totalTimeoutMs_ = totalMs;
}

void HttpClient::send(HttpRequest request) {
    // The ticket fixes the request's place in the delivery order. The time-outs are copied here,
    // so a later setTimeouts() does not reach a job already queued.
    Job job{completions_.takeTicket(), std::move(request), connectTimeoutMs_, totalTimeoutMs_};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    // Without this the worker could sleep out its poll of up to a second. A wake-up sent before
    // the poll begins is kept and ends that poll at once.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::deliverFinished() { completions_.drain(); }

void HttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    auto& active = active_;
    for (;;) {
        std::deque<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            // Taking the whole queue in one swap keeps the lock short; the slower libcurl set-up
            // runs outside it.
            jobs.swap(queue_);
        }
        for (auto& job : jobs) {
            auto transfer = std::make_unique<Transfer>();
            transfer->ticket = job.ticket;
            transfer->response = std::make_shared<HttpResponse>(std::move(job.request));
            if (start(*transfer, job.connectTimeoutMs, job.totalTimeoutMs) &&
                curl_multi_add_handle(multi, transfer->easy) == CURLM_OK) {
                active.emplace(transfer->easy, std::move(transfer));
            } else {
                // A job that cannot start still completes its ticket, as a failure; otherwise
                // replies to later requests would wait for it.
                finish(*transfer, CURLE_FAILED_INIT);
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active.find(static_cast<void*>(message->easy_handle));
            if (it == active.end()) continue;
            CURLcode result = message->data.result;  // read before the handle is removed
            curl_multi_remove_handle(multi, it->second->easy);
            finish(*it->second, result);
            // Destroys the Transfer, and with it the easy handle, which has already been taken out
            // of the multi handle.
            active.erase(it);
        }
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // no busy loop on a broken handle
    }
    // Shutting down: transfers in flight are dropped without a callback (the destructor frees them
    // on the main thread, with the callbacks they hold).
    for (auto& entry : active) curl_multi_remove_handle(multi, entry.second->easy);
}

bool HttpClient::start(Transfer& transfer, long connectTimeoutMs, long totalTimeoutMs) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* easy = transfer.easy;
    const HttpRequest& request = *transfer.response->getHttpRequest();
    curl_easy_setopt(easy, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // Keeps libcurl from using signals for time-outs, since those act on the whole process and not
    // just this thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.response->getResponseData());
    for (const auto& line : request.getHeaders()) transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.getRequestType() == HttpRequest::Type::POST) {
        const std::vector<char>& body = request.getRequestData();
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body hold zero bytes; libcurl would otherwise measure it as a
        // C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // An empty vector may give a null pointer, which would make libcurl ask a read callback
        // for the body, so an empty string stands in.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    }
    return true;
}

void HttpClient::finish(Transfer& transfer, int curlResult) {
    HttpResponse& response = *transfer.response;
    long code = 0;
    // The code stays 0 when there is no handle or no status arrived.
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    response.setResponseCode(code);
    if (curlResult != CURLE_OK) {
        // The transfer's own buffer has the more detailed text; when libcurl left it empty, the
        // general text for the result code is used.
        response.setErrorBuffer(transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(curlResult)));
    } else if (code < 200 || code > 299) {
        // A 404, for example, gives "HTTP status 404" and keeps its body. A 302 ends up here too,
        // as redirects are not followed.
        response.setErrorBuffer("HTTP status " + std::to_string(code));
    } else {
        response.setSucceed(true);
    }
    // The response moves into the delivery: the worker keeps no share of it, so the callback it
    // holds is always freed on the main thread.
    completions_.complete(transfer.ticket, [this, delivered = std::move(transfer.response)] {
        const HttpCallback& callback = delivered->getHttpRequest()->getCallback();
        if (callback) callback(this, delivered.get());
    });
}

}  // namespace engine
