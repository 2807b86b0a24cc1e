// A point of the shore as the eye sees it, and the repeating maps that are laid over the shore.
//
// Kilometres from the origin a float cannot tell one grain of sand from the next. So points are carried as offsets
// from the eye, and maps are laid from an anchor near it, at whole numbers of repeats from one anchor to the next.

#include "Engine/Camera.glsl"

const float AnchorSpacing = 1024.0;

struct View {
    vec3 world;
    vec2 local;  // the ground point, from the anchor
    vec3 toEye;
    float range;
    float pixel;    // metres that a pixel covers across the line of sight
    float stretch;  // how many times more it covers of level ground, along the line of sight
};

View ViewOf(vec3 fromEye)
{
    vec2 anchor = round(_CameraPosition.xz / AnchorSpacing) * AnchorSpacing;
    View view;
    view.world = _CameraPosition.xyz + fromEye;
    view.local = (_CameraPosition.xz - anchor) + fromEye.xz;
    view.range = max(length(fromEye), 1e-3);
    view.toEye = -fromEye / view.range;
    view.pixel = view.range * PixelAngle();
    view.stretch = 1.0 / max(abs(view.toEye.y), 0.002);
    return view;
}

// Metres below which detail is lost: between a pixel's width and its length, so neither blurred nor shimmering.
float Blur(View view)
{
    return view.pixel * sqrt(view.stretch);
}

// 1 where a feature of that size can be told apart, fading to 0.
float Resolved(View view, float metres)
{
    return 1.0 - smoothstep(0.15 * metres, 0.6 * metres, Blur(view));
}

// A software rasteriser runs both sides of every branch. Where a layer is absent, this makes its maps be read at their
// last level of one texel, which costs half as much and misses no cache.
View Needed(View view, bool needed)
{
    view.pixel = needed ? view.pixel : 1e4;
    return view;
}

// Takes map directions to the ground's; the map's u runs along `heading`.
mat2 Turn(vec2 heading)
{
    return mat2(heading, -heading.y, heading.x);
}

// Where a point lies in a map that repeats after about so many metres.
vec2 Lay(vec2 local, float metres, vec2 heading)
{
    return local * Turn(round(heading * (AnchorSpacing / metres)) / AnchorSpacing);
}

// The same for a map that is longer one way than the other.
vec2 Lay(vec2 local, vec2 metres, vec2 heading)
{
    return vec2(Lay(local, metres.x, heading).x, Lay(local, metres.y, heading).y);
}

// A map laid by Lay, at the mip level that the view calls for.
vec4 Detail(sampler2D map, View view, vec2 uv, float metres)
{
    return textureLod(map, uv, log2(Blur(view) * float(textureSize(map, 0).x) / metres));
}
