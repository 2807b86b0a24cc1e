// Traces the clouds: a layer of heaps, and a veil of cirrus far above it. Lengths are kilometres. The result is what
// CloudedSky in LookDev/SkyColor.glsl colours.
//
// _CloudMap holds where heaps stand (r), wisps of cirrus (g) and their patches (b); _PuffMap billows at four heights.

#include "LookDev/SkyColor.glsl"

const float PlanetRadius = 1800.0;  // Smaller than the Earth, so that the layer meets the horizon sooner.
const float CloudBase = 1.0;
const float CloudDepth = 0.75;
const float CirrusHeight = 6.0;
const float CloudMapSpan = 20.0;
const float PuffMapSpan = 3.1;
const int CloudSteps = 20;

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

// How deep a point lies in a heap; negative outside. `height` runs from 0 to 1 through the layer.
float CloudField(vec2 ground, float height, float lod)
{
    float heap = textureLod(_CloudMap, ground / CloudMapSpan, lod - 1.5).r;
    vec4 slices = max(1.0 - abs(fract(height * 1.1 - vec4(0.0, 0.25, 0.5, 0.75) + 0.5) - 0.5) * 4.0, 0.0);
    float puff = dot(textureLod(_PuffMap, ground / PuffMapSpan, lod) - 0.5, slices);
    float threshold = mix(0.72, 0.12, _LD_Clouds.x);
    float dome = 0.26 * height * height + 1.2 * max(0.1 - height, 0.0);
    return heap - threshold - dome + puff * mix(0.13, 0.26, height);
}

vec4 TraceHeaps(vec3 direction, int steps)
{
    float near = DistanceToHeight(direction.y, CloudBase);
    float stride = (DistanceToHeight(direction.y, CloudBase + CloudDepth) - near) / float(CloudSteps);
    float lod = max(log2(near / 5.0), 0.0);
    float size = 1.5 / _LD_Clouds.y;
    float edge = mix(0.015, 0.3, _LD_Clouds.w * _LD_Clouds.w);
    // A low sun comes in under the clouds and lights their bases.
    vec3 toSun = _LD_SunDir.xyz * 0.2 - vec3(0.0, 0.035, 0.0);

    vec4 clouds = vec4(0.0);
    for (int i = 0; i < steps && clouds.w < 0.99; ++i) {
        float height = (float(i) + 0.5) / float(CloudSteps);
        vec2 ground = direction.xz * (near + stride * (float(i) + 0.5)) * size - CloudTravel();
        float depth = CloudField(ground, height, lod);
        float sunward = CloudField(ground + toSun.xz, height + toSun.y / CloudDepth, lod + 0.5);

        float density = smoothstep(0.0, edge + 0.03 * stride, depth);
        float seen = (1.0 - clouds.w) * (1.0 - exp(-density * stride * 22.0));
        float blocked = max(sunward + 0.02, 0.0) / (0.06 + edge);
        float light = mix(0.55, 1.0, smoothstep(0.0, 0.45, height)) / (1.0 + blocked * (1.0 + 0.5 * blocked));
        clouds += seen * vec4(light, 1.0 - light, light * light * (1.0 - 0.7 * density), 1.0);
    }
    clouds /= max(clouds.w, 0.99);
    return vec4(clouds.xyz * exp(-near * (0.035 + 6.0 * _LD_Haze.x)), clouds.w);
}

vec4 TraceCirrus(vec3 direction)
{
    float away = DistanceToHeight(direction.y, CirrusHeight);
    vec2 uv = (direction.xz * away - CloudTravel()) / 45.0;
    float wisps = textureLod(_CloudMap, uv, max(log2(away / 25.0), 0.0)).g;
    float patches = smoothstep(0.4, 0.8, textureLod(_CloudMap, uv * 0.43, 1.0).b);
    float veil = 0.55 * wisps * patches * min(6.0 * _LD_Clouds.x, 1.0) * exp(-away * 0.014);
    return veil * vec4(1.0, 0.0, 0.3, 0.6);
}

// With `wanted` false it gives none, and costs next to nothing.
vec4 TraceClouds(vec3 direction, bool wanted)
{
    vec4 heaps = TraceHeaps(direction, wanted ? CloudSteps : 0);
    return wanted ? heaps + TraceCirrus(direction) * (1.0 - heaps.w) : vec4(0.0);
}
