// What the water does to the ground beneath it.

#include "Water/Water.glsl"

// A layer has one alpha for all three colours; the bed makes up the difference.
vec3 BedTint(View view, Water water)
{
    vec3 through = Transmittance(view, min(water.depth, 2.0));
    return through / Brightest(through);
}

// Metres by which the ripples shift the bed.
vec2 Refraction(Water water)
{
    return water.ripples.rise * 0.22 * min(water.depth, 0.6);
}

// The sunlight on the bed, 1 on average: two nets of bright lines that cross.
float Caustics(View bed, Water water)
{
    const float Metres = 4.2;
    float strength = smoothstep(-0.02, 0.16, water.depth) * water.present * (1.0 - 0.8 * min(water.wake.cover, 1.0));
    bed = Needed(bed, strength > 0.0);
    if (strength < 1e-3 || Ablated(AblateCaustics)) return 1.0;
    vec2 at = bed.local + 0.08 * water.ripples.rise;
    vec2 drift = fract(_LD_Time * vec2(0.031, 0.023));
    float first = Detail(_FoamMap, bed, Lay(at, Metres, vec2(-0.96, 0.28)) - vec2(drift.x, 0.0), Metres).b;
    float second = Detail(_FoamMap, bed, Lay(at, 1.4 * Metres, vec2(-0.6, 0.8)) - vec2(drift.y, 0.0), 1.4 * Metres).b;
    return mix(1.0, 2.0 * (first + second), strength * smoothstep(0.0, 0.8, water.clouds));
}

// What else the water does to the bed's light: ripples gather and spread it, and foam shades it.
float BedShade(View view, Water water)
{
    float foam = Ablated(AblateFoam) ? 0.0
                                     : smoothstep(-0.35, 0.1, FoamThickness(water.pattern, water.wake.cover)) *
                                           min(2.0 * water.wake.cover, 1.0);
    float underLip = smoothstep(-0.045, 0.0, water.behind) * Resolved(view, 0.1);
    return (1.0 - 0.26 * foam * underLip) *
           (1.0 + 2.0 * dot(water.ripples.rise, vec2(0.9, 0.45)) * (1.0 - min(4.0 * water.depth, 0.85)));
}
