// Makes a find: its record at once, and some frames later its model, seated in the sand.

#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/FindFiles.h"
#include "Demo/Finds/FindModel.h"
#include "Demo/Finds/GlassShadow.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

namespace Seating = LookDev::LookDevObjectSeating;

// Metres added around a find, within which no pebbles are to lie.
constexpr float PebbleClearance = 0.02f;
constexpr float SettledAfter = 2;  ///< Seconds into the scene. What comes sooner was there all along.
constexpr float RiseSeconds = 1.5f;
constexpr float BuriedDepth = 0.05f;

float Wetness(FindZone zone)
{
    return zone == FindZone::Shallows ? 1 : zone == FindZone::Wet ? 0.8f : 0;
}

// Lifts a find from 5 cm below its resting place. The reference is tested after each frame,
// because the find may be released in between.
Routine Emerge(Ref<Transform> find)
{
    const Vec3 rest = find->Position();
    for (float t = 0; t < 1; t += Time::Delta() / RiseSeconds) {
        find->SetPosition(rest - Up * BuriedDepth * (1 - Smoothstep(t)));
        co_await NextFrame();
        if (!find) co_return;  // released while rising
    }
    // The loop ends once t has reached 1, without a frame for that value, so the exact place is
    // set here.
    find->SetPosition(rest);
}

// A time still to come hides the find until then. Otherwise it rises from the sand if asked to,
// but not in the first two seconds of the scene, when it just lies there.
Routine Reveal(Ref<DemoFind> find, float revealAt, bool rise)
{
    if (revealAt > Time::Now()) {
        find->Object().SetActive(false);
        while (Time::Now() < revealAt)
            co_await NextFrame();
        if (DemoFind::Exists(find)) find->Object().SetActive(true);
    } else if (rise && Time::SinceSceneLoad() > SettledAfter) {
        co_await Emerge(find->Object());
    }
}

}  // namespace

// Takes a find from order to sand: record, file, import, model, seat, reveal. The find may be
// released during any wait for the file or the import, so its existence is checked after each
// before it is touched again.
Routine DemoFinds::Spawn(SpawnOrder order)
{
    const Ref<DemoFind> find = Register(order);

    std::optional<Path> path;
    co_await FindFiles::Get(order.asset, "beach", find->beachUrl, [&](const auto& got) { path = got; });
    if (!DemoFind::Exists(find)) co_return;

    const std::shared_ptr<GltfImport> import = NewImport(*find);
    if (path) co_await import->Load(*path);
    if (!DemoFind::Exists(find)) co_return;
    if (!import->Succeeded()) {
        Log::Warning("[Demo] could not load {}", order.asset);
        // Undoes Register, so that a find without a model does not go on counting as one that lies
        // on the beach.
        Release(*find);
        co_return;
    }

    find->beachImport = import;
    find->beachChild =
        FindModel::Build(*import, find->Object(), "beach", LookOf(*find), order.spot.position.y, find->materials);
    Seat(*find, order.spot);

    // Whatever is neither dealt nor shared appears before the walker's eyes, and so does it gently.
    co_await Reveal(find, order.revealAt, order.rise || (order.key == NoDealKey && !order.server));
}

/// A hidden find without a model, which already counts for its spot, its asset and its stretch.
DemoFind& DemoFinds::Register(const SpawnOrder& order)
{
    SceneObject& object = Scene::Create(order.asset);
    object.SetActive(false);
    object.SetPosition(order.spot.position);

    auto& find = object.Add<DemoFind>();
    find.asset = order.asset;
    find.type = TypeOf(order.asset);
    // Follows from where the spot really lies, not from the zone that a deal or the server named.
    find.wetness = Wetness(ZoneAt(order.spot.shoreDistance));
    find.spot = order.spotIndex;
    find.key = order.key;
    if (const auto& server = order.server) {
        find.serverId = server->id;
        find.serverK = server->k;
        find.serverYaw = server->yaw;
        find.beachUrl = server->beach_url;
        find.examineUrl = server->examine_url;
        find.tier = server->tier;
    }

    if (order.spotIndex >= 0) _usedSpots.insert(order.spotIndex);
    _onBeach.insert(order.asset);
    // `at` throws for a stretch that is not loaded, so callers make sure of it first. Opening
    // finds have no owner, and so do not go when a stretch is unloaded.
    if (order.owner) _stretches.at(*order.owner).emplace_back(find);
    return find;
}

std::shared_ptr<GltfImport> DemoFinds::NewImport(const DemoFind& find) const
{
    return std::make_shared<GltfImport>(std::make_unique<LookDev::FindMaterialGenerator>(objectShader, find.type));
}

FindModel::Look DemoFinds::LookOf(const DemoFind& find) const
{
    return {.shader = objectShader, .type = find.type, .rim = rim};
}

/// Shows the find, beds it into the sand, and makes it tappable.
void DemoFinds::Seat(DemoFind& find, const Spot& spot)
{
    SceneObject& object = find.Object();
    FindModel::Seat(object, *find.beachChild, spot.position, ground->Normal(Flat(spot.position)), spot.yaw, find.type,
                    displayScale);
    // Must come after seating and before Reveal, which may lower the find to let it rise. LayDown
    // returns the find to this pose.
    find.restPos = object.Position();
    find.restRot = object.Rotation();

    if (find.type == "seaglass" && glassShadowShader) {
        // Made for the first piece of glass and then shared by the later ones.
        if (!_glassShadowMat) _glassShadowMat = Material::Create(glassShadowShader);
        AddGlassShadow(find, _glassShadowMat, *ground, spot.position.y);
    }

    // Measured after seating, because scale and tilt change the bounds. Half extents of 0.05 and
    // 0.03 m clear a radius of 0.07 m.
    const Bounds bounds = Seating::WorldBounds(object);
    Beach::PebbleScatter::Exclude(find, bounds.centre, std::max(bounds.extents.x, bounds.extents.z) + PebbleClearance);
    // Three tenths of the height above the sand, within 4 mm and 5 cm: a find that stands out 10
    // cm gets 3 cm, and one of 1 cm gets the lower limit.
    const float contactHeight = Clamp((bounds.Max().y - spot.position.y) * 0.3f, 0.004f, 0.05f);
    for (const MaterialPtr& material : find.materials)
        material->Set("_ContactAO", contactHeight);
}

}  // namespace Quillmarsh::Demo
