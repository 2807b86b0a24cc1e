#pragma once

#include "Engine/Render/Resources.h"

#include <string_view>

/// The states of a material on the find shader. A type is "shell", "seaglass", "stone", "driftwood" or "coral";
/// any other text gets middling values.
namespace Quillmarsh::LookDev::LookDevObjectMaterials {

inline constexpr std::string_view ShaderName = "Quillmarsh/LookDev/Object";
inline constexpr float SeaGlassSeeThrough = 0.7f;  ///< Lying on the beach.
inline constexpr float HeldSeeThrough = 0.35f;

/// A material without maps for a find of this type, on `shader` or else on the find shader.
MaterialPtr Make(std::string_view type, ShaderPtr shader = nullptr);
/// A find material with the maps of one that the importer made on its own shader, which may be null.
MaterialPtr Create(const MaterialPtr& gltfMaterial, std::string_view type, ShaderPtr shader = nullptr);

/// The share of its colour that a find keeps when wet.
float WetDarken(std::string_view type);
/// 0 is opaque.
void SetSeeThrough(Material& material, float amount);
/// A held find is lit for the hand, and stays as wet as it was where it lay.
void SetHeld(Material& material, bool held, std::string_view type, float wetness);

}  // namespace Quillmarsh::LookDev::LookDevObjectMaterials
