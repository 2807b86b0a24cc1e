#pragma once

#include "Engine/Gltf/File/Source.h"

extern "C" {
#include "Engine/Gltf/Sandbox/Translation.h"
}

#include <wasm-rt-impl.h>

#include <mutex>

namespace Quillmarsh::inline Engine::Gltf {

/// Base of the host of a decoder that was translated from WebAssembly (cmake/Sandbox.cmake).
///
/// The decoder runs in a memory of its own, of limited size, and each call that it makes within itself costs the
/// model as much as a byte. Whatever a file drives it to, the worst that comes of it is a `BadModel`. The runtime's
/// state is global, so a second sandbox waits until the first is gone.
class Sandbox {
public:
    /// `damaged` is the reason given when the decoder traps.
    Sandbox(Source& source, wasm_rt_memory_t& memory, const char* damaged);

    /// Runs code that enters the module. A trap jumps straight out, so `enter` holds nothing with a destructor.
    template <class Enter>
    auto Run(Enter enter)
    {
        const std::size_t granted = _source.Left();
        g_sandboxCallsLeft = static_cast<long long>(granted);
        if (wasm_rt_impl_try() != 0) throw BadModel(_damaged);
        const auto result = enter();
        _source.Spend(granted - static_cast<std::size_t>(g_sandboxCallsLeft));
        return result;
    }

    // Within `Run` only.

    /// Traps unless all of it lies in the module's memory.
    std::uint8_t* Memory(std::uint32_t start, std::size_t size);
    /// The module's own requests.
    bool GrowTo(std::uint32_t size);
    void Move(std::uint32_t to, std::uint32_t from, std::uint32_t size);
    [[noreturn]] static void Trap() { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }

private:
    std::scoped_lock<std::mutex> _turn;
    Source& _source;
    wasm_rt_memory_t& _memory;
    const char* _damaged;
};

}  // namespace Quillmarsh::inline Engine::Gltf
