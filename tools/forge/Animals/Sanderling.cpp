/*
 * Describes a small bird, grey and streaked above and white below, to MakeBird by a table of
 * measurements and functions for its colours. Scaled colours one feather for both the back and the
 * wing; Plumage and WingPlumage choose where such feathers show and lay the white, the dark quills
 * and the other marks over or beside them.
 */
#include "Animals.h"
#include "Feathers.h"

namespace Quillmarsh::Forge {
namespace {

// The game dims these birds by a tint, so they are painted lighter than they are.
constexpr Color White{1, 1, 1, 0.85f};
constexpr Color Ash{0.68f, 0.66f, 0.63f, 0.8f};
constexpr Color Soot{0.20f, 0.19f, 0.19f, 0.75f};
constexpr Color Black{0.07f, 0.07f, 0.07f, 0.4f};

/// Pale grey, with a dark streak down each feather and a white fringe round it.
Color Scaled(const Feather& feather)
{
    // A shaded shaft comes out darkest, three quarters of the way to Soot.
    const Color vane = Lerp(Ash * (0.9f + 0.16f * feather.chance), Soot, 0.55f * feather.shaft + 0.2f * feather.shade);
    return Lerp(vane, White, 0.45f * Ramp(0.75f, 0.95f, feather.rim));
}

Color Plumage(const BodyPlace& place)
{
    const Vec2 p{place.section, place.down};
    // The streaks are faint, so their distance from 1 is widened sevenfold: 0.98 becomes 0.86.
    const float streaks = 1 + 7 * (Softness(place) - 1);
    const Feather feather = FeatherAt({place.down * 17, -place.at.z * 34});
    // Between sections 6 and 7.5 the outlined feathers give way to plain streaks.
    const Color upper = Lerp(Scaled(feather), Ash * streaks, Ramp(6, 7.5f, place.section));

    // The grey reaches down to 0.42 on the body, to 0.25 from section 11 on and to -0.05 from 13.5
    // on, which leaves the face nearly all white.
    const float greyTo = 0.42f - 0.17f * Ramp(9.5f, 11, place.section) - 0.3f * Ramp(12.3f, 13.5f, place.section);
    // The patch is centred below the edge of the grey, which ends at 0.32 near section 11.
    const float cheek = 0.7f * Blot({11.2f, 0.47f}, {1.2f, 0.09f}, p, 1);
    const float grey = Ramp(greyTo + 0.07f, greyTo - 0.05f, place.down) + cheek;
    const Color colour = Lerp(White * Softness(place), upper, grey);
    return Lerp(colour, Soot, 0.8f * Blot({0, 0}, {2.2f, 0.22f}, p, 0.6f));
}

Color WingPlumage(const WingPlace& place)
{
    const float across = Fract(FlightFeather(place));
    // Quills are lighter along one side, for across under 0.3, so that neighbours stand apart.
    const Color quills = Lerp(Soot, Ash, 0.35f * Ramp(0.3f, 0, across));
    // Below, the wing darkens by whichever is nearer, the tip or the rear edge; the marks that
    // follow are for the upper side alone.
    if (!place.upper) return Lerp(White, Ash * 0.8f, Ramp(0.7f, 1, std::max(place.span, place.chord)));

    const Feather covert = FeatherAt({place.chord * 7, place.span * 15 + place.chord * 2});
    const float shoulder = Blot({0.2f, 0.02f}, {0.13f, 0.16f}, {place.span, place.chord}, 0.8f);
    // From span 0.62 to 0.72 bare quills replace the small feathers; across adds up to 0.05, so
    // the border steps from feather to feather.
    const float hand = Ramp(0.62f, 0.72f, place.span + 0.05f * across);
    const Color colour = Lerp(Lerp(Scaled(covert), Soot, 0.7f * shoulder), quills, hand);
    const float bar = Bump(0.8f, 0.12f, place.chord) * Ramp(0.75f, 0.55f, place.span);
    // The white bar goes on after the dark rear edge, so it stays clear where they overlap.
    return Lerp(Lerp(colour, quills, 0.6f * Ramp(0.85f, 0.92f, place.chord)), White, bar);
}

}  // namespace

Model Sanderling()
{
    // Tail to bill tip is about 0.53 units here, which the scale brings to 0.2.
    return MakeBird({.name = "Sanderling",
                     .scale = 0.377f,
                     .body = {{{{-0.255f, 0.198f}, {-0.255f, 0.197f}, 0.016f},
                               {{-0.210f, 0.212f}, {-0.205f, 0.182f}, 0.028f},
                               {{-0.150f, 0.238f}, {-0.140f, 0.152f}, 0.048f},
                               {{-0.090f, 0.266f}, {-0.080f, 0.120f}, 0.068f},
                               {{-0.030f, 0.288f}, {-0.015f, 0.102f}, 0.082f},
                               {{0.020f, 0.299f}, {0.050f, 0.105f}, 0.086f},
                               {{0.060f, 0.303f}, {0.110f, 0.130f}, 0.080f},
                               {{0.082f, 0.306f}, {0.152f, 0.175f}, 0.066f},
                               {{0.093f, 0.312f}, {0.172f, 0.220f}, 0.053f},
                               {{0.101f, 0.323f}, {0.179f, 0.250f}, 0.045f},
                               {{0.113f, 0.338f}, {0.184f, 0.265f}, 0.040f},
                               {{0.138f, 0.352f}, {0.190f, 0.273f}, 0.036f},
                               {{0.170f, 0.349f}, {0.196f, 0.278f}, 0.029f},
                               {{0.195f, 0.328f}, {0.201f, 0.281f}, 0.019f},
                               {{0.210f, 0.300f}, {0.206f, 0.285f}, 0.006f}}},
                     .bill = {{{0.202f, 0.305f}, {0.196f, 0.286f}, 0.009f},
                              {{0.226f, 0.292f}, {0.222f, 0.279f}, 0.0055f},
                              {{0.252f, 0.279f}, {0.249f, 0.270f}, 0.0042f},
                              {{0.272f, 0.268f}, {0.269f, 0.261f}, 0.004f},
                              {{0.276f, 0.2612f}, {0.2759f, 0.261f}, 0.0002f}},
                     .wing = {{{0.03f, 0.085f, -0.10f},
                               {0.13f, 0.092f, -0.075f},
                               {0.23f, 0.108f, -0.052f},
                               {0.33f, 0.085f, -0.058f},
                               {0.42f, 0.025f, -0.076f},
                               {0.51f, -0.085f, -0.10f}}},
                     .wingHeight = 0.245f,
                     .foldedOverhang = 0.015f,
                     .eye = {12.05f, 0.43f},
                     .eyeRadius = 0.007f,
                     .legRadius = 0.0046f,
                     .webbed = false,
                     .headInFlight = {0, -0.06f, 0.035f},
                     .wingbeat = 0.24f,
                     .plumage = Plumage,
                     .wingPlumage = WingPlumage,
                     .billColour = [](float, float) { return Black; },
                     .iris = {0.08f, 0.05f, 0.04f, 0.15f},
                     .legs = Black});
}

}  // namespace Quillmarsh::Forge
