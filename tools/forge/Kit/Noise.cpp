/*
 * Derives its patterns from one integer hash of lattice cubes, so equal points give equal values
 * and no state changes between calls. `Noise` blends slopes at a cube's corners, and `Fractal` and
 * `Swirl` are built on it. `Cells` and `Spots` instead place one hashed point in each cube.
 */
#include "Kit/Noise.h"

#include <array>

namespace Quillmarsh::Forge {
namespace {

using Int3 = glm::ivec3;

std::uint32_t Hash(Int3 cube)
{
    const glm::uvec3 u(cube);
    std::uint32_t h = u.x * 0x8DA6B343u + u.y * 0xD8163841u + u.z * 0xCB1AB31Fu + 0x9E3779B9u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

/// A point of the unit cube, from thirty bits of a hash.
Vec3 PointOf(std::uint32_t hash)
{
    return Vec3(Int3(hash & 1023, (hash >> 10) & 1023, (hash >> 20) & 1023)) * (1 / 1024.0f);
}

float ShareOf(std::uint32_t hash)
{
    // The top 24 bits fit a float exactly, so the greatest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>((hash * 0x9E3779B1u) >> 8) / (1 << 24);
}

Int3 CubeOf(Vec3 p)
{
    // The cast cuts towards 0, so negatives step down: -2.5 gives -3. So does -2, leaving a
    // fraction of 1 instead of 0.
    const auto down = [](float x) { return static_cast<int>(x) - (x < 0); };
    return {down(p.x), down(p.y), down(p.z)};
}

/// Slopes for the corners of the lattice, looked up because the noise is most of what a forge does.
const std::array<Vec3, 256> s_slopes = [] {
    std::array<Vec3, 256> slopes;
    // As 0.4999 is no multiple of 1/1024, no component comes to 0 and the vector can be
    // normalised.
    for (int i = 0; i < 256; ++i)
        slopes[i] = normalize(PointOf(Hash({i, 7, 3})) - 0.4999f) * 1.6f;
    return slopes;
}();

}  // namespace

float Chance(int a, int b, int c)
{
    return ShareOf(Hash({a, b, c}));
}

float Noise(Vec3 p)
{
    const Int3 cube = CubeOf(p);
    const Vec3 f = p - Vec3(cube);
    const Vec3 ease = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const auto corner = [&](int x, int y, int z) {
        return dot(s_slopes[Hash(cube + Int3(x, y, z)) & 255], f - Vec3(x, y, z));
    };
    const auto edge = [&](int y, int z) { return glm::mix(corner(0, y, z), corner(1, y, z), ease.x); };
    return glm::mix(glm::mix(edge(0, 0), edge(1, 0), ease.y), glm::mix(edge(0, 1), edge(1, 1), ease.y), ease.z);
}

float Noise(float x, float y, float z)
{
    return Noise(Vec3(x, y, z));
}

float Fractal(Vec3 p, int octaves, float gain)
{
    float sum = 0, strength = 1;
    for (int i = 0; i < octaves; ++i, strength *= gain) {
        sum += strength * Noise(p);
        // `Noise` is 0 at whole-numbered points; the shift and the uneven factor keep the octaves'
        // zeros from lining up.
        p = p * 2.03f + Vec3(17.3f, 5.7f, 11.1f);
    }
    return sum;
}

Vec3 Swirl(Vec3 p)
{
    return {Noise(p), Noise(p + 31.4f), Noise(p - 47.7f)};
}

Cell Cells(Vec3 p)
{
    const Int3 home = CubeOf(p);
    const Vec3 within = p - Vec3(home);
    float nearest = 9, second = 9;
    std::uint32_t winner = 0;
    Vec3 winnerOffset(0);
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x) {
                const std::uint32_t hash = Hash(home + Int3(x, y, z));
                const Vec3 offset = within - Vec3(x, y, z) - PointOf(hash);
                const float squared = dot(offset, offset);
                // Must come before `nearest` changes, because a new winner hands its old value
                // down: with 0.2 and 0.5 so far, 0.1 makes `second` 0.2.
                second = std::min(second, std::max(squared, nearest));
                if (squared >= nearest) continue;
                nearest = squared;
                winner = hash;
                winnerOffset = offset;
            }
    return {std::sqrt(nearest), std::sqrt(second) - std::sqrt(nearest), ShareOf(winner), winnerOffset};
}

float Spots(Vec3 p, float share)
{
    // No ball is wider than a cube, so only the eight cubes around the nearest corner can reach the point.
    const Int3 first = CubeOf(p - 0.5f);
    float depth = 0;
    for (int i = 0; i < 8; ++i) {
        const Int3 cube = first + Int3(i & 1, (i >> 1) & 1, i >> 2);
        const std::uint32_t hash = Hash(cube);
        // With a share of 0.25, a cube that draws 0.125 has rank 0.5 and a ball of radius 0.35;
        // one that draws 0.3 has none.
        const float rank = ShareOf(hash) / share;
        if (rank < 1) depth = std::max(depth, 1 - distance(p, Vec3(cube) + PointOf(hash)) / (0.2f + 0.3f * rank));
    }
    return depth;
}

}  // namespace Quillmarsh::Forge
