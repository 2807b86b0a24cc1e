// Draws the clouds of one face of the sky cube.

#pragma shader "Hidden/Quillmarsh/LookDev/SkyCube"
#pragma property sampler2D _CloudMap black
#pragma property sampler2D _PuffMap grey
#pragma pass Face cull=Off zwrite=Off ztest=Always

#include "Engine/FullScreen.glsl"

#ifdef FRAGMENT
#include "Sky/Clouds.glsl"

uniform int _SkyCubeFace;
uniform float _SkyCubeSize;
out vec4 outColor;

// The faces are +x, -x, +y, -y, +z, -z, laid out as OpenGL looks them up.
vec3 PointOnFace(vec2 p)
{
    float side = (_SkyCubeFace & 1) == 0 ? 1.0 : -1.0;
    if (_SkyCubeFace < 2) return vec3(side, -p.y, -side * p.x);
    if (_SkyCubeFace < 4) return vec3(p.x, side, side * p.y);
    return vec3(side * p.x, -p.y, side);
}

void main()
{
    vec3 direction = CubeToSky(PointOnFace(gl_FragCoord.xy / _SkyCubeSize * 2.0 - 1.0));
    outColor = TraceClouds(vec3(direction.x, abs(direction.y), direction.z));
}
#endif
