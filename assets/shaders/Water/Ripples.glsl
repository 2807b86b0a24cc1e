// The slope of the water: wind waves of five sizes, and the rings of the rain.

#include "Ground/View.glsl"
#include "Water/Surf.glsl"

#pragma property sampler2D _WaveMap grey

// Waves too small to see are not lost: they roughen the surface.
struct Ripples {
    vec2 rise;
    float unseen;  // the variance of the slope that `rise` leaves out
};

// The map holds the waves at two moments a quarter of a cycle apart, so mixing the two makes each run its own way.
void AddWaves(inout Ripples ripples, View view, vec2 at, float wavelength, vec2 heading, float steepness, float stagger)
{
    const float WavelengthsPerMap = 18.0, Gravity = 9.81;
    float seen = Resolved(view, wavelength);
    ripples.unseen += steepness * steepness * (1.0 - seen * seen);
    if (seen * steepness <= 0.0) return;

    float cyclesPerSecond = 0.6 * sqrt(Gravity / (6.2831853 * wavelength));
    float turn = 6.2831853 * (fract(_LD_Time * cyclesPerSecond) + stagger);
    vec2 uv = Lay(at, wavelength * WavelengthsPerMap, heading) - vec2(fract(_LD_Time * cyclesPerSecond * 0.4 / WavelengthsPerMap), 0.0);
    vec4 slopes = 8.0 * textureLod(_WaveMap, uv, 0.0) - 4.0;
    ripples.rise += Turn(heading) * (slopes.xy * cos(turn) + slopes.zw * sin(turn)) * (steepness * seen);
}

// Long waves need depth; short ones ride on the moving water and are stirred up where it boils.
Ripples RipplesAt(View view, vec2 carried, float depth, float stirred, float gusts)
{
    Ripples ripples = Ripples(vec2(0.0), 0.0);
    float wind = (0.55 + 0.9 * gusts) * (1.0 + 0.7 * _WR_Origin.z);
    float deep = smoothstep(0.0, 0.5, depth);
    if (!Ablated(AblateSwell)) {
        AddWaves(ripples, view, view.local, 11.0, vec2(-0.97, 0.243), 0.05 * (1.0 + _WR_Origin.z) * smoothstep(0.3, 2.0, depth), 0.0);
        AddWaves(ripples, view, view.local, 3.6, vec2(-0.8, 0.6), 0.055 * wind * smoothstep(0.1, 1.0, depth), 0.0);
    }
    if (!Ablated(AblateRipples)) {
        float sheet = smoothstep(0.0, 0.03, depth);
        AddWaves(ripples, view, view.local, 1.15, vec2(-1.0, 0.0), 0.06 * wind * deep + 0.015 * sheet, gusts);
        AddWaves(ripples, view, carried, 0.37, vec2(-0.882, 0.471), (0.02 + 0.04 * wind * deep + 0.07 * stirred) * sheet, 0.0);
        AddWaves(ripples, view, carried, 0.12, vec2(-0.96, 0.28), (0.015 + 0.025 * wind * deep + 0.08 * stirred) * sheet, 0.0);
    }
    return ripples;
}

// One drop to a cell, each at its own place and moment.
vec2 RainRing(vec2 grid, uint seed)
{
    uint cell = Hash2(ivec2(floor(grid)), seed);
    float time = 1.3 * _LD_Time + Unit(cell);
    uint drop = Pcg(cell + uint(time));
    vec3 draws = vec3((uvec3(drop) >> uvec3(0, 8, 16)) & 255u) / 255.0;
    vec2 offset = fract(grid) - 0.35 - 0.3 * draws.xy;
    float radius = max(length(offset), 1e-3);
    float age = fract(time);
    float wave = clamp((radius - 0.3 * age) * 14.0, -1.0, 1.0);
    return offset / radius * (sin(wave * 6.2831853) * (1.0 - wave * wave) * (1.0 - age) * step(draws.z, _LD_Rain.x));
}

vec2 RainRise(View view)
{
    if (_LD_Rain.x <= 0.0) return vec2(0.0);
    const mat2 Askew = mat2(0.8, 0.6, -0.6, 0.8);
    vec2 grid = view.local / _LD_Rain.y;
    return (RainRing(grid, 341u) + Askew * RainRing(0.6 * grid * Askew, 342u)) * (0.4 * _LD_Rain.w * Resolved(view, 0.6 * _LD_Rain.y));
}
