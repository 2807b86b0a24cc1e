#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Gltf/GltfMaterial.h"
#include "Engine/Gltf/ModelNode.h"
#include "Engine/Render/MeshData.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {

struct DecodedPrimitive {
    MeshData data;
    int material = -1;
};

struct DecodedMesh {
    std::string name;
    std::vector<DecodedPrimitive> primitives;
};

struct DecodedTexture {
    TextureDesc desc;
    std::vector<Bytes> levels;  ///< Empty for a texture that is not to be made.
};

/// A model in memory and in the engine's conventions. Every index in it is in range and every number finite.
struct DecodedModel {
    std::vector<DecodedMesh> meshes;
    std::vector<DecodedTexture> textures;
    bool texturesFlipped = false;
    std::vector<GltfMaterial> materials;
    std::vector<ModelNode> nodes;
    std::vector<ModelSkin> skins;
    std::vector<AnimationClip> clips;
};

/// The importer's half that needs no GPU and may run on any thread. KTX2 pictures become `compressedAs`, which is
/// `Etc2`, `Bc7`, `Astc4x4` or, to have them unpacked, `Rgba8`.
Result<DecodedModel> DecodeModel(std::span<const std::uint8_t> file, TextureFormat compressedAs);

}  // namespace Quillmarsh::inline Engine
