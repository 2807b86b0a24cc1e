// The module was built to be called from JavaScript. This file stands in for that, just as far as KTX2File needs;
// basis_transcoder.js, beside the module, says which one-letter name is which function.

#include "Engine/Gltf/Decode/BasisModule.h"

#include <basis.h>
#include <wasm-rt-impl.h>

#include <cstring>
#include <map>

namespace {

constexpr u32 PageSize = 65536;
constexpr u32 MaxMemory = 192 << 20;

// The handles of JavaScript's values. Only two arrays ever need telling apart from the rest.
constexpr u32 AnyValue = 10;
constexpr u32 InputArray = 12;
constexpr u32 OutputArray = 14;

/// What the module registers for each of its functions: where to call, and the first argument to give.
struct Binding {
    u32 invoker = 0;
    u32 context = 0;
};

}  // namespace

/// The host's state, under the name by which the translated module hands it back. A trap jumps out of any of
/// these functions, so none holds anything with a destructor while it may trap.
struct Z_a_instance_t {
    Z_basis_instance_t module{};
    /// By name. Of several classes' methods and constructors the last stays, and KTX2File is the last class.
    std::map<std::string, Binding, std::less<>> bindings;
    std::span<const u8> input;
    std::span<u8> output;
    u32 viewStart = 0;  ///< Of the typed array that was last made over the module's memory.
    u32 viewSize = 0;

    ~Z_a_instance_t() { Z_basis_free(&module); }

    u8* Memory(u32 start, u32 size)
    {
        if (u64{start} + size > module.w2c_L.size) wasm_rt_trap(WASM_RT_TRAP_OOB);
        return module.w2c_L.data + start;
    }

    void Register(u32 name, Binding binding) { bindings[reinterpret_cast<const char*>(Memory(name, 1))] = binding; }

    void NoteView(u32 arguments)
    {
        std::memcpy(&viewStart, Memory(arguments + 8, 4), 4);
        std::memcpy(&viewSize, Memory(arguments + 16, 4), 4);
    }

    /// JavaScript's `target.set(source)`, where one of the two is that view.
    void Copy(u32 target)
    {
        if (viewSize != (target == OutputArray ? output.size() : input.size())) wasm_rt_trap(WASM_RT_TRAP_OOB);
        if (target == OutputArray)
            std::memcpy(output.data(), Memory(viewStart, viewSize), viewSize);
        else
            std::memcpy(Memory(viewStart, viewSize), input.data(), viewSize);
    }

    bool Grow(u32 size)
    {
        const u32 pages = size / PageSize + 1;
        return size <= MaxMemory && wasm_rt_grow_memory(&module.w2c_L, pages - module.w2c_L.pages) != ~u32{0};
    }

    template <class Return, class... Args>
    Return Call(std::string_view name, Args... args)
    {
        const Binding binding = bindings.find(name)->second;
        const wasm_rt_funcref_t& function = module.w2c_P.data[binding.invoker];
        if (wasm_rt_impl_try() != 0) throw Quillmarsh::Gltf::BadModel("a KTX2 picture is damaged");
        return reinterpret_cast<Return (*)(void*, u32, Args...)>(function.func)(&module, binding.context, args...);
    }
};

// clang-format off
// NOLINTBEGIN(readability-identifier-naming)
using Host = Z_a_instance_t;

// Registering functions, methods and constructors.
void Z_aZ_i(Host* host, u32 name, u32, u32, u32, u32 invoker, u32 context, u32) { host->Register(name, {invoker, context}); }
void Z_aZ_d(Host* host, u32, u32 name, u32, u32, u32, u32 invoker, u32 context, u32, u32) { host->Register(name, {invoker, context}); }
void Z_aZ_v(Host* host, u32, u32, u32, u32, u32 invoker, u32 context) { host->bindings["new"] = {invoker, context}; }

// JavaScript's values. The one number ever asked for is the input's length, the one call makes a typed array, and
// the one method is "set".
f64 Z_aZ_n(Host* host, u32, u32, u32) { return static_cast<f64>(host->input.size()); }
f64 Z_aZ_q(Host* host, u32, u32, u32, u32 arguments) { host->NoteView(arguments); return AnyValue; }
f64 Z_aZ_p(Host* host, u32, u32 target, u32, u32, u32) { host->Copy(target); return 0; }
u32 Z_aZ_g(Host*, u32, u32) { return AnyValue; }
u32 Z_aZ_h(Host*, u32) { return AnyValue; }
u32 Z_aZ_j(Host*, u32, u32, u32) { return AnyValue; }
u32 Z_aZ_r(Host*, u32) { return AnyValue; }
u32 Z_aZ_x(Host*, u32) { return AnyValue; }

// Growing and copying memory.
u32 Z_aZ_D(Host* host, u32 size) { return host->Grow(size); }
void Z_aZ_F(Host* host, u32 to, u32 from, u32 size) { std::memmove(host->Memory(to, size), host->Memory(from, size), size); }

// Throwing, aborting, and the files that it would complain to.
void Z_aZ_K(Host*, u32, u32, u32) { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }
void Z_aZ_G(Host*) { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }
u32 Z_aZ_B(Host*, u32, u32, u32, u32, u32) { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }
u32 Z_aZ_E(Host*, u32) { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }
u32 Z_aZ_y(Host*, u32, u32, u32, u32) { wasm_rt_trap(WASM_RT_TRAP_UNREACHABLE); }

// Registering types and counting references, which matter to JavaScript alone.
void Z_aZ_A(Host*, u32, u32, u32) {}
void Z_aZ_C(Host*, u32, u32, u32, u32, u32, u32, u32) {}
void Z_aZ_H(Host*, u32) {}
void Z_aZ_I(Host*, u32, u32, u32, u32) {}
void Z_aZ_J(Host*, u32, u32) {}
void Z_aZ_a(Host*, u32, u32, u32) {}
void Z_aZ_b(Host*, u32) {}
void Z_aZ_c(Host*, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32) {}
void Z_aZ_e(Host*, u32) {}
void Z_aZ_f(Host*, u32, u32, u32) {}
void Z_aZ_k(Host*, u32) {}
void Z_aZ_l(Host*, u32, u32, u32, u32, u32) {}
void Z_aZ_m(Host*, u32, u32, f64) {}
void Z_aZ_o(Host*, u32, u32, u32, u32) {}
void Z_aZ_s(Host*, u32) {}
void Z_aZ_t(Host*, u32, u32, u32, u32, u32, u32) {}
void Z_aZ_u(Host*, u32, u32, u32) {}
void Z_aZ_w(Host*, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32) {}
void Z_aZ_z(Host*, u32, u32) {}
// NOLINTEND(readability-identifier-naming)
// clang-format on

namespace Quillmarsh::inline Engine::Gltf {
namespace {

std::mutex s_runtime;

}  // namespace

BasisModule::BasisModule(ByteView file) : _turn(s_runtime), _host(std::make_unique<Host>())
{
    wasm_rt_init();
    Z_basis_init_module();
    Z_basis_instantiate(&_host->module, _host.get());
    Z_basisZ_M(&_host->module);  // its static constructors, which register the bindings
    _host->Call<void>("initializeBasis");
    _host->input = file;
    _file = _host->Call<u32>("new", InputArray);
}

BasisModule::~BasisModule() = default;

std::uint32_t BasisModule::Ask(std::string_view method)
{
    return _host->Call<u32>(method, _file);
}

void BasisModule::Transcode(int level, int format, std::span<std::uint8_t> texels)
{
    constexpr u32 Layer = 0, Face = 0, AlphaOnly = 0, AnyChannel = ~u32{0};
    _host->output = texels;
    Require(_host->Call<u32>("transcodeImage", _file, OutputArray, static_cast<u32>(level), Layer, Face,
                             static_cast<u32>(format), AlphaOnly, AnyChannel, AnyChannel),
            "a KTX2 picture is damaged");
}

}  // namespace Quillmarsh::inline Engine::Gltf
