#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <memory>
#include <span>
#include <string_view>

namespace Quillmarsh::inline Engine {

using AnimationControllerPtr = std::shared_ptr<const class AnimationController>;

/// The states that a model can be in: each loops one clip and has that clip's name. Shared by all its `Animator`s.
class AnimationController {
public:
    struct State {
        AnimationClip clip;
        std::vector<int> targets;  ///< Per track, its place in `Targets`.
    };

    static AnimationControllerPtr Create(std::span<const AnimationClip> clips);

    explicit AnimationController(std::span<const AnimationClip> clips);

    std::span<const State> States() const { return _states; }
    /// The number of a state, or -1.
    int Find(std::string_view name) const;
    /// The names of the objects that any state moves.
    std::span<const std::string> Targets() const { return _targets; }

private:
    std::vector<State> _states;
    std::vector<std::string> _targets;
};

}  // namespace Quillmarsh::inline Engine
