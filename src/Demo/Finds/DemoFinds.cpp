/*
 * Runs the frame loop and start-up of the component that owns the finds. `Start` settles which
 * models may be dealt, then takes one of two ways: streaming stretches on the endless beach, or
 * laying out the cove once. `Update` decides what should happen, and `LateUpdate` places the held
 * find and its glow. `_state`, `_held` and the sets of used spots and assets are shared with the
 * other groups of functions, so a find has to leave through `Release` to be cleared from those
 * sets.
 */
#include "Demo/Finds/DemoFinds.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Finds/FindFiles.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevExamineFocus.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

#include <fmt/core.h>

namespace Quillmarsh::Demo {
namespace {

constexpr std::uint64_t ShuffleSeed = 7;
constexpr float StreamInterval = 0.5f;

std::set<std::string> PackagedAssets()
{
    std::set<std::string> assets;
    for (const Path& file : Files::List(DemoFinds::Root() / "beach", ".glb"))
        assets.insert(file.stem().string());
    return assets;
}

std::string_view ZoneWords(FindZone zone)
{
    return zone == FindZone::Shallows ? "in the shallows" : zone == FindZone::Wet ? "wet sand" : "dry sand";
}

}  // namespace

Path DemoFinds::Root()
{
    return FindFiles::Library();
}

std::string DemoFinds::TypeOf(std::string_view asset)
{
    return LookDev::LookDevObjectSeating::TypeOf(asset);
}

std::string DemoFinds::HeldName() const
{
    if (!_held) return "";
    return _held->pebble ? "Pebble" : PlayerCollection::DisplayName(_held->asset);
}

std::optional<Rarity::Tier> DemoFinds::HeldTier() const
{
    if (!_held || _held->pebble) return std::nullopt;
    return _held->Tier();
}

std::string DemoFinds::HeldWhere() const
{
    if (!_held || !Endless()) return "";
    // Zone and distance come from the resting place, so they don't change while the find is
    // carried about.
    const Zone zone = ZoneAt(Beach::BeachFunction::ShoreDistance(Params(), Flat(_held->restPos)));
    const float along = std::abs(PlayerStart::AlongShore(_held->restPos));
    return fmt::format("{}, {:.0f} m along the shore", ZoneWords(zone), std::round(along));
}

DemoFind* DemoFinds::NearestOnBeach(Vec3 point, float within) const
{
    // `within` shrinks to the best distance so far. With a limit of 2, a find at 1.5 is taken and
    // then gives way to one at 1.0; one at exactly 2 is never taken.
    DemoFind* nearest = nullptr;
    for (DemoFind& find : Scene::All<DemoFind>()) {
        const float away = distance(Flat(find.Position()), Flat(point));
        if (away >= within || IsHeld(&find)) continue;
        within = away;
        nearest = &find;
    }
    return nearest;
}

void DemoFinds::OnCreate()
{
    if (focusShader) LookDev::LookDevExamineFocus::shader() = focusShader;
}

void DemoFinds::Start()
{
    if (!pebbles) pebbles = Scene::First<Beach::PebbleScatter>();
    if (!shore) shore = Scene::First<ShoreClient>();
    if (!shore) shore = Object().Add<ShoreClient>();
    // Both listeners are in place before the first `Stream` below.
    shore->OnReady.Listen(*this, [this] { WatchStretches(); });
    shore->OnMessage.Listen(*this, [this](const ShoreClient::Msg& message) { OnShore(message); });
    _serverWaitUntil = Time::Unscaled() + serverWait;

    // A list in the settings replaces the packaged files altogether.
    _library = library.empty() ? PackagedAssets() : std::set<std::string>(library.begin(), library.end());
    _pool = DealPool(_library);
    if (!_library.empty())
        StartRoutine(FindModel::KeepExamineRoom(FindFiles::Library() / "examine" / (*_library.begin() + ".glb"),
                                                [this] { return !Busy(); }));
    // The seed is fixed, so the generator starts alike in each run. `LayOutCove` goes on drawing
    // from it after the deal, so an extra draw in between would change the cove's layout.
    SeededRandom random(ShuffleSeed);
    const std::vector<std::string> order = DealOrder(_pool, random);

    if (Endless()) {
        PlanOpening(order);
        Stream();
    } else {
        LayOutCove(order, random);
    }
}

void DemoFinds::Update()
{
    UpdateGlance();
    if (Endless() && Time::Now() >= _nextStream) {
        _nextStream = Time::Now() + StreamInterval;
        Stream();
    }
    if (Holding() && Time::Now() >= _nextRenew) ClaimHeld();
    if (Endless()) UpdateDeliveries();
    UpdateShadowDistance();
}

void DemoFinds::LateUpdate()
{
    UpdateGlows();
    if (_held) PoseHeld();
}

void DemoFinds::OnDisable()
{
    RestoreShadowDistance();
}

void DemoFinds::OnPause()
{
    // There may be no further frame, and the server has already handed the find over.
    if (_state != State::Keeping) return;
    // The routine is stopped before its last step is done here, so that it can't finish the same
    // keep a second time.
    _keeping.Stop();
    FinishKeep();
}

const Beach::BeachParams& DemoFinds::Params() const
{
    return ground->tiles->beach;
}

void DemoFinds::Release(DemoFind& find)
{
    Beach::PebbleScatter::Release(find);
    // A find without a spot has -1 here, and erasing a value that a set doesn't hold does nothing.
    _usedSpots.erase(find.spot);
    _onBeach.erase(find.asset);
    for (auto& [k, finds] : _stretches)
        std::erase(finds, Ref<DemoFind>(find));
    // Comes last, after the spot and asset have been read from the record.
    find.Discard();
}

}  // namespace Quillmarsh::Demo
