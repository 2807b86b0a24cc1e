#pragma once

// A glTF material as its file describes it. Fields are named as the file's keys.

#include "Engine/Core/Math.h"
#include "Engine/Core/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {

/// In the file's terms, whose textures have their origin at the top left.
struct GltfTextureTransform {
    std::vector<float> offset;
    std::vector<float> scale;
    QUILLMARSH_FIELDS(offset, scale)
};

struct GltfTextureExtensions {
    std::optional<GltfTextureTransform> KHR_texture_transform;
    QUILLMARSH_FIELDS(KHR_texture_transform)
};

struct GltfTextureInfo {
    int index = -1;  ///< For `GltfImport::GetTexture`.
    GltfTextureExtensions extensions;
    QUILLMARSH_FIELDS(index, extensions)

    /// (scale u, scale v, offset u, offset v) for an imported mesh's coordinates, whose origin is the bottom left.
    Vec4 ScaleAndOffset(bool storedFlipped) const;
};

struct GltfMetallicRoughness {
    Vec4 baseColorFactor{1};  ///< Linear.
    float roughnessFactor = 1;
    std::optional<GltfTextureInfo> baseColorTexture;
    std::optional<GltfTextureInfo> metallicRoughnessTexture;  ///< Roughness is its green.
    QUILLMARSH_FIELDS(baseColorFactor, roughnessFactor, baseColorTexture, metallicRoughnessTexture)
};

struct GltfMaterial {
    std::string name;
    std::optional<GltfMetallicRoughness> pbrMetallicRoughness;
    std::optional<GltfTextureInfo> normalTexture;
    QUILLMARSH_FIELDS(name, pbrMetallicRoughness, normalTexture)
};

}  // namespace Quillmarsh::inline Engine
