#pragma once
#include <cstddef>

namespace tov {

/// How many heap allocations the driver's process has made so far.
size_t AllocationCount();

}  // namespace tov
