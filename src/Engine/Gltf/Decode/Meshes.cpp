/*
 * Builds one `DecodedMesh` for each mesh of the file, from those of its primitives that are made
 * of triangles. `DecodePrimitive` reads the lists through a `PrimitiveReader`, rewinds the
 * triangles, and then turns the result into the engine's conventions. Memory is charged to the
 * `Source` along the way, and a broken limit ends the decode.
 */
#include "Engine/Gltf/Decode/Steps.h"
#include "Engine/Gltf/Sandbox/DracoMesh.h"

#include <numeric>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

constexpr std::size_t BytesPerVertex = 112;  ///< With every list, and the scratch that tangents take.

/// A primitive's lists, from wherever they lie: its accessors, or its compressed data.
class PrimitiveReader {
public:
    PrimitiveReader(Source& source, const Primitive& primitive) : _source(source), _primitive(primitive)
    {
        if (const auto& packed = primitive.extensions.KHR_draco_mesh_compression)
            _draco.emplace(source, packed->bufferView);
    }

    Numbers Indices() { return _draco ? _draco->Indices() : ReadAccessor(_source, _primitive.indices); }

    template <class Vector>
    std::vector<Vector> Read(int Attributes::* attribute)
    {
        const int accessor = _primitive.attributes.*attribute;
        // A negative id means that the compressed data lacks the attribute, which is then read
        // from its accessor as in a plain mesh.
        const int id = _draco ? _primitive.extensions.KHR_draco_mesh_compression->attributes.*attribute : -1;
        const Numbers numbers = id >= 0 ? _draco->Attribute(id, accessor) : ReadAccessor(_source, accessor);
        // Positions must be read first. They set the count that the other lists are held to, and
        // pay for those lists in advance.
        if (attribute == &Attributes::POSITION) {
            _vertices = numbers.Count();
            Require(_vertices > 0 && _vertices <= Limits::Vertices, "a mesh has no vertices, or too many");
            _source.Spend(_vertices * BytesPerVertex);
        }
        Require(numbers.values.empty() || numbers.Count() == _vertices, "a mesh's attributes differ in length");
        return numbers.As<Vector>();
    }

private:
    Source& _source;
    const Primitive& _primitive;
    std::optional<DracoMesh> _draco;
    std::size_t _vertices = 0;
};

/// Wound the other way round than in the file, since our front faces are clockwise.
void AddTriangles(const Numbers& given, int mode, MeshData& mesh)
{
    // Without indices, the vertices are taken in their own order.
    std::vector<std::uint32_t> order(given.values.empty() ? mesh.positions.size() : given.values.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i < given.values.size(); ++i) {
        Require(given.values[i] >= 0 && given.values[i] < mesh.positions.size(), "a vertex index is out of range");
        order[i] = ToInt<std::uint32_t>(given.values[i]);
    }

    const std::size_t step = mode == Primitive::Triangles ? 3 : 1;
    Require(order.size() >= 3 && order.size() / step <= Limits::Triangles, "a mesh has no triangles, or too many");
    mesh.indices.reserve(order.size() / step * 3);
    // One or two indices left over at the end of a triangle list are dropped.
    for (std::size_t i = 0; i + 2 < order.size(); i += step) {
        // Every other triangle of a strip is wound the other way. Indices 0, 1, 2, 3 give (0, 2,
        // 1) and (1, 2, 3) as a strip, but (0, 2, 1) and (0, 3, 2) as a fan.
        const std::size_t odd = mode == Primitive::TriangleStrip ? i % 2 : 0;
        mesh.AddTriangle(order[mode == Primitive::TriangleFan ? 0 : i], order[i + 2 - odd], order[i + 1 + odd]);
    }
}

void ReadSkinning(PrimitiveReader& reader, MeshData& mesh)
{
    const std::vector<Vec4> joints = reader.Read<Vec4>(&Attributes::JOINTS_0);
    mesh.weights = reader.Read<Vec4>(&Attributes::WEIGHTS_0);
    Require(joints.size() == mesh.weights.size(), "a mesh has joints or weights, but not both");

    mesh.joints.resize(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Weights of (3, 1, 0, 0) are clamped to (1, 1, 0, 0) and scaled to (0.5, 0.5, 0, 0). With
        // next to no weight in all, the vertex follows its first joint alone.
        const Vec4 weights = clamp(mesh.weights[i], 0.0f, 1.0f);
        const float sum = dot(weights, Vec4(1));
        mesh.weights[i] = sum > 1e-6f ? weights / sum : Vec4(1, 0, 0, 0);
        // An influence without weight may name any joint. Zeroing it keeps a stray number out of
        // `JointsNeeded`, by which `DecodeSkins` may refuse a model.
        for (int k = 0; k < 4; ++k)
            mesh.joints[i][k] = mesh.weights[i][k] > 0 ? ToInt<std::uint8_t>(joints[i][k]) : 0;
    }
}

void IntoOurConventions(MeshData& mesh)
{
    for (Vec3& position : mesh.positions) {
        Require(WithinReach(position), "a vertex is too far away");
        position = Mirrored(position);
    }
    for (Vec2& uv : mesh.uv) {
        Require(WithinReach({uv, 0}), "a texture coordinate is too large");
        uv.y = 1 - uv.y;
    }
    for (Vec3& normal : mesh.normals) {
        normal = Mirrored(Normalized(normal));
        if (normal == Vec3(0)) normal = Up;
    }
    // Only the sign of w is used, so it comes out as exactly 1 or -1.
    for (Vec4& tangent : mesh.tangents)
        tangent = {Mirrored(Normalized(Vec3(tangent))), tangent.w < 0 ? 1 : -1};
}

MeshData DecodePrimitive(Source& source, const Primitive& primitive)
{
    PrimitiveReader reader(source, primitive);
    MeshData mesh;
    mesh.positions = reader.Read<Vec3>(&Attributes::POSITION);
    mesh.normals = reader.Read<Vec3>(&Attributes::NORMAL);
    mesh.tangents = reader.Read<Vec4>(&Attributes::TANGENT);
    mesh.uv = reader.Read<Vec2>(&Attributes::TEXCOORD_0);
    mesh.colors = reader.Read<Vec4>(&Attributes::COLOR_0);
    ReadSkinning(reader, mesh);
    // Draco's faces are already separate triangles, whatever the primitive's mode says.
    const bool packed = primitive.extensions.KHR_draco_mesh_compression.has_value();
    AddTriangles(reader.Indices(), packed ? Primitive::Triangles : primitive.mode, mesh);
    source.Spend(std::span(mesh.indices).size_bytes());

    IntoOurConventions(mesh);
    // These work from positions that are already converted, so they come after
    // `IntoOurConventions`, which would mirror their results a second time.
    if (mesh.normals.empty()) mesh.RecalculateNormals();
    if (mesh.tangents.empty()) mesh.RecalculateTangents();
    return mesh;
}

}  // namespace

void DecodeMeshes(Source& source, DecodedModel& model)
{
    std::size_t primitives = 0;
    for (const MeshEntry& entry : source.document.meshes) {
        // A mesh whose primitives are all skipped still gets its entry, because nodes refer to
        // meshes by their place in the file.
        DecodedMesh& mesh = model.meshes.emplace_back(entry.name.substr(0, 64));
        for (const Primitive& primitive : entry.primitives) {
            // Points and lines have no surface to show.
            if (primitive.mode < Primitive::Triangles || primitive.mode > Primitive::TriangleFan) continue;
            Require(++primitives <= Limits::Objects, "there are too many meshes");
            // Called for its range check alone.
            if (primitive.material != -1) Entry(model.materials, primitive.material, "material");
            mesh.primitives.push_back({DecodePrimitive(source, primitive), primitive.material});
        }
    }
}

}  // namespace Quillmarsh::inline Engine::Gltf
