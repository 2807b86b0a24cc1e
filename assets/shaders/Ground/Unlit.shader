// The ground in one flat colour, by which the benches measure what its shading costs.
#pragma shader "Quillmarsh/Beach/UnlitGround"
#pragma queue 1999
#pragma property color _Color 0.72 0.65 0.53 1
#pragma pass Forward

#include "Ground/Lift.glsl"

#ifdef FRAGMENT
out vec4 outColor;

void main()
{
    outColor = _Color;
}
#endif
