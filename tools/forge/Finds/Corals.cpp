// The stony corals, as the skeletons that wash up.

#include "Kinds.h"
#include "Kit/Limbs.h"
#include "Kit/Solid.h"
#include "Maze.h"
#include "ShellWear.h"

namespace Quillmarsh::Forge {
namespace {

Coat Limestone(Vec3 p, Vec3 color)
{
    const float pores = Noise(p * 3.0f), stain = Fractal(p / 14.0f, 3, 0.6f);
    Coat coat{color * (1 + 0.08f * pores), 0.88f, 0.04f * pores};
    coat.Tint(color * Rgb(0xD8C4A0), Ramp(0, 0.7f, stain));
    return coat;
}

/// Fine plates that stand across a maze's ridges, about -1 .. 1: short trains of waves, each laid along the ridge it is
/// on.
float Septa(const Maze& maze, Vec2 place, float perUnit)
{
    constexpr float PlatesPerSite = 4;
    const Vec2 grid = place * perUnit / PlatesPerSite, along = maze.Along(place);
    float sum = 0, power = 0;
    for (const Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 offset = fract(grid) - step;
        const float weight = Bump(offset.x, 1) * Bump(offset.y, 1);
        sum += weight * std::cos(Tau * PlatesPerSite * dot(offset, along));
        power += Square(weight);
    }
    return Clamp(sum / std::sqrt(power), -1, 1);
}

/// The heading, near the wanted one, that leads into the most open water.
Vec3 TowardsRoom(const Limbs& colony, Vec3 from, Vec3 wanted, SeededRandom& random)
{
    Vec3 best = wanted;
    float mostRoom = -1e9f;
    for (int trial = 0; trial < 8; ++trial) {
        const Vec3 heading =
            normalize((wanted + Normalized(cross(wanted, random.OnUnitSphere())) * 1.1f) * Vec3(1, 0.55f, 1));
        const float room = std::min(colony.Distance(from + heading * 16.0f), colony.Distance(from + heading * 30.0f));
        if (room <= mostRoom) continue;
        mostRoom = room;
        best = heading;
    }
    return best;
}

/// An arm that curves towards the light, which is along +z.
Limb Arm(Vec3 from, Vec3 heading, float length, Vec2 radii, SeededRandom& random)
{
    constexpr int Bones = 6;
    std::vector<Limb::Knuckle> knuckles;
    for (float i = 0; i <= Bones; ++i) {
        knuckles.push_back({from, Lerp(radii.x, radii.y, i / Bones * (0.5f + 0.5f * i / Bones))});
        from += heading * (length / Bones);
        heading = normalize(heading + Forward * 0.13f + random.InsideUnitSphere() * 0.14f);
    }
    return Limb(std::move(knuckles));
}

}  // namespace

/// A dome of winding ridges, on a rough base where it broke from the reef.
Piece BrainCoral(Copy copy)
{
    const Vec3 radii = copy.Pick<Vec3>({38, 33, 35}, {43, 30, 33}, {31, 29, 30}), shift = copy.Shift();
    const auto underside = [=](Vec3 p) {
        return -p.y - 13 + 0.22f * length(Flat(p)) + 2.5f * Noise(p / 15.0f + shift);
    };
    const auto distance = [&](Vec3 p) {
        return Common(Ellipsoid(p, radii) + 4.5f * Noise(p / 30.0f + shift), underside(p), 6);
    };

    const float ridges = copy.Pick(22.0f, 25.0f, 19.0f);
    const auto paint = [=, maze = Maze(ridges, copy.seed)](const Spot& spot) {
        const Vec3 p = spot.position + shift, ray = normalize(spot.position / radii);
        Coat coat = Limestone(p, Rgb(copy.Pick(0xE6DDC8, 0xDCC8A4, 0xE6E0D6)));
        const float living = Ramp(-0.8f, -3, underside(spot.position));
        if (living > 0) {
            const Vec2 place =
                Flat(ray) / (1.35f + ray.y) * 0.98f;  // nearly stereographic, so the ridges keep their shape
            const float height = maze.At(place), ridge = Ramp(-1.1f, 0.9f, height);
            const float septum = Septa(maze, place, ridges * 3.1f);
            coat.relief += living * (2.1f * (ridge - 0.6f) + 0.13f * septum * Ramp(1.5f, 0.5f, std::abs(height)));
            coat.Tint(coat.color * Rgb(0x8C785C),
                      living *
                          (Ramp(0.7f, -0.1f, ridge) + 0.4f * Ramp(0.2f, -0.8f, septum) * Ramp(1.3f, 0.5f, height)));
        }
        if (living < 1) {
            const Vec2 out = Normalized(Flat(spot.position));
            const float lumps = Fractal(p / 7.0f, 4, 0.6f);
            const float wrinkles = Noise(Vec3(length(Flat(spot.position)) / 4 + lumps, out * 1.5f));
            const float rays = Noise(Vec3(out * 26.0f, p.y / 3 + lumps)) * Ramp(10, 25, length(Flat(spot.position)));
            coat.relief += (1 - living) * (0.6f * lumps + 0.5f * wrinkles + 0.25f * rays);
            coat.Tint(coat.color * Rgb(0xA8A090), (1 - living) * (0.45f - 0.6f * lumps - 0.5f * rays));
            Bore(coat, p * 0.6f, 0.7f * (1 - living));
        }
        return coat;
    };
    return {FormOfSolid({radii + 7.0f, 1.3f, distance}, CoarseTriangles), paint};
}

/// An antler, snapped off at the foot, each arm of which has grown towards open water.
Piece BranchingCoral(Copy copy)
{
    SeededRandom random(copy.seed);
    constexpr float FootZ = -48;
    const float girth = copy.Pick(6.4f, 5.6f, 7.0f);
    Limbs colony{
        {Arm({0, 0, FootZ - 9}, normalize(Vec3(0.15f, 0, 1)), copy.Pick(108.0f, 95.0f, 100.0f), {girth, 3}, random)},
        2.5f};
    const auto sprout = [&](int limb, int knuckle, float length) {
        const Limb::Knuckle at = colony.all[limb].Knuckles()[knuckle], next = colony.all[limb].Knuckles()[knuckle + 1];
        const Vec3 heading = TowardsRoom(colony, at.centre, normalize(next.centre - at.centre), random);
        colony.all.push_back(Arm(at.centre, heading, length, {at.radius * 0.82f, 2.5f}, random));
    };
    constexpr int MainArms = 3;
    for (const int knuckle : {2, 2, 3})
        sprout(0, knuckle, random.Range(44, 64));
    for (int tine = 0; tine < copy.Pick(8, 11, 6); ++tine)
        sprout(tine % (MainArms + 1), tine % (MainArms + 1) == 0 ? 4 + tine / 4 % 2 : 2 + tine / 4,
               random.Range(14, 30) - tine * 0.5f);

    const Vec3 shift = copy.Shift();
    const auto snapped = [=](Vec3 p) { return FootZ - p.z + 0.3f * p.x + Noise(p / 4.0f); };
    const auto distance = [&](Vec3 p) {
        return Common(colony.Distance(p) + 0.6f * Noise(p / 7.0f + shift), snapped(p), 1.5f);
    };
    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        Coat coat = Limestone(p, Rgb(copy.Pick(0xEAE2D0, 0xE6C4B2, 0xDDCDAE)));
        coat.Tint(Rgb(0xF2EDE2), Ramp(14, 0, spot.grain.w));

        // Each polyp sat in a raised cup that opens towards the tip.
        const Cell polyp = Cells(p / 2.3f);
        const Vec3 offset = polyp.offset - spot.normal * dot(polyp.offset, spot.normal);
        const float skin = Ramp(-0.4f, -1.5f, snapped(spot.position)), apart = Ramp(0, 0.22f, polyp.border);
        const float cup = Ramp(0.68f, 0.2f, length(offset)) * apart * skin;
        const float mouth = Ramp(0.22f, 0.06f, length(offset - Forward * 0.14f)) * apart;
        const float worn = Ramp(-0.5f, 0.3f, Noise(p / 16.0f));
        coat.relief += Lerp(0.25f, 0.85f, worn) * cup - 0.4f * mouth - 0.2f;
        coat.color *= 0.9f + 0.12f * cup;
        coat.Tint(coat.color * Rgb(0x7A6650), 0.85f * mouth + 0.5f * (1 - skin) * Wave(YawOf(Vec2(spot.grain)) / 20));
        return coat;
    };
    return {FormOfSolid({colony.Reach(), 0.9f, distance, [&](Vec3 p) { return colony.Grain(p); }}, CoarseTriangles),
            paint};
}

/// A cluster of ribbed tubes, each ending in a cup with radial plates.
Piece TubeCoral(Copy copy)
{
    SeededRandom random(copy.seed);
    Limbs tubes{.fillet = 2}, hollows{.fillet = 0.1f};
    const int count = copy.Pick(14, 17, 11);
    for (int i = 0; i < count; ++i) {
        // They stand as a sunflower's seeds do, close enough to touch, and rise nearly straight: the outer ones lean
        // out at the foot only as far as the room above them needs.
        const float out = std::sqrt((i + 0.3f) / count);
        const float girth = copy.Pick(1.0f, 0.86f, 1.12f), radius = random.Range(4.4f, 5.8f) * girth;
        const Vec3 side = Euler(0, 137.5f * i + random.Range(-9, 9), 0) * Forward * Vec3(1.15f, 1, 0.9f) * out;
        const Vec3 foot = side * 10.0f - Up * 15.0f, waist = foot + side * (10 * girth) + Up * (10 - 3 * out);
        // No two stand alike: some are stubs, and the middle ones stand tallest.
        const Vec3 heading = normalize(side * 0.4f + Up + random.InsideUnitSphere() * 0.18f);
        const Vec3 neck = waist + heading * (random.Range(2, 13) + 5 * (1 - out));
        const Vec3 mouth = neck + heading * random.Range(5, 9);
        tubes.all.push_back(
            Limb({{foot, radius * 0.9f}, {waist, radius * 0.85f}, {neck, radius * 0.95f}, {mouth, radius * 1.08f}}));
        // A deep bore inside a wall about a third of the tube's radius thick.
        hollows.all.push_back(
            Limb({{mouth - heading * 11.0f, radius * 0.45f}, {mouth + heading * radius * 0.6f, radius * 0.7f}}));
    }

    const Vec3 shift = copy.Shift();
    const auto distance = [&](Vec3 p) {
        const float colony = Common(tubes.Distance(p), -17 - p.y + 1.5f * Noise(p / 7.0f), 2);
        return Common(colony, -hollows.Distance(p), 1.7f) + 0.55f * Noise(p / 6.0f + shift);
    };
    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        const float angle = YawOf(Vec2(spot.grain)) / 360, tube = Ramp(-15, -7, spot.position.y);
        const float within = Ramp(0.6f, 0.1f, hollows.Distance(spot.position));
        const float septum = Wave(angle * 20 + 0.25f * Noise(p / 2.0f)) * (0.6f + 0.4f * Wave(angle * 10));
        const float ribs = Wave(angle * 24), rings = Noise(spot.grain.z / 1.8f, angle * 0.01f + shift.x);

        Coat coat = Limestone(p, Lerp(Rgb(0xCFC2A8), Rgb(copy.Pick(0xDCB088, 0xB0645C, 0xE8D8BC)),
                                      Ramp(-17, -3, spot.position.y + 6 * Noise(p / 6.0f))));
        coat.relief += Lerp(tube * (0.16f * ribs + 0.25f * rings), 0.36f * (septum - 0.3f), within) +
                       (1 - tube) * 0.6f * Fractal(p / 3.0f, 2);
        coat.color *= 1 + (1 - within) * tube * (0.12f * ribs + 0.1f * rings - 0.06f);
        Scuff(coat, p, 0.15f + 0.45f * Ramp(4, -1, spot.grain.w), Rgb(0xEEDFC8));
        coat.Tint(Lerp(coat.color * Rgb(0xB8987C), Rgb(0xE8DAC2), Ramp(0.15f, 0.9f, septum)), within);
        // Down the bore the plates fall into shadow, so a mouth reads as open even seen from straight above.
        coat.Tint(coat.color * Rgb(0x4A3428), within * Ramp(1.5f, 8, spot.grain.w));
        Bore(coat, p, 0.8f * (1 - tube));
        return coat;
    };
    return {FormOfSolid({tubes.Reach(), 0.55f, distance, [&](Vec3 p) { return tubes.Grain(p); }}, CoarseTriangles),
            paint};
}

}  // namespace Quillmarsh::Forge
