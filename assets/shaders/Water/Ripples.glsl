// The slope of the water: wind waves of five sizes, and the rings of the rain.

#include "Ground/View.glsl"
#include "Water/Surf.glsl"

#pragma property sampler2D _WaveMap grey

// Waves too small to see are not lost: they roughen the surface.
struct Ripples {
    vec2 rise;
    float unseen;  // the variance of the slope that `rise` leaves out
    vec2 swell;    // the slope of the long waves alone, in deviations
};

// The slope of waves of one size, in deviations. The map holds them at two moments a quarter of a cycle apart, so
// mixing the two makes each wave run its own way.
vec2 WaveSlope(vec2 at, float wavelength, vec2 heading)
{
    const float WavelengthsPerMap = 18.0, Gravity = 9.81, Drift = 0.4;
    float cycles = _LD_Time * 0.6 * sqrt(Gravity / (6.2831853 * wavelength));
    float turn = 6.2831853 * fract(cycles);
    vec2 uv = Lay(at, wavelength * WavelengthsPerMap, heading) - vec2(fract(cycles * Drift / WavelengthsPerMap), 0.0);
    vec4 slopes = 8.0 * textureLod(_WaveMap, uv, 0.0) - 4.0;
    return Turn(heading) * (slopes.xy * cos(turn) + slopes.zw * sin(turn));
}

// Long waves need depth; short ones ride on the moving water and are stirred up where it boils.
Ripples RipplesAt(View view, vec2 carried, float depth, float stirred, float gusts)
{
    const float Longest = 10.0, Shortest = 0.03, Shorter = 0.33, LongFrom = 2.0;
    float wind = (0.6 + 0.8 * gusts) * (1.0 + 0.7 * _WR_Origin.z);
    float last = Ablated(AblateRipples) ? LongFrom : Shortest;

    Ripples ripples = Ripples(vec2(0.0), 0.0, vec2(0.0));
    vec2 heading = -Sea;
    for (float wavelength = Longest; wavelength > last && depth > 0.0; wavelength *= Shorter) {
        float small = 1.0 - smoothstep(0.4, 1.1, wavelength);
        float raised = mix(0.05, 0.038, small) * wind * smoothstep(0.0, 0.35 + 0.17 * wavelength, depth);
        float running = (0.025 + 0.065 * stirred * small) * smoothstep(0.0, 0.015, depth) * step(wavelength, LongFrom);
        float steepness = wavelength > LongFrom && Ablated(AblateSwell) ? 0.0 : length(vec2(raised, running));
        float seen = Resolved(view, 0.8 * wavelength);
        if (seen <= 0.0) {
            ripples.unseen += steepness * steepness * ceil(log2(last / wavelength) / log2(Shorter));
            break;
        }
        ripples.unseen += steepness * steepness * (1.0 - seen * seen);
        vec2 slope = WaveSlope(small > 0.5 ? carried : view.local, wavelength, heading) * seen;
        ripples.rise += slope * steepness;
        ripples.swell += slope * step(LongFrom, wavelength);
        // Each size comes from another side of the wind.
        heading = normalize(reflect(heading, Along) + Along * (0.3 - 0.25 * small));
    }
    return ripples;
}

// One drop to a cell, each at its own place and moment, of its own size and strength. A ring widens and weakens
// as it spreads, and where a drop fell aslant or into a ripple it breaks into arcs.
vec2 RainRing(vec2 grid, uint seed)
{
    uint cell = Hash2(ivec2(floor(grid)), seed);
    float time = 1.3 * _LD_Time + Unit(cell);
    uint drop = Pcg(cell + uint(time));
    vec4 draws = FourDraws(drop);
    vec4 more = FourDraws(Pcg(drop ^ 0x5BD1E995u));
    vec2 offset = fract(grid) - 0.38 - 0.24 * draws.xy;
    float radius = max(length(offset), 1e-3);
    float age = fract(time);
    float reach = mix(0.12, 0.33, more.x * more.x);
    float width = 13.0 / (1.0 + 1.6 * age);
    float wave = clamp((radius - 0.02 - reach * age) * width, -1.0, 1.0);
    float fading = (1.0 - age * age) * (1.0 - 0.5 * age) / (1.0 + 2.5 * radius);
    float angle = atan(offset.y, offset.x);
    float arcs = 0.5 + 0.5 * sin(angle * floor(2.0 + 4.0 * more.y) + 6.2831853 * more.z) +
                 0.3 * sin(angle * 7.0 - 3.0 * more.y);
    float whole = mix(1.0, smoothstep(0.1, 0.7, arcs), step(0.45, more.w));
    float strength = mix(0.35, 2.0, more.z * (0.4 + 0.6 * draws.w));
    return offset / radius *
           (sin(wave * 6.2831853) * (1.0 - wave * wave) * fading * strength * whole * step(draws.z, _LD_Rain.x));
}

vec2 RainRise(View view)
{
    if (_LD_Rain.x <= 0.0) return vec2(0.0);
    const mat2 Askew = mat2(0.8, 0.6, -0.6, 0.8);
    vec2 grid = view.local / _LD_Rain.y;
    return (RainRing(grid, 341u) + Askew * RainRing(0.6 * grid * Askew, 342u)) *
           (0.3 * _LD_Rain.w * Resolved(view, 0.45 * _LD_Rain.y));
}
