/*
 * Keeps a time, a speed and a weight for each state and turns them into a pose. Time acts in a
 * fixed order: `Fade` moves the weights, `Run` winds the loops, and `Pose` hands every state with
 * a weight to the mixer. `CrossFade` mostly just names the new goal and the seconds to reach it,
 * and the weights follow as time passes.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {

void Animator::AdvanceAll(float seconds)
{
    for (Animator& animator : Scene::All<Animator>())
        if (animator.Live()) animator.Tick(seconds);
}

void Animator::SetController(AnimationControllerPtr controller)
{
    _controller = std::move(controller);
    _mixer = _controller ? PoseMixer(Object(), *_controller) : PoseMixer();
    // One loop per state in the controller's order, as the number from `Find` is used for both
    // lists.
    _loops.assign(_controller ? _controller->States().size() : 0, {});
    _current = -1;
    _fadeLeft = 0;
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    const int next = Find(state);
    if (next < 0 || next == _current) return;
    // The first state has nothing to fade from.
    _fadeLeft = std::exchange(_current, next) < 0 ? 0 : std::max(seconds, 0.0f);
    // Without seconds to fade, the weights must jump now: `Fade(0)` finds 0 >= 0 and closes the
    // whole gap, which also avoids dividing 0 by 0.
    if (_fadeLeft == 0) Advance(0);
}

void Animator::SetStateSpeed(std::string_view state, float stateSpeed)
{
    if (const int found = Find(state); found >= 0) _loops[found].speed = stateSpeed;
}

void Animator::SetPhase(std::string_view state, float phase)
{
    // Only the fraction counts: a phase of 1.25 on a clip of 2 seconds winds it to 0.5 seconds.
    if (const int found = Find(state); found >= 0)
        _loops[found].time = Fract(phase) * _controller->States()[found].clip.length;
}

void Animator::Advance(float seconds)
{
    if (_current < 0) return;
    Fade(seconds);
    Run(seconds);
    Pose();
}

void Animator::Sample(std::string_view state, float phase, float weight)
{
    const int found = Find(state);
    if (found < 0) return;
    const AnimationController::State& sampled = _controller->States()[found];
    _mixer.Add(sampled, Fract(phase) * sampled.clip.length, Clamp01(weight));
    _mixer.Apply(PoseMixer::Base::PresentPose);
}

bool Animator::Seen() const
{
    const auto seen = [](const Ref<MeshRenderer>& renderer) { return renderer && renderer->Visible(); };
    return _renderers.empty() || std::ranges::any_of(_renderers, seen);
}

void Animator::CloneOnto(SceneObject& twin, const Twins& /*twins*/) const
{
    Animator& clone = twin.Add<Animator>();
    clone.speed = speed;
    clone.culling = culling;
    // The twin gets the controller but not the loops, so it has no current state and stays unposed
    // until a state is faded to or sampled.
    clone.SetController(_controller);
}

void Animator::Start()
{
    Object().ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) { _renderers.emplace_back(renderer); });
}

// For an unseen model, `Posing` still winds the loops, so it comes back in step, while
// `Everything` lets them stand still.
void Animator::Tick(float seconds)
{
    if (culling == Culling::Nothing || Fading() || Seen())
        Advance(seconds);
    else if (culling == Culling::Posing)
        Run(seconds);
}

void Animator::Fade(float seconds)
{
    // Closing this share of every gap makes each weight run straight to its goal, and keeps their sum at 1.
    const float share = seconds >= _fadeLeft ? 1 : seconds / _fadeLeft;
    // Lowered only after the share is taken from it. With 0.4 seconds left, a step of 0.1 closes a
    // quarter of each gap, and the next closes a third of the rest, so a rising weight goes 0,
    // 0.25, 0.5.
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    for (int i = 0; Loop & loop : _loops)
        loop.weight = Lerp(loop.weight, i++ == _current ? 1.0f : 0.0f, share);
}

void Animator::Run(float seconds)
{
    for (std::size_t i = 0; i < _loops.size(); ++i) {
        Loop& loop = _loops[i];
        const float length = _controller->States()[i].clip.length;
        // A state without weight keeps its time, ready to carry on, and a clip of no length has
        // nothing to wrap around.
        if (loop.weight > 0 && length > 0) loop.time = Repeat(loop.time + seconds * speed * loop.speed, length);
    }
}

void Animator::Pose()
{
    for (std::size_t i = 0; i < _loops.size(); ++i)
        if (_loops[i].weight > 0) _mixer.Add(_controller->States()[i], _loops[i].time, _loops[i].weight);
    _mixer.Apply(PoseMixer::Base::Rest);
}

}  // namespace Quillmarsh::inline Engine
