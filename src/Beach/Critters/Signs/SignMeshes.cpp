/*
 * Builds three small meshes from formulas: a coiled tube, a flat disc and a line of footprints.
 * The tube is a grid of rings swept along a rising spiral, and the disc is a fan around its
 * centre. The footprints come from a walk that adds up small random turns and hands each step to a
 * Printer, which lays thin strips over the ground and gathers them in one mesh.
 */
#include "Beach/Critters/Signs/SignMeshes.h"

#include "Beach/Critters/Shore/Dice.h"

namespace Quillmarsh::Beach {
namespace {

/// How an animal walks. Lengths are metres.
struct Gait {
    float stride;
    // A gull's feet land half of this to either side of its path, a crab's the whole of it.
    float gauge;
    float waver;  ///< The range of its turn at each step, in radians.
};

constexpr Gait GullGait{0.13f, 0.035f, 0.35f};
constexpr Gait CrabGait{0.045f, 0.025f, 0.25f};
constexpr float PrintLift = 0.0015f;
constexpr float SmoothedAboveSwash = 0.2f;

// Zero points along +y and the angle grows towards +x, so a quarter turn gives (1, 0).
Vec2 Heading(float radians)
{
    return {std::sin(radians), std::cos(radians)};
}

Vec2 RightOf(Vec2 ahead)
{
    return {ahead.y, -ahead.x};
}

/// Presses marks into the mesh of one trail. Its points are relative to the trail's start, which keeps millimetres
/// exact far along the shore.
class Printer {
public:
    Printer(const BeachParams& b, Vec3 start) : _beach(b), _start(start) {}

    void GullFoot(Vec2 heel, float heading)
    {
        constexpr float Splay = 0.6f;
        constexpr float ToeWidth = 0.006f;
        Strip(heel, heel + Heading(heading - Splay) * 0.042f, ToeWidth);
        Strip(heel, heel + Heading(heading) * 0.05f, ToeWidth);
        Strip(heel, heel + Heading(heading + Splay) * 0.042f, ToeWidth);
    }

    void CrabFeet(Vec2 body, Vec2 ahead)
    {
        for (const float leg : {-0.012f, -0.004f, 0.004f, 0.012f}) {
            for (const float side : {-CrabGait.gauge, CrabGait.gauge}) {
                const Vec2 tip = body + ahead * leg + RightOf(ahead) * side;
                Strip(tip - ahead * 0.003f, tip + ahead * 0.003f, 0.004f);
            }
        }
    }

    MeshData mesh;

private:
    void Strip(Vec2 from, Vec2 to, float width)
    {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const Vec2 side = RightOf(Normalized(to - from)) * (width / 2);
        for (const Vec2 corner : {from - side, from + side, to + side, to - side}) {
            const float ground = BeachFunction::Height(_beach, Flat(_start) + corner);
            mesh.positions.push_back(AtHeight(corner, ground + PrintLift - _start.y));
            mesh.uv.emplace_back(0);
        }
        mesh.AddTriangle(first, first + 2, first + 1);
        mesh.AddTriangle(first, first + 3, first + 2);
    }

    const BeachParams& _beach;
    Vec3 _start;
};

}  // namespace

MeshData CastShape()
{
    constexpr int Lengths = 90;
    constexpr int Sides = 7;
    constexpr float Coils = 3.2f;

    MeshData mesh;
    for (int ring = 0; ring <= Lengths; ++ring) {
        const float along = static_cast<float>(ring) / Lengths;
        const Vec2 outwards = DirectionAt(Tau * Coils * along);
        const Vec3 centre = AtHeight(outwards * Lerp(0.018f, 0.004f, along), Lerp(0.003f, 0.016f, along)) +
                            Right * (0.0015f * std::sin(37 * along));
        const Vec3 tangent = normalize(Vec3(-outwards.y, 0.05f, outwards.x));
        const Vec3 inwards = normalize(cross(tangent, Up));
        const Vec3 top = cross(inwards, tangent);
        // The end rings shrink to 0.3 of their radius, 4.5 mm to 1.35 mm at the start, which all
        // but closes the tube.
        const float radius = Lerp(0.0045f, 0.0025f, along) * (ring == 0 || ring == Lengths ? 0.3f : 1);
        // The last point repeats the place of the first, so that the texture can run on to 1 at
        // the seam instead of turning back to 0.
        for (int side = 0; side <= Sides; ++side) {
            const float round = static_cast<float>(side) / Sides;
            const Vec3 skin = centre + (top * std::cos(Tau * round) + inwards * std::sin(Tau * round)) * radius;
            // Flattens the underside. The second ring's centre is about 3.1 mm up and its radius
            // about 4.5 mm, so its lowest points are raised to 0.
            mesh.positions.push_back(AtHeight(Flat(skin), std::max(skin.y, 0.0f)));
            mesh.uv.emplace_back(along, round);
        }
    }
    mesh.AddGrid(Lengths + 1, Sides + 1);
    return mesh;
}

MeshData DiscShape(float radius, int segments)
{
    MeshData mesh{.positions = {Vec3(0)}, .uv = std::vector(segments + 1, Vec2(0))};
    for (int i = 0; i < segments; ++i) {
        mesh.positions.push_back(AtHeight(DirectionAt(Tau * i / segments) * radius, 0));
        // The remainder closes the fan: with 8 segments the last triangle is 0, 1, 8.
        mesh.AddTriangle(0, 1 + (i + 1) % segments, 1 + i);
    }
    return mesh;
}

MeshData TrailShape(const BeachParams& b, const Trail& trail, float reach)
{
    const bool gull = trail.maker == Trail::Maker::Gull;
    const Gait& gait = gull ? GullGait : CrabGait;
    Printer printer(b, trail.start);
    Dice dice{trail.seed};
    float heading = trail.heading * Deg2Rad;
    Vec2 at{0};
    for (int step = 0; step < trail.steps; ++step) {
        heading += (dice.Roll() - 0.5f) * gait.waver;
        const Vec2 ahead = Heading(heading);
        at += ahead * gait.stride;
        if (gull)
            printer.GullFoot(at + RightOf(ahead) * (step % 2 == 0 ? gait.gauge / 2 : -gait.gauge / 2), heading);
        else
            printer.CrabFeet(at, ahead);
        // Tested after the step is printed, so a trail of at least one step is never empty.
        if (BeachFunction::ShoreDistance(b, Flat(trail.start) + at) < reach + SmoothedAboveSwash) break;
    }
    // A plain return doesn't move a member, so without this the whole mesh would be copied.
    return std::move(printer.mesh);
}

}  // namespace Quillmarsh::Beach
