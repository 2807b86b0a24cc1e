// Bends each copy of a flat strip into one of the waves coming in: a swell that steepens, tips over, and rolls on as
// white water. The first pass lays its depth, so that a wave's face hides its back.
#pragma shader "Quillmarsh/Beach/Breakers"
#pragma queue 2610
#pragma property color _BedColor 0.5 0.46 0.39 1
// The strip's extent behind its crest line and before it, and where that line lies.
#pragma property vec3 _Strip 4.2 2.5 -0.3
#pragma pass SRPDefaultUnlit cull=Off colormask=0
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha

#include "Engine/Mesh.glsl"
#include "Water/Layer.glsl"
#include "Water/Section.glsl"

VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec2 vHeap;   // -1 in a hollow of the white water to 1 on a heap, and 1 at the wave's foot
VARYING vec4 vLook;   // white water, spray, thinness and opacity, each from 0 to about 1
VARYING vec4 vPlace;  // swash distance, metres above the sea, and a point that rolls with the white water

#ifdef VERTEX
// The ground point at a distance from the water line. With `ragged` it keeps to the swash's ragged lines, as the foam
// does. Its z is the metres by which that has moved it out, and its w the beach's slope.
vec4 PointOut(float s, float metresOut, float ragged)
{
    float before = CoastOffset(s - 0.5), after = CoastOffset(s + 0.5);
    float across = length(vec2(after - before, 1.0));
    float slope = SlopeOfSediment(Sediment(s));
    float seaward = metresOut - _LD_TideLevel / slope;
    vec2 p = (Along * s + Sea * (SeaOffset + 0.5 * (before + after) + seaward * across)) / dot(Along, Along);
    float relief = BeachHeight(p, seaward + 0.3, 0.0);  // All but the slope.
    float stray = ragged * ShoreIrregular(p);
    return vec4(p + Sea * ((relief / slope + stray) * across), stray, slope);
}

void main()
{
    float s = _WR_Origin.x + inPosition.x;
    float number = floor(SwashPhase(_WR_Origin.x) * WavesPerCycle) + float(4 - gl_InstanceID);
    float metresOut = (number / WavesPerCycle - SwashPhase(s)) * WaveTravel();
    Section section = SectionOf(WaveAt(number, s), metresOut);

    // The foam on the sea begins under the foot of a bore.
    const float CrestToFoam = 0.25;
    vec4 place = PointOut(s, metresOut + CrestToFoam, section.bore);
    vec2 crest = place.xy - _CameraPosition.xz;
    float shown = (1.0 - smoothstep(0.7, 1.0, length(crest) / _WR_Origin.y)) *
                  (1.0 - smoothstep(0.6, 1.0, metresOut / WaveTravel()));
    float across = (inPosition.z - _Strip.z) / (inPosition.z > _Strip.z ? _Strip.y : _Strip.x);
    across = clamp(across, -1.0, 1.0) * step(0.005, section.height * shown * _LD_Bore.z);
    float tumble = Noise2(vec2(s * 1.3, across * 4.0 - 3.5 * _LD_Time), 361u);
    section.height *= shown * _LD_Bore.z * (1.0 + (0.3 * section.bore + 0.12 * section.curl) * tumble);

    vec2 point = Outline(section, across);
    vec2 tangent = Outline(section, across + 0.02) - Outline(section, across - 0.02);
    float share = point.y / max(section.height, 1e-3);
    float atCrest = exp(-across * across / 0.004);
    float white = max(section.bore * smoothstep(-0.7, -0.05, across) * smoothstep(-0.5, 0.4, metresOut),
                      1.3 * section.curl * exp(-(across + 0.02) * (across + 0.02) / 0.012));

    // Where the lip lands, the crest is drawn up into a sheet that is torn to spray.
    float splash =
        section.bore * mix(1.0, 0.45, section.bore) * (1.0 + 0.6 * tumble) * smoothstep(0.1, 0.24, section.height);
    point.y += 0.6 * section.height * splash * atCrest;

    // No crest is straight or level.
    float unbroken = 1.0 - section.bore;
    point.y *= 1.0 + 0.22 * unbroken * Noise2(vec2(s * 0.7 + number, 0.6 * (point.x - _LD_Time)), 362u);
    vec2 ground = crest - Sea * (point.x + 0.5 * unbroken * Noise1(s * 0.23 + 5.0 * number, 363u));
    // Its last metre rides up the sand.
    float swash = point.x - metresOut - CrestToFoam;
    float base = _LD_TideLevel + place.w * max(swash - place.z + 0.1, 0.0);
    vFromEye = vec3(ground.x, base + point.y - _CameraPosition.y, ground.y);
    vNormal = vec3(Sea.x * tangent.y, abs(tangent.x), Sea.y * tangent.y);
    float sideOn = 1.0 - smoothstep(0.12, 0.28, -vFromEye.y / length(vFromEye));
    vHeap = vec2(tumble * section.bore, across);
    vLook = vec4(white, atCrest * min(3.0 * splash, 1.0) * sideOn, share * share * section.steep * (1.0 - section.bore),
                 point.y / 0.1);
    vPlace = vec4(swash, point.y, s + 3.7 * number,
                  point.x + sign(across) * 0.7 * (1.0 - share) * section.height - 0.7 * _LD_Time);
    gl_Position = EyeToClip(vFromEye);
}
#elif defined(PASS_SRPDefaultUnlit)
void main()
{
    if (vLook.w < 1.0 || vLook.y > 0.1) discard;
}
#else
out vec4 outColor;

// Looking into a wave's face: green water over the sand, glowing where the crest is thin.
vec3 Body(View view, Water water)
{
    vec3 through = Transmittance(view, 0.65 * water.depth + 0.1);
    vec3 color = _BedColor.rgb * Daylight(view, 1.0) * through + DeepColor(view, 1.0) * (1.0 - Brightest(through));
    float backlit = max(dot(-view.toEye.xz, _LD_SunDir.xz), 0.0);
    vec3 behind = 0.7 * _LD_SkyHorizon.rgb + SunLight() * (0.12 + 0.25 * backlit * backlit);
    return 0.85 * color +
           behind * (_LD_WaterScatter.rgb * vec3(0.8, 0.8, 0.65) + vec3(0.03, 0.02, 0.015)) * (0.8 * vLook.z);
}

// Tumbling clots, each lit from above and shading the one below.
vec4 WhiteWater(View view, Water water, vec3 normal)
{
    const float Metres = 4.5;
    vec2 uv = vPlace.zw / Metres;
    vec4 here = Detail(_FoamMap, view, uv, Metres);
    vec4 above = Detail(_FoamMap, view, uv - vec2(0.0, 0.025 / Metres), Metres);
    float clots = 0.45 * here.y + 0.2 * here.x + 1.2 * here.w + 0.25 * water.pattern.z - 1.05;
    float relief = 0.3 * (here.y - above.y) + 1.3 * (here.w - above.w);

    water.pattern.y = here.y;
    water.wake.fresh = 1.0;
    float open = clamp(0.66 + 0.7 * vPlace.y + 0.13 * vHeap.x + 0.45 * clots + relief + 0.3 * vLook.y, 0.3, 1.05);
    vec3 lit = FoamColor(view, water, normalize(normal + vec3(0.0, 1.0, 0.0)), open * open) * (0.5 + 0.55 * open);
    lit *= mix(vec3(0.8, 0.95, 0.88), vec3(1.0), smoothstep(0.3, 0.8, open));
    float white = smoothstep(0.35, 0.7, min(vLook.x, 0.95) + clots * min(3.0 * vLook.x, 1.0));
    float torn =
        smoothstep(-0.1, 0.1, 0.62 + 0.9 * clots - max(vLook.y, 2.3 * vHeap.y - 0.95)) * min(40.0 * vLook.w, 1.0);
    return vec4(lit, 1.0) * (Ablated(AblateFoam) ? 0.0 : white * torn);
}

void main()
{
    if (vLook.w <= 0.0 || Ablated(AblateWater)) discard;
    vec3 normal = normalize(vNormal);
    View view = ViewOf(vFromEye);
    view.stretch = min(view.stretch, 1.0 / max(abs(dot(normal, view.toEye)), 0.05));
    // The patterns of the sea are drawn up the face instead of being smeared over it.
    view.local += Sea * vPlace.y;

    const float Slope = 0.07;
    Water water = WaterAt(
        view, Site(dot(view.world.xz, Along), _LD_TideLevel + Slope * vPlace.x, Slope, vPlace.x, 0.0, 0.0, 0.0));
    vec3 body = Body(view, water) * (1.0 + 1.6 * dot(water.ripples.rise, Sea) + 0.5 * (water.clouds - 0.5));
    water.ripples.rise = 2.2 * water.ripples.rise - 0.62 * normal.xz / max(normal.y, 0.5);
    vec4 layer = Over(SurfaceLayer(view, water, NoFilm, 1.0), vec4(body, 1.0)) * (1.0 - smoothstep(0.1, 0.35, vLook.y));
    outColor = ThroughAir(Over(WhiteWater(view, water, normal), layer * smoothstep(0.0, 1.0, vLook.w)), view.world);
}
#endif
