// A canvas among the things of the scene, unlit.
#pragma shader "Engine/CanvasInWorld"
#pragma queue 3000
#pragma pass Forward blend=SrcAlpha,OneMinusSrcAlpha,Zero,One cull=Off zwrite=Off

#include "Engine/Canvas.glsl"

#ifdef VERTEX
void main()
{
    vColor = inColor;
    vTexel = inUv;
    // The offset is projected apart from the origin: far out in the world, their sum is too coarse for small letters.
    mat4x3 toWorld = ObjectToWorld();
    gl_Position = WorldToClip(toWorld[3]) + _WorldToClip * vec4(toWorld * vec4(inPosition, 0.0), 0.0);
}
#else
out vec4 outColor;

void main()
{
    vec4 color = CanvasColor();
    outColor = vec4(pow(color.rgb, vec3(2.2)), color.a);
}
#endif
