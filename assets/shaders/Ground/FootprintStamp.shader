// Writes a batch of footprints into a tile's shore map, the later over the earlier.
#pragma shader "Hidden/Quillmarsh/Beach/FootprintStamp"
#pragma pass Stamp cull=Off zwrite=Off ztest=Always colormask=GB

#include "Engine/FullScreen.glsl"
#include "Ground/PrintCode.glsl"

#ifdef FRAGMENT
uniform vec4 _TileRect;
uniform vec4 _Prints[64];  // x, z, yaw, side times depth
uniform int _PrintCount;
out vec4 outTexel;

// Whether the print, with its rim, reaches into a texel at that offset from its middle.
bool Reaches(vec2 offset, float yaw)
{
    const float HalfSole = 0.085, Radius = 0.112;
    vec2 own = offset * PrintAxes(yaw);
    return length(vec2(own.x, max(abs(own.y) - HalfSole, 0.0))) < Radius;
}

void main()
{
    float texel = _TileRect.z / _LD_TileTexels.x;
    vec4 found = vec4(0.0);
    for (int i = 0; i < _PrintCount; ++i) {
        vec2 centre = _Prints[i].xy - _TileRect.xy;
        if (Reaches(gl_FragCoord.xy * texel - centre, _Prints[i].z)) found = vec4(centre, _Prints[i].zw);
    }
    if (found.w == 0.0) discard;

    // Rounded before it is made relative, so that all of a print's texels agree on it.
    vec2 centre = round(found.xy / texel * StepsPerTexel) / StepsPerTexel - floor(gl_FragCoord.xy);
    outTexel = vec4(0.0, EncodePrint(Print(centre, found.z, found.w)), 0.0);
}
#endif
