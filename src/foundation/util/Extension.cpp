/*
 * Compares floats by absolute difference; a NaN on either side gives false.
 */
#include "foundation/util/Extension.h"
#include <cmath>

namespace tov {

bool Extension::EqualFloat(float a, float b) { return std::fabs(a - b) <= floatTolerance; }

}  // namespace tov
