#pragma once
#include <cstdint>

namespace tov {

/// The game's one source of chance. It is seedable, so that a run started with the same seed draws
/// the same numbers on every machine: the draws map the engine's bits by our own rules instead of
/// the standard library's distributions, whose results differ between libraries.
class Random {
public:
    static void Seed(uint32_t seed);
    /// An integer from `min` up to but not including `maxExclusive`; `min` when that range is empty.
    static int Range(int min, int maxExclusive);
    /// A float from `min` to `max`, both ends included.
    static float Range(float min, float max);
    /// A float from 0 to 1, both ends included.
    static float Value();
};

}  // namespace tov
