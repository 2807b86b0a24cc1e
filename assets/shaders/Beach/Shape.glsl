// The shape of the endless beach, the twin of BeachShape.cpp; a test holds the two together.
// Too dear for every pixel: bake it, or evaluate it per vertex.

#include "Beach/Hash.glsl"

// A kernel that is handed a beach of its own defines OWN_BEACH.
#ifdef OWN_BEACH
uniform vec4 _BF_Coast, _BF_Shape, _BF_Head;
#else
layout(std140) uniform BeachGlobals {
    vec4 _BF_Coast;  // seed, amplitude and wavelength of the long bays, amplitude of the short ones
    vec4 _BF_Shape;  // wavelength of the short bays, of the sediment, slope of sand, of pebbles
    vec4 _BF_Head;   // the headlands' spacing, chance, reach and half-length
};
#endif

const vec2 Along = vec2(0.34, 0.94);
const vec2 Sea = vec2(0.94, -0.34);
const float SeaOffset = 1.0;
const float Seabed = -0.6;

uint BeachSeed()
{
    return uint(_BF_Coast.x);
}

// For the headland of a cell: its reach (0 when there is none) and the square of s's distance in half-lengths.
vec2 HeadlandAt(int cell, float s)
{
    uint h = Hash2(ivec2(cell, 3), BeachSeed() + 71u);
    float c = _BF_Head.x * ((float(cell) + 0.25) + Draw(h, 1u) * 0.5);
    float reach = _BF_Head.z * (Draw(h, 2u) * 0.55 + 0.45);
    float halfLen = _BF_Head.w * (Draw(h, 3u) * 0.35000002 + 0.65);
    float q = (s - c) / halfLen;
    bool exists = _BF_Head.y > Unit(h) && abs(c) > 3.0 * halfLen + 100.0;
    return exists ? vec2(reach, q * q) : vec2(0.0, 40.0);
}

// The headlands' bulge in metres, and their nearness from 0 to 1.
vec2 HeadlandInfluence(float s)
{
    vec2 influence = vec2(0.0);
    if (_BF_Head.y <= 0.0) return influence;
    int n = int(floor(s / _BF_Head.x));
    for (int i = -1; i <= 1; ++i) {
        vec2 head = HeadlandAt(n + i, s);
        influence = vec2(influence.x + head.x * exp(-2.0 * head.y), max(influence.y, exp(-3.0 * head.y)));
    }
    return influence;
}

float CoastOffset(float s)
{
    float longBays = Noise1(s / _BF_Coast.z, BeachSeed() + 11u) - Noise1(0.0, BeachSeed() + 11u);
    float shortBays = Noise1(s / _BF_Shape.x, BeachSeed() + 23u) - Noise1(0.0, BeachSeed() + 23u);
    return HeadlandInfluence(s).x + (_BF_Coast.y * longBays + _BF_Coast.w * shortBays);
}

// A ground point's along-shore coordinate, and its metres seaward of the coast line.
vec2 ShoreFrame(vec2 p)
{
    float s = p.x * Along.x + p.y * Along.y;
    float slant = CoastOffset(s + 0.5) - CoastOffset(s - 0.5);
    return vec2(s, (p.x * Sea.x + p.y * Sea.y - SeaOffset - CoastOffset(s)) / sqrt(slant * slant + 1.0));
}

float Sediment(float s)
{
    float noise = Noise1(s / _BF_Shape.y + 0.5, BeachSeed() + 37u);
    float byHeadland = smoothstep(0.25, 0.75, HeadlandInfluence(s).y);
    return max(byHeadland, smoothstep(20.0, 80.0, abs(s)) * smoothstep(0.55, 0.85, noise * 0.5 + 0.5));
}

float SlopeOfSediment(float sediment)
{
    return _BF_Shape.z + (_BF_Shape.w - _BF_Shape.z) * sediment;
}

float Undulation(vec2 p)
{
    return (Noise2(p * 0.18, BeachSeed() + 53u) * 0.5 + Noise2(p * 0.36, BeachSeed() + 54u) * 0.25 +
            Noise2(p * 0.72, BeachSeed() + 55u) * 0.125) / 1.75;
}

// For callers that already have the point's seaward distance and slope.
float BeachHeight(vec2 p, float seaward, float slope)
{
    float berm = 0.05 * smoothstep(2.5, 4.5, -seaward);
    float plane = 0.08 * Undulation(p) - slope * seaward + berm;
    float dunes = 0.8 * (Noise2(p * 0.02, BeachSeed() + 61u) * 0.5 + 0.5) * smoothstep(20.0, 60.0, -seaward);
    return max(min(plane, 1.2) + dunes, Seabed);
}

float BeachHeight(vec2 p)
{
    vec2 frame = ShoreFrame(p);
    return BeachHeight(p, frame.y, SlopeOfSediment(Sediment(frame.x)));
}

// How far the swash's edge strays from a straight line, in metres.
float ShoreIrregular(vec2 p)
{
    return 0.35 * Simplex2D(p * 0.35, 977u) + 0.12 * Simplex2D(p * 1.3, 977u);
}
