#pragma shader "Quillmarsh/Beach/Pebble"
#pragma queue 1990
#pragma pass Forward
#pragma pass ShadowCaster

#include "Pebbles/Shading.glsl"

#ifdef VERTEX
void main()
{
    vec3 centre = inRecordA.xyz;
    vec3 halfSize = inRecordB.xyz;
    float c = cos(inRecordA.w), s = sin(inRecordA.w);
    mat3 turn = mat3(c, 0.0, -s, 0.0, 1.0, 0.0, s, 0.0, c);
    vec3 offset = turn * (inPosition * halfSize);

    vWorld = centre + offset;
    vNormal = turn * normalize(inNormal / halfSize);
    DescribePebble(centre, halfSize, inRecordB.w, 0.0);
    gl_Position = EyeToClip(centre - _CameraPosition.xyz + offset);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

void main()
{
    outColor = vec4(ShadePebble(normalize(vNormal), Grain(vStone.xz, 0.16), Grain(vStone.zx, 0.2), vec3(0.0)), 1.0);
}
#endif
