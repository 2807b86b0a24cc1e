/*
 * Fills the shore around the walker with standing gulls. Once the eye has moved the walker, cells
 * that fall out of the window are dropped, new ones get a group, and the gulls' minds are stepped
 * before their stances go to the rigs. Rigs are borrowed from a pool, so whatever drops a cell
 * must hand them back through Release.
 */
#include "Beach/Critters/Birds/GroundGulls.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Engine/Core/Time.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {

GullActivity GroundGulls::Activity(float hour)
{
    GullActivity activity = GullActivity::ByHour(hour);
    activity.chance *= LookDev::Weather::Birds();
    return activity;
}

std::optional<Vec3> GroundGulls::NearestGroup(Vec3 from) const
{
    Nearest nearest(from);
    // An empty group's centre is left at the origin, so it must not be offered.
    for (const Cell& cell : _cells.Held())
        if (!cell.group.gulls.empty()) nearest.Offer(cell.group.centre);
    return nearest.Point();
}

void GroundGulls::Regroup()
{
    _cells.DropAll([&](Cell& cell) { Release(cell); });
}

void GroundGulls::Start()
{
    _material = BirdRig::GroundMaterial(gullMaterial, "Gull (ground)", 0.02f);
}

void GroundGulls::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    if (!eye || !tiles || !gullPrefab) return;
    const BeachParams b = TheBeach();
    _walker.MoveTo(Flat(*eye), Time::Delta());
    const GullSurroundings around{*this, b, _walker, Activity(Hour()).roost, Time::Now(), Time::Delta()};

    const CellWindow window = CellWindow::Around(BeachFunction::AlongShore(_walker.at), range, cellLength);
    // Dropping first returns rigs before new groups ask for some.
    _cells.DropOutside(window, [&](Cell& cell) { Release(cell); });
    for (int key = window.first; key <= window.last; ++key) {
        auto& [group, rigs] = _cells.Hold(key, [&] { return MakeGroup(b, key); });
        group.Step(around);
        for (std::size_t i = 0; i < rigs.size(); ++i)
            rigs[i]->Show(group.gulls[i].Stance());
    }
}

GroundGulls::Cell GroundGulls::MakeGroup(const BeachParams& b, int key)
{
    Cell cell{GullGroup::Make(b, *this, key, Activity(Hour()))};
    // One rig per gull, in the same order, as LateUpdate indexes both lists together.
    while (cell.rigs.size() < cell.group.gulls.size())
        cell.rigs.push_back(_rigs.Take(*gullPrefab, Object(), length, _material, Colors::White));
    return cell;
}

void GroundGulls::Release(Cell& cell)
{
    for (BirdRig*& rig : cell.rigs)
        _rigs.GiveBack(rig);
}

}  // namespace Quillmarsh::Beach
