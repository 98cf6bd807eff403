/*
 * Runs Extension::EqualFloat over a table of float pairs: gaps up to a ten-thousandth count as
 * equal, wider ones do not, and NAN is not equal even to itself.
 */
#include <cmath>
#include <gtest/gtest.h>
#include "foundation/util/Extension.h"

namespace tov {
namespace {

TEST(Extension, FloatsWithinATenThousandthAreEqual)
{
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.f, 1.f, true},          {0.f, 0.0001f, true},   {0.f, -0.0001f, true},
        {0.f, 0.00011f, false},    {-0.00005f, 0.00005f, true}, {100.f, 100.001f, false},
        {0.3f, 0.1f + 0.2f, true}, {NAN, NAN, false},      {INFINITY, 1.f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extension::EqualFloat(c.a, c.b), c.equal) << c.a << " " << c.b;
}

}  // namespace
}  // namespace tov
