/*
 * Builds the materials of finds and moves them between opaque, see-through and held. `Make` sets
 * the values of a type, and `Create` adds the maps of an imported material to that.
 * `SetSeeThrough` changes blending, culling, queue and depth pass together, and `SetHeld` goes
 * through it for glass. Types are compared exactly, so they must come in lower case.
 */
#include "LookDev/Objects/LookDevObjectMaterials.h"

#include "Engine/Render/Material.h"

#include <cassert>

namespace Quillmarsh::LookDev::LookDevObjectMaterials {
namespace {

constexpr float SeaGlassTranslucency = 0.7f;
constexpr float HeldShellTranslucency = 0.3f;

/// Glass on the beach is drawn over its own shadow; in the hand it counts among the opaque.
constexpr int SeeThroughQueue = 2990;
constexpr int HeldSeeThroughQueue = 2450;
/// Lays down the depth of glass first, so that only its nearest surface is blended.
constexpr std::string_view DepthPass = "SRPDefaultUnlit";

}  // namespace

MaterialPtr Make(std::string_view type, ShaderPtr shader)
{
    MaterialPtr material = Material::Create(shader ? std::move(shader) : Shader::Find(ShaderName));
    assert(material && "the find shader is not packaged");
    const bool glass = type == "seaglass";
    material->Set("_Translucency", glass ? SeaGlassTranslucency : 0);
    material->Set("_WetDarken", WetDarken(type));
    SetSeeThrough(*material, glass ? SeaGlassSeeThrough : 0);
    return material;
}

MaterialPtr Create(const MaterialPtr& gltfMaterial, std::string_view type, ShaderPtr shader)
{
    MaterialPtr material = Make(type, std::move(shader));
    if (!gltfMaterial) return material;

    // The importer's material names its maps differently, so each is moved to the find shader's
    // name for it.
    material->Set("_BaseMap", gltfMaterial->GetTexture("baseColorTexture"));
    material->Set("_RoughnessMap", gltfMaterial->GetTexture("metallicRoughnessTexture"));
    material->Set("_NormalMap", gltfMaterial->GetTexture("normalTexture"));
    if (gltfMaterial->Has("baseColorTexture_ST"))
        material->Set("_UVTransform", gltfMaterial->GetVector("baseColorTexture_ST"));
    return material;
}

float WetDarken(std::string_view type)
{
    // Lower is darker: wet stone keeps 40 percent of its colour, and sea glass 85.
    if (type == "stone" || type == "driftwood") return 0.4f;
    if (type == "coral") return 0.55f;
    if (type == "shell") return 0.7f;
    if (type == "seaglass") return 0.85f;
    return 0.65f;
}

void SetSeeThrough(Material& material, float amount)
{
    const bool seeThrough = amount > 0;
    material.Set("_SeeThrough", amount);
    // One and Zero overwrite what is behind the find, while the alpha factors mix with it.
    material.Set("_SrcBlend", static_cast<int>(seeThrough ? BlendFactor::SrcAlpha : BlendFactor::One));
    material.Set("_DstBlend", static_cast<int>(seeThrough ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero));
    // Opaque finds show both sides of their surface. See-through ones drop the faces turned away,
    // which would otherwise be blended in too.
    material.Set("_CullMode", static_cast<int>(seeThrough ? CullMode::Back : CullMode::Off));
    material.Set("_ZWriteOn", 1);
    material.SetQueue(seeThrough ? std::optional(SeeThroughQueue) : std::nullopt);
    material.SetPassEnabled(DepthPass, seeThrough);
}

void SetHeld(Material& material, bool held, std::string_view type, float wetness)
{
    material.Set("_Held", held ? 1 : 0);
    material.Set("_HeldWet", wetness);
    // Only a shell in the hand lets light through here; putting it down sets this back to 0.
    material.Set("_HeldTranslucency", held && type == "shell" ? HeldShellTranslucency : 0);
    // Glass that has been made opaque stays so, whether it is picked up or put down.
    if (type != "seaglass" || material.GetFloat("_SeeThrough") <= 0) return;

    SetSeeThrough(material, held ? HeldSeeThrough : SeaGlassSeeThrough);
    // Must follow `SetSeeThrough`, which has just set the queue for the beach. On release that
    // call alone restores both the beach queue and the beach transparency.
    if (held) material.SetQueue(HeldSeeThroughQueue);
}

}  // namespace Quillmarsh::LookDev::LookDevObjectMaterials
