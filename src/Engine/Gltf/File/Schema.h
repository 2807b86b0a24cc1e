/*
 * Records filled from a model's JSON, with `Document` at the root. They refer to one another by
 * index into its lists: a scene names nodes, a node its mesh and skin, a primitive its accessors
 * and material, an accessor a buffer view, and that a buffer. Each record names its fields again
 * in `QUILLMARSH_FIELDS`, so a field that is added, renamed or removed must change in both places.
 * `Source` checks the indices of views and buffers when it follows them.
 */
#pragma once

// The JSON of a glTF 2.0 file, as far as the importer reads it. Fields are named as the file's keys; an index of -1
// is one that the file leaves out. Nothing here has been checked.

#include "Engine/Gltf/GltfMaterial.h"

namespace Quillmarsh::inline Engine::Gltf {

struct Buffer {
    std::string uri;
    QUILLMARSH_FIELDS(uri)
};

struct BufferView {
    int buffer = -1;
    // Unsigned 32-bit offset and length can overflow when added as they are, so widen them first,
    // as `Source::View` does.
    std::uint32_t byteOffset = 0;
    std::uint32_t byteLength = 0;
    std::uint32_t byteStride = 0;  ///< 0 when the elements follow one another without gaps.
    QUILLMARSH_FIELDS(buffer, byteOffset, byteLength, byteStride)
};

struct SparseList {
    int bufferView = -1;
    std::uint32_t byteOffset = 0;
    int componentType = 0;
    QUILLMARSH_FIELDS(bufferView, byteOffset, componentType)
};

// Replaces `count` elements of an accessor: `indices` says which ones, `values` holds what they
// become.
struct Sparse {
    std::uint32_t count = 0;
    SparseList indices;
    SparseList values;
    QUILLMARSH_FIELDS(count, indices, values)
};

struct Accessor {
    // In glTF an accessor without a view starts as all zeros, which `sparse` may then overwrite.
    int bufferView = -1;
    // Counted from the start of the view, not of the buffer. With a view at 100, this at 12 and a
    // stride of 24, element 2 begins at 100 + 12 + 2 * 24 = 160.
    std::uint32_t byteOffset = 0;
    int componentType = 0;
    bool normalized = false;
    std::uint32_t count = 0;
    std::string type;
    std::optional<Sparse> sparse;
    QUILLMARSH_FIELDS(bufferView, byteOffset, componentType, normalized, count, type, sparse)
};

struct Attributes {
    // Indices of accessors when they belong to a `Primitive`; `DracoCompression` uses the same
    // record for ids of another kind, so the two must not be mixed.
    int POSITION = -1, NORMAL = -1, TANGENT = -1, TEXCOORD_0 = -1, COLOR_0 = -1, JOINTS_0 = -1, WEIGHTS_0 = -1;
    QUILLMARSH_FIELDS(POSITION, NORMAL, TANGENT, TEXCOORD_0, COLOR_0, JOINTS_0, WEIGHTS_0)
};

struct DracoCompression {
    int bufferView = -1;
    Attributes attributes;  ///< Their ids inside the compressed data.
    QUILLMARSH_FIELDS(bufferView, attributes)
};

struct PrimitiveExtensions {
    std::optional<DracoCompression> KHR_draco_mesh_compression;
    QUILLMARSH_FIELDS(KHR_draco_mesh_compression)
};

struct Primitive {
    static constexpr int Triangles = 4, TriangleStrip = 5, TriangleFan = 6;

    Attributes attributes;
    int indices = -1;
    int material = -1;
    // glTF takes a primitive without a mode to be a list of triangles, hence this default.
    int mode = Triangles;
    PrimitiveExtensions extensions;
    QUILLMARSH_FIELDS(attributes, indices, material, mode, extensions)
};

struct MeshEntry {
    std::string name;
    std::vector<Primitive> primitives;
    QUILLMARSH_FIELDS(name, primitives)
};

struct ImageEntry {
    int bufferView = -1;
    std::string uri;
    QUILLMARSH_FIELDS(bufferView, uri)
};

struct Sampler {
    // glTF borrows these values from OpenGL. The fields below default to 0, which equals none of
    // them, so a setting that is left out matches no case here.
    static constexpr int Nearest = 9728, ClampToEdge = 33071, MirroredRepeat = 33648;

    int magFilter = 0;
    int wrapS = 0;
    int wrapT = 0;
    QUILLMARSH_FIELDS(magFilter, wrapS, wrapT)
};

struct BasisSource {
    int source = -1;
    QUILLMARSH_FIELDS(source)
};

struct TextureExtensions {
    // Has an image index of its own, which stands beside `TextureEntry::source`; a file may give
    // that one as a fallback for readers without the extension.
    BasisSource KHR_texture_basisu;
    QUILLMARSH_FIELDS(KHR_texture_basisu)
};

struct TextureEntry {
    int sampler = -1;
    int source = -1;
    TextureExtensions extensions;
    QUILLMARSH_FIELDS(sampler, source, extensions)
};

struct Node {
    std::string name;
    std::vector<int> children;
    int mesh = -1;
    int skin = -1;
    // Empty when the file gives no matrix. The defaults of the three fields after it leave a node
    // where its parent is; the rotation is in the order x, y, z, w.
    std::vector<float> matrix;
    Vec3 translation{0};
    Vec4 rotation{0, 0, 0, 1};
    Vec3 scale{1};
    QUILLMARSH_FIELDS(name, children, mesh, skin, matrix, translation, rotation, scale)
};

struct SceneEntry {
    std::vector<int> nodes;
    QUILLMARSH_FIELDS(nodes)
};

struct SkinEntry {
    int inverseBindMatrices = -1;
    // Indices of nodes. A vertex's `JOINTS_0` numbers are positions in this list, not node
    // indices.
    std::vector<int> joints;
    QUILLMARSH_FIELDS(inverseBindMatrices, joints)
};

struct ChannelTarget {
    int node = -1;
    std::string path;
    QUILLMARSH_FIELDS(node, path)
};

struct Channel {
    // An index into the `samplers` of the same animation, not into `Document::samplers`, which are
    // for textures.
    int sampler = -1;
    ChannelTarget target;
    QUILLMARSH_FIELDS(sampler, target)
};

struct KeySampler {
    // The accessor of the key times; `output` is that of the values at those times.
    int input = -1;
    int output = -1;
    std::string interpolation;
    QUILLMARSH_FIELDS(input, output, interpolation)
};

struct AnimationEntry {
    std::string name;
    std::vector<Channel> channels;
    std::vector<KeySampler> samplers;
    QUILLMARSH_FIELDS(name, channels, samplers)
};

struct Document {
    std::vector<std::string> extensionsRequired;
    // A file that names no main scene gets its first.
    int scene = 0;
    std::vector<SceneEntry> scenes;
    std::vector<Node> nodes;
    std::vector<MeshEntry> meshes;
    std::vector<SkinEntry> skins;
    std::vector<AnimationEntry> animations;
    std::vector<GltfMaterial> materials;
    std::vector<TextureEntry> textures;
    std::vector<Sampler> samplers;
    std::vector<ImageEntry> images;
    std::vector<Accessor> accessors;
    std::vector<BufferView> bufferViews;
    std::vector<Buffer> buffers;
    QUILLMARSH_FIELDS(extensionsRequired, scene, scenes, nodes, meshes, skins, animations, materials, textures,
                      samplers, images, accessors, bufferViews, buffers)
};

}  // namespace Quillmarsh::inline Engine::Gltf
