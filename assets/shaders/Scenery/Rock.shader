#pragma shader "Quillmarsh/Beach/Rock"
#pragma queue 1995
#pragma property sampler2D _Face grey
#pragma property sampler2D _Noise grey
#pragma property color _DarkRock 0.44 0.43 0.42
#pragma property color _PaleRock 0.76 0.71 0.63
#pragma property color _Rust 0.63 0.5 0.37
#pragma property color _Lichen 0.7 0.64 0.42
#pragma property color _Turf 0.37 0.41 0.27
#pragma property color _DryTurf 0.52 0.5 0.35
#pragma property color _Heather 0.34 0.3 0.26
#pragma property color _Gorse 0.26 0.3 0.21
#pragma pass Forward
#pragma pass ShadowCaster

// Bedded sea cliffs with turf on top. The mesh gives the mass; buttresses and gullies are pushed into it here, and
// the beds and joints come from maps/rock.png (rg: slope, b: tone, a: openness to the sky).

#include "Beach/Shape.glsl"
#include "Engine/Mesh.glsl"
#include "Engine/Shadows.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vPlace;  // metres along the shore, up the beds and seaward, within the headland
centroid VARYING vec2 vFallen;  // 0 on the cliff, 1 to 2 on a fallen block; the height above the ground
centroid VARYING vec4 vAir;

const vec3 AlongAxis = vec3(Along.x, 0.0, Along.y);
const vec3 SeaAxis = vec3(Sea.x, 0.0, Sea.y);

#ifdef VERTEX
// Metres by which the sea has cut the face back, at a place along the shore and a height.
float CutBack(vec2 at)
{
    vec2 leaning = vec2(at.x + 0.2 * at.y, at.y);
    float gullies = 1.0 - abs(Noise2(leaning * vec2(0.06, 0.012), 5003u));
    return 4.2 * gullies * gullies * gullies + 1.7 * abs(Noise2(leaning * vec2(0.21, 0.07), 5009u)) + 0.5 * Noise2(at * vec2(0.4, 0.3), 5011u);
}

void main()
{
    vec3 world = ObjectToWorld() * vec4(inPosition, 1.0);
    vec2 at = vec2(dot(world, AlongAxis), world.y);
    float steep = smoothstep(0.15, 0.6, length(inNormal.xz));
    float standing = step(inUv.x, 0.5);
    float cut = standing * smoothstep(0.0, 3.0, inUv.y) * mix(0.6, 1.0, steep);
    float depth = CutBack(at);
    vec2 slope = vec2(CutBack(at + vec2(0.8, 0.0)) - depth, CutBack(at + vec2(0.0, 0.8)) - depth) / 0.8;

    vWorld = world - SeaAxis * (cut * depth);
    vFallen = inUv;
    vNormal = inNormal + cut * dot(inNormal, SeaAxis) * (slope.x * AlongAxis + vec3(0.0, slope.y, 0.0));
    float dip = 0.045 * dot(inPosition, AlongAxis) + 2.2 * Noise1(at.x * 0.017, 5021u) + 0.05 * dot(inPosition, SeaAxis);
    // Where the face leans back, height alone would stretch the beds across it.
    dip += 0.45 * cut * depth + 19.0 * inUv.x;
    vPlace = vec3(dot(inPosition, AlongAxis), vWorld.y + dip, dot(inPosition, SeaAxis) - cut * depth);
    vAir = AirTo(vWorld, _LD_Haze.z);
    gl_Position = WorldToClip(vWorld);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

const float FaceMetres = 26.0;

// `side` is 0 where the rock faces the sea, and 1 where it faces along the shore.
vec4 FaceAt(float side)
{
    vec4 beds = mix(texture(_Face, vPlace.xy / FaceMetres), texture(_Face, vPlace.zy / FaceMetres), side);
    float fineness = vFallen.x > 0.5 ? 2.2 : 1.0;
    vec4 close = texture(_Face, vec2(4.3 * vPlace.x + 3.1 * vPlace.z, 5.1 * vPlace.y + 1.5 * vFallen.x * vPlace.z) * (fineness / FaceMetres));
    return vec4(2.0 * (beds.rg - 0.5) + 1.1 * (close.rg - 0.5), beds.b + 0.45 * (close.b - 0.5), beds.a * (0.55 + 0.5 * close.a));
}

vec3 RockColor(vec4 face, vec4 broad, vec4 streaks, vec4 patches)
{
    vec3 color = mix(_DarkRock.rgb, _PaleRock.rgb, clamp(face.b + 0.7 * (broad.r - 0.5), 0.0, 1.0));
    color = mix(color, _Rust.rgb, 0.55 * smoothstep(0.5, 0.8, streaks.g) * smoothstep(0.35, 0.7, broad.g));
    color *= 1.0 - 0.55 * smoothstep(0.5, 0.78, streaks.r) * smoothstep(0.35, 0.6, broad.g + 0.5 * (patches.g - 0.5));

    // Up from the sea: black where the spray wets it, then a belt of yellow lichen.
    float height = vWorld.y + 5.0 * (patches.r - 0.5);
    float lichen = smoothstep(3.0, 6.0, height) * (1.0 - smoothstep(7.0, 14.0, height)) * smoothstep(0.56, 0.68, patches.g) * face.a;
    return mix(color, _Lichen.rgb, 0.45 * lichen) * mix(0.72, 1.0, smoothstep(1.0, 4.5, height));
}

// `bush` is how deep the place lies in gorse and heather, whose clumps are dark beneath.
vec3 TurfColor(vec4 broad, vec4 patches, vec4 tufts, float bush)
{
    vec3 grass = mix(_Turf.rgb, _DryTurf.rgb, smoothstep(0.35, 0.75, 0.5 * (broad.g + patches.g)));
    grass = mix(grass, 1.25 * _DryTurf.rgb, 0.7 * smoothstep(0.5, 0.7, tufts.g));
    vec3 scrub = mix(_Heather.rgb, _Gorse.rgb, smoothstep(0.4, 0.6, patches.r)) * (0.35 + 1.1 * tufts.b);
    return mix(grass, scrub, bush) * (0.3 + 0.5 * patches.r + 0.9 * tufts.r);
}

void main()
{
    bool fallen = vFallen.x > 0.5;
    vec3 facet = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 mass = normalize(fallen ? facet + 0.45 * vNormal : vNormal);
    float seaward = dot(mass, SeaAxis), sideways = dot(mass, AlongAxis);
    float side = smoothstep(0.55, 0.9, sideways * sideways / (seaward * seaward + sideways * sideways + 1e-3));
    vec4 face = FaceAt(side);
    vec3 normal = normalize(mass + (fallen ? 1.1 : 1.5) * (face.x * mix(AlongAxis, SeaAxis, side) + vec3(0.0, face.y, 0.0)));

    vec2 slanted = vPlace.xz + vec2(0.0, 0.8 * vWorld.y);
    vec4 broad = texture(_Noise, slanted / 110.0);
    vec4 patches = texture(_Noise, slanted / 13.0);
    vec4 tufts = texture(_Noise, vec2(slanted.x + 0.6 * slanted.y, 0.5 * vPlace.z + 2.2 * vWorld.y) / 9.0);
    vec4 streaks = texture(_Noise, vec2((vPlace.x + vPlace.z) / 11.0, vWorld.y / 90.0));

    // Turf takes what is level enough and out of the surf's reach, and creeps along the ledges.
    float level = mass.y + 0.3 * face.y + 0.55 * (patches.r - 0.5) + 0.45 * (broad.g - 0.5) + 0.35 * (tufts.r - 0.5) + 0.004 * vWorld.y;
    float turf = fallen ? 0.0 : smoothstep(0.62, 0.68, level) * smoothstep(1.6, 3.2, vWorld.y + 3.0 * (patches.g - 0.5));
    float bush = smoothstep(0.56, 0.61, 0.5 * broad.r + 0.3 * patches.b + 0.2 * tufts.b);
    vec3 rock = RockColor(face, broad, streaks, patches) * (fallen ? 0.45 + 0.45 * vFallen.x : 1.0);
    vec3 albedo = mix(rock, TurfColor(broad, patches, tufts, bush), turf);
    albedo *= 1.0 - 0.35 * _LD_GlobalWet;
    normal = normalize(mix(normal, mass + vec3(patches.b - 0.7, 0.25, patches.g - 0.5) + 1.2 * vec3(tufts.g - 0.5, 0.0, tufts.b - 0.7), turf));
    // Little light gets in between the blocks, or under them.
    float clear = smoothstep(-0.1, fallen ? 0.7 : 1.4, vFallen.y);
    float open = mix(fallen ? 0.5 + 0.5 * face.a : face.a, 1.0, turf) * mix(0.35, 1.0, clear);

    float shadow = SunShadow(vWorld, mass) * smoothstep(-0.1, 0.15, dot(mass, _LD_SunDir.xyz)) * smoothstep(0.15, 0.6, open);
    vec3 color = albedo * ((FillLight(normal) + 0.6 * GroundBounce(mass)) * (0.2 * clear + open) + SunDiffuse(normal) * shadow + TorchLight(vWorld, normal));
    outColor = vec4(color * vAir.a + vAir.rgb, 1.0);
}
#endif
