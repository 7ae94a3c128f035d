/*
 * Routes every draw through one replaceable pointer, which starts at the process's own source and
 * is never null.
 */
#include "games/wheel/WheelRandom.h"

#include <cstdlib>

#include "engine/platform/Random.h"

namespace wheel {

namespace {
RandomSource processSource;
RandomSource* current = &processSource;
}  // namespace

int RandomSource::crand() { return std::rand(); }

int RandomSource::uniform(int min, int max) { return engine::random(min, max); }

float RandomSource::unit() { return engine::rand_0_1(); }

RandomSource& randomSource() { return *current; }

// The source is not owned: pass nullptr before destroying it, or current dangles.
void setRandomSource(RandomSource* source) { current = source ? source : &processSource; }

}  // namespace wheel
