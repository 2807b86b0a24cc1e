#pragma once

#include "Figure.h"

#include <array>

namespace Quillmarsh::Forge {

/// A cut through a body, between a point of its upper outline and one of its lower, as seen from the side: (z, y).
struct Section {
    Vec2 back;
    Vec2 belly;
    float halfWidth;
};

/// A cut through the spread right wing, `x` from the middle of the bird, between its two edges' z.
struct Rib {
    float x;
    float leading;
    float trailing;
};

/// A point of the body as its plumage sees it.
struct BodyPlace {
    Vec3 at;        ///< On the right side.
    float section;  ///< Counted from the tail.
    float down;     ///< 0 on the spine, 1 under the belly.
};

/// A point of a wing as its plumage sees it.
struct WingPlace {
    float span;   ///< 0 at the shoulder, 1 at the tip.
    float chord;  ///< 0 at the leading edge, 1 at the trailing one.
    bool upper;
};

/// What tells one kind of bird from another. All kinds are drawn about 0.53 long and standing on the same legs, with
/// their wings spread, so that one skeleton and one set of movements serves them.
struct BirdPlan {
    static constexpr int Ribs = 6;
    // The sections at which the parts of the body lie.
    static constexpr float Rump = 2;
    static constexpr float Shoulders = 6;
    static constexpr float Nape = 8;
    static constexpr float Skull = 10;

    std::string name;
    float scale;  ///< To metres.

    std::array<Section, 15> body;  ///< From the tail to the face.
    std::vector<Section> bill;     ///< From inside the face to the tip.
    std::array<Rib, Ribs> wing;
    float wingHeight;
    float foldedOverhang;  ///< By which the folded wings' tips pass the tail.
    Vec2 eye;              ///< Its section, and how far down.
    float eyeRadius;
    float legRadius;
    bool webbed;

    Vec3 headInFlight;  ///< From where it is when the bird stands.
    float wingbeat;     ///< Seconds.

    // A colour's alpha is its roughness.
    Color (*plumage)(const BodyPlace&);
    Color (*wingPlumage)(const WingPlace&);
    Color (*billColour)(float along, float down);
    Color iris;
    Color legs;
};

/// The point at a section of a table, `round` of a turn from the spine towards the right.
template <class Sections>
Vec3 OnLoft(const Sections& sections, float section, float round)
{
    const Vec2 side = mix(Spline(sections, &Section::back, section), Spline(sections, &Section::belly, section),
                          0.5f - 0.5f * std::cos(Tau * round));
    return {Spline(sections, &Section::halfWidth, section) * Sine(round), side.y, side.x};
}

/// The bones of a bird. Each rib of a wing has its own, so that a wing can be bent in flight and drawn in and laid
/// round the body at rest.
struct BirdBones {
    struct Side {
        float sign;  ///< 1 for the right, -1 for the left.
        std::array<Bone, BirdPlan::Ribs> ribs;
        Bone thigh;
        Bone shank;
        Bone foot;
    };

    Bone trunk;
    Bone tail;
    Bone neck;
    Bone head;
    std::array<Side, 2> sides;
};

/// The height of a wing's upper surface over its chord, as a share of the chord.
inline constexpr float WingArch = 0.1f;

Model MakeBird(const BirdPlan& plan);
std::vector<AnimationClip> BirdClips(const BirdPlan& plan, const Skeleton& skeleton, const BirdBones& bones);

}  // namespace Quillmarsh::Forge
