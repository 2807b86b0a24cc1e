// The coloured shadow of a piece of sea glass: its own mesh, pressed flat onto the sand along the sun's rays. The
// worn edges turn light aside and leave a dark outline; what they turn gathers in a bright spot within.
#pragma shader "Quillmarsh/Beach/GlassShadow"
#pragma queue 2550
#pragma property color _Tint 1 1 1 1
#pragma property float _GroundY 0
#pragma property float _Radius 0.02
#pragma property float _Height 0.005
#pragma property vec4 _Centre 0 0 0 0
#pragma property vec4 _GroundNormal 0 1 0 0
// Pressed flat, the triangles that face the sun face up, and cover the shadow once.
#pragma pass Forward blend=DstColor,Zero,Zero,One zwrite=Off cull=Back

#include "Engine/Mesh.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec3 vWorld;
VARYING vec2 vFromFocus;  // in radii
VARYING float vFacing;    // how squarely the glass meets the sun
VARYING float vStrength;

#ifdef VERTEX
const float LowestSun = 0.2;    // sine; a lower one stretches the shadow no further
const float Clearance = 0.012;  // metres towards the eye, to stay in front of the sand's ripples

float AboveGround(vec3 world)
{
    return dot(world - vec3(_Centre.x, _GroundY, _Centre.z), _GroundNormal.xyz);
}

vec3 OntoGround(vec3 world)
{
    float climb = dot(_LD_SunDir.xyz, _GroundNormal.xyz);
    vec3 along = _LD_SunDir.xyz - _GroundNormal.xyz * climb;
    vec3 landed = world - along * (max(AboveGround(world), 0.0) / max(climb, LowestSun));
    return landed - _GroundNormal.xyz * AboveGround(landed);
}

void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vec3 onGlass = toWorld * vec4(inPosition, 1.0);
    vWorld = OntoGround(onGlass);
    vFromFocus = (vWorld - OntoGround(vec3(_Centre.x, _GroundY + 1.5 * _Height, _Centre.z))).xz / max(_Radius, 1e-3);
    vFacing = dot(NormalToWorld(toWorld, inNormal), _LD_SunDir.xyz);
    // What is buried casts nothing.
    vStrength = smoothstep(-0.002, 0.0, AboveGround(onGlass)) * AirTo(vWorld, 1.0).a;
    gl_Position = WorldToClip(vWorld + normalize(_CameraPosition.xyz - vWorld) * Clearance);
}
#else
out vec4 outColor;

void main()
{
    float focus = exp(-2.5 * dot(vFromFocus, vFromFocus));
    vec3 through = _Tint.rgb * (mix(0.25, 0.6, smoothstep(0.2, 0.7, vFacing)) + 0.6 * focus);
    through = mix(vec3(1.0), through, smoothstep(0.0, 0.25, vFacing) * vStrength);

    // Only the sun's share of the sand's light has been through the glass.
    vec3 sun = SunDiffuse(_GroundNormal.xyz);
    vec3 fill = FillLight(_GroundNormal.xyz) + 1e-4;
    outColor = vec4((fill + sun * through) / (fill + sun), 1.0);
}
#endif
