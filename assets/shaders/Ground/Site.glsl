// All that the maps know about a point of the shore: from the tiles, or with COVE from the cove's own maps, and
// from the beach's shape wherever those end.

#include "Beach/Swash.glsl"
#include "Beach/Tiles.glsl"
#include "Ground/Fields.glsl"

struct Site {
    float s;       // along the shore
    float height;  // as in Profile
    float slope;
    float swash;  // metres up the beach from the swash's ragged edge
    float sediment;
    float pebbles;  // the share of the ground that they take
    float ragged;   // a noise, -1 to 1
};

Site MakeSite(vec2 p, float height, vec4 mapB)
{
    float slope = SlopeOfSediment(mapB.y);
    float swash = (height - _LD_TideLevel) / slope + (mapB.x - 0.5);
    return Site(dot(p, Along), height, slope, swash, mapB.y, mapB.z, 2.0 * mapB.w - 1.0);
}

#ifdef COVE
uniform sampler2D _LD_ShoreMap, _LD_GroundMapA, _LD_GroundMapB;

vec2 CoveUv(vec2 p)
{
    return (p - _LD_ShoreMapRect.xy) * _LD_ShoreMapRect.zw;
}

// 1 on the cove's maps, fading out towards their edges.
float OnMaps(vec2 p)
{
    vec2 off = abs(CoveUv(p) - 0.5);
    return Ablated(AblateGroundMaps) ? 0.0 : 1.0 - smoothstep(0.4, 0.5, max(off.x, off.y));
}

bool Mapped(vec2 p)
{
    return OnMaps(p) * _LD_GroundBaked >= 1.0;
}

Site SiteAt(vec2 p, Profile profile)
{
    vec4 shore = textureLod(_LD_ShoreMap, CoveUv(p), 0.0);
    vec4 mapB = Mapped(p) ? vec4(0.0) : FieldsB(p, profile);
    mapB.xy = mix(mapB.xy, vec2(0.5 + shore.y, shore.z), OnMaps(p));
    mapB.zw = mix(mapB.zw, textureLod(_LD_GroundMapB, CoveUv(p), 0.0).xy, OnMaps(p) * _LD_GroundBaked);
    return MakeSite(p, mix(profile.height, shore.x * SlopeOfSediment(shore.z), OnMaps(p)), mapB);
}

vec4 PatternsAt(vec2 p, Profile profile, FieldScales scales)
{
    vec4 live = Mapped(p) ? vec4(0.0) : FieldsA(p, profile, scales);
    return mix(live, textureLod(_LD_GroundMapA, CoveUv(p), 0.0), OnMaps(p) * _LD_GroundBaked);
}
#else
// Whether the maps say all there is, so that a profile is not needed.
bool Mapped(vec2 p)
{
    return FindTile(p).baked && !Ablated(AblateGroundMaps);
}

Site SiteAt(vec2 p, Profile profile)
{
    if (!Mapped(p)) return MakeSite(p, profile.height, FieldsB(p, profile));
    TileSpot spot = FindTile(p);
    return MakeSite(p, TileShore(spot).a, textureLod(_LD_TileB, TileUv(spot, _LD_TileTexels.y), 0.0));
}

// The values of FieldsA.
vec4 PatternsAt(vec2 p, Profile profile, FieldScales scales)
{
    if (!Mapped(p)) return FieldsA(p, profile, scales);
    return textureLod(_LD_TileA, TileUv(FindTile(p), _LD_TileTexels.y), 0.0);
}
#endif

Site SiteAt(vec2 p)
{
    return SiteAt(p, Mapped(p) ? Profile(0.0, 0.0, 0.0) : ProfileAt(p));
}
