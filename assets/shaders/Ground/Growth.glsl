// The plants of the shore: dead weed along the high-water mark, and marram grass behind the beach.

#include "Ground/Surface.glsl"
#include "Water/Foam.glsl"

#pragma property color _WeedColor 0.24 0.195 0.13 1
#pragma property color _GrassColor 0.39 0.42 0.33 1
#pragma property color _StrawColor 0.57 0.545 0.44 1

const float GrowthFrom = 26.0;  // Metres inland.

// Shreds of dried weed, in drifts along two lines that spring tides have left.
void AddWrack(inout Surface surface, View view, Site site, vec4 patterns)
{
    const float MapMetres = 3.1;
    float above = (site.height - HighWaterMark) / site.slope + 0.45 * site.ragged + 1.5 * (patterns.x - 0.5);
    float drift = max(1.0 - abs(above - 0.9) / 0.6, 0.7 - abs(above - 2.9) / 0.8);
    view = Needed(view, drift > 0.0);
    if (drift < 1e-3) return;

    vec4 map = Detail(_FoamMap, view, Lay(view.local, MapMetres, Along), 1.5 * MapMetres);
    float share = drift * (0.12 + 0.16 * patterns.y + 0.9 * (map.w - 0.5)) * surface.sandy;
    float shreds = smoothstep(-0.03, 0.05, share - 0.03 - 0.75 * (1.0 - map.x) - 0.25 * (1.0 - map.y));
    float cover = mix(clamp(share, 0.0, 1.0), shreds, Resolved(view, 0.09));
    surface.albedo = mix(surface.albedo * (1.0 - 0.5 * max(share, 0.0)), _WeedColor.rgb * (1.0 + 2.0 * surface.grain), cover);
    surface.sandy *= 1.0 - cover;
}

// Single tussocks at the foot of the dunes, closing to a sward with bare blow-outs. They are seen from the side, so
// the eye's ray is followed down through them and they stand up.
void AddGrass(inout Surface surface, View view, vec4 patterns, float inland, vec2 groundRise)
{
    const float Tallest = 0.55, MapMetres = 31.0, Layers = 10.0;
    float vigour = smoothstep(GrowthFrom, GrowthFrom + 15.0, inland + 5.0 * (patterns.x - 0.5)) * (0.68 + 0.42 * patterns.z);
    float climb = max(view.toEye.y - dot(groundRise, view.toEye.xz), 0.07);
    vec2 fromTop = view.toEye.xz * (Tallest / climb);
    float lod = log2(1.5 * Needed(view, vigour > 0.0).pixel * float(textureSize(_FoamMap, 0).x) / MapMetres);

    // The tallest tussocks catch the ray first. Their tips are sunlit straw, their feet dark green.
    vec4 grass = vec4(0.0);
    for (float layer = vigour > 0.0 ? Layers : 0.0; layer > 0.0 && grass.a < 0.97; --layer) {
        float level = (layer - 0.5) / Layers;
        vec4 map = textureLod(_FoamMap, Lay(view.local + fromTop * level, MapMetres, vec2(0.8, -0.6)), lod);
        float height = 2.0 * (0.45 * map.y + 1.1 * map.w + 0.75 * vigour - 1.32);
        float hit = smoothstep(-0.2, 0.35, height - level + 0.3 * (map.x - 0.5)) * min(8.0 * vigour, 1.0) * (1.0 - grass.a);
        vec3 color = mix(_GrassColor.rgb, _StrawColor.rgb, clamp(0.3 * level + 0.5 * map.x + patterns.x - 0.55, 0.0, 1.0));
        grass += vec4(color * mix(0.55, 1.25, level), 1.0) * hit;
    }
    surface.albedo = surface.albedo * (1.0 - grass.a) + grass.rgb;
    surface.rise *= 1.0 - grass.a;
    surface.sandy *= 1.0 - grass.a;
}
