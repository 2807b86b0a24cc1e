/*
 * Wears a shell's `Coat` in place, or builds a fresh coat for a smooth lining. The wear passes all
 * work on the one coat they are handed, so a pass called later lies over the earlier ones. Their
 * marks come from noise at the given point, and the same input therefore gives the same marks
 * again.
 */
#include "ShellWear.h"

#include "Kit/Noise.h"
#include "Kit/Shaping.h"

namespace Quillmarsh::Forge {

void Scuff(Coat& coat, Vec3 p, float exposure, Vec3 chalk)
{
    const float grit = Noise(p * 3.1f), patches = Fractal(p / 5.0f, 4, 0.65f);
    // With both noises at 0, an exposure of 0.45 bares nothing and 0.7 lies midway up the ramp;
    // `patches` moves that threshold from place to place.
    const float bare = Ramp(0.45f, 0.95f, exposure + 0.5f * patches + 0.15f * grit);
    coat.Cover(chalk, 0.8f, 0.85f * bare);
    const float nick = Ramp(0.2f, 0.6f, Spots(p / Vec3(0.8f, 0.8f, 1.1f), 0.14f));
    coat.Cover(chalk * (patches > 0 ? 1 : 0.5f), 0.85f, 0.5f * nick);
    coat.color *= 1 + 0.08f * grit + 0.06f * patches;
    coat.roughness += 0.1f * patches;
    coat.relief += 0.018f * grit - 0.04f * bare - 0.035f * nick;
}

void Bore(Coat& coat, Vec3 p, float amount)
{
    const float colony = Ramp(0.6f - amount, 0.9f - amount, Noise(p / 16.0f + 7.0f));
    if (colony <= 0) return;
    // Multiplied in before the ramp, `colony` shrinks the holes towards a colony's rim instead of
    // merely fading them.
    const float hole = Ramp(0.1f, 0.45f, Spots(p / 1.8f, 0.6f) * colony);
    coat.Cover(Rgb(0x4A4034), 0.95f, 0.8f * hole);
    coat.relief -= 0.25f * hole;
}

void Silt(Coat& coat, Vec3 p, float shelter)
{
    if (shelter <= 0) return;
    coat.Cover(Rgb(0x77684F), 0.9f, shelter * (0.45f + 0.5f * Noise(p / 4.0f + 3.0f) + 0.35f * Noise(p * 2.7f)));
}

void Barnacle(Coat& coat, Vec2 offset, float radius)
{
    // Even where `ribs` reaches 1, `out` is here above 1.3 * 0.84 = 1.09, past the 1.02 where the
    // cover ends, so the cut leaves no edge in the colour.
    if (length(offset) > 1.3f * radius) return;
    const float ribs = Noise(Vec3(Normalized(offset) * 3.5f, radius)), seams = Square(Square(Wave(YawOf(offset) / 60)));
    const float out = length(offset) / radius * (1 - 0.16f * ribs + 0.06f * seams), hole = Ramp(0.4f, 0.24f, out);
    coat.Cover(Rgb(0xD6D0C0) * (0.95f + 0.25f * ribs - 0.25f * Square(seams)), 0.85f, Ramp(1.02f, 0.95f, out));
    coat.Tint(Rgb(0x342C24), hole);
    coat.relief += radius * (0.6f * InverseLerp(1, 0.4f, out) - 0.4f * hole);
}

Coat Porcelain(Vec3 p, Vec3 color)
{
    const float cloud = Fractal(p / 7.0f, 4, 0.6f);
    Coat coat{color * (1 + 0.04f * cloud), 0.26f + 0.1f * cloud, 0.05f * Noise(p / 3.5f)};
    coat.Cover(color * Rgb(0xD8C8A8), 0.6f, 0.5f * Ramp(0.2f, 0.8f, cloud));
    coat.Cover(color * 0.65f, 0.7f, 0.6f * Ramp(0.3f, 0.7f, Spots(p / 0.9f, 0.04f)));
    return coat;
}

Coat Nacre(Vec3 p, Vec3 color, float phase)
{
    const float film = phase + 0.9f * Fractal(p / 8.0f, 3);
    const Vec3 sheen(Wave(film), Wave(film + 0.42f), Wave(film + 0.2f));
    return {color * (0.95f + 0.055f * sheen), 0.2f + 0.06f * Noise(p), 0.06f * Fractal(p / 3.0f, 2, 0.3f)};
}

}  // namespace Quillmarsh::Forge
