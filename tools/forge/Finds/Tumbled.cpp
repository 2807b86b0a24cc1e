/*
 * Builds worn lumps and slab outlines from planes, and measures how far a point lies from their
 * surface. Both makers turn directions into planes with FaceOn, and Distance blends those planes
 * over a width set by `wear`, which must be above 0.
 */
#include "Tumbled.h"

namespace Quillmarsh::Forge {
namespace {

// A plane with normal n touches the ellipsoid at length(n * radii) from the origin. For radii (2,
// 1, 1) and direction +x that is 2, and a depth of 0.82 cuts in to 1.64.
Vec4 FaceOn(Vec3 radii, Vec3 direction, float depth)
{
    const Vec3 normal = normalize(direction / radii);
    return {normal, length(normal * radii) * depth};
}

}  // namespace

Tumbled Tumbled::Lump(Vec3 radii, int faceCount, float wear, SeededRandom& random)
{
    Tumbled lump{.wear = wear};
    for (int i = 0; i < faceCount; ++i) {
        const float y = 1 - (2 * i + 1.0f) / faceCount, turn = 2.39996f * i;
        const Vec3 even = AtHeight(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - y * y), y);
        const Vec3 direction = even + random.InsideUnitSphere() * 0.35f;
        // The soft maximum exceeds the greatest distance, by 0.69 * wear where two faces meet,
        // which would shrink the lump; moving the faces out makes up for most of it.
        lump.faces.push_back(FaceOn(radii, direction, random.Range(0.82f, 1)) + Vec4(0, 0, 0, wear * 0.6f));
    }
    return lump;
}

Tumbled Tumbled::Outline(Vec2 radii, int faceCount, float wear, SeededRandom& random)
{
    Tumbled outline{.wear = wear};
    const float start = random.Value();
    for (int i = 0; i < faceCount; ++i) {
        const float turn = Tau * (i + start + random.Range(-0.2f, 0.2f)) / faceCount;
        outline.faces.push_back(
            FaceOn(AtHeight(radii, 1), {std::cos(turn), 0, std::sin(turn)}, random.Range(0.75f, 1)));
    }
    return outline;
}

float Tumbled::Distance(Vec3 p) const
{
    // A soft maximum of the distances from the faces.
    float sum = 0;
    // The cap keeps exp within a float, which overflows near 88.
    for (const Vec4 face : faces)
        sum += std::exp(std::min((dot(Vec3(face), p) - face.w) / wear, 80.0f));
    return std::log(sum) * wear;
}

}  // namespace Quillmarsh::Forge
