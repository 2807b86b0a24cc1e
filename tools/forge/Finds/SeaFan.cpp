// A sea fan: a net of strands in one bowed plane. The strands that carry the most of it thicken into veins.

#include "Kinds.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float Reach = 62;      ///< The fan lies within this of the origin.
constexpr float Spacing = 2.9f;  ///< Between the net's knots.
constexpr Vec2 Foot{0, -56};
constexpr int MostStrands = 1180;

struct Knot {
    Vec2 place{0};
    int parent = -1;  ///< The next knot on the way to the foot.
    float load = 1;   ///< How many knots hang on this one.

    float Radius() const { return 0.46f + 0.085f * std::sqrt(load); }
};

struct Strand {
    Knot from, to;
};

bool InOutline(Vec2 place, Copy copy)
{
    const Vec2 ray = place - Foot;
    const float angle = YawOf(ray), lobes = Fractal({angle / 24, copy.Shift().y, 0.5f}, 3, 0.6f);
    const float reach = 104 * (1 - Square(angle / copy.Pick(66.0f, 74.0f, 58.0f))) * (0.9f + 0.16f * lobes);
    return length(ray) < reach && (length(ray) > 15 || std::abs(ray.x) < 1.6f);
}

/// Random places, no two close together; farther apart along the rays, so that the meshes are long.
std::vector<Knot> ScatterKnots(Copy copy, SeededRandom& random)
{
    std::vector<Knot> knots{{Foot}};
    for (int trial = 0; trial < 20000; ++trial) {
        const Vec2 place(random.Range(-Reach, Reach), random.Range(-Reach, Reach));
        const auto crowds = [&](const Knot& knot) { return distance(knot.place, place) < Spacing * 0.8f; };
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

/// The branches, and as many rungs between neighbours as there is room for, the shortest first.
std::vector<Strand> Weave(const std::vector<Knot>& knots)
{
    std::vector<Strand> strands, rungs;
    for (int i = 1; i < std::ssize(knots); ++i) {
        const Knot &knot = knots[i], &parent = knots[knot.parent];
        strands.push_back({{parent.place, 0, std::min(parent.load, knot.load * 1.5f)}, knot});
        for (int k = 1; k < i; ++k) {
            const float gap = distance(knots[k].place, knot.place);
            const bool kin = k == knot.parent || k == parent.parent || knots[k].parent == knot.parent;
            if (!kin && gap < Spacing * 1.35f) rungs.push_back({{knots[k].place, 0, 0}, {knot.place, 0, 0}});
        }
    }
    std::ranges::sort(rungs, {}, [](const Strand& rung) { return distance(rung.from.place, rung.to.place); });
    rungs.resize(std::min(rungs.size(), MostStrands - strands.size()));
    strands.insert(strands.begin(), rungs.begin(), rungs.end());
    std::ranges::sort(strands, {}, [](const Strand& strand) { return strand.to.load; });
    return strands;
}

/// A rod of `sides`, or with one side a flat ribbon, mapped from above.
void AddStrand(MeshData& mesh, const Strand& strand, int sides, int lengths, Vec3 shift)
{
    const Vec2 heading = normalize(strand.to.place - strand.from.place), aside(heading.y, -heading.x);
    const Vec2 from = strand.from.place - heading * 0.35f, to = strand.to.place + heading * 0.45f;
    mesh.AddGrid(sides + 1, lengths + 1, static_cast<std::uint32_t>(mesh.positions.size()));
    for (float side = 0; side <= sides; ++side)
        for (float step = 0; step <= lengths; ++step) {
            const float t = step / lengths, angle = (sides == 1 ? Pi : Tau) * side / sides;
            const bool end = lengths > 1 && (step == 0 || step == lengths);
            const float along = lengths > 1 && !end ? Lerp(0.1f, 0.9f, (step - 1) / (lengths - 2)) : t;
            const float radius =
                Lerp(strand.from.Radius(), strand.to.Radius(), t) * (end && strand.to.load < 9 ? 0.3f : 1);
            const Vec2 place = Lerp(from, to, along) - aside * (radius * std::cos(angle));
            const float bow = 7 * Noise(AtHeight(place / 55.0f, 0) + shift) + 0.0018f * Square(place.x);
            mesh.positions.push_back(AtHeight(place, bow + radius * std::sin(angle)));
            mesh.uv.push_back(place / (2.1f * Reach) + 0.5f);
            mesh.uv2.emplace_back(radius);
        }
}

}  // namespace

Piece SeaFan(Copy copy)
{
    SeededRandom random(copy.seed);
    std::vector<Knot> knots = ScatterKnots(copy, random);
    Branch(knots);

    const Vec3 shift = copy.Shift();
    Form form;
    for (const Strand& strand : Weave(knots)) {
        AddStrand(form.coarse, strand, strand.to.load > 45 ? 4 : 1, 1, shift);
        AddStrand(form.fine, strand, strand.to.load > 45 ? 8 : 5, 3, shift);
    }

    const auto paint = [=](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        const float grit = Noise(p * 2.6f), out = distance(Flat(spot.position), Foot),
                    vein = Ramp(0.7f, 1.6f, spot.grain.x);
        Coat coat{Rgb(copy.Pick(0x8E5488, 0xC0583C, 0xCCA45A)), 0.85f, 0.05f * grit};
        coat.Tint(Rgb(copy.Pick(0xC4A0B4, 0xDE9C74, 0xE2D0A0)), 0.8f * Ramp(40, 130, out + 60 * Fractal(p / 22.0f, 3)));
        coat.color *= 1 + 0.18f * grit - 0.18f * vein;
        coat.Cover(Rgb(0x3E2C20), 0.55f,
                   vein * Ramp(34, 20, out + 30 * Noise(p / 5.0f)));  // the horny core, rubbed bare
        return coat;
    };
    return {std::move(form), paint};
}

}  // namespace Quillmarsh::Forge
