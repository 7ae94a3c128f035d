// The random source of the wheel games: the C rand() (token scatter, stop cells) and the engine's
// helper (the car's run and picture, sounds, butterflies) reach the games only through it, so a
// test can seed it or script every draw.
#pragma once

namespace wheel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // As the C rand(): 0 to RAND_MAX.
    virtual int crand();
    // As the engine's helper: a uniform integer in [min, max].
    virtual int uniform(int min, int max);
    // A uniform real in [0, 1).
    virtual float unit();
};

// The source in use: the process's own (rand() and the engine helper) unless a test set another.
RandomSource& randomSource();
// Makes `source` the one in use (borrowed); nullptr puts the process's own back.
void setRandomSource(RandomSource* source);

}  // namespace wheel
