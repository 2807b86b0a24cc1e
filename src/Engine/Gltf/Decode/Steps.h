#pragma once

#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/File/Source.h"

namespace Quillmarsh::inline Engine::Gltf {

/// For each node of the file, its place among the model's nodes; -1 for one outside the main scene.
using NodePlaces = std::vector<int>;

// In the order in which they are taken. Each may rely on what those before it have put into the model.
void DecodeMeshes(Source& source, DecodedModel& model);
NodePlaces DecodeNodes(const Source& source, DecodedModel& model);
void DecodeSkins(Source& source, const NodePlaces& places, DecodedModel& model);
void DecodeClips(Source& source, const NodePlaces& places, DecodedModel& model);
void DecodeTextures(Source& source, TextureFormat compressedAs, DecodedModel& model);

/// glTF is right-handed. Turning x round makes it ours.
inline Vec3 Mirrored(Vec3 v)
{
    return {-v.x, v.y, v.z};
}

/// Of a quaternion as (x, y, z, w), which comes back at unit length.
inline Vec4 MirroredRotation(Vec4 q)
{
    const Vec4 unit = Normalized(Vec4(q.x, -q.y, -q.z, q.w));
    Require(length(unit) > 0.5f, "a rotation has no direction");
    return unit;
}

inline bool WithinReach(Vec3 v)
{
    return std::abs(v.x) <= Limits::Metres && std::abs(v.y) <= Limits::Metres && std::abs(v.z) <= Limits::Metres;
}

}  // namespace Quillmarsh::inline Engine::Gltf
