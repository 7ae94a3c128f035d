// The benchmarks count heap allocations with the same hooks as the tests.
#include "tests/core/AllocationHooks.inc"
