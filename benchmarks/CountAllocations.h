#pragma once

// Replaces the program's allocator with one that counts. For one source file of a program.

#include <cstdint>
#include <cstdlib>
#include <new>

/// Of the calling thread, since it began.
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
