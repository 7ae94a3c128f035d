#include "engine/platform/Random.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {
std::mt19937 makeSeeded() {
    std::random_device device;
    unsigned value = device();
    std::srand(value);
    return std::mt19937(value);
}

// Seeds both generators when the library is loaded, so even a first rand() is seeded.
[[maybe_unused]] const bool g_seededAtStart = (randomEngine(), true);
}  // namespace

std::mt19937& randomEngine() {
    static std::mt19937 engine = makeSeeded();
    return engine;
}

int random(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(randomEngine());
}

float rand_0_1() {
    // The top 24 bits of one draw scaled by 2^-24: exactly representable, never 1.
    return static_cast<float>(randomEngine()() >> 8) * (1.0f / 16777216.0f);
}

void seed(unsigned value) {
    randomEngine().seed(value);
    std::srand(value);
}

}  // namespace engine
