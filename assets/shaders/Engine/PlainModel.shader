// A model as the importer shows it when nobody asks for other materials: its colours, matt.
#pragma shader "Engine/PlainModel"
#pragma keywords SKINNED
#pragma property vec4 baseColorFactor 1 1 1 1
#pragma property vec4 baseColorTexture_ST 1 1 0 0
#pragma property sampler2D baseColorTexture white
#pragma pass Forward
#pragma pass ShadowCaster

#include "Engine/Light.glsl"
#include "Engine/Mesh.glsl"
#include "Engine/Shadows.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vWorld = toWorld * vec4(inPosition, 1.0);
    vNormal = NormalToWorld(toWorld, inNormal);
    vColor = baseColorFactor.rgb * inColor.rgb;
    vUv = inUv * baseColorTexture_ST.xy + baseColorTexture_ST.zw;
    gl_Position = WorldToClip(vWorld);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

void main()
{
    vec3 normal = normalize(vNormal);
    vec3 sun = _LightColor.rgb * max(dot(normal, _LightDirection.xyz), 0.0) * SunShadow(vWorld, normal);
    outColor = vec4(vColor * texture(baseColorTexture, vUv).rgb * (sun + AmbientLight(normal)), 1.0);
}
#endif
