// Words drawn in the sand with a finger: a round groove along the mask's strokes, and beside it the sand that the
// finger pushed up.
//
// It draws no sand of its own. It multiplies the ground beneath by how much more or less light the groove catches
// than flat sand would, so grain, wetness and colour all show through.
#pragma shader "SandWriting/SandWriting"
#pragma queue 2450
#pragma property sampler2D _Mask black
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
out vec4 outColor;
void main() { outColor = vec4(vec3(1.0 - 0.5 * texture(_Mask, vUv).r * _Fade), 1.0); }
#endif
