/*
 * Sums weighted values for each object and property, then writes the blend to the objects in one
 * go. `Add` may be called for several states before one `Apply`, which fills up missing weight
 * from a base pose and clears the sums for the next round.
 */
#include "Engine/Animation/PoseMixer.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr int Rotation = static_cast<int>(AnimationClip::Property::Rotation);

/// q and -q are the same rotation, and only the one on the sum's side blends along the shorter arc.
void Accumulate(Vec4& sum, int property, Vec4 value, float weight)
{
    // The first value meets an empty sum, where the dot product is 0, and goes in unflipped.
    sum += value * (property == Rotation && dot(sum, value) < 0 ? -weight : weight);
}

}  // namespace

PoseMixer::PoseMixer(const SceneObject& root, const AnimationController& controller)
{
    for (const std::string& name : controller.Targets()) {
        SceneObject* object = root.FindBelow(name);
        // A name that is not found still takes a place, because states index this list by the
        // controller's numbering.
        _targets.push_back({object, object ? PlacementOf(*object) : Placement{}});
    }
}

void PoseMixer::Add(const AnimationController::State& state, float time, float weight)
{
    for (std::size_t i = 0; i < state.targets.size(); ++i) {
        const AnimationClip::Track& track = state.clip.tracks[i];
        const int property = static_cast<int>(track.property);
        Target& target = _targets[state.targets[i]];
        Accumulate(target.sum[property], property, track.At(time), weight);
        target.weights[property] += weight;
    }
}

void PoseMixer::Apply(Base base)
{
    for (Target& target : _targets) {
        // Emptied before the checks below, so that a skipped target carries nothing into the next
        // round.
        Placement pose = std::exchange(target.sum, {});
        const Vec3 weights = std::exchange(target.weights, Vec3(0));
        if (!target.object || (base == Base::PresentPose && weights == Vec3(0))) continue;

        // A weight of 0.7 at x = 10 with a filling of x = 20 gives 7 + 6 = 13.
        const Placement filling = base == Base::Rest ? target.rest : PlacementOf(*target.object);
        for (int property = 0; property < 3; ++property)
            Accumulate(pose[property], property, filling[property], 1 - weights[property]);
        // A blend of unit quaternions is usually shorter than 1, hence the normalizing; `Quat`
        // takes w first, while the tracks store it last.
        const auto& [position, turn, scale] = pose;
        target.object->SetLocal(position, normalize(Quat(turn.w, turn.x, turn.y, turn.z)), scale);
    }
}

PoseMixer::Placement PoseMixer::PlacementOf(const Transform& object)
{
    const Quat turn = object.LocalRotation();
    return {Vec4(object.LocalPosition(), 0), Vec4(turn.x, turn.y, turn.z, turn.w), Vec4(object.LocalScale(), 0)};
}

}  // namespace Quillmarsh::inline Engine
