#include "engine/core/Random.h"
#include <algorithm>
#include <random>

namespace tov {
namespace {

// The seed a run has until the app gives one, so that even an unseeded run repeats.
constexpr uint32_t defaultSeed = 5489;
// Value() takes this many of the engine's 32 bits: every step of 1 / (2^24 - 1) is a float.
constexpr int valueBits = 24;
constexpr uint32_t valueSteps = (uint32_t{1} << valueBits) - 1;
constexpr uint64_t drawCount = uint64_t{1} << 32;

std::mt19937& Engine()
{
    static std::mt19937 engine{defaultSeed};
    return engine;
}

}  // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    // Draws past the last whole multiple of the span are thrown back, so every result is as likely.
    const uint64_t limit = drawCount - drawCount % span;
    uint64_t draw = Engine()();
    while (draw >= limit)
        draw = Engine()();
    return int(int64_t(min) + int64_t(draw % span));
}

float Random::Range(float min, float max)
{
    // Rounding may step just past an end, and the ends must hold.
    const float drawn = min + (max - min) * Value();
    return std::clamp(drawn, std::min(min, max), std::max(min, max));
}

float Random::Value()
{
    const uint32_t draw = Engine()() >> (32 - valueBits);
    return float(draw) / float(valueSteps);
}

}  // namespace tov
