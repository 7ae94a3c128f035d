// The random source of the fish world: the spawner, the paths, the formations and the robots draw
// from it, so their rules can be checked with chosen draws. The scene uses the engine's shared
// generator (seedable through engine::seed).
#pragma once

class FishRandom {
public:
    virtual ~FishRandom() = default;
    // A uniform integer from min to max, both included.
    virtual int integer(int min, int max) = 0;
    // A uniform real between min and max.
    virtual float real(float min, float max) = 0;
};

// The engine's random helper behind the interface.
FishRandom& engineFishRandom();
// The source the fishing screen draws from: the engine's, unless a test gave another.
FishRandom& fishRandom();
// nullptr: the engine's again. The source is borrowed.
void setFishRandom(FishRandom* source);
