#include "Beach/Critters/Crabs/CrabPuppet.h"

#include "Beach/Critters/Shore/Props.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float BurrowSize = 0.06f;
constexpr float BurrowLift = 0.002f;

}  // namespace

CrabPuppet::CrabPuppet(const SceneObject& prefab, SceneObject& parent, float span,
                       const AnimationControllerPtr& controller, const MaterialPtr& material)
    : _object(Scene::Clone(prefab, &parent)), _animator(_object->GetInChildren<Animator>()), _span(span)
{
    _object->name = "Ghost crab";
    _object->SetLocal(Vec3(0), NoRotation, Vec3(1));
    const Bounds bounds = ModelBounds(*_object);
    const float width = std::max(bounds.Size().x, bounds.Size().z);
    const float scale = width > 1e-4f ? span / width : 1;
    _footLift = scale * (_object->Position().y - bounds.Min().y);
    _object->SetLocalScale(Vec3(scale));

    DressModel(*_object, material, true);
    _object->ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) { _renderers.emplace_back(renderer); });
    if (_animator) {
        _animator->SetController(controller);
        _animator->culling = Animator::Culling::Everything;
    }
}

void CrabPuppet::Begin(CrabMind& crab)
{
    const float headStart = crab.Appear();
    if (!_animator) return;
    _animator->speed = crab.animSpeed;
    _animator->CrossFade(crab.anim, FadeSeconds);
    _animator->Advance(headStart);
}

void CrabPuppet::Show(const CrabMind& crab, float groundY)
{
    const float sink = crab.state == CrabMind::State::Diving ? crab.dive * (0.5f * _span + _footLift) : 0;
    _object->SetPose(AtHeight(crab.pos, groundY + _footLift - sink), AngleAxis(crab.yaw, Up));
    for (const Ref<MeshRenderer>& renderer : _renderers)
        SetGroundY(*renderer, groundY);
    if (!_animator) return;
    _animator->speed = crab.animSpeed;
    _animator->CrossFade(crab.anim, FadeSeconds);
}

BurrowMark::BurrowMark(SceneObject& parent, const MeshPtr& mesh, const MaterialPtr& material)
    : _renderer(AddSpeck(parent, "Burrow", mesh, material))
{
    _renderer->Object().SetLocalScale(Vec3(BurrowSize));
}

MeshPtr BurrowMark::MakeMesh()
{
    constexpr int Spokes = 20;
    constexpr float RingHeights[] = {0.045f, 0.08f, 0.04f, 0};
    constexpr Vec2 Radii{0.575f, 0.5f};

    MeshData mesh{.positions = {{0, 0.01f, 0}}, .uv = {{0, 0.5f}}};
    const auto vertex = [](int ring, int spoke) { return 1 + ring * Spokes + spoke % Spokes; };
    for (int ring = 0; ring < std::ssize(RingHeights); ++ring) {
        const float out = static_cast<float>(ring + 1) / std::size(RingHeights);
        for (int spoke = 0; spoke < Spokes; ++spoke) {
            mesh.positions.push_back(AtHeight(DirectionAt(Tau * spoke / Spokes) * Radii * out, RingHeights[ring]));
            mesh.uv.emplace_back(out, 0.5f);
            if (ring == 0) {
                mesh.AddTriangle(0, vertex(0, spoke + 1), vertex(0, spoke));
            } else {
                mesh.AddTriangle(vertex(ring - 1, spoke), vertex(ring - 1, spoke + 1), vertex(ring, spoke));
                mesh.AddTriangle(vertex(ring - 1, spoke + 1), vertex(ring, spoke + 1), vertex(ring, spoke));
            }
        }
    }
    return SmoothMesh("Burrow", std::move(mesh));
}

void BurrowMark::SetActive(bool on)
{
    _renderer->Object().SetActive(on);
}

void BurrowMark::Place(const CrabMind& crab)
{
    _renderer->Object().SetPose(crab.hole + Up * BurrowLift, AngleAxis(crab.holeYaw, Up));
    SetGroundY(*_renderer, crab.hole.y);
}

}  // namespace Quillmarsh::Beach
