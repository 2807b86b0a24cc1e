/*
 * Describes a white bird with a grey back and black wing tips to MakeBird, which gets the
 * measurements as a table and the colours as functions. Such a function takes a place on the bird
 * and returns its colour there, with the roughness as alpha. The body and the wing share Mantle
 * for their grey feathers. Marks are laid over one another, so the order of the Lerps decides what
 * shows.
 */
#include "Animals.h"
#include "Feathers.h"

namespace Quillmarsh::Forge {
namespace {

constexpr Color White{0.90f, 0.90f, 0.90f, 0.85f};
constexpr Color Grey{0.54f, 0.56f, 0.585f, 0.75f};
constexpr Color UnderGrey{0.80f, 0.82f, 0.86f, 0.8f};
constexpr Color Black{0.09f, 0.09f, 0.10f, 0.7f};

Color Mantle(const Feather& feather)
{
    // The factor runs from 0.88 in a feather's shaded middle to just under 1.09 on an unshaded
    // edge.
    return Grey * (0.97f + 0.06f * feather.chance + 0.06f * Ramp(0.6f, 1, feather.rim) - 0.09f * feather.shade);
}

Color Plumage(const BodyPlace& place)
{
    // Feathers point towards +y, so the negated z lays them towards the tail, each showing 1/42 of
    // a unit.
    const Feather feather = FeatherAt({place.down * 20, -place.at.z * 42});
    // Chance is the same all over a feather, so the saddle's edge moves by whole feathers, up to
    // 0.125 of a section either way.
    const float ragged = 0.25f * (feather.chance - 0.5f);
    const float saddle = Blot({4.1f, 0}, {2.95f, 0.5f}, {place.section + ragged, place.down}, 0.12f);
    const float tailFeathers = Ramp(1.8f, 1, place.section) * Bump(0, 0.25f, Fract(place.at.x * 130) - 0.5f);
    // This sits almost on the place given as .eye in the table below; move both together.
    const float brow = Blot({12.05f, 0.4f}, {0.75f, 0.075f}, {place.section, place.down}, 1.6f);
    return Lerp(White * (Softness(place) - 0.08f * tailFeathers - 0.24f * brow), Mantle(feather), saddle);
}

/// The white spots in the black of the tip: one at the end of each outer feather, and a larger one on the outermost.
float TipSpots(const WingPlace& place)
{
    const Vec2 p{place.span, place.chord};
    float spots = Blot({0.945f, 0.3f}, {0.017f, 0.24f}, p);
    // These reach in from the rear edge at chord 1 and grow longer towards the tip, from 0.1 up to
    // 0.35.
    for (const float span : {0.765f, 0.825f, 0.88f, 0.93f, 0.995f})
        spots += Blot({span, 1}, {0.012f, 0.1f + 0.25f * Ramp(0.75f, 1, span)}, p);
    return spots;
}

Color WingPlumage(const WingPlace& place)
{
    const float flight = FlightFeather(place);
    const float across = Fract(flight);
    // Small feathers cover the quills to chord 0.5 or 0.6 on the arm. Past span 0.45 their edge
    // moves forward: at span 0.7 it lies 0.45 further on, at about chord 0.1.
    const float covered = Ramp(0.6f, 0.5f, place.chord + 1.8f * std::max(place.span - 0.45f, 0.0f));
    const Feather covert = FeatherAt({place.chord * 9, place.span * 21 + place.chord * 2});

    const Color quills = (place.upper ? Grey : UnderGrey) * (1.02f - 0.06f * Ramp(0.3f, 0, across));
    Color colour = Lerp(quills, place.upper ? Mantle(covert) : White * (1 - 0.04f * covert.shade), covered);
    // The hem starts at 0.88 in the middle of a feather and at 0.91 at its sides, which scallops
    // it.
    const float hem = 0.88f + 0.03f * Square(2 * across - 1);
    colour = Lerp(colour, White, Ramp(hem - 0.02f, hem + 0.02f, place.chord) * Ramp(0.56f, 0.44f, place.span));
    colour = Lerp(colour, White, Ramp(0.05f, 0.02f, place.chord) * Ramp(0.55f, 0.4f, place.span));

    // The black starts at span 0.62 on the front edge and 0.74 on the rear one; the part from
    // across jumps back at each feather and gives the border teeth.
    const float blackFrom = 0.62f + 0.12f * place.chord + 0.025f * across;
    colour = Lerp(colour, Black * (1 + 0.5f * Ramp(0.25f, 0, across)), Ramp(blackFrom, blackFrom + 0.015f, place.span));
    // The spots come last, or the black would hide them.
    return Lerp(colour, White, TipSpots(place));
}

Color BillColour(float along, float down)
{
    constexpr Color Yellow{0.86f, 0.69f, 0.22f, 0.4f};
    constexpr Color Horn{0.93f, 0.86f, 0.58f, 0.4f};
    constexpr Color Red{0.74f, 0.22f, 0.10f, 0.4f};
    constexpr Color Line{0.30f, 0.19f, 0.06f, 0.6f};
    const Vec2 p{along, down};
    const Color colour = Lerp(Lerp(Yellow, Horn, Ramp(0.75f, 1, along)), Red, Blot({0.6f, 0.74f}, {0.12f, 0.17f}, p));
    // The line between the halves of the bill is level at 0.53 up to along 0.55 and then bends
    // down.
    const float gape = Bump(0.53f + 0.4f * Square(Ramp(0.55f, 1.1f, along)), 0.04f, down);
    return Lerp(colour, Line, 0.8f * gape + Blot({0.33f, 0.33f}, {0.08f, 0.025f}, p));
}

}  // namespace

Model HerringGull()
{
    // The last ring of the bill is almost a point, which closes its tip.
    return MakeBird({.name = "Herring gull",
                     .scale = 1.08f,
                     .body = {{{{-0.265f, 0.185f}, {-0.265f, 0.184f}, 0.038f},
                               {{-0.225f, 0.194f}, {-0.222f, 0.178f}, 0.036f},
                               {{-0.170f, 0.210f}, {-0.160f, 0.162f}, 0.038f},
                               {{-0.105f, 0.232f}, {-0.095f, 0.135f}, 0.052f},
                               {{-0.035f, 0.255f}, {-0.025f, 0.116f}, 0.064f},
                               {{0.025f, 0.270f}, {0.050f, 0.118f}, 0.068f},
                               {{0.070f, 0.279f}, {0.118f, 0.150f}, 0.065f},
                               {{0.088f, 0.290f}, {0.167f, 0.205f}, 0.057f},
                               {{0.097f, 0.307f}, {0.185f, 0.258f}, 0.046f},
                               {{0.103f, 0.330f}, {0.185f, 0.296f}, 0.037f},
                               {{0.115f, 0.356f}, {0.187f, 0.314f}, 0.032f},
                               {{0.140f, 0.375f}, {0.192f, 0.323f}, 0.029f},
                               {{0.173f, 0.377f}, {0.198f, 0.328f}, 0.0235f},
                               {{0.199f, 0.365f}, {0.206f, 0.331f}, 0.016f},
                               {{0.217f, 0.353f}, {0.215f, 0.334f}, 0.0075f}}},
                     .bill = {{{0.206f, 0.357f}, {0.206f, 0.334f}, 0.0105f},
                              {{0.222f, 0.353f}, {0.221f, 0.334f}, 0.0078f},
                              {{0.240f, 0.351f}, {0.238f, 0.333f}, 0.006f},
                              {{0.255f, 0.349f}, {0.251f, 0.3295f}, 0.005f},
                              {{0.265f, 0.343f}, {0.261f, 0.332f}, 0.0034f},
                              {{0.268f, 0.331f}, {0.2678f, 0.3308f}, 0.0002f}},
                     .wing = {{{0.025f, 0.095f, -0.105f},
                               {0.15f, 0.10f, -0.09f},
                               {0.30f, 0.122f, -0.066f},
                               {0.43f, 0.095f, -0.06f},
                               {0.55f, 0.03f, -0.066f},
                               {0.66f, -0.068f, -0.08f}}},
                     .wingHeight = 0.225f,
                     .foldedOverhang = 0.055f,
                     .eye = {12.1f, 0.4f},
                     .eyeRadius = 0.0044f,
                     .legRadius = 0.0042f,
                     .webbed = true,
                     .headInFlight = {0, -0.105f, 0.045f},
                     .wingbeat = 0.36f,
                     .plumage = Plumage,
                     .wingPlumage = WingPlumage,
                     .billColour = BillColour,
                     .iris = {0.74f, 0.66f, 0.36f, 0.15f},
                     .legs = {0.72f, 0.57f, 0.53f, 0.55f}});
}

}  // namespace Quillmarsh::Forge
