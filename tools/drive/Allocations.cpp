#include "Allocations.h"
#include <cstdlib>
#include <new>

// The driver counts every allocation, so that `bench` can tell how many a frame makes. Each thread
// counts its own: the frame is the main thread's, and the graphics driver's helper threads (which
// compile shaders) and the network's are no part of it.
namespace {
thread_local size_t allocationCount = 0;
}

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tov {

size_t ThreadAllocationCount() { return allocationCount; }

}  // namespace tov
