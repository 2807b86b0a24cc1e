// A footprint as a shore map holds it. The map's texels are as wide as two toes, so they do not draw the print:
// each says which print lies over it, in two whole numbers that a 16-bit float keeps exactly, and the sand's shader
// draws that print from a fine map.

#include "Beach/Tiles.glsl"

struct Print {
    vec2 centre;  // texels from the corner of the texel that holds the code; within 8 either way
    float yaw;    // radians
    float depth;  // up to 1 for a right foot, down to -1 for a left; 0 for none
};

const float StepsPerTexel = 4.0;
const float OffsetSteps = 64.0;
const float YawSteps = 128.0;
const float DepthSteps = 16.0;
const float FullTurn = 6.2831853;

vec2 EncodePrint(Print print)
{
    vec2 offset = clamp(round(print.centre * StepsPerTexel), -31.0, 31.0);
    float yaw = mod(round(print.yaw / FullTurn * YawSteps), YawSteps);
    float depth = round(abs(print.depth) * (DepthSteps - 1.0));
    return vec2(offset.x * OffsetSteps + offset.y, sign(print.depth) * (yaw * DepthSteps + depth));
}

Print DecodePrint(vec2 code)
{
    float x = round(code.x / OffsetSteps);
    float yaw = floor(abs(code.y) / DepthSteps);
    float depth = (abs(code.y) - yaw * DepthSteps) / (DepthSteps - 1.0);
    return Print(vec2(x, code.x - x * OffsetSteps) / StepsPerTexel, yaw * FullTurn / YawSteps, sign(code.y) * depth);
}

// The print that lies over a spot, with its centre in metres from there.
Print PrintAt(TileSpot spot)
{
    float perTile = _LD_TileTexels.x - 2.0;
    vec2 texel = spot.within * perTile + 1.0;
    Print print = DecodePrint(texelFetch(_LD_TileShore, ivec3(texel, spot.slot), 0).gb);
    print.centre = (print.centre - fract(texel)) * _LD_Tiles.x / perTile;
    return print;
}

// An offset on the ground as a print's own: x to its right, y towards its toes.
mat2 PrintAxes(float yaw)
{
    return mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw));
}
