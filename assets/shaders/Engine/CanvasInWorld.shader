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
    gl_Position = ObjectToClip(ObjectToWorld(), inPosition);
}
#else
out vec4 outColor;

void main()
{
    vec4 color = CanvasColor();
    outColor = vec4(pow(color.rgb, vec3(Gamma)), color.a);
}
#endif
