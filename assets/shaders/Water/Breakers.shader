// Bends each copy of a flat strip into one of the waves coming in: a swell that steepens, tips over, and rolls on as
// white water. The first pass lays its depth, so that a wave's face hides its back.
#pragma shader "Quillmarsh/Beach/Breakers"
#pragma queue 2610
#pragma property color _BedColor 0.52 0.46 0.37 1
#pragma pass SRPDefaultUnlit cull=Off colormask=0
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha

#include "Engine/Mesh.glsl"
#include "Water/Water.glsl"

VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec4 vWave;  // height as a share of the crest's, white water, how far the lip is thrown, opacity
VARYING vec2 vRoll;  // a point that rolls with the white water

#ifdef VERTEX
// A wave's cross-section at one place and moment. Lengths are metres.
struct Section {
    float height;
    float steep;  // 0 a swell, 1 about to tip over
    float curl;   // 0 to 1 as the lip is thrown and falls
    float bore;   // 0 to 1 as it collapses
};

Section SectionOf(Wave wave, float metresOut)
{
    float broken = Broken(wave, metresOut - 0.8);
    float bore = smoothstep(0.55, 1.0, broken);
    float steep = 1.0 - smoothstep(0.0, 9.0, metresOut - wave.breaksAt);
    float left = mix(1.0, 0.2 + 0.5 * metresOut / max(wave.breaksAt, 1.0), bore) * smoothstep(-0.3, 1.6, metresOut);
    return Section(wave.height * mix(0.45, 1.0, steep) * left, steep, smoothstep(0.0, 0.75, broken) * (1.0 - bore), bore);
}

// The point of the surface that lies at x when the water is flat: metres shoreward of the crest, and metres up.
vec2 Outline(Section section, float x)
{
    float face = mix(mix(0.9, 0.2 + 0.5 * section.height, section.steep), 0.18 + 0.7 * section.height, section.bore);
    float u = x / (x > 0.0 ? face : mix(1.9, 1.3, section.steep));
    float hump = exp(0.35 - sqrt(0.1225 + 1.4 * u * u)) * (1.0 - smoothstep(1.5, 2.6, abs(u)));
    float lip = section.curl * exp(-x * x / 0.03);
    float lean = 0.45 * section.steep * (1.0 - section.bore) * hump * hump;
    return vec2(x + section.height * (lean + 0.95 * lip), section.height * (hump - 0.5 * lip * lip * section.curl));
}

// The ground point on the crest. White water keeps to the swash's ragged lines, as its foam does.
vec2 CrestPoint(float s, float metresOut, float ragged)
{
    float slant = CoastOffset(s + 0.5) - CoastOffset(s - 0.5);
    float across = sqrt(1.0 + slant * slant);
    float slope = SlopeOfSediment(Sediment(s));
    float seaward = SeaOffset + CoastOffset(s) + (metresOut - _LD_TideLevel / slope) * across;
    vec2 p = (Along * s + Sea * seaward) / dot(Along, Along);
    return p + Sea * ((0.08 * Undulation(p) / slope + ragged * ShoreIrregular(p)) * across);
}

void main()
{
    const float Crest = -0.3, Squeeze = 0.55;
    float s = _WR_Origin.x + inPosition.x;
    float number = floor(SwashPhase(_WR_Origin.x) * WavesPerCycle) + float(4 - gl_InstanceID);
    float metresOut = (number / WavesPerCycle - SwashPhase(s)) * WaveTravel();
    Wave wave = WaveAt(number, s);
    Section section = SectionOf(wave, metresOut);

    // The foot of a bore is where its foam begins.
    float x = (inPosition.z - Crest) * Squeeze;
    vec2 crest = CrestPoint(s, metresOut + 0.3, section.bore);
    float range = distance(crest, _CameraPosition.xz);
    section.height *= (1.0 - smoothstep(0.7, 1.0, range / _WR_Origin.y)) * (1.0 - smoothstep(14.0, 24.0, metresOut)) * _LD_Bore.z;
    float tumble = Noise2(vec2(s * 1.4, x * 3.5 - 4.0 * _LD_Time), 361u);
    section.height *= 1.0 + (0.3 * section.bore + 0.1 * section.curl) * tumble;

    vec2 point = Outline(section, x);
    vec2 tangent = Outline(section, x + 0.03) - Outline(section, x - 0.03);
    vec2 ground = crest - _CameraPosition.xz - Sea * point.x;
    vFromEye = vec3(ground.x, _LD_TideLevel + point.y - _CameraPosition.y, ground.y);
    vNormal = vec3(Sea.x * tangent.y, tangent.x, Sea.y * tangent.y);

    float share = point.y / max(section.height, 1e-3);
    float white = max(section.bore * smoothstep(-1.6, -0.1, x), 1.2 * section.curl * exp(-(x + 0.03) * (x + 0.03) / 0.04));
    vWave = vec4(share, white, section.curl + 0.5 * section.steep * (1.0 - section.bore), point.y / mix(0.1, 0.03, white));
    vRoll = vec2(s + 3.7 * number, 1.5 * x - 0.9 * _LD_Time);
    gl_Position = EyeToClip(vFromEye);
}
#elif defined(PASS_SRPDefaultUnlit)
void main()
{
    if (vWave.w < 1.0) discard;
}
#else
out vec4 outColor;

// Looking into a wave's face: green water over the sand, glowing where the crest is thin.
vec3 Body(View view, Water water)
{
    vec3 through = Transmittance(view, water.depth + 0.35);
    vec3 color = _BedColor.rgb * Daylight(view, 1.0) * through + DeepColor(view, 1.0) * (1.0 - Brightest(through));
    float backlit = max(dot(-view.toEye.xz, _LD_SunDir.xz), 0.0);
    vec3 behind = 0.5 * _LD_SkyHorizon.rgb + SunLight() * (0.1 + 0.35 * backlit * backlit);
    return color * 0.8 + behind * _LD_WaterScatter.rgb * vec3(0.8, 1.0, 0.7) * (0.45 * vWave.x * vWave.x * min(vWave.z, 1.0));
}

void main()
{
    if (vWave.w <= 0.0 || Ablated(AblateWater)) discard;
    View view = ViewOf(vFromEye);
    vec3 normal = normalize(vNormal);
    view.stretch = min(view.stretch, 1.0 / max(abs(dot(normal, view.toEye)), 0.05));
    Water water = WaterAt(view, SiteAt(view.world.xz));
    water.ripples.rise -= normal.xz / max(normal.y, 0.25);
    vec4 layer = Over(SurfaceLayer(view, water, NoFilm, 1.0), vec4(Body(view, water), 1.0));

    const float RollMetres = 7.0;
    vec4 roll = Detail(_FoamMap, view, vRoll / RollMetres, RollMetres);
    float clots = 0.55 * roll.y + 0.2 * roll.x + roll.a - 0.875;
    float white = Ablated(AblateFoam) ? 0.0 : smoothstep(0.3, 0.7, vWave.y + clots * min(3.0 * vWave.y, 1.0));
    water.pattern.y = roll.y;
    water.wake.fresh = 1.0;
    vec3 foam = FoamColor(view, water, normalize(normal + vec3(0.0, 0.8, 0.0)), 1.0) * clamp(0.8 + 0.25 * vWave.x + 0.45 * clots, 0.0, 1.1);
    layer = Over(vec4(foam, 1.0) * white, layer);
    outColor = ThroughAir(layer, view.world) * smoothstep(0.0, 1.0, vWave.w);
}
#endif
