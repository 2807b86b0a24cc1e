#pragma once

#include "Engine/Gltf/GltfMaterial.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::inline Engine {

class GltfImport;

/// The hook through which an import makes every material. Called on the main thread, once the textures are in.
class IMaterialGenerator {
public:
    virtual ~IMaterialGenerator() = default;

    /// For meshes that name no material.
    virtual MaterialPtr GetDefaultMaterial() = 0;
    virtual MaterialPtr GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf) = 0;
};

/// What an import uses when it is given no generator: matt materials whose properties are named as glTF names them
/// ("baseColorFactor", "baseColorTexture", "baseColorTexture_ST", "metallicRoughnessTexture", "normalTexture").
class PlainMaterialGenerator : public IMaterialGenerator {
public:
    MaterialPtr GetDefaultMaterial() override;
    MaterialPtr GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf) override;
};

}  // namespace Quillmarsh::inline Engine
