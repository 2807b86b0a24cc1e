// The vertex stage of the breakers: bends a copy of the flat strip into one wave.

#include "Beach/Shape.glsl"
#include "Engine/Mesh.glsl"
#include "Water/Section.glsl"

// The strip's extent behind its crest line and before it, and where that line lies.
uniform vec3 _Strip;

VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec2 vRolled;   // a point that rolls with the white water
VARYING float vAcross;  // -1 at the wave's back, 0 on its crest, 1 at its foot
VARYING float vRaised;  // metres above the sea
VARYING float vSwash;   // the swash distance
VARYING float vWhite;   // how much is white water, 0 to about 1
VARYING float vHeap;    // -1 in a hollow of the white water, 1 on a heap
VARYING float vSpray;   // 1 at the torn top of a splash
VARYING float vThin;    // 1 where the light shines through

#ifdef VERTEX
// The foam on the sea begins under the foot of a bore, this far before its crest.
const float CrestToFoam = 0.25;

struct Crest {
    vec2 fromEye;
    float stray;  // metres by which it lies further out to follow the swash's ragged lines
    float slope;  // of the beach
};

// White water keeps to the swash's ragged lines, as its foam does; a swell meanders by itself.
Crest CrestAt(float s, float number, float metresOut, float bore)
{
    float before = CoastOffset(s - 0.5), after = CoastOffset(s + 0.5);
    float slanted = length(vec2(after - before, 1.0));
    float slope = SlopeOfSediment(Sediment(s));
    float seaward = metresOut + CrestToFoam - _LD_TideLevel / slope;
    vec2 p = (Along * s + Sea * (SeaOffset + 0.5 * (before + after) + seaward * slanted)) / dot(Along, Along);
    float relief = BeachHeight(p, seaward + 0.3, 0.0);  // All but the slope.
    float stray = mix(0.5 * Noise1(s * 0.23 + 5.0 * number, 363u), ShoreIrregular(p), bore);
    return Crest(p - _CameraPosition.xz + Sea * ((relief / slope + stray) * slanted), stray, slope);
}

// A wave rises out of the sea as it comes near, and sinks into it towards the strip's ends.
float Shown(Crest crest, float metresOut)
{
    return (1.0 - smoothstep(0.7, 1.0, length(crest.fromEye) / _WR_Origin.y)) *
           (1.0 - smoothstep(0.6, 1.0, metresOut / WaveTravel())) * _LD_Bore.z;
}

// The lip whitens first, then the whole face.
float Whiteness(Section section, float across)
{
    float lip = 1.3 * section.curl * exp(-(across + 0.02) * (across + 0.02) / 0.012);
    return max(section.bore * smoothstep(-0.7, -0.05, across), lip) * section.strength;
}

// Where the lip lands, the crest is drawn up into a sheet that is torn to spray.
float Splash(Section section, float tumble)
{
    return section.bore * mix(1.0, 0.45, section.bore) * (1.0 + 0.6 * tumble) * smoothstep(0.1, 0.24, section.height);
}

void main()
{
    const int LastCopy = 4;
    float s = _WR_Origin.x + inPosition.x;
    float number = floor(SwashPhase(_WR_Origin.x) * WavesPerCycle) + float(LastCopy - gl_InstanceID);
    float metresOut = (number / WavesPerCycle - SwashPhase(s)) * WaveTravel();
    Section section = SectionOf(WaveAt(number, s), metresOut);
    Crest crest = CrestAt(s, number, metresOut, section.bore);
    section.height *= Shown(crest, metresOut);

    // Where there is no wave the strip has no width, and costs no pixels.
    float across = (inPosition.z - _Strip.z) / (inPosition.z > _Strip.z ? _Strip.y : _Strip.x);
    across = clamp(across, -1.0, 1.0) * step(0.005, section.height);
    float tumble = Noise2(vec2(s * 1.3, across * 4.0 - 3.5 * _LD_Time), 361u);
    float heave = Noise2(vec2(s * 0.7 + number, across - 0.6 * _LD_Time), 362u);
    section.height *= 1.0 + (0.3 * section.bore + 0.12 * section.curl) * tumble + 0.22 * (1.0 - section.bore) * heave;

    vec2 point = Outline(section, across);
    vec2 tangent = Outline(section, across + 0.02) - Outline(section, across - 0.02);
    float share = point.y / max(section.height, 1e-3);
    float splash = Splash(section, tumble);
    float atCrest = exp(-across * across / 0.004);
    vRaised = point.y + 0.6 * section.height * splash * atCrest;
    vSwash = point.x - metresOut - CrestToFoam;

    // Its last metre rides up the sand.
    float base = _LD_TideLevel + crest.slope * max(vSwash - crest.stray + 0.1, 0.0);
    vFromEye = vec3(crest.fromEye - Sea * point.x, base + vRaised - _CameraPosition.y).xzy;
    vNormal = vec3(Sea.x * tangent.y, abs(tangent.x), Sea.y * tangent.y);
    vRolled = vec2(s + 3.7 * number, point.x + 0.7 * (sign(across) * (1.0 - share) * section.height - _LD_Time));
    vAcross = across;
    vWhite = Whiteness(section, across);
    vHeap = tumble * section.bore;
    // From above, a torn sheet would be a hole in the wave.
    vSpray = atCrest * min(3.0 * splash, 1.0) * (1.0 - smoothstep(0.12, 0.28, -vFromEye.y / length(vFromEye)));
    vThin = share * share * section.steep * (1.0 - section.bore);
    gl_Position = EyeToClip(vFromEye);
}
#endif
