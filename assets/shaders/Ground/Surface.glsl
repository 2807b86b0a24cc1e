// The dry ground's colour and relief, built up in layers.

#include "Ground/Site.glsl"
#include "Ground/View.glsl"

#pragma property sampler2D _GrainMap grey
#pragma property sampler2D _ReliefMap grey
#pragma property color _SandColor 0.625 0.567 0.48 1
#pragma property color _PaleColor 0.715 0.665 0.575 1
#pragma property color _MineralColor 0.39 0.365 0.345 1
#pragma property vec2 _RippleDir -0.995 -0.1
// Features per metre.
#pragma property float _RippleScale 9
#pragma property float _CrackScale 5
#pragma property float _ColorVarScale 0.17

const float HighWaterMark = 0.7;  // The height up to which the tide smooths the sand.

struct Surface {
    vec3 albedo;
    vec2 rise;     // of the relief, per metre of x and z
    float open;    // to the sky, 0 to 1
    float sunlit;  // as far as the relief's own shadows go
    float sandy;   // the share that is bare sand
    float dip;     // how readily water stands here, about -1 to 1
    float grain;   // a fine noise, -1 to 1
};

// 0 where the sea has lately smoothed the sand, 1 where only wind and feet shape it.
float Weathered(Site site)
{
    float aboveSwash = smoothstep(0.2, 3.5, site.swash - SwashReach() + 0.5 * site.ragged);
    return aboveSwash * mix(0.55, 1.0, smoothstep(-0.15, 0.1, site.height - HighWaterMark));
}

Surface BareSand(View view, Site site, vec4 patterns)
{
    vec3 albedo = mix(_SandColor.rgb, _PaleColor.rgb, patterns.x * mix(0.5, 1.0, Weathered(site)));
    albedo = mix(albedo, _MineralColor.rgb, 0.45 * mix(0.25, patterns.y, Resolved(view, 2.5)));
    return Surface(Ablated(AblateColorVariation) ? _SandColor.rgb : albedo, vec2(0.0), 1.0, 1.0, 1.0, 0.0, 0.0);
}

void AddGrain(inout Surface surface, View view, Site site, vec4 patterns)
{
    const float Metres = 1.3;
    const vec2 Heading = vec2(0.8, 0.6);
    vec4 grain = 2.0 * Detail(_GrainMap, view, Lay(view.local, Metres, Heading), Metres * 1.5) - 1.0;
    // The mip levels average the grain away faster than the eye does.
    grain.zw *= clamp(Blur(view) / 0.003, 1.0, mix(1.2, 1.8, Weathered(site)));
    float specks = grain.w * (0.45 + 0.9 * patterns.y);
    surface.albedo *= (1.0 + 0.46 * grain.z) * (1.0 + max(specks * (specks > 0.0 ? 1.1 : 0.8), -0.8));
    surface.rise += Turn(Heading) * grain.xy * mix(0.3, 0.55, Weathered(site));
    surface.grain = grain.z;
}

// Ripples, made by the wind above the swash and by the waves below it, and the lumps of weathered sand.
void AddRelief(inout Surface surface, View view, Site site, vec4 patterns)
{
    const float RipplesPerMap = 36.0, BroadMetres = 17.0;
    const vec2 BroadHeading = vec2(-0.28, 0.96);
    float metres = RipplesPerMap / _RippleScale;
    vec4 broad = 2.0 * Detail(_ReliefMap, view, Lay(view.local, BroadMetres, BroadHeading), BroadMetres) - 1.0;
    vec2 bent = view.local + _RippleDir * (0.05 * site.ragged);
    vec4 fine = 2.0 * Detail(_ReliefMap, view, Lay(bent, metres, _RippleDir), 1.3 * metres) - 1.0;

    float weathered = Weathered(site);
    float submerged = smoothstep(0.8, 2.8, 0.5 * site.ragged - site.swash);
    float ripples = weathered * smoothstep(-0.15, 0.8, patterns.z) + submerged * mix(0.55, 1.0, patterns.z);
    float lumps = mix(0.07, 0.85, weathered) * (1.0 - 0.7 * ripples);
    surface.rise += Turn(_RippleDir) * (vec2(0.45 * ripples * fine.x, 0.0) + lumps * fine.zw) +
                    Turn(BroadHeading) * broad.zw * mix(0.04, 0.26, weathered);
    // Dark grains gather in the troughs.
    surface.albedo *= 1.0 + ripples * fine.y * (0.04 + 0.09 * patterns.y + 0.14 * submerged);
    surface.dip = 2.0 * (fine.z + broad.w);
}

// Rills where the backwash drains, and the thin lines of grit at which earlier waves turned back.
void AddWaterMarks(inout Surface surface, View view, Site site, vec4 patterns)
{
    float drained = smoothstep(-1.0, 0.3, site.swash) * (1.0 - Weathered(site));
    float rills = (2.0 * patterns.w - 1.0) * Resolved(view, 1.5 / _CrackScale);
    surface.albedo *= 1.0 + 0.09 * rills * drained;
    surface.dip += 0.5 * rills;

    float level = site.height / site.slope + 0.3 * site.ragged + 2.2 * patterns.x;
    float toLine = (fract(level * 0.9) - 0.5) / 0.9 + 0.05 * surface.grain;
    float width = 0.02 + Blur(view);
    float line = (1.0 - smoothstep(0.0, width, abs(toLine))) * 0.02 / width;
    float left =
        smoothstep(0.0, 0.6, site.swash - SwashReach()) * (1.0 - smoothstep(0.0, 0.1, site.height - HighWaterMark));
    surface.albedo *= 1.0 + line * left * patterns.w * (0.15 + 1.6 * surface.grain);
}
