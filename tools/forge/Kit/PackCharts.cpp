// Charts are dropped, the largest first, into a well of columns, each where it comes to rest lowest.

#include "Kit/Atlas.h"
#include "Kit/Raster.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Columns = 256;
constexpr float Gutter = 0.75f;  ///< Around each chart, in columns.

/// A chart at one turn and scale, with the lowest and highest point that it has in each column.
struct Outline {
    std::vector<Vec2> points;
    std::vector<float> bottom, top;
    float height = 0;
};

// Turns and scales the texture coordinates, shifts them so that the gutter begins at 0, then walks
// the triangles' edges to find the extent in each column.
Outline OutlineOf(const MeshData& chart, float scale, int quarterTurns)
{
    Outline outline{.points = chart.uv};
    Vec2 least(1e9f), most(-1e9f);
    for (Vec2& point : outline.points) {
        point *= scale;
        for (int turn = 0; turn < quarterTurns; ++turn)
            point = {-point.y, point.x};
        least = min(least, point - Gutter);
        most = max(most, point + Gutter);
    }
    for (Vec2& point : outline.points)
        point -= least;

    const int width = CeilToInt(most.x - least.x);
    outline.height = most.y - least.y;
    // Both start at the opposite extreme, so that the first edge to touch a column replaces them.
    outline.bottom.assign(width, outline.height);
    outline.top.assign(width, 0);
    for (std::size_t i = 0; i < chart.indices.size(); ++i) {
        // The second index wraps within its triangle: for i = 5 it is 3 + 0, the edge back to the
        // first corner.
        const Vec2 a = outline.points[chart.indices[i]], b = outline.points[chart.indices[i / 3 * 3 + (i + 1) % 3]];
        // The right-hand gutter can end exactly on the outline's border, which would be one column
        // too many.
        const int last = std::min(ToInt(std::max(a.x, b.x) + Gutter), width - 1);
        for (int column = ToInt(std::min(a.x, b.x) - Gutter); column <= last; ++column) {
            // Both ends of the edge count in each column it crosses, so a slanting edge claims
            // more room than it fills, never less.
            outline.bottom[column] = std::min({outline.bottom[column], a.y - Gutter, b.y - Gutter});
            outline.top[column] = std::max({outline.top[column], a.y + Gutter, b.y + Gutter});
        }
    }
    return outline;
}

/// Gives the chart's texture coordinates where it lands, or none when it does not fit.
std::vector<Vec2> Drop(const MeshData& chart, float scale, std::vector<float>& pile)
{
    Outline best;
    Vec2 place(0);
    // The well is as high as it is wide. If no turn stays below that, `best` remains empty, and so
    // does the result.
    float lowestTop = Columns;
    for (int turns = 0; turns < 4; ++turns) {
        const Outline outline = OutlineOf(chart, scale, turns);
        const float toBeat = lowestTop;
        for (int x = 0; x + std::ssize(outline.top) <= Columns; ++x) {
            float y = 0;
            // The chart rests where it first touches: piles of 10 and 12 under bottoms of 0 and 5
            // give y = max(10, 7) = 10. The search stops early once the place cannot win.
            for (int i = 0; i < std::ssize(outline.top) && y + outline.height < lowestTop; ++i)
                y = std::max(y, pile[x + i] - outline.bottom[i]);
            if (y + outline.height >= lowestTop) continue;
            lowestTop = y + outline.height;
            place = Vec2(x, y);
        }
        // `place` may already belong to this turn, so the outline has to follow it.
        if (lowestTop < toBeat) best = outline;
    }
    for (std::size_t i = 0; i < best.top.size(); ++i)
        pile[ToInt(place.x) + i] = place.y + best.top[i];
    for (Vec2& point : best.points)
        point = (point + place) / static_cast<float>(Columns);
    return best.points;
}

float AreaOf(const MeshData& chart)
{
    float area = 0;
    for (std::size_t i = 0; i < chart.indices.size(); i += 3)
        area +=
            ClockwiseArea(chart.uv[chart.indices[i]], chart.uv[chart.indices[i + 1]], chart.uv[chart.indices[i + 2]]);
    return area / 2;
}

}  // namespace

void PackCharts(std::vector<MeshData>& charts)
{
    // This reorders the caller's charts, and `placed` follows the new order.
    std::ranges::sort(charts, std::greater(), AreaOf);
    float area = 0;
    for (const MeshData& chart : charts)
        area += AreaOf(chart);

    std::vector<std::vector<Vec2>> placed;
    // At the first scale the charts would cover 0.8 of the well: an area of 0.2 gives 256 * 2 =
    // 512. Each failure shrinks all of them by 4% and starts again with an empty pile. Without
    // charts the loop never runs.
    for (float scale = Columns * std::sqrt(0.8f / area); placed.size() < charts.size(); scale *= 0.96f) {
        std::vector<float> pile(Columns, 0);
        placed.clear();
        for (const MeshData& chart : charts) {
            std::vector<Vec2> uv = Drop(chart, scale, pile);
            if (uv.empty()) break;
            placed.push_back(std::move(uv));
        }
    }
    for (std::size_t i = 0; i < charts.size(); ++i)
        charts[i].uv = std::move(placed[i]);
}

}  // namespace Quillmarsh::Forge
