#pragma once

#include "Beach/Critters/Birds/BirdStance.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Beach {

/// A copy of a bird model as a plain puppet: scaled to a length, stood on its origin, and posed by its owner.
///
/// The model's `Animator` should have "idle", "flap" and "soar", and its foot bones "foot" in their names. If it also
/// has "stride", one cycle of the legs alone, that is laid over the rest in step with the ground covered.
class BirdRig {
public:
    /// `length` is metres from bill to tail. Without a material the model keeps its own.
    BirdRig(const SceneObject& prefab, SceneObject& parent, float length, const MaterialPtr& material, Color tint);

    /// A copy of a bird's material for those on the sand, which shades them up to `contact` metres above it. Null
    /// for null.
    static MaterialPtr GroundMaterial(const MaterialPtr& material, std::string name, float contact);

    SceneObject& Root() const { return *_root; }
    bool Active() const { return _root->ActiveSelf(); }
    /// A rig switched on again keeps its last clip until its owner plays the next.
    void SetActive(bool on);
    Engine::Bounds Bounds() const;

    /// Loops a clip, after fading to it unless it is playing already.
    void Play(std::string_view clip, float speed, float fade);
    /// When `grounded`, the lowest foot is brought to the height of `pos`; in the air the last correction stays.
    void Pose(Vec3 pos, float yaw, float pitch, float groundY, bool grounded);
    /// Plays and poses as a mind wants.
    void Show(const BirdStance& stance);

private:
    void Seat();
    void Stride(float metres);
    bool LegsTucked() const;
    void PlantFeet(float height);

    Ref<SceneObject> _root;
    Ref<SceneObject> _body;
    Ref<Animator> _anim;
    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<Ref<Transform>> _feet;
    float _length;
    float _stridePhase = 0;
    float _strideWeight = 0;
};

}  // namespace Quillmarsh::Beach
