/*
 * Brings results from worker threads to the main thread in request order. Services join a list
 * that deliverAllFinished() walks; a service can keep an OrderedCompletions, whose tickets number
 * the requests. Workers fill done_ under the mutex, and drain() empties it from nextToDeliver_
 * upwards.
 */
#include "engine/base/Delivery.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace engine {
namespace {
std::vector<MainThreadDelivery*>& services() {
    static std::vector<MainThreadDelivery*> list;
    return list;
}
}  // namespace

void registerDelivery(MainThreadDelivery* service) {
    auto& list = services();
    if (std::find(list.begin(), list.end(), service) == list.end()) list.push_back(service);
}

void unregisterDelivery(MainThreadDelivery* service) {
    auto& list = services();
    list.erase(std::remove(list.begin(), list.end(), service), list.end());
}

void deliverAllFinished() {
    // Copy: a callback may register or unregister a service.
    auto list = services();
    for (auto* s : list) {
        auto& live = services();
        // An earlier callback may have unregistered and freed this service, so the pointer is
        // looked up in the live list before use.
        if (std::find(live.begin(), live.end(), s) != live.end()) s->deliverFinished();
    }
}

uint64_t OrderedCompletions::takeTicket() {
    std::lock_guard<std::mutex> lock(mutex_);
    return nextTicket_++;
}

void OrderedCompletions::complete(uint64_t ticket, std::function<void()> callback) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_[ticket] = std::move(callback);
    }
    cv_.notify_all();
}

size_t OrderedCompletions::drain() {
    size_t count = 0;
    for (;;) {
        std::function<void()> cb;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = done_.find(nextToDeliver_);
            // With tickets 0 and 2 done but 1 unfinished, 0 is delivered and the loop stops here;
            // 2 stays in the map.
            if (it == done_.end()) break;
            cb = std::move(it->second);
            done_.erase(it);
            ++nextToDeliver_;
        }
        // Run outside the lock: the callback may make a new request.
        if (cb) cb();
        // A ticket completed with an empty callback still counts and lets later ones through.
        ++count;
    }
    return count;
}

size_t OrderedCompletions::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(nextTicket_ - nextToDeliver_);
}

bool OrderedCompletions::waitForNext(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns true at once when no ticket is outstanding.
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                        [this] { return nextToDeliver_ == nextTicket_ || done_.count(nextToDeliver_) > 0; });
}

}  // namespace engine
