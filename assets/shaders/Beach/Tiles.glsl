// The ground tiles baked around the camera (GroundTiles.h). A texel of a shore layer holds
//
//     r     the shade that pebbles leave on the sand, 0 to 1
//     g, b  the footprint that lies there, as a code that must not be filtered (Ground/PrintCode.glsl)
//     a     the height, which here goes on falling where the real seabed lies flat
//
// A kernel that is handed the tiles under names of its own defines OWN_TILES.

#include "Beach/Shape.glsl"

#ifdef OWN_TILES
uniform vec4 _Tiles, _TileTexels, _TileCoords[25];
uniform highp sampler2DArray _TileShore;
#define _LD_Tiles _Tiles
#define _LD_TileTexels _TileTexels
#define _LD_TileCoords _TileCoords
#define _LD_TileShore _TileShore
#else
layout(std140) uniform TileGlobals {
    vec4 _LD_Tiles;           // a tile's size, 1 / size, slots per side, 1 while there are tiles
    vec4 _LD_TileTexels;      // per side of a shore layer, and of a ground map
    vec4 _LD_TileCoords[25];  // per slot: its tile, and 1 once that is baked
};
uniform highp sampler2DArray _LD_TileShore, _LD_TileA, _LD_TileB;
#endif

struct TileSpot {
    bool baked;
    vec2 within;  // 0 to 1 across the tile
    float slot;
};

TileSpot FindTile(vec2 p)
{
    vec2 scaled = p * _LD_Tiles.y;
    vec2 tile = floor(scaled);
    int side = max(int(_LD_Tiles.z), 1);
    ivec2 wrapped = ivec2(tile) & (side - 1);
    int slot = wrapped.y + side * wrapped.x;
    return TileSpot(_LD_Tiles.w > 0.5 && _LD_TileCoords[slot].xyz == vec3(tile, 1.0), scaled - tile, float(slot));
}

// Where a spot lies in an array whose layers have so many texels per side, the apron among them.
vec3 TileUv(TileSpot spot, float texels)
{
    return vec3((spot.within * (texels - 2.0) + 1.0) / max(texels, 1.0), spot.slot);
}

vec4 TileShore(TileSpot spot)
{
    return textureLod(_LD_TileShore, TileUv(spot, _LD_TileTexels.x), 0.0);
}

// From the tiles where they are baked, and else from the beach's shape.
float GroundHeight(vec2 p)
{
    TileSpot spot = FindTile(p);
    if (spot.baked) return max(TileShore(spot).a, Seabed);
    return BeachHeight(p);
}

#ifndef OWN_TILES
// Metres up the beach from the swash's ragged edge; see Beach/Swash.glsl for what the water does there. Off the
// tiles it takes the edge for straight and the beach for sand.
float SwashDistance(vec2 p, float height, float tideLevel)
{
    TileSpot spot = FindTile(p);
    vec2 mapB = spot.baked ? textureLod(_LD_TileB, TileUv(spot, _LD_TileTexels.y), 0.0).xy : vec2(0.5, 0.0);
    return (height - tideLevel) / max(SlopeOfSediment(mapB.y), 0.01) + (mapB.x - 0.5);
}
#endif
