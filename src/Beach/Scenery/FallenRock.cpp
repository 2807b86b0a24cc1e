/*
 * Walks along a headland's foot in fixed steps and decides by chance at each whether a block lies
 * there, how large it is and how far in. Vertices stay in the order they are made, while triangles
 * are gathered into runs by size and stretch of shore and appended at the end. All the chance
 * comes from the head's seed, so the same head gives the same rock, and one draw more or less
 * changes every block after it.
 */
#include "Beach/Scenery/FallenRock.h"

#include "Beach/Model/BeachFunction.h"
#include "Engine/Core/Random.h"

#include <span>

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr float Spacing = 0.22f;  ///< Metres along the shore between blocks, where they lie thickest.
constexpr float SmallestRadius = 0.12f;
constexpr float LargestRadius = 1.5f;
constexpr float StoneRadius = 0.26f;  ///< Up to this size one may have rolled out onto the beach.
constexpr float StonesRoll = 1.7f;
constexpr float BlocksJut = 0.5f;  ///< Metres before the foot.
/// The greatest radius of each size of block that is drawn in runs of its own.
constexpr float Sizes[] = {StoneRadius, 0.6f, LargestRadius};
constexpr int RunTriangles = 2000;
constexpr float RunLength = 30;  ///< Metres along the shore.

/// A block is rings of corners, from the bottom up, each turned against the last. It is open underneath.
struct Ring {
    float radius;
    float height;
};
constexpr Ring StoneRings[] = {{1.1f, -0.4f}, {0.65f, 0.45f}};
constexpr Ring BlockRings[] = {{0.7f, -0.9f}, {1, -0.2f}, {0.9f, 0.35f}, {0.5f, 0.7f}};

// Expects each ring's corners in one stretch, lowest ring first, and closes the top with a fan. A
// stone comes to 10 + 3 = 13 triangles and a larger block to 36 + 4 = 40.
void JoinRings(MeshData& mesh, std::uint32_t first, std::uint32_t rings, std::uint32_t sides)
{
    const std::uint32_t top = first + (rings - 1) * sides;
    for (std::uint32_t ring = first; ring < top; ring += sides)
        for (std::uint32_t side = 0; side < sides; ++side) {
            const std::uint32_t low = ring + side;
            const std::uint32_t next = ring + (side + 1) % sides;
            mesh.AddTriangle(low, low + sides, next);
            mesh.AddTriangle(next, low + sides, next + sides);
        }
    for (std::uint32_t side = 1; side + 1 < sides; ++side)
        mesh.AddTriangle(top, top + side + 1, top + side);
}

void AddBlock(MeshData& mesh, Vec3 centre, float radius, float ground, SeededRandom& random)
{
    const bool stone = radius < StoneRadius;
    const auto rings = stone ? std::span<const Ring>(StoneRings) : BlockRings;
    const int sides = stone ? 5 : 6;
    // This must come before the corners are added, as the present vertex count is the index of the
    // block's first corner.
    JoinRings(mesh, mesh.positions.size(), rings.size(), sides);

    const Vec3 size = radius * Vec3{1, random.Range(0.6f, 1), random.Range(0.65f, 0.9f)};
    // Tilt is drawn in a statement of its own because C++ leaves the order of evaluating arguments
    // open, and the order of draws decides the shape.
    const float tilt = random.Range(0, stone ? 12 : 35);
    const Quat lie = Euler(tilt, random.Range(0, 360), 0);
    const float tone = 1 + random.Value();
    float twist = 0;
    for (const Ring& ring : rings) {
        for (int side = 0; side < sides; ++side) {
            // Twist counts in sides, so each ring of a six-sided block is turned 18 degrees
            // against the one below.
            const float turn = Tau * (side + twist) / sides;
            const Vec3 even = AtHeight(ring.radius * Vec2(std::cos(turn), std::sin(turn)), ring.height);
            const Vec3 corner = lie * (size * (even + 0.24f * random.InsideUnitSphere()));
            mesh.positions.push_back(centre + corner);
            mesh.normals.push_back(normalize(corner));
            mesh.uv.emplace_back(tone, (centre.y + corner.y - ground) / radius);
        }
        twist += 0.3f;
    }
}

/// Moves a block inland until no corner juts further than it may.
void PushOutOfTheWay(std::span<Vec3> corners, const BeachParams& b, const EndlessHeadlands::Head& h)
{
    // Starting from zero means that a block is never moved seaward.
    float excess = 0;
    for (const Vec3 corner : corners) {
        const auto [s, seaward] = Frame(b, Flat(h.origin + corner));
        // The foot lies at minus Foot on the seaward axis, so the sum is the distance before it.
        // With a Foot of 9, a corner at -8 juts 1 m, and the whole block moves in by 0.5.
        excess = std::max(excess, seaward + EndlessHeadlands::Foot(h, s) - BlocksJut);
    }
    for (Vec3& corner : corners)
        corner -= AtHeight(Sea * excess, 0);
}

}  // namespace

std::vector<FallenRun> AddFallenRock(MeshData& mesh, const BeachParams& b, const EndlessHeadlands::Head& h)
{
    struct Run {
        float start;
        std::vector<std::uint32_t> indices;
    };
    std::vector<std::vector<Run>> bySize(std::size(Sizes));
    // The mesh may already hold triangles; those before this index are left alone.
    const std::size_t firstIndex = mesh.indices.size();
    SeededRandom random(h.seed);
    const int places = FloorToInt(2 * h.halfLen / Spacing);
    for (int place = 0; place < places; ++place) {
        const float s = h.c - h.halfLen + Spacing * place;
        const float heap = Smoothstep(0.5f + 0.9f * Noise1(s / 9, h.seed + 29));
        // A place holds a block with a chance of 12 percent between heaps, rising to certainty in
        // the thick of one.
        if (random.Value() > Lerp(0.12f, 1.0f, heap)) continue;

        // Squared here and again below, the draw makes large blocks rare: 0.5 gives 0.0625, which
        // in a full heap is a radius of about 0.21, still a stone.
        const float bulk = Square(random.Value());
        const float radius = Lerp(SmallestRadius, LargestRadius, Square(bulk) * Lerp(0.5f, 1.0f, heap));
        // Stones lie from 0.2 m behind the foot to 1.5 m before it. A larger block's centre is set
        // back by its radius, less the half metre it may jut.
        const float inland = radius < StoneRadius ? 0.2f - StonesRoll * Square(random.Value())
                                                  : radius - BlocksJut + random.Range(0, 0.15f);
        const Vec2 p = EndlessHeadlands::BehindFoot(b, h, s, inland);
        const float ground = Height(b, p);
        const float lift = radius * Lerp(0.15f, 0.5f, inland);
        const std::size_t first = mesh.positions.size();
        AddBlock(mesh, AtHeight(p, ground + lift) - h.origin, radius, ground, random);
        if (radius >= StoneRadius) PushOutOfTheWay(std::span(mesh.positions).subspan(first), b, h);

        // Picks the first size not below the radius, so 0.4 falls under 0.6; Sizes must therefore
        // ascend. The minimum catches a radius that rounding lifts past the last entry.
        const auto size =
            std::min<std::size_t>(std::ranges::lower_bound(Sizes, radius) - std::begin(Sizes), std::size(Sizes) - 1);
        std::vector<Run>& runs = bySize[size];
        // Places are visited in order along the shore, so only the latest run of a size can still
        // be open. At 40 triangles each, a run is full after 50 blocks.
        if (runs.empty() || s - runs.back().start > RunLength || runs.back().indices.size() >= 3 * RunTriangles)
            runs.push_back({s, {}});
        runs.back().indices.insert(runs.back().indices.end(),
                                   mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), mesh.indices.end());
        // Cutting the block's triangles off again leaves the tail empty, so the next copy takes
        // one block only.
        mesh.indices.resize(firstIndex);
    }

    std::vector<FallenRun> laid;
    // The runs are returned in the order in which their triangles are laid down, so a caller can
    // find each one's start by adding up the counts.
    for (std::size_t size = 0; size < bySize.size(); ++size)
        for (const Run& run : bySize[size]) {
            mesh.indices.insert(mesh.indices.end(), run.indices.begin(), run.indices.end());
            // The widest ring of a block, and the wander of its corners.
            laid.push_back({static_cast<int>(run.indices.size()), 2 * 1.34f * Sizes[size]});
        }
    return laid;
}

}  // namespace Quillmarsh::Beach
