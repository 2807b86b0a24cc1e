#pragma once

// Replaces the program's `new` and `delete`, so it belongs in one source file of a program.

#include <cstdint>
#include <cstdlib>
#include <new>

/// How often this thread has allocated.
inline thread_local std::int64_t s_allocations = 0;

void* operator new(std::size_t size)
{
    ++s_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
