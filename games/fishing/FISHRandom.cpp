/*
 * Draws go through one replaceable pointer: while it is null, a single engine-backed object
 * answers; a source set here is kept by address only and must outlive its use.
 */
#include "games/fishing/FISHRandom.h"

#include "engine/platform/Random.h"

namespace {

class EngineFishRandom final : public FishRandom {
public:
    int integer(int min, int max) override { return engine::random(min, max); }
    float real(float min, float max) override { return min + (max - min) * engine::rand_0_1(); }
};

FishRandom* g_source = nullptr;

}  // namespace

FishRandom& fishRandom() { return g_source ? *g_source : engineFishRandom(); }

void setFishRandom(FishRandom* source) { g_source = source; }

FishRandom& engineFishRandom() {
    static EngineFishRandom source;
    return source;
}
