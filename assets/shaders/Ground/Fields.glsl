// What varies slowly over the ground and never repeats. The tiles' ground maps hold it; beyond them it is worked out
// by these same functions, so there is no seam.

#include "Beach/PebbleRule.glsl"
#include "Beach/Shape.glsl"

// A point's place on the beach.
struct Profile {
    float inland;    // metres from the coast line
    float sediment;  // 0 sand, 1 shingle
    float height;    // goes on falling where the real seabed lies flat
};

Profile ProfileAt(vec2 p)
{
    vec2 frame = ShoreFrame(p);
    float sediment = Sediment(frame.x);
    float slope = SlopeOfSediment(sediment);
    float height = frame.y > 0.0 ? 0.08 * Undulation(p) - slope * frame.y : BeachHeight(p, frame.y, slope);
    return Profile(-frame.y, sediment, height);
}

// The sand material's say in the patterns; the scales are features per metre.
struct FieldScales {
    vec2 rippleDir;
    float ripple;
    float crack;
    float color;
};

// Map A: the drifts' tone, dark mineral streaks, how deeply the sand is rippled, and the rills that drain it.
vec4 FieldsA(vec2 p, Profile profile, FieldScales scales)
{
    float s = dot(p, Along);
    float broad = Noise2(p * scales.color, 301u);
    float middle = Noise2(p * mat2(2.9, 2.2, -2.2, 2.9) * scales.color, 302u);
    vec2 wind = vec2(dot(p, scales.rippleDir), dot(p, scales.rippleDir.yx * vec2(-1.0, 1.0)));
    float patches = Noise2(wind * vec2(0.03, 0.05) * scales.ripple + 0.6 * middle, 303u);

    // The waves sort the heavy grains into bands along the shore.
    float level = profile.inland + 0.8 * broad + 0.3 * middle;
    float bands = 0.65 * Noise2(vec2(s * 0.13, level * 1.1), 304u) + 0.35 * Noise2(vec2(s * 0.5, level * 4.0), 305u);
    float rills = Noise2(vec2(s + 0.25 * middle + 0.12 * patches, level * 0.13) * scales.crack, 306u);

    return vec4(0.5 + 0.3 * broad + 0.2 * middle, smoothstep(-0.1, 0.9, bands + 0.25 * broad),
                smoothstep(-0.6, 0.7, patches + 0.5 * broad), 0.5 + 0.5 * rills);
}

// Map B: how far the swash's edge strays, the sediment, the share of pebbles, and a noise for ragged edges.
vec4 FieldsB(vec2 p, Profile profile)
{
    float cover = PebbleCover(p, profile.sediment, max(profile.height, Seabed) / SlopeOfSediment(profile.sediment));
    return vec4(0.5 + ShoreIrregular(p), profile.sediment, cover,
                0.5 + 0.5 * Noise2(p * mat2(1.1, 0.7, -0.7, 1.1), 307u));
}
