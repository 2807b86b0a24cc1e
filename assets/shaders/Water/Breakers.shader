// Bends each copy of a flat strip into one of the waves coming in: a swell that steepens, tips over, and rolls on as
// white water. The first pass lays its depth, so that a wave's face hides its back.
#pragma shader "Quillmarsh/Beach/Breakers"
#pragma queue 2610
#pragma property color _BedColor 0.5 0.46 0.39 1
#pragma pass SRPDefaultUnlit cull=Off colormask=0
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha

#include "Water/Bend.glsl"
#include "Water/Layer.glsl"

const float OpaqueFrom = 0.1;  // Metres above the sea, into which a wave fades below that.

#if defined(FRAGMENT) && defined(PASS_SRPDefaultUnlit)
void main()
{
    if (vRaised < OpaqueFrom || vSpray > 0.1) discard;
}
#elif defined(FRAGMENT)
out vec4 outColor;

// Looking into a wave's face: green water over the sand, glowing where the crest is thin.
vec3 Body(View view, Water water)
{
    vec3 through = Transmittance(view, 0.65 * water.depth + 0.1);
    vec3 color = _BedColor.rgb * Daylight(view, 1.0) * through + DeepColor(view, 1.0) * (1.0 - Brightest(through));
    float backlit = max(dot(-view.toEye.xz, _LD_SunDir.xz), 0.0);
    vec3 behind = 0.7 * _LD_SkyHorizon.rgb + SunLight() * (0.12 + 0.25 * backlit * backlit);
    return 0.85 * color +
           behind * (_LD_WaterScatter.rgb * vec3(0.8, 0.8, 0.65) + vec3(0.03, 0.02, 0.015)) * (0.8 * vThin);
}

// Tumbling clots, each lit from above and shading the one below.
vec4 WhiteWater(View view, Water water, vec3 normal)
{
    const float Metres = 4.5;
    vec2 uv = vRolled / Metres;
    vec4 here = Detail(_FoamMap, view, uv, Metres);
    vec4 above = Detail(_FoamMap, view, uv - vec2(0.0, 0.025 / Metres), Metres);
    float clots = 0.45 * here.y + 0.2 * here.x + 1.2 * here.w + 0.25 * water.pattern.z - 1.05;
    float relief = 0.3 * (here.y - above.y) + 1.3 * (here.w - above.w);

    water.pattern.y = here.y;
    water.wake.fresh = 1.0;
    float open = clamp(0.66 + 0.7 * vRaised + 0.13 * vHeap + 0.45 * clots + relief + 0.3 * vSpray, 0.3, 1.05);
    vec3 lit = FoamColor(view, water, normalize(normal + vec3(0.0, 1.0, 0.0)), open * open) * (0.5 + 0.55 * open);
    lit *= mix(vec3(0.8, 0.95, 0.88), vec3(1.0), smoothstep(0.3, 0.8, open));
    float white = smoothstep(0.35, 0.7, min(vWhite, 0.95) + clots * min(3.0 * vWhite, 1.0));
    float torn = smoothstep(-0.1, 0.1, 0.62 + 0.9 * clots - max(vSpray, 2.3 * vAcross - 0.95));
    return vec4(lit, 1.0) * (Ablated(AblateFoam) ? 0.0 : white * torn * min(400.0 * vRaised, 1.0));
}

void main()
{
    if (vRaised <= 0.0 || Ablated(AblateWater)) discard;
    vec3 normal = normalize(vNormal);
    View view = ViewOf(vFromEye);
    view.stretch = min(view.stretch, 1.0 / max(abs(dot(normal, view.toEye)), 0.05));
    // The patterns of the sea are drawn up the face instead of being smeared over it.
    view.local += Sea * vRaised;

    const float Slope = 0.07;
    Site site = Site(dot(view.world.xz, Along), _LD_TideLevel + Slope * vSwash, Slope, vSwash, 0.0, 0.0, 0.0);
    Water water = WaterAt(view, site);
    vec3 body = Body(view, water) * (1.0 + 1.6 * dot(water.ripples.rise, Sea) + 0.5 * (water.clouds - 0.5));
    water.ripples.rise = 2.2 * water.ripples.rise - 0.62 * normal.xz / max(normal.y, 0.5);
    vec4 layer = Over(SurfaceLayer(view, water, NoFilm, 1.0), vec4(body, 1.0)) * (1.0 - smoothstep(0.1, 0.35, vSpray));
    layer *= smoothstep(0.0, OpaqueFrom, vRaised);
    outColor = ThroughAir(Over(WhiteWater(view, water, normal), layer), view.world);
}
#endif
