#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr float SpanInHalfLengths = 1.6f;
constexpr float Depth = 340;  ///< Metres behind the foot at which the rock has sunk away.

/// How finely a mesh follows the rock. Rows lie close at the cliff and ever further apart behind it.
struct Detail {
    float columnStep;
    float firstRowStep;
    float growBeyond;
    float growth;
};

constexpr Detail NearDetail{1.5f, 0.5f, 14, 1.12f};
constexpr Detail FarDetail{6, 2, 10, 1.25f};

/// The grid is drawn in blocks, each small enough to be left out of a view that it lies outside. The blocks of a
/// band of rows reach this far behind the foot, and this far along the shore: about as long as deep, so that their
/// boxes fit them.
struct Band {
    float reach;
    float length;
};
constexpr Band NearBands[] = {{12, 24}, {30, 36}, {70, 72}, {150, 144}, {Depth, 288}};
constexpr Band FarBands[] = {{Depth, 150}};

float AlongFade(float s, float c, float halfLen)
{
    return Smoothstep((std::abs(s - c) / halfLen - SpanInHalfLengths) / -1.25f);
}

/// Metres behind the foot.
std::vector<float> Rows(const Detail& detail)
{
    std::vector<float> rows;
    for (float row = -1.5f, step = detail.firstRowStep; row < Depth; row += step) {
        rows.push_back(row);
        if (row > detail.growBeyond) step *= detail.growth;
    }
    return rows;
}

int Columns(const EndlessHeadlands::Head& h, const Detail& detail)
{
    return CeilToInt(2 * SpanInHalfLengths * h.halfLen / detail.columnStep) + 1;
}

/// A block of the grid's cells, between columns and between rows. Those of a buried block lie wholly under the
/// sand, where no view can reach them.
struct Block {
    int firstColumn;
    int endColumn;
    int firstRow;
    int endRow;
    bool buried;

    int Triangles() const { return 2 * (endColumn - firstColumn) * (endRow - firstRow); }
};

/// Those that are seen first, in the order in which their triangles lie. A cell lies on the seaward side of its row.
std::vector<Block> Blocks(const EndlessHeadlands::Head& h, bool near, std::span<const float> rows)
{
    const Detail& detail = near ? NearDetail : FarDetail;
    const auto rowCount = static_cast<int>(rows.size());
    const int cells = Columns(h, detail) - 1;
    const auto firstSeen = static_cast<int>(std::ranges::upper_bound(rows, 0.0f) - rows.begin());
    std::vector<Block> blocks;
    int firstRow = std::max(1, firstSeen);
    for (const Band& band : near ? std::span<const Band>(NearBands) : FarBands) {
        const auto endRow =
            std::min(rowCount, static_cast<int>(std::ranges::upper_bound(rows, band.reach) - rows.begin()));
        const int perBlock = std::max(1, FloorToInt(band.length / detail.columnStep));
        for (int first = 0; first < cells && endRow > firstRow; first += perBlock)
            blocks.push_back({first, std::min(cells, first + perBlock), firstRow, endRow, false});
        firstRow = std::max(firstRow, endRow);
    }
    if (firstRow < rowCount)
        for (Block& block : blocks)
            if (block.endRow == firstRow) block.endRow = rowCount;
    if (firstSeen > 1) blocks.push_back({0, cells, 1, firstSeen, true});
    return blocks;
}

}  // namespace

std::vector<EndlessHeadlands::Run> EndlessHeadlands::GridRuns(const Head& h, bool near)
{
    std::vector<Run> runs;
    for (const Block& block : Blocks(h, near, Rows(near ? NearDetail : FarDetail)))
        runs.push_back({3 * block.Triangles(), !block.buried});
    return runs;
}

EndlessHeadlands::Head EndlessHeadlands::MakeHead(const BeachParams& b, std::int32_t cell, float c, float reach,
                                                  float halfLen)
{
    const std::uint32_t seed = Hash2(cell, 5, b.seed + 91);
    const Vec2 origin = Along * c + Sea * (CoastOffset(b, c) + SeaOffset);
    return {cell, c, reach, halfLen, 14 + 16 * Draw(seed, 1), seed, AtHeight(origin, 0)};
}

float EndlessHeadlands::Foot(const Head& h, float s)
{
    return 9 + 40 * Square((s - h.c) / h.halfLen) + 3 * Noise1(s / 23, h.seed + 7);
}

Vec2 EndlessHeadlands::BehindFoot(const BeachParams& b, const Head& h, float s, float inland)
{
    const float stretch = std::sqrt(Square(CoastOffset(b, s + 0.5f) - CoastOffset(b, s - 0.5f)) + 1);
    return Along * s + Sea * (CoastOffset(b, s) + SeaOffset - stretch * (Foot(h, s) + inland));
}

float EndlessHeadlands::RockHeight(const Head& h, float s, float inland, Vec2 p)
{
    if (inland <= 0) return 0;
    const float fade = Smoothstep((inland - Depth) / -180) * AlongFade(s, h.c, h.halfLen);
    const float edgeWidth = 3 + 6 * (0.5f + 0.5f * Noise1(s / 40, h.seed + 11));
    const float cap = 1 - Square(1 - Smoothstep(inland / edgeWidth));

    const float crest = 0.8f + 0.3f * Noise2(0.03f * p, h.seed + 13) + 0.12f * Noise2(0.11f * p, h.seed + 17);
    const float boulders = Smoothstep((Noise2(0.07f * p, h.seed + 19) - 0.3f) / 0.2f);
    const float roughness = 0.6f * Noise2(0.45f * p, h.seed + 23);
    return std::max(0.0f, roughness * cap + fade * h.height * (crest * cap + 0.06f * boulders * (1 - cap)));
}

bool EndlessHeadlands::InRock(const BeachParams& b, Vec2 p, float margin)
{
    if (b.headlandChance <= 0 || b.headlandSpacing <= 0) return false;
    const auto [s, seaward] = Frame(b, p);
    const std::int64_t own = FloorToInt(s / b.headlandSpacing);
    for (std::int64_t near = own - 1; near <= own + 1; ++near) {
        const auto cell = static_cast<std::int32_t>(near);
        const HeadlandSite site = Headland(b, cell);
        if (!site.exists || AlongFade(s, site.c, site.halfLen) < 0.08f) continue;
        if (-seaward - Foot(MakeHead(b, cell, site.c, site.reach, site.halfLen), s) > -margin) return true;
    }
    return false;
}

MeshData EndlessHeadlands::Build(const BeachParams& b, const Head& h, bool near)
{
    constexpr float Bedding = 0.3f;        // so that the mesh starts under the sand
    constexpr float GroundFollowedTo = 4;  // further in, the rock hides the ground's shape
    const Detail& detail = near ? NearDetail : FarDetail;
    const std::vector<float> rows = Rows(detail);
    const int columns = Columns(h, detail);

    MeshData mesh;
    mesh.positions.reserve(columns * rows.size());
    for (int column = 0; column < columns; ++column) {
        const float s = h.c - SpanInHalfLengths * h.halfLen + detail.columnStep * column;
        float ground = 0;
        for (const float inland : rows) {
            const Vec2 p = BehindFoot(b, h, s, inland);
            if (inland < GroundFollowedTo) ground = Height(b, p);
            const float height = RockHeight(h, s, inland, p) - Bedding;
            mesh.positions.push_back(AtHeight(p, ground + height) - h.origin);
            mesh.uv.emplace_back(0, height);
        }
    }
    const auto perColumn = static_cast<std::uint32_t>(rows.size());
    mesh.indices.reserve(6 * (columns - 1) * (perColumn - 1));
    for (const Block& block : Blocks(h, near, rows))
        for (int column = block.firstColumn; column < block.endColumn; ++column)
            for (int row = block.firstRow; row < block.endRow; ++row) {
                const std::uint32_t v = column * perColumn + row;
                mesh.AddTriangle(v - 1, v, v + perColumn - 1);
                mesh.AddTriangle(v + perColumn - 1, v, v + perColumn);
            }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace Quillmarsh::Beach
