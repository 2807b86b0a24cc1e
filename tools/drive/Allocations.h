#pragma once

// Replaces the program's `new` and `delete`, so it belongs in one source file of a program. The sanitizers bring a
// `new` of their own: ThreadSanitizer's cannot be replaced, and under AddressSanitizer the GL driver's allocations
// would be freed by the wrong hand. There nothing is counted.

#include <cstdint>
#include <cstdlib>
#include <new>

/// How often this thread has allocated.
inline thread_local std::int64_t s_allocations = 0;

#if defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define QUILLMARSH_UNCOUNTED_NEW
#endif
#endif

#ifndef QUILLMARSH_UNCOUNTED_NEW

void* operator new(std::size_t size)
{
    ++s_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++s_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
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

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

#endif

/// Whether `s_allocations` counts in this program.
inline bool AllocationsCounted()
{
    const std::int64_t before = s_allocations;
    ::operator delete(::operator new(1));
    return s_allocations != before;
}
