// Traces the clouds: a layer of heaps, and a veil of cirrus far above it. Lengths are kilometres. The result is what
// CloudedSky in LookDev/SkyColor.glsl colours.
//
// _CloudMap holds where heaps stand (r), wisps of cirrus (g) and their patches (b); _PuffMap billows at four heights.

#include "LookDev/SkyColor.glsl"

const float PlanetRadius = 1800.0;  // Smaller than the Earth, so that the layer meets the horizon sooner.
const float CloudBase = 1.0;
const float CloudDepth = 0.6;
const float CirrusHeight = 6.0;
const float CloudMapSpan = 15.0;
const float PuffMapSpan = 2.4;
const vec2 Shear = vec2(0.17, -0.13);  // The wind leans the heaps over.
const int CloudSteps = 40;
const float Extinction = 17.0;
const float Opaque = 0.96;

float DistanceToHeight(float rise, float height)
{
    float below = PlanetRadius * rise;
    return sqrt(below * below + 2.0 * PlanetRadius * height) - below;
}

vec2 CloudTravel()
{
    const vec2 Downwind = vec2(-0.71, 0.71);
    return Downwind * (0.004 * _LD_Time + 0.5 * _LD_CloudDrift);
}

// How deep a point lies in a heap; negative outside. Its y runs from 0 to 1 through the layer.
float CloudField(vec3 p, float lod)
{
    float heap = textureLod(_CloudMap, (p.xz + p.y * Shear) / CloudMapSpan, 1.0).r;
    vec4 slices = max(1.0 - abs(fract(p.y * 2.2 - vec4(0.0, 0.25, 0.5, 0.75) + 0.5) - 0.5) * 4.0, 0.0);
    float puff = dot(textureLod(_PuffMap, (p.xz + p.y * Shear) / PuffMapSpan, lod) - 0.5, slices);
    float threshold = mix(0.76, 0.1, _LD_Clouds.x * (0.6 + 0.4 * _LD_Clouds.x));
    float dome = 0.26 * p.y * p.y + 0.8 * max(0.12 - p.y, 0.0);
    return heap - threshold - dome + puff * mix(0.14, 0.26, p.y);
}

// The share of sunlight that reaches a point of a cloud, directly or scattered.
float CloudLight(vec3 p, float lod)
{
    // A low sun comes in under the clouds and lights their bases.
    vec3 toSun = (_LD_SunDir.xyz - vec3(0.0, 0.1, 0.0)) / vec3(1.0, CloudDepth, 1.0);
    float blocked = 0.0;
    for (float reach = 0.05; reach < 0.6; reach *= 3.0)
        blocked += max(CloudField(p + toSun * reach, lod) + 0.028, 0.0);
    blocked /= mix(0.085, 0.75, _LD_Clouds.x * _LD_Clouds.x);
    return mix(0.6, 1.0, smoothstep(0.0, 0.4, p.y)) / (1.0 + blocked * (0.6 + 0.5 * blocked));
}

// Strides through clear air and creeps through a cloud's skin, then lights the cloud once, where most of it was met.
vec4 TraceHeaps(vec3 direction)
{
    float near = DistanceToHeight(direction.y, CloudBase);
    float through = DistanceToHeight(direction.y, CloudBase + CloudDepth) - near;
    float size = 1.5 / _LD_Clouds.y;
    vec2 entry = direction.xz * near * size - CloudTravel();
    vec3 start = vec3(entry.x, 0.0, entry.y);
    vec3 perKm = vec3(direction.x * size, 1.0 / through, direction.z * size);

    // Billows finer than a step would be cut into slices.
    float lod = 0.5 + 0.55 * log2(near);
    float edge = mix(0.08, 0.3, _LD_Clouds.w * _LD_Clouds.w);
    float shortest = 0.014 + 0.016 * through;
    // While the sun shines on the beach, the clouds had better not stand in front of it.
    float gap = 0.15 * CheapPower(max(dot(direction, _LD_SkyDiscDir.xyz), 0.0), 200.0) * (1.0 - _LD_Clouds.x);
    float opacity = 0.0;
    float met = 0.0;
    float km = 0.5 * shortest;
    float stride = shortest;
    float before = -0.05;
    for (int i = 0; i < CloudSteps && km < through && opacity < Opaque; ++i) {
        float depth = CloudField(start + perKm * km, lod) - gap;
        // The field is taken as straight between samples, or they would show as slices.
        float inside = clamp(max(depth, before) / (abs(depth - before) + 1e-5), 0.0, 1.0);
        float density = min(0.5 * (max(depth, 0.0) + max(before, 0.0)) / edge, 1.0);
        float seen = (1.0 - opacity) * (1.0 - exp(-density * inside * stride * Extinction));
        opacity += seen;
        met += seen * (km - stride * (depth > before ? 0.5 * inside : 1.0 - 0.5 * inside));
        before = depth;
        // Whole multiples keep the samples on the same rungs, or a cloud's edge would seethe as it drifts.
        stride = shortest * (1.0 + floor(max(-depth - 0.03, 0.0) * min(0.8 * through, 2.5) / shortest));
        km += stride;
    }

    float light = CloudLight(start + perKm * met / max(opacity, 1e-5), lod);
    opacity = min(opacity / Opaque, 1.0);
    light = mix(1.0, light, 0.4 + 0.6 * opacity);
    float clearness = exp(-near * (0.035 + 6.0 * _LD_Haze.x));
    return opacity * vec4(vec3(light, 1.0 - light, light * light * (1.0 - 0.75 * opacity)) * clearness, 1.0);
}

vec4 TraceCirrus(vec3 direction)
{
    float away = DistanceToHeight(direction.y, CirrusHeight);
    vec2 uv = (direction.xz * away - CloudTravel()) / 45.0;
    float wisps = textureLod(_CloudMap, uv, max(log2(away / 25.0), 0.0)).g;
    float patches = smoothstep(0.4, 0.8, textureLod(_CloudMap, uv * 0.43, 1.0).b);
    float veil = 0.4 * wisps * patches * min(6.0 * _LD_Clouds.x, 1.0) * exp(-away * 0.014);
    return veil * vec4(1.0, 0.0, 0.3, 0.6);
}

vec4 TraceClouds(vec3 direction)
{
    vec4 heaps = TraceHeaps(direction);
    return heaps + TraceCirrus(direction) * (1.0 - heaps.w);
}
