// A cowrie's last whorl wraps all the others, so it is made as an egg with a flat sole and a toothed slit.

#include "Kinds.h"
#include "Kit/Solid.h"

namespace Quillmarsh::Forge {
namespace {

// Of a shell 60 mm long; the copies are scaled from it.
constexpr float HalfLength = 30;
constexpr float SoleY = -10;

/// How far a point lies beside the slit, which bows to one side.
float BesideSlit(Vec3 p)
{
    // Zero along the slit, which is a parabola in z: it stands at x = 3.6 where z = -3.6 and has
    // moved to about x = -2.2 at z = 30. Solid and paint both measure from here, so the teeth
    // follow the cut.
    return p.x - 3.6f + 4.6f * Square(p.z / HalfLength + 0.12f);
}

float Distance(Vec3 p)
{
    const float plump = 1 + 0.17f * Clamp(p.z / HalfLength, -1, 1);
    const float back = Ellipsoid(p + Up, {18.5f * plump, 17 * plump, HalfLength - 2});
    const float beaks = Ellipsoid(p - Vec3(0, SoleY + 3.5f, 0), {15, 6.5f, HalfLength + 1.5f});
    const float sole = SoleY - p.y + 0.003f * Square(p.z) + 1.6f * Bump(BesideSlit(p), 8) - 0.5f;
    const float body = Common(Join(back, beaks, 3), sole, 6);

    const float width = 1.15f + 0.9f * Bump(p.z + 17, 12) + 0.5f * Ramp(22, 29, std::abs(p.z));
    // Below y = -4.5 the height drops out, so the cut runs straight down through the sole; above
    // that it closes in a round roof. `width` is half the slit's breadth.
    const float slit = length(Vec2(BesideSlit(p), std::max(p.y + 4.5f, 0.0f))) - width;
    return Common(body, -slit, 2.4f);
}

/// Blots that the mantle lays down in layers, the deeper ones blurred by the glaze above them.
void Dapple(Coat& coat, Vec3 p, Copy copy, float amount)
{
    const Vec3 bent = p + Swirl(p / 2.5f) * 0.55f;
    const float size = copy.Pick(3.5f, 3.0f, 2.9f);
    const Cell deep = Cells(bent / (size * 0.8f) + 9.0f), top = Cells(bent / size);
    const float blot = top.distance / (0.5f + 0.16f * Noise(p / 6.0f));
    // The second copy is coloured the other way about: the tint grows with distance from a blot's
    // heart, so it fills the gaps and leaves pale spots.
    if (copy.number == 1) {
        coat.Tint(Lerp(Rgb(0x74421E), Rgb(0x4A2814), Ramp(0.3f, 0.9f, deep.distance)), amount * Ramp(0.6f, 1, blot));
        return;
    }
    // The order matters: the grey lies deepest, the brown reaches out to 1.5, and the dark core,
    // which ends at 1.15, goes on last so that a brown rim shows round it.
    coat.Tint(Rgb(0x8C8690), 0.6f * amount * Ramp(0.6f, 0.25f, deep.distance));
    coat.Tint(Rgb(0xBC8040), 0.65f * amount * Ramp(1.5f, 0.9f, blot));
    coat.Tint(Rgb(copy.number == 0 ? 0x2E1C14 : 0x6A3418), 0.95f * amount * Ramp(1.15f, 0.62f, blot));
}

}  // namespace

Piece Cowrie(Copy copy)
{
    const Vec3 scale = copy.Pick<Vec3>(Vec3(1), {0.66f, 0.62f, 0.7f}, {0.76f, 0.76f, 0.86f});
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        // Back to the 60 mm shell, so that the lengths below fit all three copies.
        const Vec3 p = spot.position / scale;
        const float flank =
            Ramp(SoleY + 1.5f, SoleY + 7, p.y + 1.5f * Noise(p / 6.0f)) * Ramp(0.45f, 0.8f, spot.openness);
        Coat coat{Rgb(0xEAE0CE), 0.13f + 0.07f * Ramp(0, 0.6f, Fractal(p / 4.0f, 3, 0.7f)), 0.03f * Noise(p / 4.0f)};
        coat.Tint(Rgb(copy.Pick(0xDCCCB0, 0xB8906C, 0xDCB890)),
                  0.45f * Ramp(3, 15, std::abs(p.x)) + 0.2f + 0.2f * Fractal(p / 8.0f, 3));
        coat.Tint(Rgb(copy.Pick(0xE0D2BC, 0xE4D4B4, 0xE0BC88)), flank);
        coat.Tint(Rgb(0xC09868), 0.45f * flank * Ramp(-0.3f, 0.5f, Noise(p.z / 7 + shift.x, p.x / 25)));
        Dapple(coat, p + shift, copy, flank);

        const float mantleSeam = p.x + 4 + 2.5f * Noise(p.z / 14, shift.y) + 0.4f * Noise(p / 1.5f);
        coat.Tint(Rgb(copy.Pick(0xB07438, 0xD8C098, 0xEAD8B4)), 0.8f * Bump(mantleSeam, 1.3f) * Ramp(0, 4, p.y));

        const float beside = BesideSlit(p);
        const float lips = Ramp(6.5f, 2.5f, std::abs(beside)) * Ramp(-3.5f, -5.5f, p.y) * Ramp(28, 24, std::abs(p.z));
        const float fanned = p.z * (1 - 0.012f * std::abs(beside));
        const float gap = Square(Wave(fanned / (beside > 0 ? 2.3f : 2.0f) + 0.3f * Noise(fanned / 5, shift.z)));
        // A gap of 1 sinks by 0.42 and a gap of 0 rises by 0.18, before `scale.x` fits that to a
        // smaller copy.
        coat.relief -= 0.6f * scale.x * lips * (gap - 0.3f);
        coat.Tint(Rgb(copy.Pick(0xB8A080, 0x6A4426, 0xC08448)), 0.75f * lips * gap);
        const float throat =
            Ramp(SoleY + 3.2f, SoleY + 5.5f, p.y) * Ramp(3.5f, 2, std::abs(beside)) * Ramp(0.7f, 0.45f, spot.openness);
        coat.Cover(Rgb(0x1E1410), 0.9f, throat);
        return coat;
    };
    // `scale.y` is the smallest factor in each copy, or ties for it, so multiplying by it keeps
    // the squeezed field from growing steeper than `Distance` itself.
    const auto distance = [&](Vec3 p) { return Distance(p / scale) * scale.y; };
    return {FormOfSolid({Vec3(25, 22, 36) * scale, 0.6f * scale.y, distance}, CoarseTriangles), paint};
}

}  // namespace Quillmarsh::Forge
