// The beach's hashes and noises, the twins of those in BeachFunction.h.

uint Pcg(uint v)
{
    v = v * 747796405u + 2891336453u;
    v = (v ^ (v >> ((v >> 28u) + 4u))) * 277803737u;
    return v ^ (v >> 22u);
}

uint Hash2(ivec2 cell, uint seed)
{
    return Pcg(uint(cell.x) ^ Pcg(uint(cell.y) ^ Pcg(seed)));
}

float Unit(uint h)
{
    return float(h & 0xFFFFFFu) / 16777216.0;
}

// The nth further value in [0, 1) drawn from one hash.
float Draw(uint h, uint n)
{
    return Unit(Pcg(h + n));
}

// Four coarse values from 0 to 1 out of one hash, for looks alone.
vec4 FourDraws(uint h)
{
    return vec4((uvec4(h) >> uvec4(0, 8, 16, 24)) & 255u) / 255.0;
}

float Fade(float t)
{
    return t * t * t * (t * (6.0 * t - 15.0) + 10.0);
}

float NoiseRow(ivec2 cell, float fade, uint seed)
{
    float left = Unit(Hash2(cell, seed));
    return left + (Unit(Hash2(cell + ivec2(1, 0), seed)) - left) * fade;
}

float Noise1(float x, uint seed)
{
    return NoiseRow(ivec2(floor(x), 0), Fade(fract(x)), seed) * 2.0 - 1.0;
}

float Noise2(vec2 p, uint seed)
{
    ivec2 cell = ivec2(floor(p));
    float fx = Fade(fract(p.x));
    float r0 = NoiseRow(cell, fx, seed);
    return (r0 + (NoiseRow(cell + ivec2(0, 1), fx, seed) - r0) * Fade(fract(p.y))) * 2.0 - 1.0;
}

float SimplexCorner(vec2 x, ivec2 corner, uint seed)
{
    // The eight gradients by their bits rather than from a table: +x, -x, +y, -y, then the diagonals.
    uint g = Hash2(corner, seed);
    vec2 flipped = vec2((g & 1u) == 0u ? x.x : -x.x, (g & 2u) == 0u ? x.y : -x.y);
    float alongAxis = ((g & 2u) == 0u ? x.x : x.y) * ((g & 1u) == 0u ? 1.0 : -1.0);
    float t = max(0.5 - dot(x, x), 0.0);
    return t * t * t * t * ((g & 4u) == 0u ? alongAxis : (flipped.x + flipped.y) * 0.70710678);
}

float Simplex2D(vec2 v, uint seed)
{
    vec2 cell = floor(v + (v.x + v.y) * 0.36602542);
    vec2 x0 = v - cell + (cell.x + cell.y) * 0.21132487;
    ivec2 middle = x0.x > x0.y ? ivec2(1, 0) : ivec2(0, 1);
    return 70.0 * (SimplexCorner(x0, ivec2(cell), seed) +
                   SimplexCorner(x0 - vec2(middle) + 0.21132487, ivec2(cell) + middle, seed) +
                   SimplexCorner(x0 - 1.0 + 0.42264974, ivec2(cell) + 1, seed));
}
