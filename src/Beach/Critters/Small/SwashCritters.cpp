/*
 * Keeps the creatures of the shore cells near the eye and draws those that a wave has washed out.
 * Start makes a material for each colour. Each frame LateUpdate drops the cells that have fallen
 * outside the window, makes the new ones, asks each creature where it shows and hands the answer
 * to Draw. Where a creature shows is worked out afresh from the clock that Waves returns, so one
 * reading of it serves the whole frame.
 */
#include "Beach/Critters/Small/SwashCritters.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Beach/Critters/Small/SmallBodies.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"

namespace Quillmarsh::Beach {
namespace {

using Kind = SwashCritter::Kind;

constexpr float LeastReach = 0.1f;
constexpr float SecondsPerLog = 2;

bool Rich(const std::vector<SwashCritter>& critters)
{
    return std::ranges::count(critters, Kind::Coquina, &SwashCritter::kind) > 14 &&
           std::ranges::count(critters, Kind::Crab, &SwashCritter::kind) > 4;
}

}  // namespace

std::optional<Vec3> SwashCritters::NearestPatch(Vec3 from) const
{
    constexpr int CellsSearched = 60;
    const std::optional<LookDev::SwashClock> swash = Waves();
    if (!swash || !tiles) return std::nullopt;

    const int here = CellWindow::KeyAt(BeachFunction::AlongShore(Flat(from)), cellLength);
    for (int i = 0; i < CellsSearched; ++i) {
        // Goes outwards by turns, 0, -1, 1, -2, 2, so the first rich cell is the nearest, counted
        // in cells. Sixty tries reach from -30 to 29.
        const int key = here + (i % 2 == 0 ? i / 2 : -(i + 1) / 2);
        const std::vector<SwashCritter> critters = SwashCritter::MakeCell(TheBeach(), *this, key, swash->reach);
        if (!Rich(critters)) continue;
        Vec2 sum{0};
        for (const SwashCritter& critter : critters)
            sum += critter.home;
        // The count can't be 0 here, since Rich asks for at least 15 coquinas and 5 crabs.
        return OnTheGround(TheBeach(), sum / static_cast<float>(critters.size()));
    }
    return std::nullopt;
}

void SwashCritters::Start()
{
    if (!templateMaterial) return SetEnabled(false);
    _coquina.mesh = CoquinaMesh();
    _crab.mesh = SandCrabMesh();
    // The order matters: a creature's variant is its index into these, taken from the same number
    // of colours.
    for (int i = 0; i < std::ssize(CoquinaColours); ++i)
        _coquina.materials.push_back(Dress(CoquinaTexture(CoquinaColours[i], i), 0.35f, fmt::format("Coquina {}", i)));
    for (int i = 0; i < std::ssize(SandCrabColours); ++i)
        _crab.materials.push_back(Dress(CrabTexture(SandCrabColours[i], i), 0.55f, fmt::format("Sand crab {}", i)));
}

void SwashCritters::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    const std::optional<LookDev::SwashClock> swash = Waves();
    if (!eye || !swash || !tiles || !_coquina.mesh) return;
    const BeachParams b = TheBeach();
    // Only the coquinas follow the hour; the crabs keep the same chance by day and night.
    const float coquinaChance = coquinaWashOut * SwashCritter::CoquinaActivity(Hour());

    const CellWindow window = CellWindow::Around(BeachFunction::AlongShore(Flat(*eye)), range, cellLength);
    _cells.DropOutside(window, [](const Cell&) {});
    _specks.Begin();
    int living = 0;
    for (int key = window.first; key <= window.last; ++key) {
        for (auto& [critter, wave] : _cells.Hold(key, [&] { return MakeCell(b, key, *swash); })) {
            ++living;
            // The tide moves the swash by a hand's breadth every few seconds. Each follows it just as a wave
            // arrives, when it is sure to be buried.
            if (const int now = critter.Wave(*swash); std::exchange(wave, now) != now)
                critter.home = MoveUpTheBeach(b, critter.home, ShoreLine::SwashEdge, critter.dist);
            const float washOut = critter.kind == Kind::Coquina ? coquinaChance : crabWashOut;
            if (const auto showing = critter.At(*swash, washOut, critter.size * sizeScale))
                Draw(critter, *showing, b, *eye);
        }
    }
    _specks.End();

    if (!debugLog || Time::Now() <= _logAt) return;
    _logAt = Time::Now() + SecondsPerLog;
    Log::Info("[SwashCritters] {} out of {} in {} cells, hour {:.1f}", Shown(), living, _cells.Count(), Hour());
}

std::optional<LookDev::SwashClock> SwashCritters::Waves() const
{
    std::optional<LookDev::SwashClock> swash = Swash();
    // The creatures divide by the reach, so it must not be 0.
    if (swash) swash->reach = std::max(swash->reach, LeastReach);
    return swash;
}

MaterialPtr SwashCritters::Dress(TexturePtr texture, float roughness, std::string name) const
{
    MaterialPtr material = templateMaterial->Clone();
    material->name = std::move(name);
    material->Set("_BaseMap", std::move(texture));
    material->Set("_BaseColor", Colors::White);
    material->Set("_UVTransform", Vec4(1, 1, 0, 0));
    material->Set("_RoughnessFactor", roughness);
    material->Set("_ContactAO", 0.004f);
    material->Set("_Held", 0);
    return material;
}

SwashCritters::Cell SwashCritters::MakeCell(const BeachParams& b, int key, const LookDev::SwashClock& swash) const
{
    Cell cell;
    // Noting the present wave keeps LateUpdate from moving a home that has just been placed; it
    // waits for the next wave.
    for (const SwashCritter& critter : SwashCritter::MakeCell(b, *this, key, swash.reach))
        cell.push_back({critter, critter.Wave(swash)});
    return cell;
}

void SwashCritters::Draw(const SwashCritter& critter, const SwashCritter::Showing& showing, const BeachParams& b,
                         Vec3 eye)
{
    const float ground = BeachFunction::Height(b, showing.over);
    const Vec3 position = AtHeight(showing.over, ground + showing.lift);
    // The window of cells bounds only the distance along the shore; this also counts the way
    // across the beach and the height of the eye.
    if (distance(position, eye) > range) return;
    const Outfit& outfit = critter.kind == Kind::Coquina ? _coquina : _crab;
    // The same scaled length went into At, so the lift suits the size drawn here.
    _specks.Draw(Object(), {outfit.mesh, outfit.materials[critter.variant], critter.size * sizeScale}, position,
                 showing.pose, ground);
}

}  // namespace Quillmarsh::Beach
