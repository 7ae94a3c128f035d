#include "tests/core/AllocationHooks.inc"
