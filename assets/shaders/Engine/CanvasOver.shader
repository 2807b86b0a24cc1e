// A canvas over a finished picture.
#pragma shader "Engine/CanvasOver"
#pragma pass Over blend=One,OneMinusSrcAlpha,Zero,One cull=Off zwrite=Off ztest=Always

#include "Engine/Canvas.glsl"

#ifdef VERTEX
uniform mat4 _OverlayToClip;

void main()
{
    vColor = inColor;
    vTexel = inUv;
    gl_Position = _OverlayToClip * vec4(inPosition, 1.0);
}
#else
out vec4 outColor;

// The colour mixed as light over a grey, both in gamma space.
vec3 OverGrey(vec4 color, float grey)
{
    return pow(mix(vec3(pow(grey, Gamma)), pow(color.rgb, vec3(Gamma)), color.a), vec3(1.0 / Gamma));
}

// An alpha is a share of light, but the picture holds gamma-space values and blending can only scale and add to
// them. So the scale and the addend are chosen to give the right answer over a dark and over a bright background;
// between and beyond the two it is off by some ten levels at worst, and at alpha 0 and 1 not at all.
void main()
{
    const float Dark = 0.2, Bright = 0.8;
    vec4 color = CanvasColor();
    vec3 overDark = OverGrey(color, Dark);
    vec3 overBright = OverGrey(color, Bright);
    float kept = dot(overBright - overDark, vec3(1.0 / 3.0)) / (Bright - Dark);
    outColor = vec4(0.5 * (overDark + overBright - kept * (Dark + Bright)), 1.0 - kept);
}
#endif
