#include "Beach/Critters/Birds/BirdRig.h"

#include "Beach/Critters/Shore/Props.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"

#include <cctype>

namespace Quillmarsh::Beach {
namespace {

constexpr float StrideLength = 0.44f;   ///< Body lengths that one cycle of "stride" covers.
constexpr float FastestStride = 11;     ///< Cycles per second; any faster and the legs would seem to stand still.
constexpr float StandingSpeed = 0.15f;  ///< Metres per second below which the legs are at rest.
constexpr float StrideFade = 0.12f;     ///< Seconds.
/// Seconds. A new rig has no clip to fade from, so its first "idle" is there at once.
constexpr float SettleFade = 0.25f;

void FindFeet(SceneObject& object, std::vector<Ref<Transform>>& feet)
{
    std::string name = object.name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("foot") != name.npos || name.find("goot") != name.npos) feet.emplace_back(object);
    for (SceneObject* child : object.Children())
        FindFeet(*child, feet);
}

}  // namespace

BirdRig::BirdRig(const SceneObject& prefab, SceneObject& parent, float length, const MaterialPtr& material, Color tint)
    : _root(parent.AddChild(prefab.name)),
      _body(Scene::Clone(prefab, _root.Get())),
      _anim(_body->GetInChildren<Animator>()),
      _length(length)
{
    FindFeet(*_body, _feet);
    DressModel(*_body, material, true);
    const auto block = std::make_shared<PropertyBlock>();
    block->Set("_BaseColor", tint);
    _body->ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.block = block;
        _renderers.emplace_back(renderer);
    });
    _body->SetActive(true);
    Seat();

    if (!_anim) return;
    _anim->culling = Animator::Culling::Posing;
    for (const char* clip : {"idle", "flap", "soar"})  // or a group would move as one
        _anim->SetPhase(clip, Random::Value());
    Play("idle", 1, SettleFade);
}

MaterialPtr BirdRig::GroundMaterial(const MaterialPtr& material, std::string name, float contact)
{
    if (!material) return nullptr;
    MaterialPtr copy = material->Clone();
    copy->name = std::move(name);
    copy->Set("_Held", 0);
    copy->Set("_ContactAO", contact);
    return copy;
}

void BirdRig::SetActive(bool on)
{
    if (on != Active()) _root->SetActive(on);
}

Bounds BirdRig::Bounds() const
{
    return ModelBounds(*_root);
}

void BirdRig::Play(std::string_view clip, float speed, float fade)
{
    if (!_anim) return;
    _anim->SetStateSpeed(clip, speed);
    _anim->CrossFade(clip, fade);
}

void BirdRig::Pose(Vec3 pos, float yaw, float pitch, float groundY, bool grounded)
{
    const float moved = distance(Flat(_root->Position()), Flat(pos));
    _root->SetPose(pos, Euler(pitch, yaw, 0));
    Stride(grounded ? moved : 0);
    if (grounded && !LegsTucked()) PlantFeet(pos.y);
    for (const Ref<MeshRenderer>& renderer : _renderers)
        SetGroundY(*renderer, groundY);
}

void BirdRig::Show(const BirdStance& stance)
{
    Play(stance.clip, stance.clipSpeed, stance.fade);
    Pose(stance.pos, stance.yaw, stance.pitch, stance.groundY, stance.grounded);
}

void BirdRig::Seat()
{
    if (_anim) _anim->Sample("idle", 0.3f);
    _body->SetLocal(Vec3(0), NoRotation, Vec3(1));
    _body->SetLocalScale(Vec3(_length / std::max(Bounds().Size().z, 1e-4f)));
    const Engine::Bounds bounds = Bounds();
    _body->SetLocalPosition(_root->Position() - AtHeight(Flat(bounds.centre), bounds.Min().y));
}

void BirdRig::Stride(float metres)
{
    const float dt = Time::Delta();
    _stridePhase = Fract(_stridePhase + std::min(metres / (StrideLength * _length), FastestStride * dt));
    _strideWeight = MoveTowards(_strideWeight, metres > StandingSpeed * dt ? 1.0f : 0.0f, dt / StrideFade);
    if (_strideWeight > 0 && _anim && _anim->Seen()) _anim->Sample("stride", _stridePhase, _strideWeight);
}

/// Planting feet that are still coming down would drop the bird on its belly.
bool BirdRig::LegsTucked() const
{
    return _anim && (_anim->Fading() || _anim->Playing("flap") || _anim->Playing("soar"));
}

void BirdRig::PlantFeet(float height)
{
    float lowest = std::numeric_limits<float>::max();
    for (const Ref<Transform>& foot : _feet)
        lowest = std::min(lowest, foot->Position().y);
    // A metre or more is no stance but a glitch, or a bird without feet.
    if (const float offset = height - lowest; std::abs(offset) < 1)
        _body->SetLocalPosition(_body->LocalPosition() + conjugate(_root->Rotation()) * Up * offset);
}

}  // namespace Quillmarsh::Beach
