// A soft, warm pool of light that marks a find for a beginner. It fills a quad, and fades to nothing at its rim.

#pragma shader "Quillmarsh/Beach/FindGlow"
#pragma queue 3050
#pragma property color _Color 1 0.93 0.78 1
#pragma property float _Intensity 0.6
#pragma pass Forward blend=One,One,Zero,One cull=Off zwrite=Off offset=-1,-2

#include "Engine/Mesh.glsl"

VARYING vec2 vOffset;

#ifdef VERTEX
void main()
{
    vOffset = inUv * 2.0 - 1.0;
    gl_Position = WorldToClip(ObjectToWorld() * vec4(inPosition, 1.0));
}
#else
out vec4 outColor;

void main()
{
    float inside = max(1.0 - dot(vOffset, vOffset), 0.0);
    outColor = vec4(_Color.rgb * _Intensity * inside * inside * inside, 0.0);
}
#endif
