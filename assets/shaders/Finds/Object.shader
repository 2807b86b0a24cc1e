// Everything small that lies or lives on the beach: finds, animals and their signs. On the sand it is as wet as its
// place and shaded where it meets the ground; `_Held` lifts it out of all that and lights it for the hand.
#pragma shader "Quillmarsh/LookDev/Object"
#pragma keywords SKINNED
#pragma property color _BaseColor 1 1 1 1
#pragma property sampler2D _BaseMap white
#pragma property vec4 _UVTransform 1 1 0 0
#pragma property float _RoughnessFactor 1
#pragma property sampler2D _RoughnessMap white
#pragma property sampler2D _NormalMap normal
#pragma property float _Translucency 0
#pragma property float _WetDarken 0.65
#pragma property float _WetDeepen 0.5
#pragma property float _WetRoughness 0.16
#pragma property float _SeeThrough 0
#pragma property float _GroundY -1000
#pragma property float _ContactAO 0.015
#pragma property float _Rim 0
#pragma property float _Held 0
#pragma property float _HeldWet 0
#pragma property float _HeldTranslucency 0
// The ground's own map of sand grains (slopes, brightness and specks), for sand on the small things below.
#pragma property sampler2D _GrainMap grey
// For small life that lies in the wet sand: how many of its lengths above the ground wet sand clings to it (0 for
// none), that sand's colour when dry, how far the sun and the sand have bleached its own colour towards chalk, 0 to
// 1, and the fine growth lines across its v, as lines per unit of v and the tilt of their flanks.
#pragma property float _SandCling 0
#pragma property color _ClingColor 0.62 0.56 0.47 1
#pragma property float _Bleach 0
#pragma property float _GrowthLines 0
#pragma property float _GrowthRelief 0
// For what is made of the beach's sand: how strongly its grains show, 1 for as strongly as on the ground.
#pragma property float _SandGrain 0
// For a mark dug in the sand: how far a noise over it shifts the base map's u (0 for none), so that its rings are
// not drawn with compasses; the strength of the crumbs of dug sand where that u is over a quarter, 1 for as strong
// as the grains on the ground; and how far the base map's alpha lets the ground beneath show, which needs blending
// by source alpha.
#pragma property float _Ragged 0
#pragma property float _Crumbs 0
#pragma property float _MapCover 0
// Indoors: the share of the sun that comes in, what the walls throw back of it, its shadows' blur in metres, and the
// share of its highlight that shows, none when it comes from a window too broad to glint.
#pragma property float _SunShare 1
#pragma property color _Bounce 0 0 0 1
#pragma property float _ShadowBlur 0
#pragma property float _SunGlint 1
#pragma property float _SrcBlend 1
#pragma property float _DstBlend 0
#pragma property float _ZWriteOn 1
#pragma property float _CullMode 0
// For glass alone: lays down its depth, and dyes what lies behind it.
#pragma pass SRPDefaultUnlit blend=DstColor,Zero,Zero,One cull=[_CullMode]
#pragma pass Forward blend=[_SrcBlend],[_DstBlend],One,One zwrite=[_ZWriteOn] cull=[_CullMode]
#pragma pass ShadowCaster cull=Off

#include "Beach/Swash.glsl"
#include "Beach/Tiles.glsl"
#include "Engine/Mesh.glsl"
#include "Engine/Shadows.glsl"
#include "Finds/Glass.glsl"
#include "Finds/ShoreLife.glsl"

#ifndef PASS_Forward

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = inUv * _UVTransform.xy + _UVTransform.zw;
    gl_Position = ObjectToClip(ObjectToWorld(), inPosition);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

void main()
{
    outColor = vec4(Dyed(_BaseColor.rgb * texture(_BaseMap, vUv).rgb, 1.5), 1.0);
}
#endif

#else

VARYING vec3 vWorld;
VARYING float vAboveGround;
VARYING vec3 vNormal;
VARYING vec4 vTangent;
centroid VARYING vec4 vColorAndWet;
VARYING vec2 vUv;
centroid VARYING vec4 vAir;
VARYING vec3 vFromMiddle;
VARYING vec3 vOwn;         // on the model, in its own units
VARYING float vClingTop;   // metres above the ground up to which sand clings
VARYING vec3 vGrainAt;     // in grain maps

#ifdef VERTEX
// Metres above the ground up to which the swash wets things: a shell all over, a gull to its knees.
const float SplashHeight = 0.2;
// Across the ground's map of grains as it lies on small things: finer than on the ground, as sand looks to one who
// stoops to it.
const float GrainMapMetres = 0.35;

// Creatures that are drawn together each bring their own, as (height, 1) in their record.
float GroundY()
{
    return inRecordA.y > 0.5 ? inRecordA.x : _GroundY;
}

float WetnessAt(vec3 world)
{
    if (_Held > 0.5) return _HeldWet;
    float low = 1.0 - smoothstep(0.5 * SplashHeight, SplashHeight, world.y - GroundY());
    return max(low * Wetness(SwashDistance(world.xz, GroundY(), _LD_TideLevel)), _LD_GlobalWet);
}

void main()
{
    mat4x3 toWorld = ObjectToWorld();
    float hand = sign(determinant(mat3(toWorld)));
    vWorld = toWorld * vec4(inPosition, 1.0);
    vAboveGround = vWorld.y - GroundY();
    vNormal = NormalToWorld(toWorld, inNormal);
    vTangent = vec4(toWorld * vec4(inTangent.xyz, 0.0), inTangent.w * hand);
    vColorAndWet = vec4(_BaseColor.rgb * inColor.rgb, WetnessAt(vWorld));
    vUv = inUv * _UVTransform.xy + _UVTransform.zw;
    vFromMiddle = mat3(toWorld) * inPosition / length(toWorld[0]);
    vOwn = inPosition;
    vClingTop = _SandCling * length(toWorld[0]);
    // Offset by where the object stands, within one map, which keeps the grains steady far out.
    vGrainAt = (mat3(toWorld) * inPosition + mod(toWorld[3], GrainMapMetres)) / GrainMapMetres;
    vAir = AirTo(vWorld, 1.0);
    gl_Position = ObjectToClip(toWorld, inPosition);
}
#else
out vec4 outColor;

vec3 MappedNormal(vec3 smoothNormal, float relief)
{
    vec3 tangent = vTangent.xyz - smoothNormal * dot(smoothNormal, vTangent.xyz);
    tangent *= inversesqrt(max(dot(tangent, tangent), 1e-20));
    vec3 bitangent = cross(smoothNormal, tangent) * vTangent.w;
    vec3 tilt = texture(_NormalMap, vUv).xyz * 2.0 - 1.0;
    tilt.y += GrowthTilt(vUv);
    return normalize((tangent * tilt.x + bitangent * tilt.y) * relief + smoothNormal * max(tilt.z, 0.05));
}

// Relief finer than a pixel widens the highlight instead of making it sparkle (Tokuyoshi and Kaplanyan, "Improved
// geometric specular antialiasing").
float RoughnessAtThisSize(float roughness, vec3 normal)
{
    vec3 across = dFdx(normal), up = dFdy(normal);
    float spread = min(0.25 * (dot(across, across) + dot(up, up)), 0.1);
    return sqrt(sqrt(roughness * roughness * roughness * roughness + spread));
}

// How much of the sky a point sees, this close to the sand.
float OpenSky(vec3 normal)
{
    float clearance = smoothstep(0.0, max(_ContactAO, 1e-4), vAboveGround);
    return max(mix(0.45 + 0.3 * normal.y, 1.0, clearance), _Held);
}

float BlurredShadow(vec3 normal)
{
    vec3 across = normalize(cross(_ShadowToSun.xyz, vec3(0.1, 1.0, 0.0)));
    vec3 up = cross(across, _ShadowToSun.xyz);
    int taps = _ShadowBlur > 0.0 ? 8 : 1;
    float lit = 0.0;
    for (int i = 0; i < taps; ++i) {
        float turn = 2.39996 * float(i);  // the golden angle
        vec3 aside = (across * cos(turn) + up * sin(turn)) * sqrt((float(i) + 0.5) / 8.0);
        vec3 clearOfSelf = normal * max(-dot(aside, normal), 0.0) + 0.5 * _ShadowToSun.xyz;
        lit += SunShadow(vWorld + (aside + clearOfSelf) * _ShadowBlur, normal);
    }
    return lit / float(taps);
}

void main()
{
    bool glass = _Translucency > 0.5;
    float roughness = clamp(_RoughnessFactor * texture(_RoughnessMap, vUv).g, 0.08, 1.0);
    // On glass the water lies as a film that levels its frost, and runs off the roughest, worn edges first.
    float wet = vColorAndWet.a * (glass ? 1.0 - 0.85 * smoothstep(0.7, 0.85, roughness) : 1.0);
    vec3 smoothNormal = normalize(vNormal);
    vec3 toEye = normalize(_CameraPosition.xyz - vWorld);
    // A sliver of a triangle may be rasterised the wrong way round; its normal knows better.
    float side = gl_FrontFacing || dot(smoothNormal, toEye) > 0.0 ? 1.0 : -1.0;

    Surface surface;
    surface.world = vWorld;
    surface.fromMiddle = vFromMiddle;
    surface.toEye = toEye;
    surface.smoothNormal = smoothNormal * side;
    surface.normal = MappedNormal(smoothNormal, 1.0 - (glass ? 0.9 : 0.3) * wet) * side;
    vec2 baseUv = RaggedUv(vUv, vGrainAt);
    vec4 base = texture(_BaseMap, baseUv);
    vec4 grain = SandGrain(vGrainAt, smoothNormal, baseUv.x);
    surface.normal = TiltedByGrain(surface.normal, grain, vTangent.xyz * side, surface.smoothNormal);

    // Water fills the pores: light goes further in before it comes back, darker and deeper in colour.
    vec3 dry = Bleached(Grained(vColorAndWet.rgb * base.rgb, grain));
    vec3 soaked = dry * _WetDarken * pow(max(dry, 1e-5) / max(Luminance(dry), 1e-3), vec3(_WetDeepen));
    surface.albedo = mix(dry, soaked, wet);
    float cling = AddClingingSand(surface, vOwn, vGrainAt, vAboveGround, vClingTop, wet);
    roughness = mix(roughness, 1.0, cling);
    // The film on glass is thin over the frost's pits, so it shows one broad sheen rather than a mirror's glints.
    float wetRoughness = glass ? 0.32 : _WetRoughness;
    surface.roughness = RoughnessAtThisSize(mix(roughness, min(roughness, wetRoughness), wet), surface.normal);
    surface.translucency = max(_Translucency, _HeldTranslucency);
    surface.openSky = mix(OpenSky(surface.smoothNormal), 1.0, cling);
    surface.sun = _SunShare * (Ablated(AblateShadows) ? 1.0 : BlurredShadow(surface.smoothNormal));
    surface.sunBehind = _SunShare;
    surface.bounce = _Bounce.rgb * (Luminance(SunLight()) * 0.8 + 5.0 * _LD_AmbientSky.rgb);
    // The roughness map's alpha is how much light the skin stops: 1 on all but milky stone, which lets some in.
    surface.translucency = max(surface.translucency, 1.0 - texture(_RoughnessMap, vUv).a);

    float frost = glass ? smoothstep(0.25, 0.5, roughness) * (1.0 - 0.9 * wet) : 0.0;
    surface.roughness = mix(surface.roughness, 0.8, frost * frost);
    vec3 body = glass ? GlassLight(surface, frost, _Held) : BodyLight(surface, _Held);
    body += RimLight(surface, mix(_Rim, _LD_ExamineRim, _Held));
    surface.sun *= _SunGlint;  // from here on the sun only glints
    vec3 gloss = GlossLight(surface, _Held) * (1.0 - 0.6 * frost);

    // Frost hides what is behind glass, the more so towards its edges; water clears it. Gloss is never see-through.
    float facing = clamp(dot(surface.smoothNormal, surface.toEye), 0.0, 1.0);
    // In the hand the beach beyond is blurred by depth, which the glass hides, so water clears it no further there.
    float opacity = 1.0 - min(_SeeThrough * (1.0 + wet * (1.0 - _Held)), 0.9) * facing * mix(0.75, 0.55, frost);
    outColor = vec4((body + gloss / opacity) * vAir.a + vAir.rgb, opacity * mix(1.0, base.a, _MapCover));
}
#endif

#endif
