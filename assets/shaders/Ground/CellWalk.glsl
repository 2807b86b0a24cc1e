// Lets small things stand up from a flat ground. Each lives in a cell of a grid as a picture that faces the eye, and
// a pixel follows its ray back from the ground through the cells that it crosses, so the nearer ones come later.

#include "Ground/View.glsl"

struct CellWalk {
    vec2 cell;
    vec2 start;   // where the ray meets the ground, in cells
    vec2 back;    // the ground direction towards the eye
    float climb;  // the ray's rise over the ground, per length
    vec2 toWall;  // cells from the start to the next wall each way
};

// A flatter ray is taken for one of `leastClimb`, which bounds the cells that it can cross.
CellWalk BeginWalk(vec2 start, View view, vec2 groundRise, float leastClimb)
{
    vec2 level = view.toEye.xz + 1e-6;
    vec2 back = normalize(level);
    float climb = max(view.toEye.y / length(level) - dot(groundRise, back), leastClimb);
    return CellWalk(floor(start), start, back, climb, (floor(start) + step(0.0, back) - start) / back);
}

// Where the ray passes a thing that stands at `foot`: cells across, and up from its foot.
vec2 Passes(CellWalk walk, vec2 foot)
{
    vec2 offset = foot - walk.start;
    return vec2(offset.x * walk.back.y - offset.y * walk.back.x, dot(offset, walk.back) * walk.climb);
}

// Steps into the next cell; false once the ray is more than `tallest` cells up.
bool Advance(inout CellWalk walk, float tallest)
{
    bool low = min(walk.toWall.x, walk.toWall.y) * walk.climb < tallest;
    vec2 next = step(walk.toWall, walk.toWall.yx);
    walk.cell += next * sign(walk.back);
    walk.toWall += next / abs(walk.back);
    return low;
}
