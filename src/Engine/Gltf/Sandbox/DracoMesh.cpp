// draco_wasm_wrapper.js, beside the module, says which short name is which function.

#include "Engine/Gltf/Sandbox/DracoMesh.h"

#include "Engine/Gltf/Sandbox/Sandbox.h"

#include <draco.h>

#include <cstring>

namespace {

constexpr const char* Damaged = "a Draco mesh is damaged";
constexpr u32 Float32 = 9;

constexpr auto Construct = Z_dracoZ_f;
constexpr auto Allocate = Z_dracoZ_Qb;
constexpr auto NewDecoder = Z_dracoZ_Ja;
constexpr auto NewMesh = Z_dracoZ_P;
constexpr auto DecodeArrayToMesh = Z_dracoZ_La;
constexpr auto StatusOk = Z_dracoZ_X;
constexpr auto FaceCount = Z_dracoZ_Q;
constexpr auto PointCount = Z_dracoZ_S;
constexpr auto GetTriangles = Z_dracoZ_Wa;
constexpr auto GetAttributeByUniqueId = Z_dracoZ_Qa;
constexpr auto ComponentCount = Z_dracoZ_v;
constexpr auto IsNormalized = Z_dracoZ_w;
constexpr auto GetAttributeForAllPoints = Z_dracoZ_eb;

}  // namespace

/// Under the name by which the translated module hands it back.
struct draco_host {
    Z_draco_instance_t module{};
    Quillmarsh::Gltf::Sandbox sandbox;

    explicit draco_host(Quillmarsh::Gltf::Source& source) : sandbox(source, module.w2c_e, Damaged) {}
    // The module is freed while `sandbox` still holds its lock on the shared runtime, since
    // members are destroyed only after this body.
    ~draco_host() { Z_draco_free(&module); }

    // Only `function` decides the argument types, and the rest are converted to them, so
    // `Attribute` can pass its `int` id where the module takes a `u32`. Each call is a `Run` of
    // its own, which turns a trap into a `BadModel`.
    template <class... Args>
    u32 Call(u32 (*function)(Z_draco_instance_t*, Args...), std::type_identity_t<Args>... args)
    {
        return sandbox.Run([&] { return function(&module, args...); });
    }

    /// Room in the module's memory.
    u32 Room(std::size_t size)
    {
        // Nothing gives this room back before the host frees the whole module. An address of 0
        // counts as a failed allocation.
        const u32 address = Call(Allocate, static_cast<u32>(size));
        Quillmarsh::Gltf::Require(address != 0, Damaged);
        return address;
    }

    /// Has `fill(size, address)` write so many values in the module's memory, and takes them out.
    template <class T>
    std::vector<T> Fetch(std::size_t count, auto fill)
    {
        const auto size = static_cast<u32>(count * sizeof(T));
        const u32 address = Room(size);
        // A count of 0 is refused, so a mesh without triangles or points is reported as damaged.
        // `fill` enters the module through `Call` and so must stay outside any other `Run`: an
        // inner one would reset the global count of calls left.
        Quillmarsh::Gltf::Require(count > 0 && fill(size, address), Damaged);
        std::vector<T> values(count);
        // The vector is made before `Run`, because a trap in `Memory` jumps past destructors.
        // `Run` has to store a result, and the pointer from memcpy serves as one.
        sandbox.Run([&] { return std::memcpy(values.data(), sandbox.Memory(address, size), size); });
        return values;
    }
};

// Aborting, throwing, growing memory and copying it.
// clang-format off
void draco_a(draco_host* host) { host->sandbox.Trap(); }
void draco_b(draco_host* host, u32, u32, u32) { host->sandbox.Trap(); }
// A refusal reaches the module as 0 and is not a trap.
u32 draco_c(draco_host* host, u32 size) { return host->sandbox.GrowTo(size); }
void draco_d(draco_host* host, u32 to, u32 from, u32 size) { host->sandbox.Move(to, from, size); }
// clang-format on

namespace Quillmarsh::inline Engine::Gltf {

DracoMesh::DracoMesh(Source& source, int bufferView) : _source(source), _host(std::make_unique<draco_host>(source))
{
    const ByteView bytes = source.View(bufferView);
    Require(!bytes.empty(), Damaged);
    source.Spend(bytes.size());
    // The exports need an instance, so these steps keep their order. If they throw, `_host` is
    // already complete, and its destructor releases the runtime for the next sandbox.
    _decoder = _host->sandbox.Run([&] {
        Z_draco_init_module();
        Z_draco_instantiate(&_host->module, _host.get());
        Construct(&_host->module);
        return NewDecoder(&_host->module);
    });
    _mesh = _host->Call(NewMesh);

    const u32 packed = _host->Room(bytes.size());
    // The copy needs a `Run` because `Memory` may trap.
    _host->sandbox.Run([&] { return std::ranges::copy(bytes, _host->sandbox.Memory(packed, bytes.size())); });
    const u32 status = _host->Call(DecodeArrayToMesh, _decoder, packed, static_cast<u32>(bytes.size()), _mesh);
    Require(_host->Call(StatusOk, status), Damaged);
}

DracoMesh::~DracoMesh() = default;

Numbers DracoMesh::Indices() const
{
    const std::size_t triangles = _host->Call(FaceCount, _mesh);
    Require(triangles <= Limits::Triangles, "a mesh has too many triangles");
    // Two triangles make 6 values, which take 24 bytes in the module.
    const std::vector<u32> corners = _host->Fetch<u32>(
        3 * triangles, [&](u32 size, u32 into) { return _host->Call(GetTriangles, _decoder, _mesh, size, into); });
    return {1, {corners.begin(), corners.end()}};
}

Numbers DracoMesh::Attribute(int id, int accessor) const
{
    const u32 attribute = _host->Call(GetAttributeByUniqueId, _decoder, _mesh, id);
    Require(attribute != 0, "a Draco mesh lacks an attribute");
    const std::size_t width = _host->Call(ComponentCount, attribute), points = _host->Call(PointCount, _mesh);
    // A width of 0 passes here, but it makes the count 0, which `Fetch` refuses. 100 points of
    // width 3 give 300 floats in 1200 bytes.
    Require(width <= 4 && points <= Limits::Vertices, "a mesh has too many vertices");

    Numbers numbers{static_cast<int>(width), _host->Fetch<float>(points * width, [&](u32 size, u32 into) {
                        return _host->Call(GetAttributeForAllPoints, _decoder, _mesh, attribute, Float32, size, into);
                    })};
    // The decoder has made fractions already of what its own data calls normalized.
    Accessor meaning = Entry(_source.document.accessors, accessor, "accessor");
    // `meaning` is a copy, so the document's accessor keeps its own flag. The flag survives here
    // only if the accessor sets it and the Draco attribute does not; otherwise the values would be
    // scaled twice.
    meaning.normalized &= !_host->Call(IsNormalized, attribute);
    Normalize(numbers, meaning);
    return numbers;
}

}  // namespace Quillmarsh::inline Engine::Gltf
