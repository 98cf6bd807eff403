#pragma once

namespace tov {

/// Small helpers on plain values that the game's code reads as if they were methods of them.
class Extension {
public:
    /// The largest difference at which two floats still count as equal.
    static constexpr float floatTolerance = 0.0001f;

    /// True when `a` and `b` differ by at most `floatTolerance`, in float arithmetic.
    static bool EqualFloat(float a, float b);
};

}  // namespace tov
