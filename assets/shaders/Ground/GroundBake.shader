// Draws a tile's two ground maps; see Ground/Fields.glsl.
#pragma shader "Hidden/Quillmarsh/Beach/GroundBake"
#pragma pass MapA cull=Off zwrite=Off ztest=Always
#pragma pass MapB cull=Off zwrite=Off ztest=Always

#include "Engine/FullScreen.glsl"
#include "Ground/Fields.glsl"

#ifdef FRAGMENT
uniform vec4 _BakeRect;
uniform vec2 _BakeRippleDir;
uniform float _BakeRippleScale, _BakeCrackScale, _BakeColorVarScale;
out vec4 outTexel;

void main()
{
    vec2 p = _BakeRect.xy + vUv * _BakeRect.zw;
#ifdef PASS_MapA
    outTexel =
        FieldsA(p, ProfileAt(p), FieldScales(_BakeRippleDir, _BakeRippleScale, _BakeCrackScale, _BakeColorVarScale));
#else
    outTexel = FieldsB(p, ProfileAt(p));
#endif
}
#endif
