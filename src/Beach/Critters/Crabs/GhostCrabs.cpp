/*
 * Keeps the shore around the viewer stocked with crabs, cell by cell, and draws them with puppets
 * and burrow marks lent from pools. Each frame `LateUpdate` moves the walker, drops distant cells,
 * then steps and shows the crabs in the window. Crabs hold only pointers into the pools, so
 * `Release` has to hand back their loans before a cell is forgotten.
 */
#include "Beach/Critters/Crabs/GhostCrabs.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {
namespace {

using BeachFunction::AlongShore;

constexpr int FramesPerLog = 120;

}  // namespace

float GhostCrabs::Activity(float hour)
{
    return CrabMind::ActivityByHour(hour) * LookDev::Weather::Small();
}

// Makes the cells afresh and leaves the held ones alone. `s1` itself is excluded, so of two
// adjoining stretches only the second gets a burrow on their border.
void GhostCrabs::BurrowsBetween(float s0, float s1, std::vector<Vec3>& into) const
{
    if (!tiles) return;
    const CellWindow window = CellWindow::Between(s0, s1, cellLength);
    for (int key = window.first; key <= window.last; ++key)
        for (const CrabMind& crab : CrabMind::MakeCell(TheBeach(), *this, key))
            if (const float s = AlongShore(Flat(crab.hole)); s >= s0 && s < s1) into.push_back(crab.hole);
}

std::optional<Vec3> GhostCrabs::NearestOutCrab(Vec3 from) const
{
    Nearest nearest(from);
    for (const Cell& cell : _cells.Held())
        for (const Crab& crab : cell)
            if (crab.mind.state != CrabMind::State::Hidden) nearest.Offer(crab.mind.hole);
    return nearest.Point();
}

// Not const, because it makes and holds the cells it lacks; `LateUpdate` later drops those beyond
// its window and margin.
std::optional<Vec3> GhostCrabs::NearestBurrow(Vec3 from)
{
    if (!tiles) return std::nullopt;
    Nearest nearest(from);
    const int here = CellWindow::KeyAt(AlongShore(Flat(from)), cellLength);
    for (int key = here - 3; key <= here + 3; ++key)
        for (const Crab& crab : HoldCell(TheBeach(), key))
            nearest.Offer(crab.mind.hole);
    return nearest.Point();
}

// Changes the minds alone. Puppets follow when `Show` next reaches each crab.
void GhostCrabs::Scatter()
{
    for (Cell& cell : _cells.Held()) {
        for (Crab& crab : cell) {
            crab.mind.state = CrabMind::State::Hidden;
            crab.mind.Decide(*this, Activity(Hour()), true);
        }
    }
}

void GhostCrabs::Start()
{
    _burrowMesh = BurrowMark::MakeMesh();
}

void GhostCrabs::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    if (!eye || !tiles || !crabPrefab) return;
    const BeachParams b = TheBeach();
    const float activity = Activity(Hour());
    _walker.MoveTo(Flat(*eye), Time::Delta());

    const CellWindow window = CellWindow::Around(AlongShore(_walker.at), range, cellLength);
    // Dropping comes before holding, so that loans from cells left behind can serve the new ones.
    _cells.DropOutside(window, [&](Cell& cell) { Release(cell); });
    int out = 0;
    for (int key = window.first; key <= window.last; ++key) {
        for (Crab& crab : HoldCell(b, key)) {
            crab.mind.Step(*this, _walker, activity, Time::Delta());
            Show(crab, b);
            out += crab.puppet != nullptr;
        }
    }
    if (debugLog && Time::FrameCount() % FramesPerLog == 0)
        Log::Info("[GhostCrabs] {} out, {} cells", out, _cells.Count());
}

// The reference outlasts the adding of other cells, since they lie in a map, but not the dropping
// of its own.
GhostCrabs::Cell& GhostCrabs::HoldCell(const BeachParams& b, int key)
{
    return _cells.Hold(key, [&] {
        Cell cell;
        for (const CrabMind& mind : CrabMind::MakeCell(b, *this, key))
            cell.emplace_back(mind).mind.Decide(*this, Activity(Hour()), true);
        return cell;
    });
}

void GhostCrabs::Show(Crab& crab, const BeachParams& b)
{
    if (!crab.holeMark) {
        crab.holeMark = _marks.Take(Object(), _burrowMesh, holeMaterial);
        crab.holeMark->Place(crab.mind);
    }
    // A crab that stays hidden passes here each frame; giving back a null loan does nothing.
    if (crab.mind.state == CrabMind::State::Hidden) return _puppets.GiveBack(crab.puppet);
    if (!crab.puppet) {
        crab.puppet = _puppets.Take(*crabPrefab, Object(), span, controller, crabMaterial);
        // A spare puppet may have played another crab, so each new loan has to begin afresh.
        crab.puppet->Begin(crab.mind);
    }
    crab.puppet->Show(crab.mind, BeachFunction::Height(b, crab.mind.pos));
}

void GhostCrabs::Release(Cell& cell)
{
    for (Crab& crab : cell) {
        _puppets.GiveBack(crab.puppet);
        _marks.GiveBack(crab.holeMark);
    }
}

}  // namespace Quillmarsh::Beach
