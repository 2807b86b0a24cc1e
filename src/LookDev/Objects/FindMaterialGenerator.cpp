#include "LookDev/Objects/FindMaterialGenerator.h"

#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"

namespace Quillmarsh::LookDev {
namespace {

/// The find shader takes anything more translucent for glass.
constexpr float MostTranslucentBody = 0.5f;

}  // namespace

FindMaterialGenerator::FindMaterialGenerator(ShaderPtr shader, std::string type)
    : _shader(shader ? std::move(shader) : Shader::Find(LookDevObjectMaterials::ShaderName)), _type(std::move(type))
{}

MaterialPtr FindMaterialGenerator::GenerateMaterial(const GltfMaterial& gltfMaterial, const GltfImport& gltf)
{
    MaterialPtr material = Make();
    material->name = gltfMaterial.name;
    if (const auto& pbr = gltfMaterial.pbrMetallicRoughness) {
        material->Set("_BaseColor", pbr->baseColorFactor);
        material->Set("_RoughnessFactor", pbr->roughnessFactor);
        if (SetTexture(*material, "_BaseMap", pbr->baseColorTexture, gltf))
            material->Set("_UVTransform", UVTransform(*pbr->baseColorTexture, gltf));
        SetTexture(*material, "_RoughnessMap", pbr->metallicRoughnessTexture, gltf);
    }
    SetTexture(*material, "_NormalMap", gltfMaterial.normalTexture, gltf);
    // A model may let more light into itself than its kind does, as milky stone does, but never become glass.
    if (const auto& transmission = gltfMaterial.extensions.KHR_materials_diffuse_transmission) {
        const float own = std::min(transmission->diffuseTransmissionFactor, MostTranslucentBody);
        material->Set("_Translucency", std::max(material->GetFloat("_Translucency"), own));
    }
    return material;
}

MaterialPtr FindMaterialGenerator::Make() const
{
    return LookDevObjectMaterials::Make(_type, _shader);
}

bool FindMaterialGenerator::SetTexture(Material& material, PropertyId property,
                                       const std::optional<GltfTextureInfo>& info, const GltfImport& gltf)
{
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
