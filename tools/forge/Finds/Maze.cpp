/*
 * Grows a square grid of heights from random noise by repeatedly subtracting a wide blur from a
 * narrow one, then smooths it and scales its highest point to 1.3. All the work is done in the
 * constructor; afterwards `At` reads between the grid's cells and `Along` finds the ridges'
 * direction from slopes taken through `At`.
 */
#include "Maze.h"

#include "Kit/Noise.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float CellsPerRidge = 13.5f;
constexpr int NearReach = 1, FarReach = 3, SmoothingReach = 2;
constexpr int Rounds = 24;

/// Averages along the rows and turns the grid over, so two passes blur both ways.
std::vector<float> BlurredAndTurned(const std::vector<float>& grid, int side, int reach)
{
    std::vector<float> blurred(grid.size());
    for (int y = 0; y < side; ++y) {
        const auto at = [&](int x) { return grid[y * side + std::clamp(x, 0, side - 1)]; };
        float sum = 0;
        // Holds all but the last cell of the first window; the loop adds that cell, writes the
        // mean, then drops the leftmost. Cells past the border repeat the edge.
        for (int x = -reach; x < reach; ++x)
            sum += at(x);
        for (int x = 0; x < side; ++x) {
            sum += at(x + reach);
            blurred[x * side + y] = sum / (2 * reach + 1);
            sum -= at(x - reach);
        }
    }
    return blurred;
}

std::vector<float> Blurred(std::vector<float> grid, int side, int reach)
{
    // The number of passes must be even, or the grid would come back turned over. Six blur each
    // way three times.
    for (int pass = 0; pass < 6; ++pass)
        grid = BlurredAndTurned(grid, side, reach);
    return grid;
}

}  // namespace

Maze::Maze(float ridges, int seed) : _side(RoundToEven(ridges * CellsPerRidge)), _heights(_side * _side)
{
    for (int i = 0; i < _side * _side; ++i)
        _heights[i] = Chance(i, seed) - 0.5f;
    for (int round = 0; round < Rounds; ++round) {
        const std::vector<float> near = Blurred(_heights, _side, NearReach), far = Blurred(_heights, _side, FarReach);
        for (std::size_t i = 0; i < _heights.size(); ++i)
            _heights[i] = Clamp(6 * (near[i] - far[i]), -1, 1);
    }
    _heights = Blurred(_heights, _side, SmoothingReach);
    const float highest = std::ranges::max(_heights);
    for (float& height : _heights)
        height *= 1.3f / highest;
}

float Maze::At(Vec2 place) const
{
    // Stopping short of the last cell keeps `corner[_side + 1]` inside the grid; places outside
    // the square read its edge.
    const Vec2 grid = clamp((place + 1.0f) * (_side / 2.0f), 0.0f, _side - 1.01f), within = fract(grid);
    const float* corner = &_heights[ToInt(grid.y) * _side + ToInt(grid.x)];
    return Lerp(Lerp(corner[0], corner[1], within.x), Lerp(corner[_side], corner[_side + 1], within.x), within.y);
}

Vec2 Maze::Along(Vec2 place) const
{
    // The slope vanishes on a crest and flips across it, so slopes from all around are averaged with their angles
    // doubled.
    const float step = 2.0f / _side;
    Vec2 doubled(0);
    for (const Vec2 aside : {Vec2(2, 0), Vec2(-2, 0), Vec2(0, 2), Vec2(0, -2)}) {
        const Vec2 p = place + aside * step;
        const Vec2 slope = Vec2(At(p + Vec2(step, 0)), At(p + Vec2(0, step))) - At(p);
        // Opposite slopes now agree instead of cancelling: (1, 0) and (-1, 0) both give (1, 0).
        doubled += Vec2(Square(slope.x) - Square(slope.y), 2 * slope.x * slope.y);
    }
    const float angle = std::atan2(doubled.y, doubled.x) / 2;
    // A quarter turn from the slope. The result may point either way along the ridge, and where
    // there is no slope at all it is (0, 1).
    return {-std::sin(angle), std::cos(angle)};
}

}  // namespace Quillmarsh::Forge
