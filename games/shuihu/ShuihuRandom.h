// The slot's draws from the C library's generator (rand, seeded with srand): the no-win grids, the
// line sounds and the bonus wheel's circles. They all go through this hook, so a test can put a
// source of its own in its place and seed nothing.
#pragma once

#include <functional>

namespace ShuihuRandom {

using Source = std::function<int()>;

// The next draw, 0 to RAND_MAX: the hook's when one is set, else rand().
int next();
// srand(seed); the hook, when one is set, is not touched.
void seed(unsigned value);
// A source in place of rand(); an empty one puts rand() back.
void setSource(Source source);

}  // namespace ShuihuRandom
