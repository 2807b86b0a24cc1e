#pragma shader "Hidden/Quillmarsh/Beach/PebbleScatter"
#pragma kernel ResetArgs
#pragma kernel Scatter
#pragma kernel ClampArgs
#pragma kernel Pick

#define OWN_BEACH
#define OWN_TILES
#include "Beach/PebbleRule.glsl"
#include "Beach/Tiles.glsl"

layout(local_size_x = 8, local_size_y = 8) in;

// Five numbers per bucket, of which the second counts its pebbles.
layout(std430, binding = 0) buffer _Args { uint args[]; };
// Two per pebble: its centre and yaw; its half size and its metres up the beach from the still-water swash edge.
layout(std430, binding = 1) writeonly buffer _Instances { vec4 instances[]; };
layout(std430, binding = 2) writeonly buffer _PickOut { vec4 candidates[]; };

uniform int _Buckets, _MaxPerBucket, _GridDim, _ExclusionCount, _TakenCount;
uniform ivec2 _CellOrigin, _PickOrigin;
uniform float _CellSize, _Radius, _Density, _LeastCover, _Bedding, _UseShoreMap, _PickTolerance;
uniform vec3 _CameraPos, _LodAngular, _PickRayOrigin, _PickRayDir;
uniform vec4 _Planes[6], _Exclusions[32], _Taken[32], _ShoreMapRect;
uniform sampler2D _ShoreMap;

// A pebble as it lies.
struct Lying {
    Pebble pebble;
    vec3 centre;
    float shoreDistance;
};

float HeightUnder(vec2 p)
{
    vec2 uv = (p - _ShoreMapRect.xy) * _ShoreMapRect.zw;
    if (_UseShoreMap > 0.5 && uv == clamp(uv, 0.0, 1.0)) return textureLod(_ShoreMap, uv, 0.0).a;
    return GroundHeight(p);
}

bool InAHole(ivec2 cell, vec3 centre, float radius)
{
    bool inside = false;
    for (int i = 0; i < _ExclusionCount; ++i)
        inside = inside || distance(centre, _Exclusions[i].xyz) < _Exclusions[i].w + radius;
    for (int i = 0; i < _TakenCount; ++i)
        inside = inside || ivec2(_Taken[i].xy) == cell;
    return inside;
}

Lying Lay(ivec2 cell)
{
    vec2 middle = (vec2(cell) + 0.5) * _CellSize;
    float sediment = Sediment(dot(middle, Along));
    float slope = SlopeOfSediment(sediment);
    float height = HeightUnder(middle);
    float cover = max(PebbleCover(middle, sediment, height / slope), _LeastCover);

    Lying lying;
    lying.pebble = PebbleOfCell(cell, _CellSize, _Density * cover);
    height -= height > Seabed ? slope * dot(lying.pebble.centre - middle, Sea) : 0.0;
    lying.centre = vec3(lying.pebble.centre, height + lying.pebble.halfSize.y * (1.0 - 2.0 * _Bedding)).xzy;
    lying.shoreDistance = height / slope;
    lying.pebble.present = lying.pebble.present && !InAHole(cell, lying.centre, lying.pebble.halfSize.x);
    return lying;
}

// A pebble as this camera sees it, which a tap must agree with. With distance the pebbles sink into the ground's own
// shingle, the small ones first, so that no edge shows; those too small or too far are not there at all.
Lying Seen(ivec2 cell, out float apparent)
{
    const float SmallestSeen = 0.0052;
    Lying lying = Lay(cell);
    vec3 halfSize = lying.pebble.halfSize;
    apparent = 2.0 * halfSize.x / distance(lying.centre, _CameraPos) * _LodAngular.z;
    float shown = smoothstep(SmallestSeen, 1.6 * SmallestSeen, apparent) *
                  (1.0 - smoothstep(0.55 * _Radius, _Radius, distance(lying.centre.xz, _CameraPos.xz)));
    lying.pebble.present = lying.pebble.present && shown >= 0.2;
    lying.centre.y -= (1.0 - shown) * 2.0 * halfSize.y;
    return lying;
}

#if defined(PASS_ResetArgs) || defined(PASS_ClampArgs)
void main()
{
    int count = 5 * int(gl_LocalInvocationIndex) + 1;
    if (count > 5 * _Buckets) return;
#ifdef PASS_ResetArgs
    args[count] = 0u;
#else
    args[count] = min(args[count], uint(_MaxPerBucket));
#endif
}

#elif defined(PASS_Scatter)
bool InView(vec3 centre, float radius)
{
    bool inside = true;
    for (int i = 0; i < 6; ++i)
        inside = inside && dot(_Planes[i].xyz, centre) + _Planes[i].w > -radius;
    return inside;
}

void main()
{
    if (any(greaterThanEqual(gl_GlobalInvocationID.xy, uvec2(_GridDim)))) return;
    ivec2 cell = _CellOrigin + ivec2(gl_GlobalInvocationID.xy);
    float apparent;
    Lying lying = Seen(cell, apparent);
    vec3 halfSize = lying.pebble.halfSize;
    if (!lying.pebble.present || !InView(lying.centre, 2.0 * halfSize.x)) return;

    int level = apparent > _LodAngular.y ? 0 : apparent > _LodAngular.x ? 1 : 2;
    int bucket = 8 * level + int(lying.pebble.shape);
    int place = int(atomicAdd(args[5 * bucket + 1], 1u));
    if (place >= _MaxPerBucket) return;
    int record = 2 * (bucket * _MaxPerBucket + place);
    instances[record] = vec4(lying.centre, lying.pebble.yaw);
    instances[record + 1] = vec4(halfSize, lying.shoreDistance + ShoreIrregular(lying.centre.xz));
}

#else
void main()
{
    ivec2 cell = _PickOrigin + ivec2(gl_LocalInvocationID.xy);
    float apparent;
    Lying lying = Seen(cell, apparent);
    Pebble pebble = lying.pebble;

    // In the pebble's own space it is a unit ball.
    float c = cos(pebble.yaw), s = sin(pebble.yaw);
    mat3 unturn = mat3(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c);
    vec3 origin = unturn * (_PickRayOrigin - lying.centre) / pebble.halfSize;
    vec3 direction = unturn * _PickRayDir / pebble.halfSize;
    float along = -dot(origin, direction) / max(dot(direction, direction), 1e-6);
    vec3 nearest = origin + along * direction;
    float missedBy = length(nearest * pebble.halfSize) * max(1.0 - 1.0 / length(nearest), 0.0) / max(along, 1e-3);

    // A pebble that is hit beats any that is missed, and of those hit the first wins.
    float score = missedBy > 0.0 ? missedBy : -1.0 / along;
    bool valid = pebble.present && along > 0.0 && missedBy <= _PickTolerance;
    int record = 3 * int(gl_LocalInvocationIndex);
    candidates[record] = vec4(lying.centre, pebble.yaw);
    candidates[record + 1] = vec4(pebble.halfSize, float(pebble.shape));
    candidates[record + 2] = vec4(score, vec2(cell), valid ? 1.0 : 0.0);
}
#endif
