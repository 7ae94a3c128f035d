/*
 * Sends named requests through the engine's HTTP client and fans each reply out to the observers.
 * The reply callback holds the sending instance's serial number rather than a pointer to it.
 * Observer changes wait in two pending lists, merged into the live list at the start of the next
 * reply. Nothing here is locked, so calls and replies need to come on one thread.
 */
#include "core/http/QVHttpRequest.h"

#include <algorithm>

#include "core/http/QVHttpDelegate.h"

namespace {
QVHttpRequest* g_instance = nullptr;
// Outlives the instances and is never reset: the first instance gets 1, the one made after a
// destroyInstance gets 2.
unsigned long g_lastSerial = 0;

bool contains(const std::vector<QVHttpDelegate*>& list, QVHttpDelegate* observer) {
    return std::find(list.begin(), list.end(), observer) != list.end();
}

void erase(std::vector<QVHttpDelegate*>& list, QVHttpDelegate* observer) {
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}
}  // namespace

QVHttpRequest* QVHttpRequest::getInstance() {
    if (!g_instance) {
        g_instance = new QVHttpRequest();
        g_instance->serial_ = ++g_lastSerial;
    }
    return g_instance;
}

void QVHttpRequest::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void QVHttpRequest::request(const std::string& name, engine::HttpRequest::Type type, const std::string& url,
                            const std::string& data) {
    engine::HttpRequest request;
    request.setUrl(url);
    request.setRequestType(type);
    request.setTag(name);
    if (type == engine::HttpRequest::Type::POST) request.setRequestData(data.data(), data.size());
    const unsigned long serial = serial_;
    // Serials are compared, not addresses, because a new instance may be allocated where the
    // deleted one lay.
    request.setResponseCallback([serial](engine::HttpClient* client, engine::HttpResponse* response) {
        if (g_instance && g_instance->serial_ == serial) g_instance->onHttpResponse(client, response);
    });
    engine::HttpClient::getInstance()->send(std::move(request));
}

void QVHttpRequest::addObserver(QVHttpDelegate* observer) {
    if (!contains(pendingAdditions_, observer)) pendingAdditions_.push_back(observer);
    // Keeps an observer in at most one pending list, so the last call wins whichever list is
    // applied first.
    erase(pendingRemovals_, observer);
}

void QVHttpRequest::removeObserver(QVHttpDelegate* observer) {
    if (!contains(pendingRemovals_, observer)) pendingRemovals_.push_back(observer);
    erase(pendingAdditions_, observer);
}

void QVHttpRequest::onHttpResponse(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    // The contains test keeps an observer added twice from getting each reply twice.
    for (QVHttpDelegate* observer : pendingAdditions_)
        if (!contains(observers_, observer)) observers_.push_back(observer);
    pendingAdditions_.clear();
    // Erasing an observer that is not in the list does nothing, as when it was added and removed
    // between two replies.
    for (QVHttpDelegate* observer : pendingRemovals_) erase(observers_, observer);
    pendingRemovals_.clear();

    std::string body;
    if (response->isSucceed()) {
        const std::vector<char>& data = *response->getResponseData();
        body.assign(data.begin(), data.end());
    } else {
        body = response->getErrorBuffer();
    }
    // Observers change only the pending lists, so the list stays as it is while it is called.
    const std::string name = response->getTag();
    for (QVHttpDelegate* observer : observers_) observer->onHttpResponse(name, response->isSucceed(), body);
}
