// Which cell of the ground holds a pebble, and what it is like. The scatter kernel, the tiles' contact shade and
// the ground's own shingle all ask here, so they agree.

#include "Beach/Hash.glsl"

struct Pebble {
    bool present;
    vec2 centre;    // world x, z; it may reach into the neighbouring cells
    vec3 halfSize;  // before it is turned; x is the longest
    float yaw;      // radians
    uint shape;     // 0 to 7
    uint identity;  // chooses its rock; see PebbleColor
};

// The share of the ground's cells that hold a pebble: drifts and storm ridges on shingle, a thin line of strays
// along the high-water mark on sand. `shoreDistance` is from the still-water line.
float PebbleCover(vec2 p, float sediment, float shoreDistance)
{
    float drifts = 0.65 * Noise2(p * 0.21, 4057u) + 0.35 * Noise2(p * 0.83, 4058u);
    float ridges = sin(shoreDistance * 1.7 + 2.5 * drifts);
    float shingle = smoothstep(0.2, 1.0, sediment * (1.0 + 0.45 * drifts + 0.2 * ridges));
    float strandLine = 1.0 - smoothstep(0.0, 1.6, abs(shoreDistance - 8.2 + 1.5 * drifts));
    float strays = (0.004 + 0.06 * strandLine) * smoothstep(-0.3, 0.6, drifts) + 0.001;
    return max(0.96 * shingle, strays + 0.06 * sediment);
}

// `cover` is PebbleCover at the cell's middle, times the scatter's density.
Pebble PebbleOfCell(ivec2 cell, float cellSize, float cover)
{
    uint h = Hash2(cell, 4051u);
    float size = Draw(h, 1u);
    // Where they lie thick the sea has left the big ones too.
    float radius = 0.5 * cellSize * mix(0.2, mix(0.55, 1.0, min(cover * 1.5, 1.0)), size * (0.45 + 0.55 * size));

    Pebble pebble;
    pebble.present = Unit(h) < cover;
    pebble.centre = (vec2(cell) + 0.5 + 0.8 * (vec2(Draw(h, 2u), Draw(h, 3u)) - 0.5)) * cellSize;
    pebble.halfSize = radius * vec3(1.0, mix(0.32, 0.62, Draw(h, 4u)), mix(0.62, 0.92, Draw(h, 5u)));
    pebble.yaw = 6.2831853 * Draw(h, 6u);
    pebble.shape = Pcg(h + 7u) & 7u;
    pebble.identity = Pcg(h + 8u) & 0xFFFFu;
    return pebble;
}

// A pebble's dry colour, linear: mostly greys, with buff, slate blue, rust and now and then white quartz.
vec3 PebbleColor(uint identity)
{
    float rock = float(identity & 0xFFu) / 256.0;
    float shade = float((identity >> 8u) & 0xFFu) / 256.0;
    vec3 color = rock < 0.30   ? vec3(0.235, 0.228, 0.215)
                 : rock < 0.47 ? vec3(0.135, 0.148, 0.165)
                 : rock < 0.66 ? vec3(0.360, 0.305, 0.230)
                 : rock < 0.77 ? vec3(0.075, 0.074, 0.076)
                 : rock < 0.85 ? vec3(0.290, 0.190, 0.140)
                 : rock < 0.90 ? vec3(0.190, 0.205, 0.170)
                 : rock < 0.96 ? vec3(0.400, 0.380, 0.345)
                               : vec3(0.560, 0.535, 0.480);
    return color * mix(0.75, 1.25, shade);
}

// What shingle comes to from afar, the dark gaps included.
const vec3 ShingleColor = vec3(0.205, 0.19, 0.168);
