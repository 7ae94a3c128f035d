// Hand-back of work finished on worker threads (HTTP replies, asynchronous texture loads) to the
// main thread. Each service that runs a worker registers itself; the director calls
// deliverAllFinished() once per frame, after a pending scene change and before the scheduler, so
// every callback runs on the main thread at the frame boundary.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace engine {

class MainThreadDelivery {
public:
    virtual ~MainThreadDelivery() = default;
    // Runs on the main thread: call the callbacks of the work that has finished.
    virtual void deliverFinished() = 0;
};

void registerDelivery(MainThreadDelivery* service);
void unregisterDelivery(MainThreadDelivery* service);
// Runs every registered service's deliverFinished(), in registration order.
void deliverAllFinished();

// Results delivered strictly in the order their requests were made: a ticket is taken on the main
// thread when the request is made, a worker completes it, and drain() on the main thread runs the
// completed callbacks of the longest finished prefix of tickets. Thread-safe.
class OrderedCompletions {
public:
    uint64_t takeTicket();
    // Worker side: the callback to run on the main thread for this ticket.
    void complete(uint64_t ticket, std::function<void()> callback);
    // Main-thread side: runs finished callbacks in ticket order, stopping at the first unfinished one.
    // Returns the number of callbacks run.
    size_t drain();
    // Number of tickets taken but not yet delivered.
    size_t pending() const;
    // Blocks up to timeoutMs until the next ticket to deliver has finished (for tests and the runner).
    bool waitForNext(int timeoutMs) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    uint64_t nextTicket_ = 0;
    uint64_t nextToDeliver_ = 0;
    std::map<uint64_t, std::function<void()>> done_;
};

}  // namespace engine
