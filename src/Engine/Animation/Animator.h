#pragma once

#include "Engine/Animation/PoseMixer.h"

namespace Quillmarsh::inline Engine {

class MeshRenderer;

/// Moves the objects below its own through the looping states of a controller, and fades from one to the next.
///
/// Poses are applied between Update and LateUpdate, so a LateUpdate may read and correct them. A state that the
/// controller does not have is ignored wherever it is named.
///
///     animator.SetController(AnimationController::Create(clips));
///     animator.CrossFade("walk", 0.25f);
class Animator : public Component {
public:
    /// What is saved while no camera sees the model. A fade always runs to its end, so that the model never comes
    /// into view in the wrong state.
    enum class Culling { Nothing, Posing, Everything };

    float speed = 1;  ///< Of all states; a fade takes its seconds whatever the speed.
    Culling culling = Culling::Nothing;

    /// For the host: advances and poses every live animator.
    static void AdvanceAll(float seconds);

    /// The pose that the model is in now becomes its rest, which it keeps wherever a clip has no track.
    void SetController(AnimationControllerPtr controller);

    bool Has(std::string_view state) const { return Find(state) >= 0; }
    /// Whether this is the state that was last faded to.
    bool Playing(std::string_view state) const { return _current >= 0 && _current == Find(state); }
    bool Fading() const { return _fadeLeft > 0; }
    /// Goes over to a state from whatever is showing, also in the middle of another fade. Each state's loop carries
    /// on from where it was left.
    void CrossFade(std::string_view state, float seconds);
    void SetStateSpeed(std::string_view state, float stateSpeed);
    /// Winds a state's loop to a share of its length.
    void SetPhase(std::string_view state, float phase);

    /// Lets time pass at once, and poses the model.
    void Advance(float seconds);
    /// Lays a moment of a state over the present pose, until the model is next posed. What is playing is left alone.
    void Sample(std::string_view state, float phase, float weight = 1);

    /// False when the model has renderers and no camera saw one in the last frame that was drawn.
    bool Seen() const;

private:
    struct Loop {
        float time = 0;
        float speed = 1;
        float weight = 0;
    };

    void CloneOnto(SceneObject& twin, const Twins& twins) const override;
    void Start() override;

    int Find(std::string_view state) const { return _controller ? _controller->Find(state) : -1; }
    void Tick(float seconds);
    void Fade(float seconds);
    void Run(float seconds);
    void Pose();

    AnimationControllerPtr _controller;
    PoseMixer _mixer;
    std::vector<Loop> _loops;  ///< Per state.
    std::vector<Ref<MeshRenderer>> _renderers;
    int _current = -1;
    float _fadeLeft = 0;  ///< Seconds.
};

}  // namespace Quillmarsh::inline Engine
