/*
 * Gathers a picture of the running game for a script to read, as one JSON object. GameState asks
 * the small functions above it, which look their components up in the scene anew on each call.
 * What the scene lacks shows as null, false, zero or an empty list, so a scene without a walker or
 * a shelf still gives an answer.
 */
#include "State.h"

#include "Beach/Critters/Birds/GroundGulls.h"
#include "Beach/Critters/Birds/Sanderlings.h"
#include "Beach/Critters/Birds/SkyGulls.h"
#include "Beach/Critters/Crabs/GhostCrabs.h"
#include "Beach/Critters/Small/BeachHoppers.h"
#include "Beach/Critters/Small/SwashCritters.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Shore/ShoreClient.h"
#include "Demo/Walker/WalkBegun.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/Weather.h"
#include "Screens.h"

namespace Quillmarsh::Drive {
namespace {

bool Ready()
{
    const auto* shore = Scene::First<Demo::ShoreClient>();
    return shore && shore->Ready();
}

Json Hour()
{
    const auto* applier = Scene::First<LookDev::LookDevProfileApplier>();
    // Null without an applier, so that a script can tell this from an hour of 0.
    return applier ? ToJson(applier->hour) : Json();
}

Json Walker()
{
    const auto* walker = Scene::First<Demo::WalkerBody>();
    if (!walker) return nullptr;
    const Vec3 feet = walker->Feet();
    return {{"x", ToJson(feet.x)}, {"y", ToJson(feet.y)}, {"z", ToJson(feet.z)}, {"yaw", ToJson(walker->Yaw())}};
}

Json Held()
{
    const auto* finds = Scene::First<Demo::DemoFinds>();
    // Both arms are made Json, since the conditional needs one type; null means that nothing is
    // held.
    return finds && finds->Held() ? Json(finds->Held()->asset) : Json();
}

Json OnScreen(Vec3 point)
{
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec3 seen = camera->WorldToScreen(point);
    // A point behind the camera can still project inside the screen, so its depth is checked as
    // well. Null means that the point is out of view.
    return seen.z > 0 && Rect::Between(Vec2(0), Screen::Size()).Contains(seen) ? ToJson(Vec2(seen)) : Json();
}

Json Finds()
{
    const auto* finds = Scene::First<Demo::DemoFinds>();
    // An array from the start, so that no finds give [] and not null.
    Json shown = Json::array();
    for (const Demo::DemoFind& find : Scene::All<Demo::DemoFind>()) {
        // The held one is left to Held, so it does not count as lying on the beach.
        if (finds && finds->IsHeld(&find)) continue;
        const Vec3 at = find.Position();
        // The screen point comes from the tap centre and not from the position, as it tells a
        // script where to tap.
        shown.push_back({{"asset", find.asset},
                         {"key", find.key},
                         {"serverId", find.serverId},
                         {"x", ToJson(at.x)},
                         {"y", ToJson(at.y)},
                         {"z", ToJson(at.z)},
                         {"screen", OnScreen(find.TapCentre())}});
    }
    return shown;
}

// Works for any life whose class has a Shown count; 0 when the scene has none.
template <class Animals>
int Shown()
{
    const auto* animals = Scene::First<Animals>();
    return animals ? animals->Shown() : 0;
}

Json Life()
{
    using namespace Beach;
    return {{"crabs", Shown<GhostCrabs>()},  {"gulls", Shown<GroundGulls>()},    {"sanderlings", Shown<Sanderlings>()},
            {"skyGulls", Shown<SkyGulls>()}, {"hoppers", Shown<BeachHoppers>()}, {"swash", Shown<SwashCritters>()}};
}

Json Frame()
{
    const FrameStats stats = Graphics::Stats();
    return {{"draws", stats.draws}, {"triangles", stats.triangles}, {"glErrors", stats.glErrors}};
}

}  // namespace

// Run merges these keys into its answer, which already holds "ok": a key of that name here would
// overwrite it.
Json GameState()
{
    Json state;
    state["started"] = Demo::WalkBegun::Started();
    state["ready"] = Ready();
    state["hour"] = Hour();
    state["tide"] = ToJson(Beach::BeachFunction::TideLevel);
    state["weather"] = ToJson(LookDev::Weather::Today);
    state["walker"] = Walker();
    const auto* shelf = Scene::First<Demo::DemoShelf>();
    state["shelfOpen"] = shelf && shelf->IsOpen();
    state["boxOpen"] = shelf && shelf->BoxOpen();
    state["life"] = Life();
    state["texts"] = VisibleTexts();
    state["missingGlyphs"] = MissingGlyphs();
    state["held"] = Held();
    state["collection"] = Demo::PlayerCollection::Count();
    state["finds"] = Finds();
    state["frame"] = Frame();
    return state;
}

}  // namespace Quillmarsh::Drive
