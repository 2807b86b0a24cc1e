// The stones that are no meshes: the gravel between the real pebbles, and those same pebbles beyond the range at
// which they are drawn.

#include "Ground/CellWalk.glsl"
#include "Ground/Surface.glsl"

#pragma property sampler2D _GravelColorMap grey
#pragma property sampler2D _GravelShapeMap grey
// The scene sets it to the pebble scatter's.
#pragma property float _PebbleCellSize 0.12

// The big stones show first. Where they are too small to see, their share tints the sand.
void AddGravel(inout Surface surface, View view, float pebbles)
{
    const float MapMetres = 2.1;
    const vec2 Heading = vec2(0.6, -0.8);
    float share = clamp(1.25 * pebbles - 0.02, 0.0, 1.0);
    view = Needed(view, share > 0.0);
    if (share < 1e-4) return;

    vec2 uv = Lay(view.local, MapMetres, Heading);
    vec4 color = Detail(_GravelColorMap, view, uv, MapMetres);
    vec4 shape = Detail(_GravelShapeMap, view, uv, MapMetres);
    float stone = smoothstep(0.0, 0.08, share * (0.35 + 1.3 * shape.z + share) - color.a);
    float cover = mix(share, stone, Resolved(view, 0.025));

    surface.albedo = mix(surface.albedo, color.rgb * color.rgb * mix(0.55, 1.1, shape.a), cover);
    surface.rise = mix(surface.rise, Turn(Heading) * (4.0 * shape.xy - 2.0), cover);
    surface.open *= mix(1.0, shape.a, cover);
    surface.sandy *= 1.0 - cover;
    surface.dip -= 3.0 * cover * shape.z;
}

// The scatter's own pebbles as pictures, which come out as the meshes sink away and at last melt into one colour.
void AddFarPebbles(inout Surface surface, View view, float pebbles, float ragged, vec2 groundRise)
{
    const int MostCells = 4;
    const float Tallest = 0.3;  // Cells.
    float blur = view.pixel / _PebbleCellSize;
    float melted = smoothstep(0.12, 0.45, blur);
    float shown = smoothstep(5.0, 7.5, view.range) * (1.0 - melted) * step(0.02, pebbles);
    surface.albedo = mix(surface.albedo, ShingleColor * (1.05 + 0.25 * ragged), 0.7 * pebbles * melted);

    // Seen along a row, a straight grid would show as furrows.
    vec2 start = view.world.xz / _PebbleCellSize;
    start += 0.6 * sin(0.83 * start.yx + 2.6 * sin(0.19 * start + 0.11 * start.yx));
    CellWalk walk = BeginWalk(start, view, groundRise, 0.1);
    for (int crossed = 0; crossed < MostCells && shown > 0.0; ++crossed) {
        Pebble pebble = PebbleOfCell(ivec2(walk.cell), _PebbleCellSize, pebbles);
        vec2 halfSize = vec2(0.9 * pebble.halfSize.x, 0.85 * pebble.halfSize.y) / _PebbleCellSize;
        vec2 at = Passes(walk, mix(walk.cell + 0.5, pebble.centre / _PebbleCellSize, 0.6)) / halfSize - vec2(0.0, 0.5);
        float cover = clamp(0.5 + (1.0 - length(at)) * halfSize.y / blur, 0.0, 1.0) * (pebble.present ? shown : 0.0);

        // Its top takes the light, and its underside lies in its own shade.
        float top = smoothstep(-0.9, 0.5, at.y);
        surface.albedo = mix(surface.albedo, PebbleColor(pebble.identity) * mix(0.3, 1.1, top), cover);
        surface.rise = mix(surface.rise, -0.5 * walk.back, cover);
        surface.open = mix(surface.open, 1.0, cover);
        surface.sandy *= 1.0 - cover;
        if (!Advance(walk, Tallest)) break;
    }
}

void AddShingle(inout Surface surface, View view, Site site, float inland, vec2 groundRise)
{
    float pebbles = site.pebbles * (1.0 - smoothstep(26.0, 38.0, inland));
    AddGravel(surface, view, pebbles);
    AddFarPebbles(surface, view, pebbles, site.ragged, groundRise);
}
