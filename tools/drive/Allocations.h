#pragma once
#include <cstddef>

namespace tov {

/// How many heap allocations the calling thread has made so far (the driver counts them).
size_t ThreadAllocationCount();

}  // namespace tov
