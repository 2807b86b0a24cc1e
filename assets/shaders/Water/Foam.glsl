// Foam: how much of the water it covers, and the lace that this comes to.

#include "Ground/View.glsl"
#include "Water/Surf.glsl"

#pragma property sampler2D _FoamMap grey

// The foam that the waves have left at a place.
struct Wake {
    float cover;  // 0 to 1
    float fresh;  // 1 where the water still boils
};

// What is left of white water after so many seconds.
float Trail(float seconds)
{
    return 0.45 * exp(-seconds * 2.2) + (0.25 + 0.6 * _LD_Foam.w) * exp(-seconds / (2.0 + 3.5 * _LD_Foam.w));
}

Wake WakeAt(float s, float swashDistance, float blur)
{
    float phase = SwashPhase(s) - PassPhase(swashDistance);
    float metresOut = -swashDistance;
    float ashore = 1.0 - smoothstep(0.0, 2.0, metresOut);

    float cycle = floor(phase);
    float age = (phase - cycle) * SwashPeriod();
    float broken = max(Broken(WaveAt(cycle * WavesPerCycle, s), metresOut) * _LD_Bore.z, ashore);
    float cover = broken * Trail(age) * mix(1.0, 0.7, smoothstep(-1.0, SwashReach(), swashDistance));

    float number = floor(phase * WavesPerCycle);
    float lesserAge = (phase - number / WavesPerCycle) * SwashPeriod();
    float spilt = Broken(WaveAt(number, s), metresOut) * _LD_Bore.z * smoothstep(-0.3, 2.0, metresOut);
    cover = max(cover, spilt * Trail(1.3 * lesserAge) * 0.68);

    // The swash pushes a rim of foam before it, and leaves a thinner one as it draws back.
    float position = fract(SwashPhase(s));
    float behind = SwashReach() * Reach(position) - swashDistance;
    float rim = 1.0 - 0.62 * smoothstep(0.7 * _LD_Swash.z, _LD_Swash.z + 0.3, position);
    float front = rim * exp(-max(behind, 0.0) / (_LD_Foam.x * rim * rim + blur));
    return Wake(max(cover, front) + 0.15 * min(cover, front), max(broken * exp(-age), spilt * exp(-2.0 * lesserAge)));
}

// The foam's patterns at a point that is carried with the water: lace, froth, and the finest bubbles.
vec3 FoamPattern(View view, vec2 carried, float wave)
{
    const float CellsPerMap = 36.0, BubbleMetres = 1.15, BendMetres = 23.0;
    float metres = CellsPerMap / _LD_Foam.y;
    // The cells are bent by a coarser reading of the same map, so that their sides are not straight.
    vec2 bend = Detail(_FoamMap, view, Lay(carried, BendMetres, vec2(0.8, -0.6)) + 0.37 * wave, BendMetres).yz - 0.5;
    vec2 uv = Lay(carried, metres * vec2(1.15, 1.0), Sea) + fract(wave * vec2(0.618, 0.414)) +
              bend * (0.8 / CellsPerMap);
    vec2 bubbles = Detail(_FoamMap, view, Lay(carried, BubbleMetres, vec2(0.6, 0.8)), 1.5 * BubbleMetres).xy;
    vec2 lace = Detail(_FoamMap, view, uv, 1.3 * metres).xy;
    // Old foam wears through in patches, not evenly along every edge.
    lace.x -= 0.35 * max(bend.x + 0.1, 0.0);
    return vec3(lace, 0.5 * (bubbles.x + bubbles.y));
}

// Above 0 where foam of that cover lies, up to about 1.
float FoamThickness(vec3 pattern, float cover)
{
    return 1.1 * cover - (1.0 - pattern.x) + 0.08 * (pattern.y - 0.5) + 0.2 * (pattern.z - 0.5);
}

// Thin foam is a single raft of bubbles, and the water shows through it.
float FoamOpacity(View view, vec3 pattern, float cover)
{
    float thickness = FoamThickness(pattern, cover);
    float soft = 0.07 + 0.4 * (1.0 - Resolved(view, 0.3));
    float dense = smoothstep(-0.15, 0.7, thickness + 0.3 * (pattern.y - 0.5) + 0.75 * (pattern.z - 0.5));
    float lace = smoothstep(-0.5 * soft, soft, thickness) * mix(0.22, 1.0, dense) * smoothstep(0.0, 0.1, cover);
    return mix(smoothstep(0.0, 1.0, cover), lace, Resolved(view, 0.6)) * _LD_Foam.z;
}
