#pragma once

#include "Engine/Animation/AnimationController.h"
#include "Engine/Core/Result.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Beach {

/// One of the packaged animals, as an inactive object to make copies of.
struct AnimalModel {
    Ref<SceneObject> prefab;  ///< With an `Animator`, and one renderer that coarsens and then drops out with distance.
    AnimationControllerPtr controller;
    MaterialPtr material;  ///< On the find shader.

    /// From "animals/<name>.glb", which has the skinned nodes "near" and "far".
    static Result<AnimalModel> Load(const std::string& name, SceneObject& parent);
};

}  // namespace Quillmarsh::Beach
