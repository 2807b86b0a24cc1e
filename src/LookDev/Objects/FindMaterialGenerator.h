#pragma once

#include "Engine/Gltf/MaterialGenerator.h"
#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::LookDev {

/// Has the importer put a model on the find shader as it loads it, whatever materials its file describes.
///
///     GltfImport import(std::make_unique<FindMaterialGenerator>(objectShader, "shell"));
class FindMaterialGenerator : public IMaterialGenerator {
public:
    /// Without a shader, the find shader is looked up by its name.
    FindMaterialGenerator(ShaderPtr shader, std::string type);

    MaterialPtr GetDefaultMaterial() override { return Make(); }
    MaterialPtr GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf) override;

    MaterialPtr Make() const;
    /// False, and nothing is set, when the import has no such texture.
    static bool SetTexture(Material& material, PropertyId property, const std::optional<GltfTextureInfo>& info,
                           const GltfImport& gltf);
    /// (scale u, scale v, offset u, offset v).
    static Vec4 UVTransform(const GltfTextureInfo& info, const GltfImport& gltf);

private:
    const ShaderPtr _shader;
    const std::string _type;
};

}  // namespace Quillmarsh::LookDev
