#include "games/fishing/FISHRandom.h"

#include "engine/platform/Random.h"

namespace {

class EngineFishRandom final : public FishRandom {
public:
    int integer(int min, int max) override { return engine::random(min, max); }
    float real(float min, float max) override { return min + (max - min) * engine::rand_0_1(); }
};

}  // namespace

FishRandom& engineFishRandom() {
    static EngineFishRandom source;
    return source;
}
