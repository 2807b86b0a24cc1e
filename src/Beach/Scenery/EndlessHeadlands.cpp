#include "Beach/Scenery/EndlessHeadlands.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/FallenRock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Beach {
namespace {

MeshData WholeMesh(const BeachParams& b, const EndlessHeadlands::Head& head, bool near)
{
    MeshData mesh = EndlessHeadlands::Build(b, head, near);
    if (near) AddFallenRock(mesh, b, head);
    return mesh;
}

}  // namespace

void EndlessHeadlands::OnEnable()
{
    _beforeCamera = Graphics::BeginCamera().Connect([this](Camera& camera) { BeforeCamera(camera); });
}

void EndlessHeadlands::OnDisable()
{
    _beforeCamera.Disconnect();
    _entries.clear();
}

void EndlessHeadlands::BeforeCamera(Camera& camera)
{
    if (!material) return;
    if (camera.type == CameraType::Game)
        UpdateSet(camera.Object().Position());
    else if (camera.type != CameraType::SceneView)
        return;

    for (const auto& [cell, entry] : _entries)
        for (const Section& section : entry.sections)
            Graphics::Submit({.mesh = entry.mesh,
                              .material = material,
                              .matrix = Trs(entry.head.origin),
                              .worldBounds = section.bounds,
                              .camera = camera,
                              .layer = Object().layer,
                              .castShadows = true,
                              .firstIndex = section.firstIndex,
                              .indexCount = section.indexCount});
}

void EndlessHeadlands::UpdateSet(Vec3 eye)
{
    const BeachParams b = tiles ? tiles->beach : BeachParams::Default();
    if (b.headlandChance <= 0 || b.headlandSpacing <= 0) return;

    const float s = BeachFunction::AlongShore(Flat(eye));
    const std::int64_t first = FloorToInt((s - range) / b.headlandSpacing);
    const std::int64_t last = FloorToInt((s + range) / b.headlandSpacing);
    std::erase_if(_entries, [&](const auto& kept) { return kept.first < first - 1 || kept.first > last + 1; });

    for (std::int64_t inRange = first; inRange <= last; ++inRange) {
        const auto cell = static_cast<std::int32_t>(inRange);
        const BeachFunction::HeadlandSite site = BeachFunction::Headland(b, cell);
        if (!site.exists) continue;
        const auto [kept, isNew] = _entries.try_emplace(cell);
        if (isNew) kept->second.head = MakeHead(b, cell, site.c, site.reach, site.halfLen);
        Refine(kept->second, b, std::abs(s - site.c) < nearDistance);
    }
}

/// Moves a headland towards the detail wanted. It keeps the mesh that it has until a better one is ready.
void EndlessHeadlands::Refine(Entry& entry, const BeachParams& b, bool wantNear)
{
    if (entry.pending.Finished())
        if (std::optional<MeshData> built = entry.pending.Take()) Upload(entry, std::move(*built), entry.pendingNear);

    if (!entry.pending && (!entry.mesh || entry.near != wantNear)) {
        if (!Scene::Playing() || (!entry.mesh && !wantNear))
            return Upload(entry, WholeMesh(b, entry.head, wantNear), wantNear);
        entry.pendingNear = wantNear;
        entry.pending = Task<MeshData>([b, head = entry.head, wantNear] { return WholeMesh(b, head, wantNear); });
    }
    if (entry.pending) Graphics::RequestHooks();
}

void EndlessHeadlands::Upload(Entry& entry, MeshData data, bool near)
{
    constexpr int SectionIndices = 3 * 5000;
    constexpr Vec3 ShaderReach(7, 0, 3);  // how far the rock's shader cuts into the face
    const std::span<const std::uint32_t> indices = data.indices;
    entry.sections.clear();
    for (int first = 0; first < std::ssize(indices); first += SectionIndices) {
        const int count = std::min(SectionIndices, static_cast<int>(indices.size()) - first);
        const auto [low, high] = std::ranges::minmax(indices.subspan(first, count));
        const Bounds local = Bounds::Around(std::span(data.positions).subspan(low, high - low + 1));
        entry.sections.push_back({first, count, {entry.head.origin + local.centre, local.extents + ShaderReach}});
    }
    entry.mesh = Mesh::Create(fmt::format("Headland {}", entry.head.cell), std::move(data));
    entry.near = near;
}

}  // namespace Quillmarsh::Beach
