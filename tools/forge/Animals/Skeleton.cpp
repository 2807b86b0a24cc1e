/*
 * Poses a skeleton and bakes a series of poses into a looping clip. A Pose stores each bone
 * relative to its parent and finds its place in the model by walking up to the root. Aim and Reach
 * therefore use the parents as they are at the call, and a parent turned later carries its
 * children along. BakeLoop starts a fresh Pose for each key, so nothing in a Pose carries over
 * from one to the next.
 */
#include "Skeleton.h"

namespace Quillmarsh::Forge {
namespace {

using Property = AnimationClip::Property;

Vec4 ValueOf(const Pose::Placement& placement, Property property)
{
    const Quat turn = placement.rotation;
    if (property == Property::Rotation) return {turn.x, turn.y, turn.z, turn.w};
    return {property == Property::Position ? placement.position : placement.scale, 0};
}

bool AllAre(const std::vector<Vec4>& values, Vec4 wanted)
{
    return std::ranges::all_of(values, [&](Vec4 value) { return distance(value, wanted) < 1e-6f; });
}

}  // namespace

Bone Skeleton::Add(std::string name, Bone parent, Vec3 at)
{
    joints.push_back({std::move(name), parent, at});
    return static_cast<Bone>(joints.size()) - 1;
}

Pose::Pose(const Skeleton& skeleton) : _skeleton(skeleton)
{
    for (Bone bone = 0; bone < std::ssize(skeleton.joints); ++bone)
        _bones.push_back({skeleton.FromParent(bone)});
}

void Pose::Move(Bone bone, Quat rotation, Vec3 shift)
{
    // Both are set from the resting place, so a second call replaces the first and doesn't add to
    // it.
    _bones[bone].position = _skeleton.FromParent(bone) + shift;
    _bones[bone].rotation = rotation;
}

void Pose::Aim(Bone bone, Quat rotation)
{
    // Takes the parent's turn off the wanted one: under a parent turned by 30 degrees, 50 about
    // the same axis leaves 20.
    _bones[bone].rotation = normalize(conjugate(RotationInModel(_skeleton.joints[bone].parent)) * rotation);
}

void Pose::Reach(Bone upper, Bone lower, Vec3 tip, Vec3 goal)
{
    const Vec3 thigh = _skeleton.FromParent(lower);
    const Vec3 shin = tip - _skeleton.At(lower);
    const Vec3 hip = PositionInModel(upper);
    const Vec3 along = normalize(goal - hip);
    // A goal out of reach is only pointed at; stopping just short of a straight limb leaves the
    // knee a little bend.
    const float span = std::min(distance(goal, hip), 0.999f * (length(thigh) + length(shin)));

    // The knee stays in the plane of the resting limb, swung round to the goal; the law of cosines places it there.
    const Vec3 restingHinge = normalize(cross(thigh, shin));
    const Vec3 hinge = FromToRotation(thigh + shin, along) * restingHinge;
    // With bones of 3 and 4 and a span of 5, toKnee is 1.8 and the knee stands 2.4 off the line.
    const float toKnee = (Square(span) + dot(thigh, thigh) - dot(shin, shin)) / (2 * span);
    const Vec3 knee = along * toKnee + cross(along, hinge) * std::sqrt(dot(thigh, thigh) - Square(toKnee));

    const auto swing = [&](Vec3 from, Vec3 to) {
        return LookRotation(to, hinge) * conjugate(LookRotation(from, restingHinge));
    };
    // The upper bone goes first, as aiming the lower reads its turn.
    Aim(upper, swing(thigh, knee));
    Aim(lower, swing(shin, along * span - knee));
}

Quat Pose::RotationInModel(Bone bone) const
{
    return bone < 0 ? NoRotation : RotationInModel(_skeleton.joints[bone].parent) * _bones[bone].rotation;
}

Vec3 Pose::PositionInModel(Bone bone) const
{
    if (bone < 0) return Vec3(0);
    const Bone parent = _skeleton.joints[bone].parent;
    // A parent's scale isn't counted, which is why only bones without children may be scaled.
    return PositionInModel(parent) + RotationInModel(parent) * _bones[bone].position;
}

AnimationClip BakeLoop(const Skeleton& skeleton, std::string name, float seconds, int keys,
                       const std::function<void(Pose&, float)>& poseAt)
{
    std::vector<Pose> poses;
    std::vector<float> times;
    for (int key = 0; key <= keys; ++key) {
        // The remainder makes the last key repeat the first, so the loop closes: four steps give
        // 0, 0.25, 0.5, 0.75 and 0.
        poseAt(poses.emplace_back(skeleton), static_cast<float>(key % keys) / keys);
        times.push_back(seconds * key / keys);
    }

    AnimationClip clip{std::move(name), seconds};
    const Pose rest(skeleton);
    for (Bone bone = 0; bone < std::ssize(skeleton.joints); ++bone) {
        for (const Property property : {Property::Position, Property::Rotation, Property::Scale}) {
            AnimationClip::Track track{.target = skeleton.joints[bone].name, .property = property, .times = times};
            for (const Pose& pose : poses)
                track.values.push_back(ValueOf(pose[bone], property));
            if (AllAre(track.values, ValueOf(rest[bone], property))) continue;
            if (AllAre(track.values, track.values.front())) {
                track.times.resize(1);
                track.values.resize(1);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

}  // namespace Quillmarsh::Forge
