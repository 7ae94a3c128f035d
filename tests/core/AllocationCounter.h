// Counts heap allocations made through operator new on the calling thread while an
// AllocationCounter lives. The replaced global operators are in AllocationCounter.cpp, linked once
// into the test program; outside a counter's life they only forward to malloc and free.
#pragma once

#include <cstddef>

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations counted since this counter was made.
    size_t count() const;

private:
    size_t start_;
    bool wasCounting_;
};
