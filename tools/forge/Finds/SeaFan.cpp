// A sea fan: a net of strands in one bowed plane. The strands that carry the most of it thicken into veins.

#include "Kinds.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float Reach = 62;      ///< The fan lies within this of the origin.
constexpr float Spacing = 1.6f;  ///< The least distance between the net's knots.
constexpr Vec2 Foot{0, -56};
constexpr float VeinLoad = 90;  ///< A strand that carries more is round in the coarse mesh too.
constexpr int VeinSides = 3;
constexpr int MostTriangles = 2980;

struct Knot {
    Vec2 place{0};
    int parent = -1;  ///< The next knot on the way to the foot.
    float load = 1;   ///< How many knots hang on this one.

    float Radius() const { return 0.37f + 0.05f * std::sqrt(load); }
};

struct Strand {
    Knot from, to;
};

/// The outline is lobed, and torn towards the top.
bool InOutline(Vec2 place, Copy copy)
{
    const Vec2 ray = place - Foot;
    const float angle = YawOf(ray), lobes = Fractal({angle / 24, copy.Shift().y, 0.5f}, 3, 0.6f);
    const float reach = 104 * (1 - Square(angle / copy.Pick(66.0f, 74.0f, 58.0f))) * (0.9f + 0.16f * lobes);
    return length(ray) < reach && std::abs(ray.x) < 1.2f + Square(ray.y) / 22 &&
           Noise(AtHeight(place / 9.0f, 0) + copy.Shift()) < 0.95f - ray.y / 240;
}

/// Random places, no two close together, the nearest to the foot first.
std::vector<Knot> ScatterKnots(Copy copy, SeededRandom& random)
{
    std::vector<Knot> knots{{Foot}};
    for (int trial = 0; trial < 25000; ++trial) {
        const Vec2 place(random.Range(-Reach, Reach), random.Range(-Reach, Reach));
        const auto crowds = [&](const Knot& knot) { return distance(knot.place, place) < Spacing; };
        if (InOutline(place, copy) && std::ranges::none_of(knots, crowds)) knots.push_back({place});
    }
    std::ranges::sort(knots, {}, [](const Knot& knot) { return distance(knot.place, Foot); });
    return knots;
}

/// Hangs each knot on a near one that lies towards the foot.
void Branch(std::vector<Knot>& knots)
{
    for (int i = std::ssize(knots) - 1; i > 0; --i) {
        Knot& knot = knots[i];
        const Vec2 home = normalize(Foot - knot.place);
        const auto effort = [&](const Knot& other) {
            const Vec2 step = other.place - knot.place;
            return length(step) - 0.62f * dot(step, home) - 0.1f * std::log(other.load);
        };
        knot.parent = std::ranges::min_element(knots.begin(), knots.begin() + i, {}, effort) - knots.begin();
        knots[knot.parent].load += knot.load;
    }
}

/// Draws each branch taut between its forks, the heavier ones the more.
void Straighten(std::vector<Knot>& knots)
{
    std::vector<int> heir(knots.size(), 0);
    for (int i = 1; i < std::ssize(knots); ++i)
        if (int& best = heir[knots[i].parent]; best == 0 || knots[i].load > knots[best].load) best = i;
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i < std::ssize(knots); ++i) {
            if (heir[i] == 0) continue;
            const Vec2 between = (knots[knots[i].parent].place + knots[heir[i]].place) / 2.0f;
            knots[i].place = Lerp(knots[i].place, between, Lerp(0.12f, 0.6f, knots[i].load / VeinLoad));
        }
}

/// The branches, and as many rungs between neighbours as the coarse mesh has room for: the shortest first, and none
/// that would leave at a sharp angle to another strand.
std::vector<Strand> Weave(const std::vector<Knot>& knots)
{
    std::vector<Strand> strands;
    std::vector<std::vector<Vec2>> headings(knots.size());
    int triangles = 0;
    const auto heading = [&](int from, int to) { return normalize(knots[to].place - knots[from].place); };
    const auto tie = [&](int from, int to, float fromLoad, float toLoad) {
        strands.push_back({{knots[from].place, 0, fromLoad}, {knots[to].place, 0, toLoad}});
        headings[from].push_back(heading(from, to));
        headings[to].push_back(heading(to, from));
        triangles += toLoad > VeinLoad ? 2 * VeinSides : 1;
    };
    const auto isClear = [&](int from, int to) {
        return std::ranges::none_of(headings[from], [&](Vec2 taken) { return dot(taken, heading(from, to)) > 0.5f; });
    };

    std::vector<std::tuple<float, int, int>> rungs;
    for (int i = 1; i < std::ssize(knots); ++i) {
        tie(knots[i].parent, i, std::min(knots[knots[i].parent].load, knots[i].load * 1.3f), knots[i].load);
        for (int k = 1; k < i; ++k)
            if (const float gap = distance(knots[k].place, knots[i].place); gap < Spacing * 2)
                rungs.emplace_back(gap, k, i);
    }
    std::ranges::sort(rungs);
    for (const auto& [gap, from, to] : rungs)
        if (triangles < MostTriangles && isClear(from, to) && isClear(to, from)) tie(from, to, 0, 0);

    // Where strands overlap in the texture, the thicker is painted last.
    std::ranges::sort(strands, {}, [](const Strand& strand) { return strand.to.load; });
    return strands;
}

/// The net's plane is bowed, and mapped from above.
void AddVertex(MeshData& mesh, Vec2 place, float height, float radius, Vec3 shift)
{
    const float bow = 7 * Noise(AtHeight(place / 55.0f, 0) + shift) + 1.2f * Noise(AtHeight(place / 14.0f, 0) + shift);
    mesh.positions.push_back(AtHeight(place, bow + 0.0018f * Square(place.x) + height));
    mesh.uv.push_back(place / (2.1f * Reach) + 0.5f);
    mesh.uv2.emplace_back(radius);
}

/// Open at both ends, which are buried in other strands, but for the foot's.
void AddRod(MeshData& mesh, const Strand& strand, int sides, Vec3 shift)
{
    const Vec2 heading = normalize(strand.to.place - strand.from.place), aside(heading.y, -heading.x);
    std::vector<std::pair<Vec2, float>> rings{{strand.from.place - heading * 0.2f, strand.from.Radius()},
                                              {strand.to.place + heading * 0.25f, strand.to.Radius()}};
    if (strand.from.place == Foot) rings.insert(rings.begin(), {Foot - heading * 0.8f, 0.05f});

    mesh.AddGrid(sides + 1, static_cast<int>(rings.size()), static_cast<std::uint32_t>(mesh.positions.size()));
    for (int side = 0; side <= sides; ++side)
        for (const auto& [centre, radius] : rings) {
            const float angle = Tau * side / sides;
            AddVertex(mesh, centre - aside * (radius * std::cos(angle)), radius * std::sin(angle), radius, shift);
        }
}

/// One flat triangle that hides as much as the rod would.
void AddSliver(MeshData& mesh, const Strand& strand, Vec3 shift)
{
    const Vec2 heading = normalize(strand.to.place - strand.from.place);
    const Vec2 aside = Vec2(heading.y, -heading.x) * (1.45f * strand.to.Radius());
    for (const Vec2 corner : {strand.from.place - aside, strand.to.place + heading * 0.9f, strand.from.place + aside}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        AddVertex(mesh, corner, 0, strand.to.Radius(), shift);
    }
}

}  // namespace

Piece SeaFan(Copy copy)
{
    SeededRandom random(copy.seed);
    std::vector<Knot> knots = ScatterKnots(copy, random);
    Branch(knots);
    Straighten(knots);

    const Vec3 shift = copy.Shift();
    Form form;
    for (const Strand& strand : Weave(knots)) {
        const bool vein = strand.to.load > VeinLoad;
        if (vein)
            AddRod(form.coarse, strand, VeinSides, shift);
        else
            AddSliver(form.coarse, strand, shift);
        AddRod(form.fine, strand, vein ? 10 : 6, shift);
    }

    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        const float grit = Noise(p * 2.6f), out = distance(Flat(spot.position), Foot);
        const float vein = Ramp(0.7f, 1.6f, spot.grain.x);
        Coat coat{Rgb(copy.Pick(0x7C5876, 0xAC5C44, 0xC0A068)), 0.9f, 0.08f * grit};
        coat.Tint(Rgb(copy.Pick(0xB49CA4, 0xD0A080, 0xE2D0A0)), 0.8f * Ramp(40, 130, out + 60 * Fractal(p / 22.0f, 3)));
        coat.color *= 1 + 0.18f * grit - 0.18f * vein;
        coat.Cover(Rgb(0x3E2C20), 0.55f,
                   vein * Ramp(34, 20, out + 30 * Noise(p / 5.0f)));  // the horny core, rubbed bare
        return coat;
    };
    return {std::move(form), paint};
}

}  // namespace Quillmarsh::Forge
