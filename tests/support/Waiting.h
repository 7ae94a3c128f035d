// Bounded waits shared by the fakes. A test that drives the client frame by frame passes a pump
// (for example one that steps the engine): the wait then wakes every millisecond, releases the
// fake's lock and runs the pump, so the client keeps moving while the test waits on the fake.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace gcfake {

using Pump = std::function<void()>;

namespace detail {

// Waits on `cv` (which the fake notifies on every change) until `done()` holds or `timeoutMs`
// has passed; returns the final value of `done()`. `lock` holds the fake's mutex throughout,
// except while waiting and while the pump runs.
template <class Done>
bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, int timeoutMs,
               const Pump& pump, Done done) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (!done()) {
        const auto now = Clock::now();
        if (now >= deadline) return false;
        if (!pump) {
            cv.wait_until(lock, deadline);
            continue;
        }
        cv.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(1)));
        lock.unlock();
        pump();
        lock.lock();
    }
    return true;
}

}  // namespace detail
}  // namespace gcfake
