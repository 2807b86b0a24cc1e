#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Resources.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {
class GltfImport;
class SceneObject;
}  // namespace Quillmarsh::inline Engine

/// A loaded find model put into the scene: what the frame in which its load ends does with it. The finds manager
/// does this for both of a find's models, and the benchmark of loading a find does just the same.
namespace Quillmarsh::Demo::FindModel {

/// What a find model's materials take from the find.
struct Look {
    ShaderPtr shader;  ///< The find shader.
    std::string type;
    float rim = 0;
};

/// Puts every material under `child` on the find shader and appends it to `materials`. `groundY` keeps the contact
/// shading to the sand below the find.
void ApplyMaterials(SceneObject& child, const Look& look, float groundY, std::vector<MaterialPtr>& materials);

/// Makes the import's main scene under a new child of `parent`, with `ApplyMaterials`.
SceneObject& Build(const GltfImport& import, SceneObject& parent, std::string child, const Look& look, float groundY,
                   std::vector<MaterialPtr>& materials);

/// Shows `find` at `point`, scaled, tilted to lie as the shape of `model` suggests, bedded into the sand, and with a
/// tap collider around it. `yaw` in degrees.
void Seat(SceneObject& find, const SceneObject& model, Vec3 point, Vec3 normal, float yaw, const std::string& type,
          float scale);

/// Lifted into the hand, or laid down. `wetness` 0 to 1.
void Hold(std::span<const MaterialPtr> materials, bool held, const std::string& type, float wetness);

/// Learns the shapes of the pictures from `model`, one of the examine tier, and from then on keeps spare textures
/// of those shapes ready in frames in which `idle` says no find is on its way to the hand. Making a large texture
/// takes a frame of milliseconds on its own, which the first find lifted would otherwise pay for each picture.
Routine KeepExamineRoom(Path model, std::function<bool()> idle);

}  // namespace Quillmarsh::Demo::FindModel
