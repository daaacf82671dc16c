#pragma once

// Counts every allocation of the process, so that a path can be shown to allocate nothing.
// The global operators are replaced here: include this in one source file of an executable.

#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport {
inline std::atomic<long long> allocations{0};
} // namespace TestSupport

void *operator new(std::size_t size)
{
    ++TestSupport::allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
