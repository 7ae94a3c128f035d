// The system's HTTP requests: each is sent at once through the engine's HTTP client under a name
// chosen by its caller, and every reply is handed to all registered observers (QVHttpDelegate).
//
// Observers are borrowed. addObserver and removeObserver only record the change; it takes effect
// when the next reply arrives, before that reply is delivered, so the list being called never
// changes during a fan-out: an observer that removes itself inside its callback still gets that
// reply and no later one. An observer removes itself before it is destroyed; since the removal is
// applied before the next reply reaches anybody, a destroyed observer is never called.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

class QVHttpDelegate;

class QVHttpRequest {
public:
    // The shared instance, made on first use with no observers.
    static QVHttpRequest* getInstance();
    // Deletes the shared instance (the application's tear-down). Replies to requests it sent that
    // arrive afterwards are dropped.
    static void destroyInstance();

    virtual ~QVHttpRequest() = default;

    // Sends one asynchronous request: `name` becomes the request's tag and, for POST, `data` its
    // body. No headers or time-outs of its own: the engine client's defaults apply.
    void request(const std::string& name, engine::HttpRequest::Type type, const std::string& url,
                 const std::string& data);

    // Queue the observer for addition (or removal) at the next reply; each cancels a queued
    // change of the other kind for the same observer.
    void addObserver(QVHttpDelegate* observer);
    void removeObserver(QVHttpDelegate* observer);

    // The engine client's reply callback: applies the queued changes, then calls every observer
    // in the order they were added.
    void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response);

private:
    QVHttpRequest() = default;

    // Tells this instance apart from a later one, so a reply to a destroyed instance's request
    // is dropped instead of reaching a new instance or freed memory.
    unsigned long serial_ = 0;

    std::vector<QVHttpDelegate*> pendingAdditions_;
    std::vector<QVHttpDelegate*> pendingRemovals_;
    std::vector<QVHttpDelegate*> observers_;
};
