// Driftwood: a branch, a root, the end of a plank and a plate of bark.

#include "Kit/Limbs.h"
#include "Kit/Solid.h"
#include "Timber.h"

namespace Quillmarsh::Forge {
namespace {

// What `Grow` needs for one limb. Callers fill it by position, so the order of the fields matters.
struct Shoot {
    Vec3 from{0};
    // Need not be of unit length; `Grow` normalizes it.
    Vec3 heading = Forward;
    float length = 100;
    Vec2 radii{5};         ///< At the foot and at the tip.
    float crooked = 0.2f;  ///< How sharply it wanders.
};

/// It wanders less up and down than sideways, so that the piece lies flat.
Limb Grow(const Shoot& shoot, SeededRandom& random)
{
    // At least two bones, and so three knuckles, however short the stub.
    const int bones = std::max(2, RoundToEven(shoot.length / 7));
    const Vec3 shift = random.InsideUnitSphere() * 99.0f;
    std::vector<Limb::Knuckle> knuckles;
    Vec3 centre = shoot.from;
    for (int i = 0; i <= bones; ++i) {
        const float t = static_cast<float>(i) / bones;
        // The noise is walked by millimetres, not by share of the length, so long and short limbs
        // bend at the same scale.
        const Vec3 along = shift + Forward * (t * shoot.length / 36);
        // The taper is quicker near the foot and still exact at both ends: halfway, 0.5 * 1.25 =
        // 0.625 of it is done, so radii of 11 and 7 give 8.5 there before the noise.
        knuckles.push_back(
            {centre, Lerp(shoot.radii.x, shoot.radii.y, t * (1.5f - 0.5f * t)) * (1 + 0.14f * Noise(along * 1.7f))});
        const Vec3 wander = Swirl(along) * Vec3(1, 0.4f, 1) * (shoot.crooked * Ramp(-0.1f, 0.25f, t));
        // Each step bends away from the first heading, not from the step before, so the wandering
        // does not add up and turn the limb round.
        centre += normalize(normalize(shoot.heading) + wander) * (shoot.length / bones);
    }
    return Limb(std::move(knuckles), shoot.from.z);
}

/// Roughens limbs into wood: fluted along the grain, which twists by `twist` radians a millimetre, and ragged at the
/// ends.
Piece Wooden(const Limbs& limbs, const Timber& timber, float fluting, float twist)
{
    const auto distance = [&](Vec3 p) {
        return limbs.Distance(p) + fluting * Fractal(p / Vec3(10, 10, 24) + timber.shift, 2, 0.35f);
    };
    // The turn is about the limb's own axis, so it changes neither the distance from that axis nor
    // the place along it, and `paint` can still find the ends. At 0.008 a millimetre, 100 mm turn
    // the grain by 0.8 radians, or about 46 degrees.
    const auto grain = [&](Vec3 p) {
        const Vec4 straight = limbs.Grain(p);
        return Vec4(AngleAxis(twist * straight.z * Rad2Deg, Forward) * Vec3(straight), straight.w);
    };
    // The foot is that of the first limb, so the main stem must come first in `limbs.all`, and the
    // list must not be empty.
    const float foot = limbs.all[0].Knuckles()[0].centre.z;
    const auto paint = [=](const Spot& spot) {
        // The smaller of the two decides, so either end can bring it on: 0 from 2 mm inside, a
        // half at 0, and 1 from 2 mm beyond.
        const float end = Ramp(2, -2, std::min(spot.grain.w, spot.grain.z - foot));
        Coat coat = timber.Paint(spot.position, spot.grain, end);
        // Grows with the distance from the limb's axis, so the heart of a broken end stays smooth.
        coat.relief += end * 0.2f * length(Vec2(spot.grain)) * Fractal({Vec2(spot.grain) / 4.0f, timber.shift.z}, 2);
        return coat;
    };
    return {FormOfSolid({limbs.Reach(), 1.1f, distance, grain}, CoarseTriangles), paint};
}

/// How much a slab's surface is cut across fibres that run along z.
float EndGrain(const Spot& spot)
{
    return Ramp(0.4f, 0.85f, std::abs(spot.normal.z));
}

}  // namespace

/// A crooked stem with one fork and two stubs.
Piece Branch(Copy copy)
{
    // Every random draw comes from this one sequence, so adding, dropping or moving a draw or a
    // call to `Grow` reshapes all the limbs grown after it.
    SeededRandom random(copy.seed);
    const float length = copy.Pick(175.0f, 150.0f, 190.0f);
    const Limb stem =
        Grow({{0, 0, -length / 2}, Forward, length, copy.Pick<Vec2>({11, 7}, {13, 8.5f}, {10, 5.5f}), 0.75f}, random);
    // `share` must stay below 1, or the index would run past the last knuckle.
    const auto knuckleAt = [&](float share) { return stem.Knuckles()[ToInt(share * stem.Knuckles().size())]; };

    Limbs limbs{{stem}, 4};
    const float side = copy.Pick(1.0f, -1.0f, -1.0f);
    const Limb::Knuckle fork = knuckleAt(copy.Pick(0.5f, 0.35f, 0.6f));
    // The fork starts at the stem's centre and is thinner than the stem there, so its foot is
    // buried. It leaves to `side`, and the stubs to the other.
    limbs.all.push_back(Grow(
        {fork.centre, {0.8f * side, 0.1f, 1}, copy.Pick(62.0f, 34.0f, 55.0f), Vec2(0.8f, 0.52f) * fork.radius, 0.6f},
        random));
    for (const float share : {0.2f, 0.78f}) {
        const Limb::Knuckle stub = knuckleAt(share);
        // The length counts from the stem's centre, so the stem's own radius is added first and
        // only what is left over can stand out.
        limbs.all.push_back(Grow({stub.centre,
                                  {-side, random.Range(-0.4f, 0.5f), 0.8f},
                                  stub.radius + random.Range(3, 9),
                                  Vec2(0.6f, 0.4f) * stub.radius},
                                 random));
    }

    Timber timber = Timber::Weathered(copy);
    timber.rings = 0.12f;
    timber.knots = {{{9, 2, -0.17f * length}, 3.2f}, {{-8, -3, 0.14f * length}, 2.8f}};
    return Wooden(limbs, timber, 1.3f, 0.008f);
}

/// A stump that splays into twisted, forking roots.
Piece Root(Copy copy)
{
    SeededRandom random(copy.seed);
    const Limb stock = Grow({{0, 0, -50}, Forward, 46, {9, 13.5f}, 0.9f}, random);
    // The stock widens towards this end, and all the roots start 3 mm out from it, well inside the
    // wood.
    const Vec3 crown = stock.Knuckles().back().centre;
    Limbs limbs{{stock}, 6};
    const int arms = copy.Pick(4, 5, 3);
    for (int arm = 0; arm < arms; ++arm) {
        // Each root has an equal sector of the fan and keeps to its middle half, so neighbours
        // start at least half a sector apart. With four arms a sector is 37.5 degrees, and the
        // first yaw falls between about -65.6 and -46.9.
        const float yaw = Lerp(-75.0f, 75.0f, (arm + random.Range(0.25f, 0.75f)) / arms);
        const Vec3 heading = Euler(arm % 2 ? 12.0f : -12.0f, yaw, 0) * Forward;
        const Limb root = Grow(
            {crown + heading * 3.0f, heading, random.Range(62, 100), {random.Range(8, 10.5f), 2.8f}, 1.5f}, random);
        const Limb::Knuckle fork = root.Knuckles()[root.Knuckles().size() / 2];
        const Vec3 aside = Euler(0, arm % 2 ? 55.0f : -55.0f, 0) * heading;
        limbs.all.push_back(root);
        limbs.all.push_back(
            Grow({fork.centre, aside, random.Range(14, 34), {fork.radius * 0.75f, 2.3f}, 1.5f}, random));
    }

    Timber timber = Timber::Weathered(copy);
    timber.tan *= Vec3(0.93f, 0.89f, 0.85f);
    timber.splits = 0.85f;
    timber.rings = 0.12f;
    timber.knots = {{{12, 0, -24}, 4}};
    return Wooden(limbs, timber, 1.6f, 0.028f);
}

/// The end of a board, with a knot and two rusty nail holes. The second copy is from a painted boat.
Piece Plank(Copy copy)
{
    const Vec3 half = copy.Pick<Vec3>({25, 6.5f, 78}, {31, 6, 62}, {19, 7.5f, 86}), shift = copy.Shift();
    // In x and z, with z counted from the sawn end: the first nail is 17 mm from it in every copy.
    const Vec2 nails[] = {{-0.45f * half.x, 17 - half.z}, {0.4f * half.x, copy.Pick(20.0f, 29.0f, 74.0f) - half.z}};
    // `alongGrain` below 1 makes lengths along z count for less, which stretches whatever is drawn
    // round a nail. Height is ignored, so the holes go right through.
    const auto fromNail = [=](Vec3 p, float alongGrain = 1) {
        const auto from = [&](Vec2 nail) { return length((Flat(p) - nail) * Vec2(1, alongGrain)); };
        return std::min(from(nails[0]), from(nails[1]));
    };

    // One end was sawn, and the other has broken off in long splinters.
    const auto distance = [&](Vec3 p) {
        // There is no z in this, so each fibre breaks at a length of its own and the splinters run
        // along the board.
        const float splinters =
            24 * Noise(p.x / 12 + shift.x, p.y / 14) + 13 * Noise(p.x / 4 + shift.y, p.y / 6) + 0.35f * p.x;
        // The splinters change by several millimetres within one of x, and the quarter tames that
        // steepness. It also means that a `broken` of -7 lies 28 mm inside the break.
        const float broken = (p.z - half.z + 12 + splinters) * 0.25f, sawn = -p.z - half.z + 0.04f * p.x;
        const float sides = std::abs(p.x) - half.x + 2.2f * Noise(p / Vec3(20, 9, 45) + shift);
        // The square cups the board, by 1.25 mm at x = 25, and the ramp thins each face by up to
        // 2.5 mm over the last 28 mm before the break.
        const float faces = std::abs(p.y - 0.002f * Square(p.x)) - half.y + 2.5f * Ramp(-7, 0, broken);
        const float board = Common(Common(Common(sides, sawn, 8), broken, 2), faces, 3.5f);
        return Common(board + 0.5f * Noise(p / Vec3(12, 12, 30) - shift), 2.1f - fromNail(p), 1.5f);
    };

    Timber timber = Timber::Weathered(copy);
    const Vec3 pith(copy.Pick(4.0f, -14.0f, 9.0f), -19, 0);
    timber.rings = 0.5f;
    timber.worms = copy.Pick(0.15f, 0.3f, 0.6f);
    // Knots are given in the same frame as the grain below, which is measured from the pith, so
    // the pith is subtracted here too.
    timber.knots = {{Vec3(copy.Pick(-7.0f, 11.0f, 5.0f), 1, 8) - pith, 6}};
    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position;
        // The rings tilt slowly along the board, by 3.15 mm at z = 78. The tilt is zero at z = 8,
        // where the knot sits, so the knot stays in its place.
        Coat coat = timber.Paint(p, p - pith + Up * (0.045f * (p.z - 8)), EndGrain(spot));
        if (copy.number == 1) {
            // Paint holds best where the wood stands proud and the face looks up; the relief is
            // read before the paint adds its own thickness to it.
            const float flakes = Fractal(p / Vec3(7, 7, 22) + shift, 4, 0.7f) + 0.3f * coat.relief -
                                 0.6f * Ramp(0.95f, 0.6f, spot.normal.y);
            const float painted = Ramp(0.16f, 0.21f, flakes);
            coat.Cover(Rgb(0x66807F) * (1 + 0.3f * (flakes - 0.3f)), 0.6f, 0.9f * painted);
            coat.relief += 0.1f * painted;
        }
        // At 0.45, rust that fades out 9 mm to the side of a nail runs 20 mm along the grain, give
        // or take the noise.
        const float bleed = fromNail(p, 0.45f) + 3.5f * Noise(p * Vec3(0.7f, 0.7f, 0.12f));
        coat.Tint(coat.color * Rgb(0xC09068), Ramp(9, 2, bleed));
        coat.Tint(Rgb(0x38241A), Ramp(4.2f, 2.2f, fromNail(p)));
        return coat;
    };
    return {FormOfSolid({half + Vec3(6, 6, 28), 1, distance}, CoarseTriangles), paint};
}

/// A curved piece of pine bark: plates of cork outside, fibres within.
Piece Bark(Copy copy)
{
    const Vec2 half = copy.Pick<Vec2>({26, 56}, {31, 46}, {21, 64});
    const float trunk = copy.Pick(42.0f, 60.0f, 32.0f);
    const Vec3 shift = copy.Shift();
    // Height above a cylinder along z whose top lies at y = 4, positive outside. For the first
    // copy the axis is at y = -38, and the surface has sunk to about y = -5 at x = 26.
    const auto outwards = [=](Vec3 p) { return length(Vec2(p.x, p.y + trunk - 4)) - trunk; };
    const auto plateAt = [=](Vec3 p) {
        // Height is left out, so a furrow keeps its place through the whole thickness of the cork.
        const Vec3 flat(p.x / 13, 0, p.z / 34);
        return Cells(flat + Swirl(p / 9.0f) * Vec3(0.13f, 0, 0.1f) + shift);
    };
    const auto distance = [&](Vec3 p) {
        const Vec2 share = abs(Flat(p)) / half;
        const float outline = (std::cbrt(std::pow(share.x, 3.0f) + std::pow(share.y, 3.0f)) - 1) * half.x;
        const float torn = 5 * Noise(p / Vec3(13, 30, 38) + shift) + 2.4f * Noise(p / Vec3(5, 9, 14) + shift);
        // A shell about 9 mm thick round that cylinder, cut to the torn outline.
        return Common(outline + torn, std::abs(outwards(p)) - 4.6f + 1.2f * Noise(p / 22.0f + shift), 3.5f);
    };

    Timber sapwood = Timber::Weathered(copy);
    sapwood.silver = Rgb(0x9C8A74);
    sapwood.tan = Rgb(0x745A46);
    sapwood.splits = 0.5f;
    sapwood.rings = 0;
    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        const float outer = Ramp(-3.6f, -2, outwards(spot.position));
        Coat inner = sapwood.Paint(spot.position, spot.position, 0);
        // The hollow side is bare wood and needs none of the cork below.
        if (outer <= 0) return inner;

        // Cork is laid down in leaves, which the furrows cut through and the weather lifts off in flakes.
        const Cell plate = plateAt(spot.position);
        const float top = Ramp(-0.01f, 0.17f, plate.border), grit = Fractal(p * Vec3(1.6f, 1.6f, 0.8f), 2, 0.7f);
        const float level =
            3.6f * top + 1.2f * plate.id * top + 1.1f * Fractal(p / Vec3(7, 7, 13), 4) + outwards(spot.position);
        // Both use the same 1.5, so a change of shade falls on a leaf's edge. A leaf is two thirds
        // of a millimetre deep: a level of 3 gives 4.5, which is leaf 4.
        const float leaf = Saw(level * 1.5f, 0.25f), shade = Chance(FloorToInt(level * 1.5f), copy.seed);
        Coat coat{Lerp(Rgb(0x564234), Rgb(0x80644E), shade), 0.88f};
        coat.Tint(Rgb(copy.Pick(0x9C9284, 0x8E7E6C, 0xA8A298)), Ramp(0.55f, 1, top) *
                                                                    Ramp(2, 4.5f, outwards(spot.position)) *
                                                                    (0.55f + 0.45f * Noise(p / 8.0f) + 0.25f * shade));
        coat.color *= (0.4f + 0.6f * Ramp(0, 0.1f, plate.border)) * (1.08f + 0.16f * grit - 0.25f * leaf);
        // The height is taken off again because the mesh already has it, leaving only plates and
        // furrows. The ramp fades them out on the torn edges.
        coat.relief = (level - outwards(spot.position) - 3.0f) * 0.8f * Ramp(1, 4.4f, outwards(spot.position)) -
                      0.42f * leaf + 0.07f * grit;
        inner.Cover(coat.color, coat.roughness, outer);
        inner.relief = Lerp(inner.relief, coat.relief, outer);
        return inner;
    };
    return {FormOfSolid({AtHeight(half * 1.5f, 24), 1, distance}, CoarseTriangles), paint};
}

}  // namespace Quillmarsh::Forge
