// What others leave on the ground: footprints, and the shade under pebbles and a fixed scene's objects.

#include "Ground/PrintCode.glsl"
#include "Ground/Surface.glsl"

#pragma property sampler2D _PrintMap grey

#ifdef COVE
uniform sampler2D _LD_GroundDetail, _LD_ObjectContact;

// Returns how deeply the point lies in a footprint, of which the cove has none.
float AddMarks(inout Surface surface, View view, float wet)
{
    vec2 p = view.world.xz;
    float metres = max(_LD_GroundTile, 0.01);
    float detail = Detail(_LD_GroundDetail, view, p / metres, metres).r;
    surface.albedo *= mix(1.0, 2.0 * detail, OnMaps(p) * _LD_GroundBaked);
    float contact = textureLod(_LD_ObjectContact, (p - _LD_ObjectContactRect.xy) * _LD_ObjectContactRect.zw, 0.0).r;
    surface.albedo *= 1.0 - 0.6 * contact * _LD_ObjectsOn;
    return 0.0;
}
#else
const float PrintMapMetres = 0.4;
const float PrintMapDepth = 0.025;

float AddPrint(inout Surface surface, View view, TileSpot spot, float wet)
{
    Print print = PrintAt(spot);
    view = Needed(view, print.depth != 0.0);
    if (abs(print.depth) < 0.01) return 0.0;

    // Feet splay a little, and a left one is a right one mirrored.
    float side = sign(print.depth);
    mat2 axes = PrintAxes(print.yaw + 0.09 * side) * mat2(side, 0.0, 0.0, 1.0);
    float crumble = mix(0.005, 0.0015, wet) * surface.grain;
    vec2 uv = (-print.centre * axes + crumble + 0.012 * surface.rise) / PrintMapMetres + 0.5;
    vec4 shape = Detail(_PrintMap, view, uv, PrintMapMetres);

    float depth = abs(print.depth) * mix(1.0, 0.7, wet) * mix(0.3, 1.0, surface.sandy);
    float height = (2.0 * shape.z - 1.0) * PrintMapDepth * depth;
    float sole = shape.a * abs(print.depth);
    surface.rise = surface.rise * (1.0 - 0.5 * sole) + axes * (4.0 * shape.xy - 2.0) * depth;
    // Sand heaped up from below is drier and paler than the crust.
    surface.albedo *= 1.0 - 0.15 * sole + 20.0 * max(height, 0.0);
    surface.open *= 1.0 + 18.0 * min(height, 0.0);
    surface.dip += 1.5 * sole - 500.0 * max(height, 0.0);

    // The wall on the sun's side shades the floor.
    const float Towards = 0.02;
    vec2 sunward = uv + _LD_SunDir.xz * axes * (Towards / PrintMapMetres);
    float wall = (2.0 * Detail(_PrintMap, view, sunward, PrintMapMetres).z - 1.0) * PrintMapDepth * depth;
    surface.sunlit *= 1.0 - smoothstep(-0.003, 0.003, wall - height - Towards * max(_LD_SunDir.y, 0.15));
    return sole;
}

// Returns how deeply the point lies in a footprint, 0 to 1.
float AddMarks(inout Surface surface, View view, float wet)
{
    TileSpot spot = FindTile(view.world.xz);
    if (!Mapped(view.world.xz)) return 0.0;
    float contact = TileShore(spot).r * (1.0 - smoothstep(7.0, 12.0, view.range));
    surface.open *= 1.0 - 0.7 * contact;
    surface.sunlit *= 1.0 - 0.5 * contact;
    return AddPrint(surface, view, spot, wet);
}
#endif
