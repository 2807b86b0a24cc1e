// The waves that come in to the beach. One to a swash cycle breaks well out, rolls in as a bore and becomes the
// swash; two lesser ones follow it, spill close in and die in its backwash.

#include "Beach/Hash.glsl"
#include "Beach/Swash.glsl"

layout(std140) uniform SeaGlobals {
    vec4 _LD_WaterDeep;  // absorption per metre of the clear water, depth of the turbid layer
    vec4 _LD_Bore;       // its part of a cycle, metres out where it starts, 1 while there is an open sea
    vec4 _WR_Origin;     // the ribbons' middle along the shore, half their length, the day's surf, 1 while they exist
};

const float WavesPerCycle = 3.0;

// Metres that a wave comes nearer in a cycle.
float WaveTravel()
{
    return _LD_Bore.z > 0.5 ? _LD_Bore.y / max(_LD_Bore.x, 0.01) : 25.0;
}

// The phase, from a wave's meeting the water line, at which its front is at a swash distance.
float PassPhase(float swashDistance)
{
    return swashDistance < 0.0 ? swashDistance / WaveTravel() : CoverPhase(swashDistance / SwashReach());
}

// One wave, at one place along its crest.
struct Wave {
    float height;    // metres, as it breaks
    float breaksAt;  // metres out from the water line
    bool leads;      // it goes on to become the swash
};

// Wave `number` meets the water line at phase number / WavesPerCycle.
Wave WaveAt(float number, float s)
{
    float lump = 0.7 * Noise1(s * 0.085 + 7.3 * number, 331u) + 0.3 * Noise1(s * 0.31 + 3.1 * number, 332u);
    float surf = _WR_Origin.z;
    bool leads = mod(number + 0.5, WavesPerCycle) < 1.0;
    float height = (leads ? 0.34 : 0.18) * (1.0 + 0.5 * lump) * (1.0 + 1.1 * surf);
    float breaksAt = _LD_Bore.y * (leads ? 0.9 + 0.3 * lump + 0.35 * surf : 0.47 + 0.3 * lump + 0.5 * surf);
    return Wave(height, breaksAt, leads);
}

// From 0, where a wave tips over, to 1, where it has all turned to white water.
float Broken(Wave wave, float metresOut)
{
    return clamp((wave.breaksAt - metresOut) / (1.0 + 3.5 * wave.height), 0.0, 1.0);
}
