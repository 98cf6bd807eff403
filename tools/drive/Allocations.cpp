#include "Allocations.h"
#include <atomic>
#include <cstdlib>
#include <new>

// The driver counts every allocation, so that `bench` can tell how many a frame makes.
namespace {
std::atomic<size_t> allocationCount{0};
}

void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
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

size_t AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }

}  // namespace tov
