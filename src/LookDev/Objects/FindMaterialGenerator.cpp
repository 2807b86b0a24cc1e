/*
 * Answers the importer with find materials in place of those the model file describes. `Make`
 * supplies one with the values of the find's type, and `GenerateMaterial` then copies the name,
 * base colour, roughness and maps onto it. Metalness is not carried over as a factor.
 */
#include "LookDev/Objects/FindMaterialGenerator.h"

#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"

namespace Quillmarsh::LookDev {

FindMaterialGenerator::FindMaterialGenerator(ShaderPtr shader, std::string type)
    : _shader(shader ? std::move(shader) : Shader::Find(LookDevObjectMaterials::ShaderName)), _type(std::move(type))
{}

MaterialPtr FindMaterialGenerator::GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf)
{
    MaterialPtr material = Make();
    material->name = gltfMaterial.name;
    // Without this block the material keeps what `Make` gave it. glTF stores the normal map
    // outside the block, so that is set either way.
    if (const auto& pbr = gltfMaterial.pbrMetallicRoughness) {
        material->Set("_BaseColor", pbr->baseColorFactor);
        material->Set("_RoughnessFactor", pbr->roughnessFactor);
        // Success means that the texture info is present, which makes the dereference below valid.
        // Only the base map's transform is passed on.
        if (SetTexture(*material, "_BaseMap", pbr->baseColorTexture, gltf))
            material->Set("_UVTransform", UVTransform(*pbr->baseColorTexture, gltf));
        SetTexture(*material, "_RoughnessMap", pbr->metallicRoughnessTexture, gltf);
    }
    SetTexture(*material, "_NormalMap", gltfMaterial.normalTexture, gltf);
    return material;
}

MaterialPtr FindMaterialGenerator::Make() const
{
    return LookDevObjectMaterials::Make(_type, _shader);
}

bool FindMaterialGenerator::SetTexture(Material& material, PropertyId property,
                                       const std::optional<GltfTextureInfo>& info, const GltfImport& gltf)
{
    // Missing info and a texture the import cannot supply both end as null, and the property is
    // then left untouched.
    TexturePtr texture = info ? gltf.GetTexture(info->index) : nullptr;
    if (!texture) return false;
    material.Set(property, std::move(texture));
    return true;
}

Vec4 FindMaterialGenerator::UVTransform(const GltfTextureInfo& info, const GltfImport& gltf)
{
    return info.ScaleAndOffset(gltf.TexturesFlipped());
}

}  // namespace Quillmarsh::LookDev
