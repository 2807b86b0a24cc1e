// The plants of the shore: dead weed along the high-water mark, and marram grass behind the beach.

#include "Ground/CellWalk.glsl"
#include "Ground/Surface.glsl"
#include "Water/Foam.glsl"

#pragma property color _WeedColor 0.3 0.255 0.18 1
#pragma property color _GrassColor 0.37 0.405 0.3 1
#pragma property color _StrawColor 0.57 0.545 0.44 1

const float GrowthFrom = 26.0;  // Metres inland.

// Shreds of dried weed, in drifts along two lines that spring tides have left.
void AddWrack(inout Surface surface, View view, Site site, vec4 patterns)
{
    const float MapMetres = 1.9;
    float above = (site.height - HighWaterMark) / site.slope + 0.45 * site.ragged + 1.5 * (patterns.x - 0.5);
    float drift = max(1.0 - abs(above - 0.9) / 0.6, 0.7 - abs(above - 2.9) / 0.8);
    view = Needed(view, drift > 0.0);
    if (drift < 1e-3) return;

    vec4 map = Detail(_FoamMap, view, Lay(view.local + 0.15 * site.ragged, MapMetres * vec2(2.0, 1.0), Along),
                      1.5 * MapMetres);
    float share = drift * (0.16 + 0.1 * patterns.y + 0.5 * (map.w - 0.5)) * surface.sandy;
    float shreds = smoothstep(-0.03, 0.09, share - 0.03 - (1.0 - map.x) - 0.1 * (1.0 - map.y));
    float cover = mix(clamp(share, 0.0, 1.0), shreds, Resolved(view, 0.07));
    surface.albedo = mix(surface.albedo * (1.0 - 0.5 * max(share, 0.0)),
                         _WeedColor.rgb * (0.4 + 1.2 * map.y + 2.0 * surface.grain), cover);
    surface.sandy *= 1.0 - cover;
}

// A fan of blades, with its alpha multiplied in. `at` is across and up from its foot, in its own width and height.
vec4 Tussock(vec2 at, uint seed, float dryness, float blur)
{
    float radius = length(at);
    float blade = at.x / (radius + 0.25) * 17.0 - 9.0 * at.x * abs(at.x);
    float draw = Draw(seed, uint(blade + 64.0));
    float sharp = 1.0 - smoothstep(0.04, 0.14, blur);
    float tip = mix(0.85, 0.55 + 0.45 * draw - 0.7 * abs(fract(blade) - 0.5), sharp);
    float soft = blur + 0.08 * (1.0 - sharp);
    float alpha =
        (1.0 - smoothstep(tip - soft - 0.15, tip + soft, radius)) * smoothstep(-0.1, 0.1, at.y - 0.3 * abs(at.x));
    vec3 color = mix(_GrassColor.rgb, _StrawColor.rgb,
                     clamp(0.6 * Unit(seed) - 0.55 + dryness + 0.5 * radius + 0.7 * (draw - 0.5) * sharp, 0.0, 1.0));
    return vec4(color * (0.42 + 0.8 * radius), 1.0) * alpha;
}

// Single tussocks at the foot of the dunes, closing to a sward with bare blow-outs.
void AddGrass(inout Surface surface, View view, Site site, vec4 patterns, float inland, vec2 groundRise)
{
    const float CellsPerMetre = 0.75, Tallest = 0.6;
    const int MostCells = 12;
    float vigour = smoothstep(GrowthFrom, GrowthFrom + 13.0, inland + 5.0 * (patterns.x - 0.5)) *
                   (0.3 * patterns.z + 1.35 * (1.0 - smoothstep(0.4, 0.85, patterns.x)));
    float sward = smoothstep(0.45, 1.15, vigour + 0.15 * site.ragged);
    vec4 grass = vec4(mix(_GrassColor.rgb, _StrawColor.rgb, 0.3 + patterns.x) * (0.62 + 2.0 * surface.grain), 1.0) *
                 (0.9 * sward);

    CellWalk walk = BeginWalk(view.local * CellsPerMetre, view, groundRise, 0.07);
    float seen = vigour > 0.0 ? 1.0 - smoothstep(0.15, 0.5, view.pixel) : 0.0;
    for (int crossed = 0; crossed < MostCells && seen > 0.0; ++crossed) {
        // The cells repeat with the anchors.
        uint seed = Hash2(ivec2(walk.cell) & 255, 321u);
        vec4 draws = FourDraws(Pcg(seed));
        float size = clamp(3.0 * (vigour - draws.x), 1e-3, 0.65 + 0.35 * draws.y);
        vec2 at = Passes(walk, walk.cell + 0.5 + (draws.zw - 0.5) * (1.1 - size)) / (size * vec2(0.5, Tallest));
        if (size > 0.1 && length(at) < 1.2) {
            vec4 tussock = Tussock(at, seed, patterns.x + 0.4 * patterns.y, view.pixel / (Tallest * size)) * seen;
            grass = tussock + grass * (1.0 - tussock.a);
        }
        if (!Advance(walk, Tallest)) break;
    }
    surface.albedo = surface.albedo * (1.0 - grass.a) + grass.rgb;
    surface.rise *= 1.0 - grass.a;
    surface.sandy *= 1.0 - grass.a;
}
