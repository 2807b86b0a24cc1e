#pragma once

#include "Beach/Critters/Crabs/CrabMind.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Beach {

/// A copy of the crab model, sized and seated, that acts out a `CrabMind`.
class CrabPuppet {
public:
    /// `span` is metres across the legs. Without a material the model keeps its own.
    CrabPuppet(const SceneObject& prefab, SceneObject& parent, float span, const AnimationControllerPtr& controller,
               const MaterialPtr& material);

    void SetActive(bool on) { _object->SetActive(on); }
    /// Takes on a crab that has just come into view.
    void Begin(CrabMind& crab);
    void Show(const CrabMind& crab, float groundY);

private:
    Ref<SceneObject> _object;
    Ref<Animator> _animator;
    std::vector<Ref<MeshRenderer>> _renderers;
    float _span;
    float _footLift = 0;  ///< Metres from its lowest point up to its origin.
};

/// The mouth of a burrow, which shows whether its crab is out or not.
class BurrowMark {
public:
    BurrowMark(SceneObject& parent, const MeshPtr& mesh, const MaterialPtr& material);

    /// A low rim of dug sand, about one unit across. u runs from its middle (0) out to its edge (1); v is 0.5.
    static MeshPtr MakeMesh();

    void SetActive(bool on);
    void Place(const CrabMind& crab);

private:
    Ref<MeshRenderer> _renderer;
};

}  // namespace Quillmarsh::Beach
