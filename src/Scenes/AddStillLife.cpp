/*
 * Lays out a motionless beach around a pair of feet: baked stones, imported finds and jellyfish.
 * Patch turns offsets from the feet into points on the ground for all three. The Exhibits table is
 * used twice, by AddObjects to place the finds and by Stoniness to keep stones off them, so moving
 * an exhibit moves its clearing too. The finds, their contact map and the jellyfish are handed to
 * the look applier.
 */
#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/Cove.h"
#include "Bench/BakedStones.h"
#include "Bench/ContactMap.h"
#include "Demo/Finds/FindSettings.h"
#include "Demo/Walker/DemoGround.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectSeating.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using Beach::PebbleMeshSet;
using Bench::BakedStones;
namespace BeachFunction = Beach::BeachFunction;
namespace Seating = LookDev::LookDevObjectSeating;

/// The ground around the viewer. A place on it is metres (towards the sea, along the shore) from the feet.
struct Patch {
    const Demo::DemoGround& ground;
    Vec2 feet;

    // The place {0, 2} is two metres along the shore from the feet, at the height the ground has
    // there, not at that of the feet.
    Vec3 At(Vec2 place) const
    {
        const Vec2 point = feet + BeachFunction::Sea * place.x + BeachFunction::Along * place.y;
        return AtHeight(point, ground.Height(point));
    }
};

struct Exhibit {
    std::string_view asset;
    Vec2 place;
    float yaw;
};

constexpr Exhibit Exhibits[] = {
    {"shell_scallop_01", {-0.25f, 1.15f}, 200}, {"shell_whelk_01", {0.55f, 1.5f}, 70},
    {"shell_mussel_01", {1.05f, 1.1f}, 310},    {"shell_conch_01", {-0.95f, 1.75f}, 120},
    {"shell_oyster_01", {0.1f, 2.3f}, 15},      {"seaglass_green_01", {0.2f, 1.0f}, 40},
    {"seaglass_blue_01", {-0.8f, 1.1f}, 250},   {"stone_quartz_01", {-0.35f, 1.8f}, 0},
    {"stone_granite_01", {1.1f, 2.4f}, 95},     {"coral_branching_01", {-1.55f, 1.5f}, 160},
    {"driftwood_branch_01", {-1.3f, 2.7f}, 55}, {"driftwood_root_01", {-0.4f, 3.6f}, 290},
};

Result<> AddExhibit(SceneObject& parent, const Exhibit& exhibit, const Patch& patch, Bench::ContactMap& contact)
{
    const std::string type = Seating::TypeOf(exhibit.asset);
    GltfImport import(std::make_unique<LookDev::FindMaterialGenerator>(nullptr, type));
    // A failed load returns before the child is added, so it leaves no empty object behind.
    if (Result<> loaded = import.LoadPackaged(fmt::format("finds/beach/{}.glb", exhibit.asset)); !loaded) return loaded;
    SceneObject& object = parent.AddChild(std::string(exhibit.asset));
    import.InstantiateMainScene(object);
    // Scale and seating come before the vertices are read below, since ToWorld must give their
    // final places.
    object.SetLocalScale(Vec3(Demo::FindSettings{}.displayScale));

    const Vec3 spot = patch.At(exhibit.place);
    Seating::Seat(object, spot, patch.ground.Normal(Flat(spot)), exhibit.yaw, Seating::SinkRange(type).x, false);
    object.ForEachInChildren<MeshRenderer>([&](MeshRenderer& part) {
        part.material->Set("_GroundY", spot.y);
        // Each vertex is measured against the ground right below it, not against spot.y, because
        // the beach slopes. A vertex at 1.25 over ground at 1.20 passes 0.05; one sunk into the
        // sand passes a negative height.
        for (const Vec3 vertex : part.mesh->Data().positions) {
            const Vec3 point = part.Object().ToWorld(vertex);
            contact.Shade(Flat(point), point.y - patch.ground.Height(Flat(point)));
        }
    });
    return {};
}

void AddObjects(const Patch& patch, LookDev::LookDevProfileApplier& applier)
{
    constexpr float MapHalfSide = 3;
    constexpr int MapTexels = 768;
    // The map is a square of 6 metres centred among the exhibits, whose places all lie within 1.7
    // metres of its middle. Its 768 texels make 128 to the metre, about 8 millimetres each.
    const Vec2 middle = Flat(patch.At({0, 2}));
    applier.objectContactRect = Rect::Between(middle - MapHalfSide, middle + MapHalfSide);
    applier.objects = Scene::Create("Objects");
    applier.showObjects = true;

    Bench::ContactMap contact(applier.objectContactRect, MapTexels);
    // An exhibit that fails is logged and the rest still go in. The texture is taken after the
    // loop, when all of them have shaded the map.
    for (const Exhibit& exhibit : Exhibits)
        if (const Result<> added = AddExhibit(*applier.objects, exhibit, patch, contact); !added)
            Log::Error("[LookDevBench] no {}: {}", exhibit.asset, added.Reason());
    applier.objectContact = contact.AsTexture();
}

/// From 0 to 1: drifts of stones above the swash, which thin out towards the water and leave room for the exhibits.
float Stoniness(Vec2 place, float shoreDistance)
{
    constexpr float Clearance = 0.2f;
    const auto crowds = [&](const Exhibit& exhibit) { return distance(exhibit.place, place) < Clearance; };
    if (std::ranges::any_of(Exhibits, crowds)) return 0;
    // The coarse noise has half the frequency along the shore, so its drifts are twice as long
    // that way as towards the sea. The finer noise breaks up their edges.
    const float drifts =
        BeachFunction::Noise2(place * Vec2(0.9f, 0.45f), 7) + 0.4f * BeachFunction::Noise2(place * 2.3f, 8);
    // At a shore distance of 2.2 only the sparse 0.02 is left. At 3.85, halfway to 5.5, the first
    // Smoothstep gives 0.5, so half of the drift's strength is added.
    return 0.02f + Smoothstep(InverseLerp(2.2f, 5.5f, shoreDistance)) * Smoothstep(0.35f + drifts);
}

void AddBakedStones(const Patch& patch)
{
    // These are candidates, not stones: about 49 for each square metre of the disc, which the test
    // below thins out.
    constexpr int Tries = 22'000;
    constexpr float Reach = 12;  // Metres, as the scatter's.
    constexpr float FinestTo = 3, MiddlingTo = 7;

    BakedStones::Layout layout;
    // The fixed seed gives the same stones in each run. Adding, dropping or reordering a draw
    // changes all the stones after it. The draws inside braces are evaluated from left to right,
    // so their order is fixed too.
    SeededRandom random(1);
    for (int i = 0; i < Tries; ++i) {
        const Vec2 place = random.InsideUnitCircle() * Reach;
        const Vec3 spot = patch.At(place);
        const float away = length(place);
        // Full density up to 7 metres, half at 9.5 and none at 12, so that the stones have no
        // visible edge.
        const float fade = 1 - Smoothstep(InverseLerp(MiddlingTo, Reach, away));
        // With >=, a chance of zero rejects even a draw of exactly 0, which keeps the clearings
        // around the exhibits empty.
        if (random.Value() >= fade * Stoniness(place, patch.ground.ShoreDistance(Flat(spot)))) continue;

        // The cube favours small stones: a draw of 0.5 becomes 0.125 and gives a radius of 0.018,
        // so about half are smaller than that.
        const float radius = Lerp(0.012f, 0.06f, std::pow(random.Value(), 3.0f));
        const Vec3 halfSize = radius * Vec3{1, random.Range(0.35f, 0.6f), random.Range(0.62f, 0.92f)};
        const int level = away < FinestTo ? 0 : away < MiddlingTo ? 1 : 2;
        // Meshes are grouped by level, with Shapes of them in each. A stone 5 metres away has
        // level 1 and takes a mesh from the second group.
        const int mesh = level * PebbleMeshSet::Shapes + random.RangeInt(0, PebbleMeshSet::Shapes);
        // Raised by 0.6 of its half height, a stone centred there has the lowest fifth of its
        // height in the ground.
        layout[mesh].push_back({spot + Up * 0.6f * halfSize.y, random.Range(0, Tau), halfSize,
                                BeachFunction::SwashDistance(Beach::Cove::Shape, Flat(spot))});
    }
    Scene::Create("Stones").Add<BakedStones>(layout, *PebbleMeshSet::Make(), Material::Load("Pebble"));
}

/// Flat, and as wide as the glow; the shader raises the bell in its middle.
MeshPtr JellySheet()
{
    // The first and last spokes coincide to close the circle, so 33 spokes make 32 sectors of
    // 11.25 degrees.
    constexpr int Rings = 20, Spokes = 33;
    constexpr float GlowRadii = 4;
    MeshData sheet;
    for (int spoke = 0; spoke < Spokes; ++spoke)
        for (int ring = 0; ring <= Rings; ++ring) {
            // Rings 0 to 19 run from the centre to radius 1, crowding towards the bell's rim: ring
            // 10 is at 0.74 already. Ring 20 alone carries the sheet out to the glow's edge at 4.
            const float radius = ring < Rings ? std::sin(Pi / 2 * static_cast<float>(ring) / (Rings - 1)) : GlowRadii;
            sheet.positions.push_back(AngleAxis(360.0f * static_cast<float>(spoke) / (Spokes - 1), Up) * Forward *
                                      radius);
        }
    // The loops above push all the rings of one spoke before the next, and these dimensions must
    // match that order.
    sheet.AddGrid(Spokes, Rings + 1);
    MeshPtr mesh = Mesh::Create("Jelly", std::move(sheet));
    // The sheet itself has no height, so the bounds leave room for the bell that the shader
    // raises. Otherwise it could be culled while still in view.
    mesh->SetLocalBounds({Vec3(0), {GlowRadii, 1, GlowRadii}});
    return mesh;
}

/// Small jellyfish that the last wave has left on the wet sand.
SceneObject& AddCreatures(const Patch& patch)
{
    struct Jelly {
        Vec2 place;
        float radius;
    };
    constexpr Jelly Jellies[] = {{{0.7f, 1.05f}, 0.085f}, {{0.95f, 1.75f}, 0.11f}, {{1.25f, 1.6f}, 0.055f},
                                 {{0.5f, 2.75f}, 0.1f},   {{1.7f, 2.6f}, 0.075f},  {{1.15f, 3.7f}, 0.12f},
                                 {{1.4f, 3.95f}, 0.06f},  {{0.8f, 5.2f}, 0.1f},    {{1.6f, 6.8f}, 0.11f}};

    const MeshPtr mesh = JellySheet();
    const MaterialPtr material = Material::Load("Jelly");

    SceneObject& creatures = Scene::Create("Creatures");
    for (const Jelly& jelly : Jellies) {
        const Vec3 spot = patch.At(jelly.place);
        SceneObject& object = creatures.AddChild("Jelly");
        // The bell has radius 1 in the mesh, so the scale is its radius in metres: 0.085 gives a
        // glow that reaches 0.34.
        object.SetLocal(spot, FromToRotation(Up, patch.ground.Normal(Flat(spot))), Vec3(jelly.radius));
        object.Add<MeshRenderer>(mesh, material);
    }
    return creatures;
}

}  // namespace

void AddStillLife(Vec3 feet)
{
    // The applier and the ground are dereferenced unchecked, so the look and the ground must have
    // been added before.
    auto& applier = *Scene::First<LookDev::LookDevProfileApplier>();
    const Patch patch{*Scene::First<Demo::DemoGround>(), Flat(feet)};
    AddBakedStones(patch);
    AddObjects(patch, applier);
    applier.creatures = AddCreatures(patch);
}

}  // namespace Quillmarsh::Scenes
