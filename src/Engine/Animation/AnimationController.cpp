/*
 * Copies clips into states and gathers the names that their tracks move into one list without
 * repeats, so that a track can refer to its object by number.
 */
#include "Engine/Animation/AnimationController.h"

namespace Quillmarsh::inline Engine {

AnimationControllerPtr AnimationController::Create(std::span<const AnimationClip> clips)
{
    return std::make_shared<AnimationController>(clips);
}

AnimationController::AnimationController(std::span<const AnimationClip> clips)
{
    for (const AnimationClip& clip : clips) {
        State& state = _states.emplace_back(clip);
        for (const AnimationClip::Track& track : clip.tracks) {
            const auto known = std::ranges::find(_targets, track.target);
            // Worked out before the name is added: for a new name, end minus begin is the very
            // place it is about to take.
            state.targets.push_back(static_cast<int>(known - _targets.begin()));
            if (known == _targets.end()) _targets.push_back(track.target);
        }
    }
}

int AnimationController::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(_states, [&](const State& state) { return state.clip.name == name; });
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

}  // namespace Quillmarsh::inline Engine
