#pragma shader "Hidden/Engine/Post"
#pragma pass BloomBright
#pragma pass BloomDown
#pragma pass BloomUp blend=SrcAlpha,OneMinusSrcAlpha
#pragma pass Finish
#pragma pass FinishSmooth

#include "Engine/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlitTexture, _Bloom;
uniform vec4 _BlitTexelSize, _ColorFilter;
uniform mat4 _Balance;
uniform float _BloomThreshold, _BloomIntensity, _Contrast, _Saturation;
uniform int _Tonemapping, _ForDisplay, _KeepAlpha;
out vec4 outColor;

const vec3 Luminance = vec3(0.2126, 0.7152, 0.0722);
const float MiddleGrey = 0.18;

// The source, `texels` away from this pixel.
vec3 Tap(vec2 texels)
{
    return textureLod(_BlitTexture, vUv + texels * _BlitTexelSize.xy, 0.0).rgb;
}

// A pixel that is not a number would spread over the whole bloom.
vec3 Sane(vec3 color, float most)
{
    return clamp(mix(color, vec3(0.0), isnan(color)), 0.0, most);
}

vec3 Corners(float reach)
{
    return (Tap(vec2(-reach, -reach)) + Tap(vec2(reach, -reach)) + Tap(vec2(-reach, reach)) + Tap(vec2(reach, reach))) / 4.0;
}

#if defined(PASS_BloomBright)
void main()
{
    // The ceiling keeps a single glint from flashing as it crosses pixels.
    vec3 color = Sane(Corners(1.0), 24.0);
    float brightness = max(color.r, max(color.g, color.b));
    float knee = 0.5 * _BloomThreshold + 1e-4;
    float soft = clamp(brightness - _BloomThreshold + knee, 0.0, 2.0 * knee);
    outColor = vec4(color * max(brightness - _BloomThreshold, soft * soft / (4.0 * knee)) / max(brightness, 1e-4), 1.0);
}
#elif defined(PASS_BloomDown)
void main()
{
    outColor = vec4(0.5 * (Tap(vec2(0.0)) + Corners(1.0)), 1.0);
}
#elif defined(PASS_BloomUp)
void main()
{
    const float Scatter = 0.65;  // the wider level's share
    outColor = vec4(Corners(0.65), Scatter);
}
#else

// Blurs along an edge that stands out, and nowhere else (after Lottes, "FXAA").
vec3 SmoothEdges(vec3 middle)
{
    vec4 around = vec4(Tap(vec2(-0.5, -0.5)).g, Tap(vec2(0.5, -0.5)).g, Tap(vec2(-0.5, 0.5)).g, Tap(vec2(0.5, 0.5)).g);
    around = sqrt(around / (1.0 + around));
    float low = min(min(around.x, around.y), min(around.z, around.w));
    float high = max(max(around.x, around.y), max(around.z, around.w));
    vec2 edge = vec2(around.x + around.y - around.z - around.w, around.y + around.w - around.x - around.z);
    edge = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.25 * (high - low) + 1e-4), -2.5, 2.5) * 0.5;
    vec3 along = (Tap(edge) + Tap(-edge)) * 0.375 + middle * 0.25;
    return mix(middle, along, smoothstep(0.07, 0.16, (high - low) / (high + 0.05)));
}

// Leaves the shadows and the middle as they are, and rolls each channel off towards white as film does.
vec3 NeutralCurve(vec3 color)
{
    const float Shoulder = 0.2;
    vec3 over = max(color - Shoulder, 0.0) / (1.0 - Shoulder);
    return min(color, Shoulder) + (1.0 - Shoulder) * over * inversesqrt(1.0 + over * over);
}

// Narkowicz's fit of the ACES curve.
vec3 AcesCurve(vec3 color)
{
    vec3 x = 0.6 * color;
    return x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14);
}

vec3 Grade(vec3 color)
{
    color = max(mat3(_Balance) * color, 1e-7);
    color = MiddleGrey * pow(color / MiddleGrey, vec3(_Contrast)) * _ColorFilter.rgb;
    color = max(mix(vec3(dot(color, Luminance)), color, _Saturation), 0.0);
    return _Tonemapping == 1 ? NeutralCurve(color) : _Tonemapping == 2 ? AcesCurve(color) : color;
}

vec3 Encode(vec3 color)
{
    vec3 gamma = mix(12.92 * color, 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, color));
    // Less than a step of fixed noise, against bands in the sky (Jimenez's interleaved gradient noise).
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    return gamma + (noise - 0.5) * (0.98 / 255.0);
}

void main()
{
    vec4 source = texelFetch(_BlitTexture, ivec2(gl_FragCoord.xy), 0);
    vec3 color = source.rgb;
#ifdef PASS_FinishSmooth
    color = SmoothEdges(color);
#endif
    color = Grade(Sane(color, 6e4) + _BloomIntensity * textureLod(_Bloom, vUv, 0.0).rgb);
    outColor = vec4(_ForDisplay == 1 ? Encode(color) : color, _KeepAlpha == 1 ? source.a : 1.0);
}
#endif
#endif
