// Clam, mussel, oyster and scallop: one valve of each.

#include "ShellWear.h"
#include "Valve.h"

namespace Quillmarsh::Forge {
namespace {

// clang-format off
const Loop ClamOutline{
    {0, -0.035f}, {0.2f, 0.02f}, {0.46f, 0.2f}, {0.66f, 0.5f}, {0.58f, 0.8f}, {0.16f, 0.98f},
    {-0.28f, 0.88f}, {-0.51f, 0.58f}, {-0.43f, 0.28f}, {-0.22f, 0.13f}, {-0.1f, 0.01f},
};
// Starts at the beak, near the origin, and goes round once; y reaches 1 at the far lip. The points
// are shares of the valve's size.
const Loop MusselOutline{
    {0, -0.015f}, {0.06f, 0.02f}, {0.2f, 0.22f}, {0.345f, 0.47f}, {0.36f, 0.72f}, {0.26f, 0.93f},
    {0.09f, 1}, {-0.07f, 0.91f}, {-0.125f, 0.66f}, {-0.115f, 0.38f}, {-0.115f, 0.16f}, {-0.06f, 0.025f},
};
const Loop OysterOutline{
    {0, -0.03f}, {0.1f, 0.02f}, {0.19f, 0.2f}, {0.36f, 0.42f}, {0.44f, 0.7f}, {0.33f, 0.95f},
    {0.07f, 1.03f}, {-0.2f, 0.9f}, {-0.33f, 0.62f}, {-0.27f, 0.33f}, {-0.17f, 0.14f}, {-0.1f, 0.01f},
};
// The points up to (0.33, 0.245), and those from (-0.31, 0.23) back to the start, draw the ears
// with a notch below each; the left ear is the wider, 0.33 against 0.285.
const Loop ScallopOutline{
    {0, -0.012f}, {0.12f, -0.005f}, {0.26f, 0}, {0.285f, 0.02f}, {0.265f, 0.11f}, {0.275f, 0.19f},
    {0.33f, 0.245f}, {0.49f, 0.39f}, {0.535f, 0.58f}, {0.44f, 0.82f}, {0.24f, 0.96f}, {0, 1},
    {-0.24f, 0.96f}, {-0.44f, 0.82f}, {-0.535f, 0.58f}, {-0.49f, 0.39f}, {-0.31f, 0.23f}, {-0.26f, 0.175f},
    {-0.315f, 0.11f}, {-0.33f, 0.02f}, {-0.3f, 0}, {-0.12f, -0.005f},
};
// clang-format on

const Quat HollowUp = Euler(0, 0, 180);

/// 1 on the crest of a scallop's rib and 0 in the furrow.
float ScallopRib(float angle)
{
    // The fan spans about 57 degrees either way, which makes some 17 ribs; the noise below shifts
    // them so that they aren't evenly spaced.
    constexpr float DegreesApart = 6.6f;
    return Ramp(0.05f, 0.8f, Wave(angle / DegreesApart + 0.12f * Noise(angle / 15, 0.5f)));
}

/// 1 on a scallop's fan and 0 on its ears.
float ScallopFan(float angle)
{
    return Ramp(57, 51, std::abs(angle));
}

}  // namespace

/// Ringed, with a deeper step for each winter. Inside are two muscle scars, the line of the mantle between them, a
/// stain at the hind end and the hinge's teeth. The second copy is the other valve.
Piece Clam(Copy copy)
{
    // A negative width mirrors the valve, which makes the second copy the other one of a pair. The
    // height is taken from size.y, which stays positive.
    const Vec2 size = copy.Pick<Vec2>({46, 44}, {-50, 41}, {39, 39});
    const Valve valve{.outline = ClamOutline,
                      .size = size,
                      .height = size.y * 0.29f,
                      .thickness = 2,
                      .hinge = 3.4f,
                      .fullness = 0.42f,
                      .ragged = 0.004f,
                      .columns = 36};
    // Added to the places where noise is read, so that copies of one shape don't wear the same
    // pattern.
    const Vec3 shift = copy.Shift();
    const Vec3 ground = Rgb(copy.Pick(0xE0D3B8, 0xCDBCA4, 0xD9D6CC));
    const Vec3 band = Rgb(copy.Pick(0x98805E, 0x7A5E52, 0x66707A));

    const auto back = [=](const Spot& spot, ValveSpot at) {
        const float lines = GrowthLines(at, 26, shift), drift = 0.004f * Noise(at.round * 25, at.age * 9);
        // Some 30 fine rings lie between beak and lip on the first copy, 38 and 24 on the others.
        const float ring =
            Saw((at.age + drift) * copy.Pick(30.0f, 38.0f, 24.0f) + 1.3f * Noise(at.age * 7, shift.x), 0.4f);
        // The square crowds the winters towards the lip: without noise, the steps fall at ages
        // 0.47, 0.66, 0.81 and 0.93.
        const float winter = Saw(Square(at.age + drift) * 4.6f + 0.6f * Noise(at.age * 3, shift.y), 0.05f);
        // The relief fades in from the beak to half the age; taking off 0.25 sets the steps about
        // the valve's own surface rather than on top of it.
        Coat coat{ground, 0.52f, (0.26f * ring + 0.3f * winter + 0.06f * lines) * Ramp(0, 0.5f, at.age) - 0.25f};
        coat.Tint(band, 0.75f * Ramp(-0.25f, 0.55f, Fractal({at.age * 8 + shift.y, at.round * 1.5f, 0.5f}, 3, 0.7f)) +
                            0.3f * lines);
        coat.Tint(band * 0.75f, 0.5f * Ramp(0.75f, 0.95f, winter));
        const float threads = Noise(at.round * 260, at.age * 14) * at.age;
        coat.color *= 0.97f + 0.08f * threads;
        coat.relief += 0.035f * threads;
        if (copy.number == 1)
            coat.Tint(band * 0.8f, 0.55f * at.age * Ramp(0.05f, 0.35f, Noise(at.round * 26, at.age * 1.5f)));
        Silt(coat, spot.position + shift, 0.7f * Ramp(0.3f, 0, ring) * at.age);
        // Wear is strongest at the beak, the oldest part: the amount falls from 0.6 there to -0.2
        // at the lip, where only the crests of rings, with 0.3 more, still catch it.
        Scuff(coat, spot.position + shift, 0.6f - 0.8f * at.age + 0.3f * ring, Rgb(0xE2DCCE));
        return coat;
    };
    const auto within = [=](const Spot& spot, ValveSpot at) {
        Coat coat = Porcelain(spot.position + shift, Rgb(0xE4DDCE));
        // Below zero is inside the mantle's line, which lies at age 0.8; the bump draws the line
        // back to 0.6 about 30 degrees, as a bay.
        const float mantle = at.age - 0.8f + 0.01f * Noise(at.round * 40, 0.5f) + 0.2f * Bump(at.angle - 30, 9);
        const float stain = Ramp(0.55f, 0.95f, at.age + 0.15f * Noise(spot.position / 8.0f)) * Ramp(-25, 45, at.angle);
        coat.Tint(Rgb(copy.Pick(0x664C70, 0xC09C74, 0x504A66)), stain * (0.75f + 0.3f * GrowthLines(at, 14, shift)));
        coat.Cover(Rgb(0xDFD3BC), 0.55f, 0.5f * Ramp(0, -0.1f, mantle));
        coat.color *= 1 - 0.13f * Bump(mantle, 0.014f) + 0.04f * GrowthLines(at, 9, shift) +
                      0.04f * Noise(at.round * 90, at.age * 3);
        // The scars are placed in shares of the size, so they follow the mirrored valve, while
        // their radii stay positive.
        MuscleScar(coat, spot, ScarDistance(spot, Vec2(0.46f, 0.46f) * size, {4.6f, 6.4f}), Rgb(0xB9A8A4), 0.6f);
        MuscleScar(coat, spot, ScarDistance(spot, Vec2(-0.35f, 0.45f) * size, {3.8f, 6.2f}), Rgb(0xCDBFA8), 0.7f);

        // The teeth show only near the middle and less than 8 forward of the beak.
        const float teeth = Bump(spot.position.x, 8) * Ramp(8, 5, spot.position.z) * Bump(at.inside - 0.6f, 0.45f);
        // Measured as an angle about a point 3 behind the beak, so the teeth fan out, one to every
        // 34 degrees.
        const float tooth = Wave(YawOf(Flat(spot.position) + Vec2(0, 3)) / 34);
        // The second part notches the lip: fine waves over the last few hundredths of age,
        // strongest half-way round from the beak.
        coat.relief += 1.3f * teeth * (tooth - 0.4f) +
                       0.1f * Wave(at.round * 150) * Ramp(0.94f, 0.99f, at.age) * Bump(at.round - 0.5f, 0.4f);
        Silt(coat, spot.position, teeth * (1 - tooth));
        return coat;
    };
    return PaintedValve(valve, copy, back, within);
}

/// Blue-black and satiny outside, the skin ringed with fine growth lines and worn through at the beak to the violet
/// shell beneath; inside, pearl within a dark violet margin. The second copy is browner, and bears barnacles.
Piece Mussel(Copy copy)
{
    const Vec2 size = copy.Pick<Vec2>({62, 62}, {-66, 72}, {56, 53});
    const Valve valve{.outline = MusselOutline,
                      .size = size,
                      .height = size.y * 0.18f,
                      .thickness = 1.1f,
                      .hinge = 1.2f,
                      .fullness = 0.55f,
                      .ragged = 0.004f,
                      .columns = 40};
    const Vec3 shift = copy.Shift();
    const Vec3 skin = Rgb(copy.Pick(0x1D1E24, 0x241F22, 0x1C1D23));
    const Vec3 band = Rgb(copy.Pick(0x2A2E3A, 0x382C28, 0x302E38));
    const Vec3 shell = Rgb(copy.Pick(0x565872, 0x5A5470, 0x545874));
    const float worn = copy.Pick(0.2f, 0.12f, 0.25f);

    const auto back = [=](const Spot& spot, ValveSpot at) {
        const Vec3 p = spot.position + shift;
        const float lines = GrowthLines(at, 24, shift), grown = Ramp(0, 0.3f, at.age);
        const float fine = Wave(at.age * copy.Pick(150.0f, 170.0f, 135.0f) + 2 * Noise(at.age * 12, at.round * 4));
        const float winter = Saw(at.age * 6 + 0.9f * Noise(at.age * 4, shift.y + at.round), 0.07f);
        Coat coat{skin, 0.5f + 0.08f * lines - 0.06f * fine, (0.025f * fine + 0.07f * lines + 0.2f * winter) * grown};
        coat.Tint(band, Ramp(-0.3f, 0.9f, lines + 0.5f * Noise(at.round * 30, at.age * 3)) * 0.8f);
        coat.color *= 0.93f + 0.14f * fine;

        // The skin wears through first at the beak, then along the crown, baring the violet shell in flakes whose
        // edges follow the growth lines.
        const float crown = spot.position.y / valve.height;
        // Above zero the skin is gone. With worn at 0.2 that is below age 0.2, or 0.4 along the
        // crown, before the noise frays the border.
        const float rubbed = worn - at.age + 0.2f * Ramp(0.75f, 1, crown) +
                             0.07f * Fractal({at.age * 14 + shift.x, at.round * 9, shift.z}, 3, 0.6f) +
                             0.05f * Noise(p / 3.0f) + 0.04f * lines + 0.05f * winter;
        // The ramp is narrow so that the flakes have a crisp edge.
        const float bare = Ramp(0, 0.025f, rubbed);
        coat.Cover(shell * (0.9f + 0.2f * lines + 0.1f * fine), 0.62f, 0.92f * bare);
        coat.Tint(Rgb(0x9898AE), 0.5f * Ramp(0.08f, 0.25f, rubbed));
        // Bared shell lies lower by the thickness of the lost skin.
        coat.relief -= 0.04f * bare;
        Scuff(coat, p, 0.1f + 0.35f * Ramp(0.8f, 0.95f, winter), Lerp(shell, skin, 0.3f));
        // Each triple is a place in the flat outline and a radius; x is negative because this copy
        // is mirrored.
        if (copy.number == 1)
            for (const Vec3 barnacle : {Vec3(-9, 47, 4.2f), Vec3(-3, 53, 3), Vec3(-10.5f, 55, 2.4f)})
                Barnacle(coat, Flat(spot.position) - Vec2(barnacle), barnacle.z);
        return coat;
    };
    const auto within = [=](const Spot& spot, ValveSpot at) {
        const Vec3 p = spot.position + shift;
        const float lines = GrowthLines(at, 12, shift);
        Coat coat = Nacre(p, Rgb(0xBCC2D0), at.age * 3);
        // Pearl changes its colour with the thickness of its leaves, which follow the growth.
        const float film = at.age * 2.5f + 0.3f * lines + Fractal(p / 8.0f, 3, 0.55f);
        // The two tints run almost half a wave apart, so pink and green take turns along the
        // growth.
        coat.Tint(Rgb(0xD8C6D6), 0.45f * Ramp(0.3f, 0.9f, Wave(film)));
        coat.Tint(Rgb(0xBCD2CE), 0.4f * Ramp(0.3f, 0.9f, Wave(film + 0.45f)));
        coat.roughness -= 0.04f;
        // The pearl is laid inside the line of the mantle; beyond it the shell's violet shows to the lip.
        const float mantle = at.age + 0.015f * lines + 0.025f * Noise(at.round * 20, 0.5f);
        // The margin is built from the inside out: a blue tint up to 0.84, dark violet from 0.8 to
        // 0.86 and near black from there to the lip.
        coat.Tint(Rgb(0x8C92B0), 0.55f * Ramp(0.5f, 0.84f, mantle));
        coat.Cover(Rgb(0x36344C), 0.22f, Ramp(0.8f, 0.86f, mantle));
        coat.Tint(Rgb(0x1E1C28), Ramp(0.87f, 0.98f, mantle));
        MuscleScar(coat, spot, ScarDistance(spot, Vec2(0.2f, 0.7f) * size, {4.8f, 6.2f}), Rgb(0xA8ACBC), 0.45f);
        // The ligament, a dark strip along the hinge behind the beak.
        const float ligament = Ramp(0.03f, 0.07f, at.round) * Ramp(0.24f, 0.18f, at.round) * Ramp(0.9f, 0.97f, at.age);
        coat.Cover(Rgb(0x3A2C22), 0.5f, 0.9f * ligament);
        coat.relief += 0.03f * lines - 0.08f * ligament;
        return coat;
    };
    Piece piece = PaintedValve(valve, copy, back, within);
    // The third copy is turned over, so that its pearl shows.
    if (copy.number == 2) piece.pose = HollowUp;
    return piece;
}

/// Fluted and ragged, built of plates that overlap like tiles; chalk and pearl inside, with one dark scar.
Piece Oyster(Copy copy)
{
    const Vec2 size = copy.Pick<Vec2>({80, 84}, {98, 72}, {-78, 94});
    const Vec3 shift = copy.Shift();
    // Both the folds and the colours read this, so that the painted frills follow the modelled
    // ones.
    const auto flutes = [=](float angle, float age) {
        return Noise(angle / 7.5f + shift.x + 1.2f * Noise(age * 3, angle / 30), age * 1.3f, shift.z);
    };
    const Valve valve{.outline = OysterOutline,
                      .size = size,
                      .height = 16,
                      .thickness = 3.8f,
                      .hinge = 5.5f,
                      .fullness = 0.6f,
                      .ragged = 0.065f,
                      .columns = 40,
                      .folds = [=](float angle, float age) {
                          // Age counts twice for the flutes and once for the broad waves, so the
                          // beak stays unfolded and at age 0.5 the flutes have a quarter of their
                          // depth. They fade out between 40 and 75 degrees, towards the hinge.
                          return (4.6f * age * flutes(angle, age) * Ramp(75, 40, std::abs(angle)) +
                                  5 * Noise(angle / 45 + shift.y, age * 2.5f)) *
                                 age;
                      }};

    const auto back = [=](const Spot& spot, ValveSpot at) {
        const Vec3 p = spot.position + shift;
        const float frill = 0.03f * Fractal(p / 12.0f, 4, 0.5f) + 0.05f * flutes(at.angle, at.age);
        // About nine plates lie between beak and lip; the whole part of layer numbers the plate,
        // and the saw runs once across it.
        const float layer = (at.age + frill) * 9 + 0.8f * Noise(at.age * 5, shift.y), plate = Saw(layer, 0.1f);
        // Three flakes go to a plate, and each cell shifts them by its own id, so that they break
        // off in patches.
        const float flake = Saw(layer * 3 + 0.7f * Cells(p / 5.0f).id, 0.2f), grown = Ramp(0, 0.4f, at.age);
        Coat coat{Rgb(copy.Pick(0xABA69A, 0xB0A28C, 0xA4A6A0)), 0.8f,
                  (1.5f * plate + 0.22f * flake + 0.1f * Noise(at.round * 200, layer) - 0.6f) * grown};
        // One draw for each plate gives it a shade of its own.
        coat.color *= 0.85f + 0.25f * Chance(FloorToInt(layer), copy.seed) + 0.1f * Noise(at.round * 170, layer * 2);
        const float ray = Ramp(0, 0.4f, Noise(at.angle / 6 + shift.y, at.age * 2) + 0.3f * Noise(p / 2.0f));
        coat.Tint(Rgb(copy.Pick(0x5E4658, 0x7A5A40, 0x474C58)), 0.75f * ray * grown * Ramp(0.1f, 0.7f, plate));
        coat.Tint(Rgb(0x6F7558), 0.3f * Ramp(0.1f, 0.6f, Fractal(p / 17.0f, 3)));
        Scuff(coat, p, 0.45f - 0.7f * at.age + 0.3f * flake + 0.25f * plate, Rgb(0xE4DFD2));
        // Darkens the low side of each plate and flake, as under an overlapping edge.
        coat.color *= 1 - grown * (0.5f * Ramp(0.22f, 0, plate) + 0.2f * Ramp(0.3f, 0, flake));
        Bore(coat, p, copy.Pick(0.3f, 0.6f, 0.15f));
        if (copy.number == 0) Barnacle(coat, Flat(spot.position) - Vec2(12, 55), 5);
        return coat;
    };
    const auto within = [=](const Spot& spot, ValveSpot at) {
        const Vec3 p = spot.position + shift;
        const float outwards = at.age + 0.05f * Fractal(p / 8.0f, 3), leaf = Saw(outwards * 22, 0.25f);
        const float hem = Ramp(0.76f, 0.88f, outwards);
        Coat coat = Nacre(p, Rgb(0xD8D4C8), at.age * 2);
        const float chalk = Ramp(0.05f, 0.2f, Fractal(p / 13.0f, 4));
        coat.Cover(Rgb(0xE8E3D6), 0.65f, chalk);
        coat.color *= 1 + 0.06f * GrowthLines(at, 12, shift) - 0.22f * hem * Ramp(0.4f, 0, leaf);
        coat.Tint(Rgb(0xB7B08C), 0.45f * Ramp(0.1f, 0.6f, Fractal(p / 15.0f + 4.0f, 3)));
        coat.Cover(Rgb(copy.Pick(0x7C7074, 0xA8916C, 0x73737C)), 0.5f,
                   hem * (0.35f + 0.45f * leaf + 0.5f * flutes(at.angle, at.age)));
        // Adding to the distance about a point nearer the hinge dents that side of the scar, which
        // makes it a kidney and not an oval.
        MuscleScar(coat, spot,
                   ScarDistance(spot, Vec2(0.14f, 0.56f) * size, {10, 7.5f}) +
                       0.6f * Bump(distance(Flat(spot.position), Vec2(0.11f, 0.46f) * size), 9),
                   Rgb(copy.Pick(0x54424E, 0xA8987C, 0x463C4C)), 0.85f);
        const float ligament = Bump(spot.position.x, 7) * Ramp(10, 6, spot.position.z);
        const float creases = Noise(p.z * 1.3f, p.x * 0.15f);
        coat.Cover(Rgb(0x8C8270) * (1 + 0.3f * creases), 0.7f, ligament);
        Silt(coat, p, hem * Ramp(0.5f, 0, leaf));
        Bore(coat, p, 0.25f);
        coat.relief += 0.1f * chalk + 0.2f * leaf * hem + 0.5f * Noise(p / 9.0f) + 0.2f * ligament * creases;
        return coat;
    };
    return PaintedValve(valve, copy, back, within);
}

/// A ribbed fan between two ears, with its pigment laid down in bands, rays or flecks.
Piece Scallop(Copy copy)
{
    const float size = copy.Pick(66.0f, 56.0f, 74.0f);
    // Ribs need a finer mesh, so there are 78 columns, about twice those of the other valves. The
    // arch is 1 in the middle, about 0.6 at 45 degrees and 0.06 on the ears, which leaves them
    // nearly flat. The folds lift a crest by 0.9 at the lip of the first copy and sink a furrow as
    // much.
    const Valve valve{
        .outline = ScallopOutline,
        .size = Vec2(size),
        .height = size * 0.17f,
        .thickness = 1.7f,
        .hinge = 1,
        .fullness = 0.68f,
        .ragged = 0.003f,
        .columns = 78,
        .arch =
            [](float angle) { return 0.06f + 0.94f * Ramp(61, 45, std::abs(angle)) * (1 - 0.7f * Square(angle / 58)); },
        .folds = [=](float angle,
                     float age) { return size * 0.027f * age * (ScallopRib(angle) - 0.5f) * ScallopFan(angle); }};
    const Vec3 shift = copy.Shift();
    const Vec3 ground = Rgb(copy.Pick(0xE8CFB0, 0xE4CFC6, 0xE9DCC2));
    const Vec3 pigment = Rgb(copy.Pick(0xB05C3C, 0x7E4650, 0xC08A48));

    const auto back = [=](const Spot& spot, ValveSpot at) {
        // The ears have ribs of their own, 7.5 degrees apart, which take over where the fan ends.
        const float fan = ScallopFan(at.angle), rib = Lerp(Wave(at.angle / 7.5f), ScallopRib(at.angle), fan);
        // Five threads go to a rib, as 6.6 / 1.32 is 5.
        const float lines = GrowthLines(at, 30, shift), threads = Wave(at.angle / 1.32f) * fan;
        const float winter = Saw(at.age * 3.7f + 0.5f * Noise(at.age * 3, shift.y), 0.04f);
        // Only the ears get ribs in the relief; the fan has them in its folds already and would
        // show them twice.
        Coat coat{ground, 0.55f, at.age * (0.06f * threads + 0.07f * lines + 0.22f * winter + 0.3f * rib * (1 - fan))};
        // The fine scales are six times as strong in a furrow as on a crest, 1.2 against 0.2.
        coat.relief += 0.03f * at.age * Wave(at.age * 130) * (1.2f - rib);

        const float bands = Fractal({at.age * 6 + shift.x + 0.25f * rib, at.angle / 90, 0.5f}, 3, 0.65f);
        const float rays = Noise(at.angle / 9 + shift.y, at.age * 0.6f);
        const float flecks = Noise(at.angle / 3.3f, at.age * 19 + rib, shift.z);
        // The weights give each copy its own pattern: flecks rule the second and rays the third,
        // while bands lead the first.
        const float laid = bands + 0.16f * lines + 0.1f * Noise(at.angle * 1.1f, at.age * 40) +
                           copy.Pick(0.4f, 0.5f, 1.1f) * rays + copy.Pick(0.25f, 0.8f, 0.25f) * flecks;
        // The wide ramp shades the pigment, and the narrow one, 0.12 across, gives it a clear
        // edge.
        coat.Tint(pigment, 0.55f * Ramp(-0.8f, 0.5f, laid) + 0.4f * Ramp(-0.2f, -0.08f, laid));
        coat.Tint(pigment * 0.62f,
                  0.5f * Ramp(0.25f, 0.6f, bands) + 0.3f * Ramp(0.85f, 0.97f, winter) + 0.22f * (1 - rib));
        coat.color *= 1 + 0.09f * lines + 0.05f * (threads - 0.5f);
        Silt(coat, spot.position + shift, 0.4f * Ramp(0.3f, 0, rib));
        Scuff(coat, spot.position + shift, 0.6f * Ramp(0.4f, 0, at.age) + 0.33f * rib, Rgb(0xEDE2D0));
        return coat;
    };
    const auto within = [=](const Spot& spot, ValveSpot at) {
        Coat coat = Porcelain(spot.position + shift, Rgb(0xE6DFD2));
        const float lines = GrowthLines(at, 12, shift), hem = Ramp(0.62f, 0.98f, at.age + 0.08f * lines);
        // The pigment shows through towards the lip, stronger along the ribs, and again near the
        // beak.
        coat.Tint(pigment, hem * (0.4f + 0.35f * ScallopRib(at.angle)) + 0.3f * Ramp(0.35f, 0, at.age));
        MuscleScar(coat, spot, ScarDistance(spot, Vec2(0.12f, 0.43f) * size, Vec2(0.14f * size)), Rgb(0xDCCDB8), 0.55f);
        // The scar's distance serves here for a pit at the hinge, dark and sunk.
        const float socket = Ramp(1.1f, 0.7f, ScarDistance(spot, {0, 2.2f}, {1.9f, 2.6f}));
        coat.Cover(Rgb(0x4A3524), 0.6f, 0.85f * socket);
        coat.relief += 0.02f * lines - 0.3f * socket;
        return coat;
    };
    return PaintedValve(valve, copy, back, within);
}

}  // namespace Quillmarsh::Forge
