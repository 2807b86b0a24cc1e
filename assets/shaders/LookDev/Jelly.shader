// A stranded jellyfish that glows, and its light on the wet sand. The mesh is a flat sheet in units of the bell's
// radius, which is raised into the bell within 1 of its middle.
#pragma shader "Quillmarsh/LookDev/Jelly"
#pragma queue 2620
#pragma property sampler2D _Noise grey
#pragma pass Forward zwrite=Off blend=One,OneMinusSrcAlpha

#include "Engine/Mesh.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vOwn;
flat VARYING float vSeed;

const float BellHeight = 0.4;

#ifdef VERTEX
void main()
{
    const float Clearance = 0.005;  // Metres above the sand.
    mat4x3 toWorld = ObjectToWorld();
    vSeed = 6.2831853 * fract(dot(toWorld[3].xz, vec2(7.31, 3.77)));
    vOwn = vec3(inPosition.x, BellHeight * sqrt(max(1.0 - dot(inPosition.xz, inPosition.xz), 0.0)), inPosition.z);

    // Out of the water it slumps, and its margin falls into eight lobes.
    float around = atan(vOwn.z, vOwn.x + 1e-6) + vSeed;
    float slump = 0.07 * sin(2.0 * around + vSeed) + 0.05 * sin(3.0 * around) + 0.025 * cos(8.0 * around) * (1.0 - vOwn.y / BellHeight);
    vec3 point = vOwn * vec3(1.0 + slump, 1.0, 1.0 + slump) + vec3(0.0, Clearance / length(toWorld[1]), 0.0);

    vWorld = toWorld * vec4(point, 1.0);
    vNormal = NormalToWorld(toWorld, vOwn * vec3(1.0, 1.0 / (BellHeight * BellHeight), 1.0));
    gl_Position = ObjectToClip(toWorld, point);
}
#else
out vec4 outColor;

// A soft line at distance 0, which keeps its light as it grows thinner than a pixel.
float Line(float away, float width, float pixel)
{
    float seen = width + 0.6 * pixel;
    return exp(-away * away / (seen * seen)) * width / seen;
}

// What shines inside: four horseshoes around the mouth, and the canals that run out from them.
float Organs(vec2 p, float pixel)
{
    float radius = length(p);
    float around = atan(p.y, p.x + 1e-6) + vSeed;
    float inQuarter = (fract(around / 1.5707963) - 0.5) * 1.5707963;
    vec2 fromRing = radius * vec2(cos(inQuarter), sin(inQuarter)) - vec2(0.29, 0.0);
    float horseshoes = Line(length(fromRing) - 0.14, 0.04, pixel) * smoothstep(-0.16, -0.03, fromRing.x);
    float canals = Line(radius * sin(8.0 * around) / 8.0, 0.012, pixel) * smoothstep(0.4, 0.6, radius);
    return 1.5 * horseshoes + 0.4 * canals + 0.3 * exp(-4.0 * radius * radius);
}

// Beads of light along the margin, with a brighter wave that runs round them.
float Margin(vec2 p, float pixel)
{
    float around = atan(p.y, p.x + 1e-6) + vSeed;
    float beads = Line(length(vec2(length(p) - 0.93, sin(12.0 * around) / 12.0)), 0.03, pixel);
    return 0.15 * Line(length(p) - 0.95, 0.05, pixel) + beads * (1.3 + sin(around - 1.3 * _LD_Time));
}

void main()
{
    float radius = length(vOwn.xz);
    float pixel = length(fwidth(vOwn.xz));
    vec4 noise = texture(_Noise, 0.25 * vOwn.xz + vSeed);
    float grain = texture(_Noise, 1.1 * vWorld.xz).a;
    vec3 glow = _LD_BioCreature.rgb * _LD_BioCreature.w * (0.5 + 0.12 * sin(0.9 * _LD_Time + vSeed));

    vec3 normal = normalize(vNormal + 0.25 * vec3(noise.r - 0.5, 0.0, noise.g - 0.5));
    vec3 toEye = normalize(_CameraPosition.xyz - vWorld);
    vec3 inward = refract(-toEye, normal, 0.75);
    vec2 deep = vOwn.xz + inward.xz * (0.7 * vOwn.y / max(-inward.y, 0.3)) + 0.12 * (noise.rg - 0.5);
    float fresnel = SkyFresnel(dot(normal, toEye), 0.1, 0.03);
    float flesh = 0.07 + 0.25 * fresnel;
    vec3 bell = glow * ((Organs(deep, pixel) + flesh) * (0.5 + noise.b) + Margin(vOwn.xz, pixel)) +
                SunSpecular(normal, toEye, 0.2, 0.03) + SkyReflection(reflect(-toEye, normal), 0.1) * fresnel;

    vec3 sand = glow * 0.09 * (0.4 + 1.2 * grain) * (1.0 - smoothstep(1.5, 3.8, radius)) / max(radius * radius * radius, 1.0);
    float inside = 1.0 - smoothstep(0.99 - pixel, 0.99, radius);
    outColor = vec4(mix(sand, bell, inside), 0.45 * inside) * AirTo(vWorld, 1.0).a;
}
#endif
