// The blur behind an examined object: a dual filter (Bjorge, "Bandwidth-efficient rendering") and its mix by depth.
// The blur's alpha is the share of background in it, so that the object leaves no halo of its own colour.

#pragma shader "Hidden/Quillmarsh/LookDev/ExamineFocus"
#pragma pass Down cull=Off zwrite=Off ztest=Always
#pragma pass Up cull=Off zwrite=Off ztest=Always
#pragma pass Composite cull=Off zwrite=Off ztest=Always

#include "Engine/Camera.glsl"
#include "Engine/FullScreen.glsl"
#include "LookDev/Globals.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlitTexture;
uniform vec4 _BlitTexelSize;
uniform sampler2D _ExamineBlur;
uniform highp sampler2D _ExamineDepth;
uniform float _ExamineMask;  // 1 while the source is the scene itself
out vec4 outColor;

// 0 for what is in focus, 1 for what is wholly behind it.
float Background(float depth)
{
    return smoothstep(_LD_ExamineFocus.x, _LD_ExamineFocus.y, EyeDepth(depth));
}

// The same for this pixel. A multisampled pixel on the object's outline has the depth of one sample but some of the
// sharp background's colour, which would show as a pale, jagged fringe; so the blur takes a little of the outline.
float BackgroundHere()
{
    float around = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec4 depths = textureGather(_ExamineDepth, vUv + (vec2(i & 1, i >> 1) - 0.5) * _BlitTexelSize.xy);
        around += Background(depths.x) + Background(depths.y) + Background(depths.z) + Background(depths.w);
    }
    float own = Background(textureLod(_ExamineDepth, vUv, 0.0).r);
    return clamp(own + 1.5 * max(around / 16.0 - own, 0.0), 0.0, 1.0);
}

// Sand that is only darkened turns to mud. So the colours deepen as they dim, and the light pools behind the object.
vec3 Dimmed(vec3 color)
{
    float dimming = 1.0 - _LD_ExamineFocus.z;
    float pool = 1.0 - smoothstep(0.05, 0.62, distance(vUv, vec2(0.5, 0.56)));
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 1e-4));
    vec3 deepened = color * mix(vec3(1.0), hue, dimming);
    return deepened * (1.0 - dimming * mix(1.15, 0.6, pool));
}

vec4 Tap(float x, float y)
{
    return textureLod(_BlitTexture, vUv + vec2(x, y) * _BlitTexelSize.xy, 0.0);
}

vec4 Diagonals(float reach)
{
    return Tap(-reach, -reach) + Tap(reach, -reach) + Tap(-reach, reach) + Tap(reach, reach);
}

void main()
{
#if defined(PASS_Down)
    if (_ExamineMask > 0.0) {
        // A glint would swell into a blinking blot, and a pixel that is not a number into a black one.
        const float Brightest = 4.0;
        vec3 scene = Tap(0.0, 0.0).rgb;
        scene = clamp(mix(scene, vec3(0.0), isnan(scene)), 0.0, Brightest);
        vec4 depths = textureGather(_ExamineDepth, vUv);
        float behind = Background(min(min(depths.x, depths.y), min(depths.z, depths.w)));
        outColor = vec4(scene, 1.0) * clamp(8.0 * behind, 1e-3, 1.0);
    } else {
        outColor = (4.0 * Tap(0.0, 0.0) + Diagonals(1.0)) / 8.0;
    }
#elif defined(PASS_Up)
    outColor = Diagonals(0.5) / 4.0;
#else
    vec4 sharp = Tap(0.0, 0.0);
    vec4 blur = textureLod(_ExamineBlur, vUv, 0.0);
    sharp = mix(sharp, vec4(0.0), isnan(sharp));
    float behind = BackgroundHere();
    vec3 color = mix(sharp.rgb, blur.rgb / max(blur.a, 1e-4), behind * _LD_ExamineFocus.w);
    outColor = vec4(mix(color, Dimmed(color), behind), sharp.a);
#endif
}
#endif
