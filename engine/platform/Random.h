// The engine's random helper: one shared Mersenne twister for the whole process, and the C rand().
// At start both are seeded from the system (std::random_device); seed() makes both repeatable for
// tests. Main thread only.
#pragma once

#include <random>

namespace engine {

// The shared engine, for callers that draw with their own distributions.
std::mt19937& randomEngine();

// A uniform integer in the closed range [min, max] (given the other way round, the ends swap).
int random(int min, int max);

// A uniform real in [0, 1).
float rand_0_1();

// Seeds the shared engine and the C rand() (srand) with the same value.
void seed(unsigned value);

}  // namespace engine
