// Words drawn in the sand with a finger: a round groove along the mask's strokes, and beside it the sand that the
// finger pushed up.
//
// It draws no sand of its own. It multiplies the ground beneath by how much more or less light the groove catches
// than flat sand would, so grain, wetness and colour all show through. So its queue lies between the
// ground's and the water's.
#pragma shader "SandWriting/SandWriting"
#pragma queue 2510
#pragma property sampler2D _Mask black
#pragma property sampler2D _Noise grey
#pragma property vec4 _Texel 0.0009765625 0.00390625 0 0
#pragma property float _Fade 1
#pragma pass Forward blend=DstColor,Zero,Zero,One zwrite=Off offset=-2,-8

#include "Engine/Mesh.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vTangent;
VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vWorld = ObjectToWorld() * vec4(inPosition, 1.0);
    vNormal = inNormal;
    vTangent = inTangent.xyz;
    vUv = inUv;
    gl_Position = WorldToClip(vWorld);
}
#else
const float GrooveDepth = 0.012;  // metres
const float RimHeight = 0.010;
const float MetresPerTexel = 0.003125;
const vec3 DampSand = vec3(0.58, 0.56, 0.54);  // what the finger uncovers, against the surface
const float LooseSand = 1.2;                  // what it throws up is paler

out vec4 outColor;

// In what follows, a vec3 is a value (z) with its change per texel along u and v (xy).

// The mask's mean on a ring of `radius` texels, or on a wider one where a pixel covers more than that.
vec3 Blurred(vec2 uv, float radius, float pixelLevel)
{
    const int Taps = 6;
    float level = max(log2(radius), pixelLevel);
    float reach = exp2(level);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < Taps; ++i) {
        float angle = 6.2831853 * (float(i) + 0.25) / float(Taps);
        vec2 way = vec2(cos(angle), sin(angle));
        sum += vec3(way * 2.0 / reach, 1.0) * textureLod(_Mask, uv + way * reach * _Texel.xy, level).r;
    }
    return sum / float(Taps);
}

// Rises steeply from 0 at `low` and levels off to 1, so that a hairline of the type and a stem both come out as
// the one round stroke of a fingertip.
vec3 Rounded(float low, float high, vec3 blurred)
{
    float t = clamp((blurred.z - low) / (high - low), 0.0, 1.0);
    float rest = 1.0 - t;
    return vec3(blurred.xy * 12.0 * t * rest * rest / (high - low), 1.0 - rest * rest * rest * (1.0 + 3.0 * t));
}

// Noise about 0, with its slope, in cells of about `texels`.
vec3 Lumps(vec2 texel, float texels)
{
    vec2 uv = texel / (16.0 * texels);
    float stride = 0.3 / 16.0;
    float here = texture(_Noise, uv).b;
    vec2 beside = vec2(texture(_Noise, uv + vec2(stride, 0.0)).b, texture(_Noise, uv + vec2(0.0, stride)).b);
    return vec3((beside - here) / (0.3 * texels), here - 0.5);
}

vec3 Product(vec3 a, vec3 b)
{
    return vec3(a.xy * b.z + b.xy * a.z, a.z * b.z);
}

// How far across the mask a ray in this direction gets while it climbs out of the groove.
vec2 Slant(vec3 direction)
{
    return direction.xy / max(direction.z, 0.35 * length(direction)) * GrooveDepth / MetresPerTexel * _Texel.xy;
}

// With a little sunlight that the sand around throws back, which keeps a low sun from making the ratio glare.
vec3 LightOn(vec3 normal, float sun, float sky)
{
    return SunDiffuse(normal) * sun + SunLight() * 0.08 + FillLight(normal) * sky + TorchLight(vWorld, normal) + 1e-4;
}

struct Stroke {
    vec2 uv;      // where on the mask it was found
    vec3 groove;  // 0 to 1
    vec3 rim;
};

Stroke StrokeSeen(vec3 toEye, float pixelLevel)
{
    // A hand wanders off its line, presses unevenly, and breaks crumbs off the edges.
    vec3 hand = textureLod(_Noise, vWorld.xz * 0.4, 3.5).rgb - 0.5;
    vec3 crumbs = Lumps(vUv / _Texel.xy, 7.0);
    vec2 uv = vUv + (hand.rg * vec2(34.0, 46.0) + crumbs.xy * 16.0) * _Texel.xy;
    float pressure = 1.0 + 0.7 * hand.b;
    // A wave takes the words in patches.
    float left = smoothstep(0.0, 0.6, _Fade * 1.6 - 0.5 - hand.b);

    // The eye looks into the groove: the near wall is hidden, and the far one shows in full.
    uv -= 0.6 * left * textureLod(_Mask, uv, max(2.0, pixelLevel)).r * Slant(toEye);

    const vec3 One = vec3(0.0, 0.0, 1.0);
    vec3 groove = Rounded(0.08, 0.95, Blurred(uv, 3.0, pixelLevel) * pressure) * left;
    vec3 spoil = Product(Rounded(0.0, 0.45, Blurred(uv, 8.0, pixelLevel)) * left, One + crumbs * 2.0);
    return Stroke(uv, groove, Product(spoil, One - groove));
}

void main()
{
    vec3 up = normalize(vNormal);
    vec3 right = normalize(vTangent - up * dot(vTangent, up));
    mat3 toWorld = mat3(right, cross(right, up), up);
    vec2 texel = vUv / _Texel.xy;
    float pixelLevel = 0.5 * log2(length(dFdx(texel)) * length(dFdy(texel)) + 1e-6) - 0.5;

    Stroke stroke = StrokeSeen((_CameraPosition.xyz - vWorld) * toWorld, pixelLevel);
    float sunk = stroke.groove.z;
    vec3 relief = stroke.rim * RimHeight - stroke.groove * GrooveDepth;
    vec3 normal = normalize(toWorld * vec3(-0.8 * relief.xy / MetresPerTexel, 1.0));

    // The wall on the sun's side shades the floor.
    float open = textureLod(_Mask, stroke.uv + Slant(_LD_SunDir.xyz * toWorld), max(1.5, pixelLevel)).r;
    float sun = 1.0 - 0.8 * sunk * (1.0 - smoothstep(0.1, 0.6, open));

    vec3 albedo = mix(vec3(mix(1.0, LooseSand, stroke.rim.z)), DampSand, sunk);
    vec3 change = albedo * LightOn(normal, sun, 1.0 - 0.25 * sunk) / LightOn(up, 1.0, 1.0);
    outColor = vec4(mix(vec3(1.0), min(change, 1.8), AirTo(vWorld, 1.0).a), 1.0);
}
#endif
