#include "Beach/Critters/Birds/Sanderlings.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {
namespace {

constexpr Color Tint{0.82f, 0.82f, 0.80f};
constexpr float SecondsPerLog = 2;

}  // namespace

float Sanderlings::Activity(float hour)
{
    return SanderlingFlock::ActivityByHour(hour) * LookDev::Weather::Birds();
}

std::optional<Vec3> Sanderlings::NearestFlock(Vec3 from) const
{
    return NearestBird(from).Point();
}

void Sanderlings::Regroup()
{
    _cells.DropAll([&](Cell& cell) { Release(cell); });
}

void Sanderlings::Start()
{
    _material = BirdRig::GroundMaterial(birdMaterial, "Sanderling", 0.008f);
}

void Sanderlings::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    const std::optional<LookDev::SwashClock> swash = Swash();
    if (!eye || !tiles || !birdPrefab || !swash) return;
    const BeachParams b = TheBeach();
    const SanderlingSurroundings around{*this, b, *swash, Flat(*eye), Time::Now(), Time::Delta()};

    const CellWindow window = CellWindow::Around(BeachFunction::AlongShore(around.walker), range, cellLength);
    _cells.DropOutside(window, [&](Cell& cell) { Release(cell); });
    if (debugLog && Time::Now() > _logAt) LogSummary(*eye);
    for (int key = window.first; key <= window.last; ++key) {
        auto& [flock, rigs] = _cells.Hold(key, [&] { return MakeFlock(b, key); });
        flock.Step(around);
        for (std::size_t i = 0; i < rigs.size(); ++i)
            rigs[i]->Show(flock.birds[i].stance);
    }
}

Sanderlings::Cell Sanderlings::MakeFlock(const BeachParams& b, int key)
{
    Cell cell{SanderlingFlock(b, *this, key, Activity(Hour()))};
    while (cell.rigs.size() < cell.flock.birds.size())
        cell.rigs.push_back(_rigs.Take(*birdPrefab, Object(), length, _material, Tint));
    return cell;
}

void Sanderlings::Release(Cell& cell)
{
    for (BirdRig*& rig : cell.rigs)
        _rigs.GiveBack(rig);
}

Nearest Sanderlings::NearestBird(Vec3 from) const
{
    Nearest nearest(from);
    for (const Cell& cell : _cells.Held())
        for (const SanderlingFlock::Bird& bird : cell.flock.birds)
            nearest.Offer(bird.stance.pos);
    return nearest;
}

void Sanderlings::LogSummary(Vec3 eye)
{
    _logAt = Time::Now() + SecondsPerLog;
    const Nearest nearest = NearestBird(eye);
    const Vec3 at = nearest.Point().value_or(Vec3(0));
    Log::Info("[Sanderlings] {} cells, {} birds, nearest {:.1f} m at ({:.2f}, {:.2f}, {:.2f}), hour {:.1f}, "
              "activity {:.2f}",
              _cells.Count(), Shown(), nearest.Distance(), at.x, at.y, at.z, Hour(), Activity(Hour()));
}

}  // namespace Quillmarsh::Beach
