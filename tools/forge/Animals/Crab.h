#pragma once

#include "Skeleton.h"

#include <array>

namespace Quillmarsh::Forge {

/// The bones of a crab, which is drawn in millimetres.
struct CrabBones {
    struct Leg {
        Bone upper;
        Bone lower;
        Vec3 tip;  ///< Where it stands.
    };

    struct Side {
        float sign;               ///< 1 for the right, -1 for the left.
        std::array<Leg, 4> legs;  ///< From the front.
        Bone eye;
        Bone arm;
        Bone hand;
        Bone finger;
    };

    Bone shell;
    std::array<Side, 2> sides;
};

std::vector<AnimationClip> CrabClips(const Skeleton& skeleton, const CrabBones& bones);

}  // namespace Quillmarsh::Forge
