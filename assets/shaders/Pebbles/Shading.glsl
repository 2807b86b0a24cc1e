// How a pebble looks, on the sand or in the hand.

#pragma property sampler2D _Grain grey
#pragma property float _CellSize 0.12

#include "Beach/PebbleRule.glsl"
#include "Beach/Shape.glsl"
#include "Beach/Swash.glsl"
#include "Engine/Mesh.glsl"
#include "Engine/Shadows.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vStone;        // metres from its centre in its own axes
centroid VARYING float vOpen;  // to the sky
flat VARYING vec4 vColor;   // its rock's colour; how wet it is
flat VARYING vec4 vVein;    // the plane of a quartz vein
flat VARYING vec4 vMarks;   // where on the grain map it lies; how speckled and how banded it is
centroid VARYING vec4 vAir;

#ifdef VERTEX
// `stillDistance` is the swash distance that it would have at still water.
void DescribePebble(vec3 restCentre, vec3 halfSize, float stillDistance, float lifted)
{
    uint identity = PebbleOfCell(ivec2(floor(restCentre.xz / _CellSize)), _CellSize, 1.0).identity;
    uint h = Pcg(identity);
    float slope = abs(restCentre.y) > 0.1 ? clamp(restCentre.y / stillDistance, 0.07, 0.11) : 0.1;
    float swashDistance = stillDistance - _LD_TideLevel / slope;
    // Stones dry one by one, not along a line.
    vColor = vec4(PebbleColor(identity), Wetness(swashDistance + 0.6 * Draw(h, 1u)));

    vec3 across = normalize(vec3(Draw(h, 2u), Draw(h, 3u), Draw(h, 4u)) - 0.5);
    vVein = vec4(across, Draw(h, 5u) < 0.12 ? 0.8 * (Draw(h, 6u) - 0.5) * halfSize.z : 1.0);
    vMarks = vec4(Draw(h, 7u), Draw(h, 8u), Draw(h, 9u), smoothstep(0.6, 1.0, Draw(h, 10u)));
    vStone = inPosition * halfSize;
    vOpen = max(smoothstep(-0.75, 0.55, inPosition.y), lifted);
    vAir = AirTo(vWorld, 1.0);
}
#else
// The grain map at a place in the stone, with `metres` across its whole width.
vec4 Grain(vec2 place, float metres)
{
    return texture(_Grain, place / metres + vMarks.xy);
}

// `coarse` and `fine` are the grain at two sizes.
vec3 ShadePebble(vec3 normal, vec4 coarse, vec4 fine, vec3 extraLight)
{
    float depth = dot(vStone, vVein.xyz) + 0.012 * (coarse.g - 0.5);
    float vein = 1.0 - smoothstep(0.0004, 0.0016 + fwidth(depth), abs(depth - vVein.w));
    float bands = sin(depth * 620.0) * sin(depth * 170.0) * vMarks.w;
    vec3 albedo = vColor.rgb * (1.0 + 0.9 * (coarse.r - 0.5) + (0.35 + vMarks.z) * (fine.a - 0.5) + 0.5 * (fine.g - 0.5) + 0.2 * bands);
    albedo = mix(albedo * mix(vec3(1.0), vec3(1.2, 1.0, 0.78), smoothstep(0.5, 0.85, coarse.g)), vec3(0.55, 0.53, 0.49), 0.8 * vein);

    // Salt leaves a dry stone pale; water brings its colour out. Under water it has no gloss of its own.
    float wet = vColor.a;
    albedo = mix(albedo + 0.02, pow(max(albedo, 0.0), vec3(1.22)) * 0.72, wet);
    float gloss = smoothstep(-0.04, 0.0, vWorld.y - _LD_TideLevel) * vOpen;
    float roughness = mix(0.72, 0.2 + 0.2 * fine.r, wet);

    vec3 toEye = normalize(_CameraPosition.xyz - vWorld);
    float sunAround = SunShadow(vWorld, normal);
    float shadow = sunAround * smoothstep(0.0, 0.5, vOpen);
    float open = mix(0.28, 1.0, vOpen);
    vec3 fill = FillLight(normal) + GroundBounce(normal) * (1.7 * sunAround);
    vec3 color = albedo * (fill * open + SunDiffuse(normal) * shadow + TorchLight(vWorld, normal) * open + extraLight);
    vec3 mirrored = reflect(-toEye, normal);
    vec3 sky = SkyReflection(mirrored, roughness) * smoothstep(-0.1, 0.25, mirrored.y);
    color += gloss * (SunSpecular(normal, toEye, roughness, 0.03) * shadow + sky * SkyFresnel(dot(normal, toEye), roughness, 0.03));
    return color * vAir.a + vAir.rgb;
}
#endif
