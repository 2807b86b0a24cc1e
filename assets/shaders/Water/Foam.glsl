// Foam: how much of the water it covers, and the lace that this comes to.

#include "Ground/View.glsl"
#include "Water/Surf.glsl"

#pragma property sampler2D _FoamMap grey

// The foam that the waves have left at a place.
struct Wake {
    float cover;  // 0 to 1
    float fresh;  // 1 where the water still boils
    float wave;   // the number of the cycle that left it
};

// What is left of white water after so many seconds.
float Trail(float seconds)
{
    return 0.45 * exp(-seconds * 2.2) + (0.25 + 0.6 * _LD_Foam.w) * exp(-seconds / (1.4 + 3.0 * _LD_Foam.w));
}

Wake WakeAt(float s, float swashDistance, float blur)
{
    float phase = SwashPhase(s) - PassPhase(swashDistance);
    float metresOut = -swashDistance;
    float ashore = 1.0 - smoothstep(0.0, 2.0, metresOut);

    float cycle = floor(phase);
    float age = (phase - cycle) * SwashPeriod();
    float broken = max(Broken(WaveAt(cycle * WavesPerCycle, s), metresOut) * _LD_Bore.z, ashore);
    float cover = broken * Trail(age) * mix(1.0, 0.6, smoothstep(-1.0, SwashReach(), swashDistance));

    float number = floor(phase * WavesPerCycle);
    float lesserAge = (phase - number / WavesPerCycle) * SwashPeriod();
    float spilt = Broken(WaveAt(number, s), metresOut) * _LD_Bore.z * smoothstep(-0.2, 1.0, metresOut);
    cover = max(cover, spilt * Trail(1.8 * lesserAge) * 0.9);

    // The swash pushes a rim of foam before it, and leaves a thinner one as it draws back.
    float position = fract(SwashPhase(s));
    float behind = SwashReach() * Reach(position) - swashDistance;
    float rim = 1.0 - 0.9 * smoothstep(0.7 * _LD_Swash.z, _LD_Swash.z + 0.3, position);
    float front = rim * exp(-max(behind, 0.0) / (_LD_Foam.x * (0.25 + 0.75 * rim) + blur));
    return Wake(max(cover, front) + 0.15 * min(cover, front), max(broken * exp(-age), spilt * exp(-2.0 * lesserAge)), cycle);
}

// The lace and the froth of the foam at a point that is carried with the water.
vec2 FoamPattern(View view, vec2 carried, float wave)
{
    const float CellsPerMap = 36.0;
    float metres = CellsPerMap / _LD_Foam.y;
    vec2 uv = Lay(carried, metres, vec2(0.94, -0.34)) * vec2(0.75, 1.0) + fract(wave * vec2(0.618, 0.414));
    return Detail(_FoamMap, view, uv, 1.3 * metres).xy;
}

// How white foam of that cover makes a point. Thin threads let the water show through.
float FoamOpacity(View view, vec2 pattern, float cover)
{
    float soft = 0.1 + 0.5 * (1.0 - Resolved(view, 0.5));
    float thickness = cover * 1.15 - (1.0 - pattern.x) + 0.16 * (pattern.y - 0.5);
    float lace = smoothstep(-0.3 * soft, soft, thickness) * mix(0.35, 1.0, smoothstep(0.0, 0.6, thickness + 0.3 * (pattern.y - 0.5)));
    float afar = smoothstep(0.0, 1.0, cover);
    return mix(afar, lace * smoothstep(0.0, 0.1, cover), Resolved(view, 0.6)) * _LD_Foam.z;
}
