// The directional light's shadow: two cascades side by side in one map, the sharper one near the eye.

#include "Engine/Camera.glsl"

layout(std140) uniform ShadowGlobals {
    mat4 _EyeToShadowNear;  // into 0..1 of the cascade, and its depth
    mat4 _EyeToShadowFar;
    vec4 _ShadowShape;  // strength, distance, metres per texel of the near and of the far cascade
    vec4 _ShadowToSun;  // direction, texels per side of a cascade
};

#ifdef FRAGMENT
uniform float _ReceiveShadows;
uniform highp sampler2DShadow _ShadowMap;

// A tent three texels wide from four filtered taps (Castano, "Shadow mapping summary").
float FilterShadow(vec2 texel, float depth)
{
    vec2 base = floor(texel + 0.5);
    vec2 f = texel + 0.5 - base;
    vec2 lowWeight = 3.0 - 2.0 * f;
    vec2 highWeight = 1.0 + 2.0 * f;
    vec2 toUv = vec2(0.5, 1.0) / _ShadowToSun.w;
    vec2 low = (base - 1.5 + (2.0 - f) / lowWeight) * toUv;
    vec2 high = (base + 0.5 + f / highWeight) * toUv;
    return (lowWeight.x * lowWeight.y * textureLod(_ShadowMap, vec3(low, depth), 0.0) +
            highWeight.x * lowWeight.y * textureLod(_ShadowMap, vec3(high.x, low.y, depth), 0.0) +
            lowWeight.x * highWeight.y * textureLod(_ShadowMap, vec3(low.x, high.y, depth), 0.0) +
            highWeight.x * highWeight.y * textureLod(_ShadowMap, vec3(high, depth), 0.0)) / 16.0;
}

// How much of the light reaches a point: 1 in the open, down to 1 - the light's shadow strength. `normal` is the
// surface's own, not a normal map's.
float SunShadow(vec3 world, vec3 normal)
{
    vec3 fromEye = world - _CameraPosition.xyz;
    float fade = 1.0 - smoothstep(0.8, 1.0, length(fromEye) / max(_ShadowShape.y, 1e-3));
    float strength = _ShadowShape.x * _ReceiveShadows * fade;
    if (strength <= 0.0) return 1.0;

    // Stepping off the surface by about the filter's reach keeps it from shadowing itself.
    float facing = dot(normal, _ShadowToSun.xyz);
    vec3 lift = normal * 1.5 * sqrt(max(1.0 - facing * facing, 0.0)) + _ShadowToSun.xyz * 0.75;
    vec3 near = (_EyeToShadowNear * vec4(fromEye + lift * _ShadowShape.z, 1.0)).xyz;
    vec3 far = (_EyeToShadowFar * vec4(fromEye + lift * _ShadowShape.w, 1.0)).xyz;
    vec3 offCentre = abs(near - 0.5);
    vec3 at = max(max(offCentre.x, offCentre.y), offCentre.z) < 0.495 ? near : far + vec3(1.0, 0.0, 0.0);
    return mix(1.0, FilterShadow(at.xy * _ShadowToSun.w, at.z), strength);
}
#endif
