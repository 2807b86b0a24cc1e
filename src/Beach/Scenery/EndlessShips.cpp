/*
 * Works out afresh on each update where a ship stands on each lane, and publishes the result to
 * the sky as shader globals. Nothing is carried from frame to frame: a place follows from the
 * clock, the seed, the lane's number and the slot's number. The arrays are filled from the front,
 * and the published count tells how much of them is valid.
 */
#include "Beach/Scenery/EndlessShips.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr std::int64_t PhaseSlot = -1;
constexpr float TestIdentity = 12345;

struct Ship {
    Vec4 place;
    Vec4 look;
};

std::uint32_t Hash(std::uint32_t lane, std::int64_t slot, int seed)
{
    const std::uint32_t ofLane = Pcg(static_cast<std::uint32_t>(seed) ^ lane * 747796405u);
    return Pcg(Pcg(ofLane ^ static_cast<std::uint32_t>(slot)) ^ static_cast<std::uint32_t>(slot >> 32));
}

/// The ship in the slot nearest to s, or else in one of its two neighbours.
std::optional<Ship> NearestShip(const EndlessShips::Lane& lane, std::uint32_t number, int seed, float s)
{
    if (lane.spacing <= 0 || lane.kinds.empty()) return std::nullopt;
    const double spacing = lane.spacing;
    // The lane's travel is kept in double, since it grows without end and a float would lose
    // metres of it. With a spacing of 30000, a phase of 70000 and s at 0, the nearest slot is -2,
    // whose ship lies 10000 m ahead.
    const double phase =
        (WorldClock::Now() - WorldClock::Epoch) * lane.speed + spacing * Unit(Hash(number, PhaseSlot, seed));
    const auto nearest = RoundToEven<std::int64_t>((s - phase) / spacing);

    // The first occupied slot wins, so a neighbour shows only when the nearest slot is empty.
    for (const std::int64_t step : {0, 1, -1}) {
        const std::int64_t slot = nearest + step;
        const std::uint32_t h = Hash(number, slot, seed);
        if (Unit(h) > lane.present) continue;

        // The hash is mixed again because h has already passed the test against present; used as
        // it stands, it would favour the front of the list. Repeated kinds weight the draw, and
        // the modulo keeps a product that rounds up to the size within the list.
        const int kind = lane.kinds[ToInt<std::size_t>(Unit(Pcg(h)) * lane.kinds.size()) % lane.kinds.size()];
        const auto ahead = static_cast<float>(phase + spacing * slot - s);
        return Ship{{s + ahead, lane.distance, lane.speed >= 0 ? 1 : -1, kind},
                    {0.85f + 0.3f * Draw(h, 7), h & 0xFFFF, 1, 0}};
    }
    return std::nullopt;
}

}  // namespace

int EndlessShips::Ships(std::span<Vec3> where, std::span<int> kinds) const
{
    // The count is read back from the globals, so after OnDisable this gives no ships, though the
    // arrays still hold the last ones.
    const auto published = ToInt<std::size_t>(ShaderGlobals().GetFloat("_LD_ShipCount"));
    const std::size_t count = std::min({published, _places.size(), where.size(), kinds.size()});
    for (std::size_t i = 0; i < count; ++i) {
        where[i] = AtHeight(Along * _places[i].x + Sea * (_places[i].y + SeaOffset), 0);
        kinds[i] = ToInt(_places[i].w);
    }
    return static_cast<int>(count);
}

void EndlessShips::LateUpdate()
{
    const Camera* camera = Camera::Main();
    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_ShipCount", camera ? PlaceShips(Flat(camera->Object().Position())) : 0);
    globals.Set("_LD_ShipA", _places);
    globals.Set("_LD_ShipB", _looks);
    globals.Set("_LD_ShipScale", scale);
    globals.Set("_LD_ShipCurve", curve);
}

void EndlessShips::OnDisable()
{
    ShaderGlobals().Set("_LD_ShipCount", 0);
}

int EndlessShips::PlaceShips(Vec2 eye)
{
    const float s = AlongShore(eye);
    if (testKind >= 0) {
        // Ships adds SeaOffset back, so the ship ends up testDistance metres seaward of the camera
        // itself.
        _places[0] = {s, testDistance + (dot(eye, Sea) - SeaOffset), 1, testKind};
        _looks[0] = {1, TestIdentity, 1, 0};
        return 1;
    }

    int count = 0;
    for (std::uint32_t lane = 0; lane < lanes.size() && count < Max; ++lane)
        if (const std::optional<Ship> ship = NearestShip(lanes[lane], lane, seed, s)) {
            _places[count] = ship->place;
            _looks[count++] = ship->look;
        }
    return count;
}

}  // namespace Quillmarsh::Beach
