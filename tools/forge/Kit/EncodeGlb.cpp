// glTF is right-handed with its texture origin at the top left, so x is mirrored and v turned over on the way out.

#include "Kit/GlbFile.h"
#include "Kit/Model.h"

#include <glm/matrix.hpp>

namespace Quillmarsh::Forge {
namespace {

using Use = GlbFile::Use;

// Mirroring x reverses cross products, so a tangent's w, which gives the side of the bitangent,
// changes sign too.
constexpr Vec3 MirrorVector{-1, 1, 1};
constexpr Vec4 MirrorTangent{-1, 1, 1, -1};
// A turn about x looks the same in the mirror, while turns about y and z run the other way.
constexpr Vec4 MirrorRotation{1, -1, -1, 1};

// Keeps order and length. An empty list stays empty, which Primitive relies on to leave an
// attribute out.
template <class T>
auto Mapped(const std::vector<T>& values, auto&& change)
{
    std::vector<decltype(change(values[0]))> changed(values.size());
    std::ranges::transform(values, changed.begin(), change);
    return changed;
}

Vec3 Mirrored(Vec3 v)
{
    return v * MirrorVector;
}

// Expects positions that are mirrored already, since the range must describe the stored values;
// glTF requires it for positions. There must be at least one.
int AddPositions(GlbFile& file, const std::vector<Vec3>& positions)
{
    Vec3 least = positions[0], most = positions[0];
    for (const Vec3 position : positions) {
        least = min(least, position);
        most = max(most, position);
    }
    const int accessor = file.AddAccessor<float>(positions, "VEC3", Use::Vertices);
    file.SetRange(accessor, {least.x, least.y, least.z}, {most.x, most.y, most.z});
    return accessor;
}

int AddIndices(GlbFile& file, const MeshData& mesh)
{
    std::vector<std::uint32_t> indices = mesh.indices;
    // The mirror would turn the triangles inside out; swapping two corners, (0, 1, 2) to (0, 2,
    // 1), restores the side they face.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
    // glTF forbids 65535 as a 16-bit index, because it marks a primitive restart. Short indices
    // are used up to 65534 vertices, whose highest index is 65533.
    if (mesh.positions.size() >= 0xFFFF) return file.AddAccessor<std::uint32_t>(indices, "SCALAR", Use::Indices);
    return file.AddAccessor<std::uint16_t>(std::vector<std::uint16_t>(indices.begin(), indices.end()), "SCALAR",
                                           Use::Indices);
}

/// glTF wants a joint without weight to be number 0.
auto WeightedJoints(const MeshData& mesh)
{
    auto joints = mesh.joints;
    for (std::size_t vertex = 0; vertex < joints.size(); ++vertex)
        for (int i = 0; i < 4; ++i)
            if (mesh.weights[vertex][i] == 0) joints[vertex][i] = 0;
    return joints;
}

// Builds one glTF primitive, whose data goes into the file's buffer along the way. `part.material`
// is written as it is, which holds because EncodeGlb adds the materials in the model's order.
Json Primitive(GlbFile& file, const Model::Part& part)
{
    const MeshData& mesh = part.mesh;
    Json attributes = {{"POSITION", AddPositions(file, Mapped(mesh.positions, Mirrored))}};
    const auto add = [&](const char* name, const char* type, const auto& values) {
        if (!values.empty()) attributes[name] = file.AddAccessor<float>(values, type, Use::Vertices);
    };
    add("NORMAL", "VEC3", Mapped(mesh.normals, Mirrored));
    add("TANGENT", "VEC4", Mapped(mesh.tangents, [](Vec4 tangent) { return tangent * MirrorTangent; }));
    add("TEXCOORD_0", "VEC2", Mapped(mesh.uv, [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); }));
    add("COLOR_0", "VEC4", mesh.colors);
    // glTF wants the four weights to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). They
    // must not all be 0.
    add("WEIGHTS_0", "VEC4", Mapped(mesh.weights, [](Vec4 w) { return w / (w.x + w.y + w.z + w.w); }));
    if (!mesh.joints.empty())
        attributes["JOINTS_0"] = file.AddAccessor<std::uint8_t>(WeightedJoints(mesh), "VEC4", Use::Vertices);
    return {{"attributes", attributes}, {"indices", AddIndices(file, mesh)}, {"material", part.material}};
}

// A picture without bytes leaves the slot out, and the material then has its plain factor alone.
// Otherwise the image, a texture for it and the reference in `owner` are added together.
void SetMap(GlbFile& file, Json& owner, const char* slot, const Picture& picture)
{
    if (picture.bytes.empty()) return;
    const int view = file.AddView(std::as_bytes(std::span(picture.bytes)));
    const int image = file.Add("images", {{"bufferView", view}, {"mimeType", picture.mimeType}});
    owner[slot] = {{"index", file.Add("textures", {{"source", image}})}};
}

// The base colour factor is linear in glTF and may not exceed 1. glTF reads roughness from green
// and metalness from blue, so a metallic factor of 0 lets a grey picture serve as the roughness
// map.
void AddMaterial(GlbFile& file, const Model::Material& material)
{
    Json surface = {{"baseColorFactor", ToJson(Vec4(min(material.baseColor.Linear(), 1.0f), material.baseColor.a))},
                    {"metallicFactor", 0},
                    {"roughnessFactor", ToJson(material.roughness)}};
    SetMap(file, surface, "baseColorTexture", material.baseMap);
    SetMap(file, surface, "metallicRoughnessTexture", material.roughnessMap);
    // This copies `surface`, so its maps have to be set before. The normal map belongs to the
    // material itself, outside the metallic-roughness block.
    Json entry = {{"name", material.name}, {"pbrMetallicRoughness", surface}, {"doubleSided", material.doubleSided}};
    SetMap(file, entry, "normalTexture", material.normalMap);
    file.Add("materials", entry);
}

// Positions and turns are mirrored, but scale is a factor along each axis and stays.
void AddNode(GlbFile& file, const Model::Node& node)
{
    const Quat turn = node.rotation;
    Json entry = {{"name", node.name},
                  {"translation", ToJson(Mirrored(node.position))},
                  {"rotation", ToJson(normalize(Vec4(turn.x, turn.y, turn.z, turn.w)) * MirrorRotation)},
                  {"scale", ToJson(node.scale)}};
    if (!node.parts.empty()) {
        const auto primitives = Mapped(node.parts, [&](const Model::Part& part) { return Primitive(file, part); });
        entry["mesh"] = file.Add("meshes", {{"name", node.name}, {"primitives", primitives}});
        // Refers to the one skin that AddSkin writes later, so a model with such meshes must list
        // its joints. The first part decides for the whole node.
        if (!node.parts[0].mesh.joints.empty()) entry["skin"] = 0;
    }
    // Nodes are added in the model's order, so this number equals the index in `model.nodes`,
    // which parents, joints and clips go by. A parent must come before its children, since its
    // entry is extended here.
    const int number = file.Add("nodes", entry);
    (node.parent < 0 ? file.document["scenes"][0]["nodes"] : file.document["nodes"][node.parent]["children"])
        .push_back(number);
}

void AddSkin(GlbFile& file, const Model& model)
{
    // With the mirror on both sides, the matrix takes mirrored points to mirrored points: an
    // offset of 3 along x becomes -3, while one along y stays.
    const Mat4 mirror = Trs(Vec3(0), NoRotation, MirrorVector);
    const auto inverseBinds = Mapped(model.joints, [&](int joint) {
        Mat4 matrix = mirror * inverse(model.NodeToModel(joint)) * mirror;
        matrix[3][3] = 1;  // exactly, whatever the inverse rounded it to
        return matrix;
    });
    file.Add("skins",
             {{"joints", model.joints}, {"inverseBindMatrices", file.AddAccessor<float>(inverseBinds, "MAT4")}});
}

// All tracks keep their values as Vec4. A rotation uses the four components, while a position or
// scale drops w, and only the position is mirrored.
int AddTrackValues(GlbFile& file, const AnimationClip::Track& track)
{
    using enum AnimationClip::Property;
    if (track.property == Rotation)
        return file.AddAccessor<float>(Mapped(track.values, [](Vec4 q) { return normalize(q) * MirrorRotation; }),
                                       "VEC4");
    const Vec3 mirror = track.property == Position ? MirrorVector : Vec3(1);
    return file.AddAccessor<float>(Mapped(track.values, [&](Vec4 v) { return Vec3(v) * mirror; }), "VEC3");
}

void AddClip(GlbFile& file, const Model& model, const AnimationClip& clip)
{
    // Indexed by the value of Property, so the order here must follow that enum.
    constexpr const char* Paths[] = {"translation", "rotation", "scale"};
    Json samplers, channels;
    for (const AnimationClip::Track& track : clip.tracks) {
        const int times = file.AddAccessor<float>(track.times, "SCALAR");
        // glTF requires the range of the key times. Taking the first and last assumes that they
        // ascend and that there is at least one.
        file.SetRange(times, Json::array({track.times.front()}), Json::array({track.times.back()}));
        // Takes the first node of that name. If there is none, the result is one past the last
        // node, so the target has to exist.
        const auto node = std::ranges::find(model.nodes, track.target, &Model::Node::name) - model.nodes.begin();
        // The size is read before the sampler is pushed, and so is the number of the one that
        // follows.
        channels.push_back({{"sampler", samplers.size()},
                            {"target", {{"node", node}, {"path", Paths[static_cast<int>(track.property)]}}}});
        samplers.push_back({{"input", times},
                            {"output", AddTrackValues(file, track)},
                            {"interpolation", track.stepped ? "STEP" : "LINEAR"}});
    }
    file.Add("animations", {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}});
}

}  // namespace

// Materials and nodes are written in the model's order, so the model's own indices serve as glTF's
// numbers throughout. Finish comes last, as it closes the buffer that the steps before have
// filled.
Bytes EncodeGlb(const Model& model)
{
    GlbFile file;
    file.document["scene"] = 0;
    for (const Model::Material& material : model.materials)
        AddMaterial(file, material);
    for (const Model::Node& node : model.nodes)
        AddNode(file, node);
    if (!model.joints.empty()) AddSkin(file, model);
    for (const AnimationClip& clip : model.clips)
        AddClip(file, model, clip);
    return file.Finish();
}

}  // namespace Quillmarsh::Forge
