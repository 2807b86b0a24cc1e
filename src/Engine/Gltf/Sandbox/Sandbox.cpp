#include "Engine/Gltf/Sandbox/Sandbox.h"

#include <cstring>

long long g_sandboxCallsLeft = 0;

namespace Quillmarsh::inline Engine::Gltf {
namespace {

constexpr std::uint32_t PageSize = 65536;
constexpr std::uint32_t MaxMemory = 192 << 20;
/// Starting a module takes about as long as decoding this much, which a file must not ask for without end.
constexpr std::size_t StartingCost = 1 << 20;

std::mutex s_runtime;

}  // namespace

Sandbox::Sandbox(Source& source, wasm_rt_memory_t& memory, const char* damaged)
    : _turn(s_runtime), _source(source), _memory(memory), _damaged(damaged)
{
    source.Spend(StartingCost);
    wasm_rt_init();
}

std::uint8_t* Sandbox::Memory(std::uint32_t start, std::size_t size)
{
    if (std::uint64_t{start} + size > _memory.size) Trap();
    return _memory.data + start;
}

bool Sandbox::GrowTo(std::uint32_t size)
{
    if (size > MaxMemory) return false;
    const std::uint32_t pages = size / PageSize + 1 - _memory.pages;
    g_sandboxCallsLeft -= std::min<long long>(pages * PageSize / 4, g_sandboxCallsLeft);
    return wasm_rt_grow_memory(&_memory, pages) != ~std::uint32_t{0};
}

void Sandbox::Move(std::uint32_t to, std::uint32_t from, std::uint32_t size)
{
    std::memmove(Memory(to, size), Memory(from, size), size);
}

}  // namespace Quillmarsh::inline Engine::Gltf
