#pragma once

#include "Engine/Animation/AnimationController.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Quillmarsh::inline Engine {

/// Blends moments of clips into one pose of a model's objects. Allocates nothing once it is made.
class PoseMixer {
public:
    /// What fills in where the weights added come to less than 1.
    enum class Base { Rest, PresentPose };

    PoseMixer() = default;
    /// Finds the targets below `root`, and takes the pose they are in as their rest.
    PoseMixer(const SceneObject& root, const AnimationController& controller);

    void Add(const AnimationController::State& state, float time, float weight);
    /// Moves the objects to what has been added, and starts afresh.
    void Apply(Base base);

private:
    /// Position, rotation and scale, laid out as in a track.
    using Placement = std::array<Vec4, 3>;

    struct Target {
        Ref<SceneObject> object;
        Placement rest{};
        Placement sum{};
        Vec3 weights{0};
    };

    static Placement PlacementOf(const Transform& object);

    std::vector<Target> _targets;
};

}  // namespace Quillmarsh::inline Engine
