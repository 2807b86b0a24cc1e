#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <functional>

namespace Quillmarsh::Forge {

/// A bone's number in its skeleton.
using Bone = int;

/// The bones of an animal in the pose in which its skin is modelled. None is turned in that pose.
struct Skeleton {
    struct Joint {
        std::string name;
        Bone parent;
        Vec3 at;  ///< In the model.
    };

    static constexpr Bone Root = 0;

    std::vector<Joint> joints{{"root", -1, Vec3(0)}};

    Bone Add(std::string name, Bone parent, Vec3 at);
    Vec3 At(Bone bone) const { return joints[bone].at; }
    Vec3 FromParent(Bone bone) const { return bone == Root ? At(bone) : At(bone) - At(joints[bone].parent); }
};

/// One moment of a movement. It begins as the skeleton's own pose; set parents before their children.
class Pose {
public:
    /// Relative to the parent.
    struct Placement {
        Vec3 position;
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    explicit Pose(const Skeleton& skeleton);

    const Placement& operator[](Bone bone) const { return _bones[bone]; }

    /// Turns a bone about its joint and shifts it, as its parent sees it.
    void Move(Bone bone, Quat rotation, Vec3 shift = Vec3(0));
    /// Turns a bone to a rotation in the model, whatever its parents do.
    void Aim(Bone bone, Quat rotation);
    /// For a bone without children.
    void Scale(Bone bone, Vec3 scale) { _bones[bone].scale = scale; }
    /// Bends a limb of two bones, the way it is bent at rest, so that the point `tip` of the lower comes to `goal`.
    void Reach(Bone upper, Bone lower, Vec3 tip, Vec3 goal);

private:
    Quat RotationInModel(Bone bone) const;
    Vec3 PositionInModel(Bone bone) const;

    const Skeleton& _skeleton;
    std::vector<Placement> _bones;
};

/// A loop of `keys` even steps, from a function that poses the share of it that has passed. What never leaves the
/// skeleton's pose gets no track, and what never moves a single key.
AnimationClip BakeLoop(const Skeleton& skeleton, std::string name, float seconds, int keys,
                       const std::function<void(Pose&, float)>& poseAt);

}  // namespace Quillmarsh::Forge
