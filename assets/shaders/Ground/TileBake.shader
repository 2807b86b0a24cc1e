// Draws a tile's shore map (Beach/Tiles.glsl): first the pebble of each cell, then the height and their shade.
#pragma shader "Hidden/Quillmarsh/Beach/TileBake"
#pragma pass Cells cull=Off zwrite=Off ztest=Always
#pragma pass Shore cull=Off zwrite=Off ztest=Always

#include "Engine/FullScreen.glsl"
#include "Ground/Fields.glsl"

#ifdef FRAGMENT
uniform vec4 _TileRect;
uniform vec4 _CellOrigin;
uniform vec4 _CellParams;  // cell size, density, bedding, cells per side
out vec4 outTexel;

#ifdef PASS_Cells
// In cells: the pebble's centre from the cell's corner, and its long half axis, which is zero for none.
void main()
{
    ivec2 cell = ivec2(_CellOrigin.xy) + ivec2(gl_FragCoord.xy);
    vec2 middle = (vec2(cell) + 0.5) * _CellParams.x;
    Pebble pebble = PebbleOfCell(cell, _CellParams.x, FieldsB(middle, ProfileAt(middle)).z * _CellParams.y);
    vec2 axis = pebble.present ? vec2(cos(pebble.yaw), -sin(pebble.yaw)) * pebble.halfSize.x : vec2(0.0);
    outTexel = vec4(pebble.centre / _CellParams.x - vec2(cell), axis / _CellParams.x);
}
#else
uniform sampler2D _PebbleCells;

// A pebble that lies deep shades a narrow ring of sand, one that lies on top a wide one.
float ContactShade(vec2 inCells)
{
    const float Narrowing = 1.25;
    float spread = mix(1.75, 1.3, 2.0 * _CellParams.z);
    float light = 1.0;
    for (int i = 0; i < 9; ++i) {
        ivec2 cell = ivec2(inCells) + ivec2(i % 3, i / 3) - 1;
        vec4 pebble = texelFetch(_PebbleCells, clamp(cell, 0, int(_CellParams.w) - 1), 0);
        vec2 offset = inCells - vec2(cell) - pebble.xy;
        float size = dot(pebble.zw, pebble.zw);
        vec2 across = vec2(dot(offset, pebble.zw), Narrowing * (offset.x * pebble.w - offset.y * pebble.z));
        if (size > 0.0) light *= smoothstep(0.4, spread, length(across) / size);
    }
    return 1.0 - light;
}

void main()
{
    vec2 within = vUv * _TileRect.zw;
    float shade = ContactShade((_TileRect.xy / _CellParams.x - _CellOrigin.xy) + within / _CellParams.x);
    outTexel = vec4(shade, 0.0, 0.0, ProfileAt(_TileRect.xy + within).height);
}
#endif
#endif
