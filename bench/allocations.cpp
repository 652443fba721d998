/*
 * Replaces the global new and delete with malloc and free, counting allocations per thread; a
 * caller subtracts two readings.
 */
#include "allocations.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// A global, since `operator new` can be handed nothing.
thread_local std::size_t allocations = 0;

}  // namespace

std::size_t bench::allocation_count() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
