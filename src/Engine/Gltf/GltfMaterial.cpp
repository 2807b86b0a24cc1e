/*
 * Converts a texture's transform from glTF's top-left origin to the bottom-left origin of imported
 * meshes.
 */
#include "Engine/Gltf/GltfMaterial.h"

namespace Quillmarsh::inline Engine {

Vec4 GltfTextureInfo::ScaleAndOffset(bool storedFlipped) const
{
    Vec2 scale(1);
    Vec2 offset(0);
    if (const auto& transform = extensions.KHR_texture_transform) {
        if (transform->scale.size() >= 2) scale = {transform->scale[0], transform->scale[1]};
        if (transform->offset.size() >= 2) offset = {transform->offset[0], transform->offset[1]};
    }
    // With offset 0.1 and scale 0.5 this is 0.4. Textures stored top row first get scale -0.5 and
    // offset 0.6 instead.
    const float fromBottom = 1 - offset.y - scale.y;
    return storedFlipped ? Vec4(scale.x, -scale.y, offset.x, 1 - fromBottom) : Vec4(scale, offset.x, fromBottom);
}

}  // namespace Quillmarsh::inline Engine
