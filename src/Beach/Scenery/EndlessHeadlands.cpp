/*
 * Keeps the headlands around the game camera in a map keyed by shore cell, and draws them in
 * sections. For a game camera UpdateSet first drops distant cells, adds new ones and hands each to
 * Refine, which builds a mesh directly or in a task; Upload then stores the mesh with its
 * sections. Drawing uses whatever is stored, so a headland whose first build is still running does
 * not appear yet.
 */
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

EndlessHeadlands::Built WholeMesh(const BeachParams& b, const EndlessHeadlands::Head& head, bool near)
{
    EndlessHeadlands::Built built{EndlessHeadlands::Build(b, head, near), {}};
    // Its indices must come after the grid's, since Upload counts through both in that order.
    if (near) built.fallen = AddFallenRock(built.mesh, b, head);
    return built;
}

/// The angle below which a thing is too small on the screen to be worth its triangles.
float SpeckAngle(const Camera& camera)
{
    constexpr float Pixels = 3;
    // The angle of three pixels. At 60 degrees and 1080 pixels it is about 0.0032, so a 0.2 m rock
    // goes beyond some 62 m. An orthographic camera gets 0, which skips nothing.
    return camera.orthographicSize ? 0 : Pixels * 2 * std::tan(camera.fieldOfView * Deg2Rad / 2) / camera.PixelSize().y;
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
    // A scene view draws the set as the game camera left it.
    if (camera.type == CameraType::Game)
        UpdateSet(camera.Object().Position());
    else if (camera.type != CameraType::SceneView)
        return;

    const Vec3 eye = camera.Object().Position();
    const float speck = SpeckAngle(camera);
    for (const auto& [cell, entry] : _entries)
        for (const Section& section : entry.sections) {
            // Measured to the box, not its centre: an eye inside it has distance 0 and always sees
            // the section.
            const Vec3 nearest = clamp(eye, section.bounds.Min(), section.bounds.Max());
            if (section.across < speck * distance(eye, nearest)) continue;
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
}

void EndlessHeadlands::UpdateSet(Vec3 eye)
{
    const BeachParams b = tiles ? tiles->beach : BeachParams::Default();
    if (b.headlandChance <= 0 || b.headlandSpacing <= 0) return;

    const float s = BeachFunction::AlongShore(Flat(eye));
    const std::int64_t first = FloorToInt((s - range) / b.headlandSpacing);
    const std::int64_t last = FloorToInt((s + range) / b.headlandSpacing);
    // Keeps one cell more at each end than the loop below adds, so pacing across a border does not
    // rebuild a headland each time.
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
        if (std::optional<Built> built = entry.pending.Take()) Upload(entry, std::move(*built), entry.pendingNear);

    if (!entry.pending && (!entry.mesh || entry.near != wantNear)) {
        // Builds at once outside play, and for a first mesh that is only wanted far; other builds
        // go to a task.
        if (!Scene::Playing() || (!entry.mesh && !wantNear))
            return Upload(entry, WholeMesh(b, entry.head, wantNear), wantNear);
        entry.pendingNear = wantNear;
        // The task works on copies, as the entry may be erased while it runs.
        entry.pending = Task<Built>([b, head = entry.head, wantNear] { return WholeMesh(b, head, wantNear); });
    }
    if (entry.pending) Graphics::RequestHooks();
}

void EndlessHeadlands::Upload(Entry& entry, Built built, bool near)
{
    constexpr Vec3 ShaderReach(7, 0, 3);  // how far the rock's shader cuts into the face
    // So large that the speck test does not drop the headland's own face.
    constexpr float Everywhere = 1e9f;
    MeshData& data = built.mesh;
    const std::span<const std::uint32_t> indices = data.indices;
    const auto addSection = [&](int first, int count, float across) {
        // Starts from a vertex, because an empty box at the origin would stretch the bounds to
        // there. This needs a count above 0, which both callers check.
        Bounds local = Bounds::Between(data.positions[indices[first]], data.positions[indices[first]]);
        for (const std::uint32_t index : indices.subspan(first, count))
            local.Enclose(data.positions[index]);
        entry.sections.push_back(
            {first, count, {entry.head.origin + local.centre, local.extents + ShaderReach}, across});
    };

    // Sections point into the index buffer, so they are replaced together with the mesh.
    entry.sections.clear();
    int first = 0;
    for (const auto [count, seen] : GridRuns(entry.head, near)) {
        if (seen && count > 0 && first + count <= std::ssize(indices)) addSection(first, count, Everywhere);
        // Runs that are not drawn still occupy indices: after an unseen run of 300, the next
        // section starts at 300.
        first += count;
    }
    for (const auto [count, across] : built.fallen) {
        if (count > 0 && first + count <= std::ssize(indices)) addSection(first, count, across);
        first += count;
    }
    // Moves the data away, so it has to follow the sections, which read it through `indices`.
    entry.mesh = Mesh::Create(fmt::format("Headland {}", entry.head.cell), std::move(data));
    entry.near = near;
}

}  // namespace Quillmarsh::Beach
