// The module was built to be called from JavaScript. This file stands in for that, just as far as KTX2File needs;
// basis_transcoder.js, beside the module, says which one-letter name is which function.

#include "Engine/Gltf/Sandbox/BasisModule.h"

#include "Engine/Gltf/Sandbox/Sandbox.h"

#include <basis.h>

#include <cstring>
#include <map>

namespace {

constexpr const char* Damaged = "a KTX2 picture is damaged";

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
struct basis_host {
    Z_basis_instance_t module{};
    Quillmarsh::Gltf::Sandbox sandbox;
    /// By name. Of several classes' methods and constructors the last stays, and KTX2File is the last class.
    std::map<std::string, Binding, std::less<>> bindings;
    std::span<const u8> input;
    std::span<u8> output;
    u32 viewStart = 0;  ///< Of the typed array that was last made over the module's memory.
    u32 viewSize = 0;

    explicit basis_host(Quillmarsh::Gltf::Source& source) : sandbox(source, module.w2c_L, Damaged) {}
    ~basis_host() { Z_basis_free(&module); }

    void Register(u32 name, Binding binding)
    {
        bindings[reinterpret_cast<const char*>(sandbox.Memory(name, 1))] = binding;
    }

    void NoteView(u32 arguments)
    {
        std::memcpy(&viewStart, sandbox.Memory(arguments + 8, 4), 4);
        std::memcpy(&viewSize, sandbox.Memory(arguments + 16, 4), 4);
    }

    /// JavaScript's `target.set(source)`, where one of the two is that view.
    void Copy(u32 target)
    {
        if (viewSize != (target == OutputArray ? output.size() : input.size())) sandbox.Trap();
        if (target == OutputArray)
            std::memcpy(output.data(), sandbox.Memory(viewStart, viewSize), viewSize);
        else
            std::memcpy(sandbox.Memory(viewStart, viewSize), input.data(), viewSize);
    }

    template <class Return = u32, class... Args>
    u32 Call(std::string_view name, Args... args)
    {
        const Binding binding = bindings.find(name)->second;
        const auto function =
            reinterpret_cast<Return (*)(void*, u32, Args...)>(module.w2c_P.data[binding.invoker].func);
        return sandbox.Run([&]() -> u32 {
            if constexpr (std::is_void_v<Return>) {
                function(&module, binding.context, args...);
                return 0;
            } else {
                return function(&module, binding.context, args...);
            }
        });
    }
};

// clang-format off
using Host = basis_host;
using Quillmarsh::Gltf::Sandbox;

// Registering functions, methods and constructors.
void basis_i(Host* host, u32 name, u32, u32, u32, u32 invoker, u32 context, u32) { host->Register(name, {invoker, context}); }
void basis_d(Host* host, u32, u32 name, u32, u32, u32, u32 invoker, u32 context, u32, u32) { host->Register(name, {invoker, context}); }
void basis_v(Host* host, u32, u32, u32, u32, u32 invoker, u32 context) { host->bindings["new"] = {invoker, context}; }

// JavaScript's values. The one number ever asked for is the input's length, the one call makes a typed array, and
// the one method is "set".
f64 basis_n(Host* host, u32, u32, u32) { return static_cast<f64>(host->input.size()); }
f64 basis_q(Host* host, u32, u32, u32, u32 arguments) { host->NoteView(arguments); return AnyValue; }
f64 basis_p(Host* host, u32, u32 target, u32, u32, u32) { host->Copy(target); return 0; }
u32 basis_g(Host*, u32, u32) { return AnyValue; }
u32 basis_h(Host*, u32) { return AnyValue; }
u32 basis_j(Host*, u32, u32, u32) { return AnyValue; }
u32 basis_r(Host*, u32) { return AnyValue; }
u32 basis_x(Host*, u32) { return AnyValue; }

// Growing and copying memory.
u32 basis_D(Host* host, u32 size) { return host->sandbox.GrowTo(size); }
void basis_F(Host* host, u32 to, u32 from, u32 size) { host->sandbox.Move(to, from, size); }

// Throwing, aborting, and the files that it would complain to.
void basis_K(Host*, u32, u32, u32) { Sandbox::Trap(); }
void basis_G(Host*) { Sandbox::Trap(); }
u32 basis_B(Host*, u32, u32, u32, u32, u32) { Sandbox::Trap(); }
u32 basis_E(Host*, u32) { Sandbox::Trap(); }
u32 basis_y(Host*, u32, u32, u32, u32) { Sandbox::Trap(); }

// Registering types and counting references, which matter to JavaScript alone.
void basis_A(Host*, u32, u32, u32) {}
void basis_C(Host*, u32, u32, u32, u32, u32, u32, u32) {}
void basis_H(Host*, u32) {}
void basis_I(Host*, u32, u32, u32, u32) {}
void basis_J(Host*, u32, u32) {}
void basis_a(Host*, u32, u32, u32) {}
void basis_b(Host*, u32) {}
void basis_c(Host*, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32) {}
void basis_e(Host*, u32) {}
void basis_f(Host*, u32, u32, u32) {}
void basis_k(Host*, u32) {}
void basis_l(Host*, u32, u32, u32, u32, u32) {}
void basis_m(Host*, u32, u32, f64) {}
void basis_o(Host*, u32, u32, u32, u32) {}
void basis_s(Host*, u32) {}
void basis_t(Host*, u32, u32, u32, u32, u32, u32) {}
void basis_u(Host*, u32, u32, u32) {}
void basis_w(Host*, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32, u32) {}
void basis_z(Host*, u32, u32) {}
// clang-format on

namespace Quillmarsh::inline Engine::Gltf {

BasisModule::BasisModule(Source& source, ByteView file) : _host(std::make_unique<Host>(source))
{
    _host->sandbox.Run([&] {
        Z_basis_init_module();
        Z_basis_instantiate(&_host->module, _host.get());
        Z_basisZ_M(&_host->module);  // its static constructors, which register the bindings
        return 0;
    });
    _host->Call<void>("initializeBasis");
    _host->input = file;
    _file = _host->Call("new", InputArray);
}

BasisModule::~BasisModule() = default;

std::uint32_t BasisModule::Ask(std::string_view method)
{
    return _host->Call(method, _file);
}

void BasisModule::Transcode(int level, int format, std::span<std::uint8_t> texels)
{
    constexpr u32 Layer = 0, Face = 0, AlphaOnly = 0, AnyChannel = ~u32{0};
    _host->output = texels;
    Require(_host->Call("transcodeImage", _file, OutputArray, static_cast<u32>(level), Layer, Face,
                        static_cast<u32>(format), AlphaOnly, AnyChannel, AnyChannel),
            Damaged);
}

}  // namespace Quillmarsh::inline Engine::Gltf
