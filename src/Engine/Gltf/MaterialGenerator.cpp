/*
 * Builds plain materials by copying onto a new one what the glTF material states. Textures are
 * looked up in the import, which must therefore have received them already.
 */
#include "Engine/Gltf/MaterialGenerator.h"

#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"

namespace Quillmarsh::inline Engine {

MaterialPtr PlainMaterialGenerator::GetDefaultMaterial()
{
    // Created anew on each call, so `GenerateMaterial` can fill in the result without altering
    // another material.
    return Material::Create(Shader::Find("Engine/PlainModel"));
}

MaterialPtr PlainMaterialGenerator::GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf)
{
    MaterialPtr material = GetDefaultMaterial();
    if (!material) return nullptr;
    const auto setTexture = [&](PropertyId property, const std::optional<GltfTextureInfo>& info) {
        // Sets null if the import has no such texture.
        if (info) material->Set(property, gltf.GetTexture(info->index));
    };

    material->name = gltfMaterial.name;
    setTexture("normalTexture", gltfMaterial.normalTexture);
    if (const auto& pbr = gltfMaterial.pbrMetallicRoughness) {
        material->Set("baseColorFactor", pbr->baseColorFactor);
        setTexture("baseColorTexture", pbr->baseColorTexture);
        setTexture("metallicRoughnessTexture", pbr->metallicRoughnessTexture);
        // The offset and scale depend on how the import's textures are stored, so
        // `TexturesFlipped` must be settled by now.
        if (pbr->baseColorTexture)
            material->Set("baseColorTexture_ST", pbr->baseColorTexture->ScaleAndOffset(gltf.TexturesFlipped()));
    }
    return material;
}

}  // namespace Quillmarsh::inline Engine
