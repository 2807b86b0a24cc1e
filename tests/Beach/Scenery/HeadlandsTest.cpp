/*
 * Checks the rocky headlands: that the mesh drawn, the test that blocks the walker and the fallen
 * rock around them describe the same rock. Most tests build the meshes of one headland directly,
 * at near and far detail, and compare vertices with the beach's height and with InRock. Mesh
 * positions are relative to the head's origin, which has to be added before such a comparison. The
 * last test runs the component itself and watches its detail change with the camera.
 */
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Beach/Scenery/FallenRock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Beach;
using namespace Beach::BeachFunction;

constexpr BeachParams Default = BeachParams::Default();

class Headlands : public EngineTest {
protected:
    // Must stay before head, which is made from it; members are initialised in the order they are
    // declared.
    const HeadlandSite site = Headland(Default, 1);
    const EndlessHeadlands::Head head = EndlessHeadlands::MakeHead(Default, 1, site.c, site.reach, site.halfLen);
};

TEST_F(Headlands, TheRockThatIsDrawnIsTheRockThatBlocks)
{
    ASSERT_TRUE(site.exists);
    // A near mesh has 70 vertices in each column and a far one 22, and the vertices are stored
    // column by column.
    for (const auto& [near, rows] : {std::pair(true, 70u), std::pair(false, 22u)}) {
        const MeshData mesh = EndlessHeadlands::Build(Default, head, near);
        ASSERT_EQ(mesh.positions.size() % rows, 0u);
        // The integer division picks the middle column and the product gives its first vertex: 41
        // columns of 70 would give 2870 / 70 / 2 * 70 = 1400.
        const std::size_t middle = mesh.positions.size() / rows / 2 * rows;
        const Vec3 before = head.origin + mesh.positions[middle];  // 1.5 m before the foot
        const Vec3 top = head.origin + mesh.positions[middle + rows / 2];

        // The edge of the mesh must lie under the sand, or a gap would show below the rock.
        EXPECT_LT(before.y, Height(Default, Flat(before)));
        // The vertex is 1.5 m from the foot, so a margin of 1.3 m must not reach it and one of 1.7
        // m must.
        EXPECT_FALSE(EndlessHeadlands::InRock(Default, Flat(before), 1.3f));
        EXPECT_TRUE(EndlessHeadlands::InRock(Default, Flat(before), 1.7f));
        EXPECT_GT(top.y, 5);
        EXPECT_GT(mesh.normals[middle + rows / 2].y, 0);
        EXPECT_TRUE(EndlessHeadlands::InRock(Default, Flat(top), 0));
    }
}

TEST_F(Headlands, OnlyTheGridsCellsUnderTheSandAreLeftUndrawn)
{
    for (const auto& [near, buried] : {std::pair(true, true), std::pair(false, false)}) {
        MeshData mesh = EndlessHeadlands::Build(Default, head, near);
        int first = 0;
        bool anyBuried = false;
        // The runs follow one another through the index list, so first is the sum of the counts
        // before. An unseen run may be skipped in drawing just because each of its corners is at
        // least 0.2 m under the sand.
        for (const auto [count, seen] : EndlessHeadlands::GridRuns(head, near)) {
            for (int i = first; i < first + count && !seen; ++i) {
                const Vec3 corner = head.origin + mesh.positions[mesh.indices[i]];
                ASSERT_LT(corner.y, Height(Default, Flat(corner)) - 0.2f) << near;
            }
            anyBuried = anyBuried || !seen;
            first += count;
        }
        EXPECT_EQ(first, std::ssize(mesh.indices)) << near;
        // The near mesh is fine enough to have buried runs; the far one has none.
        EXPECT_EQ(anyBuried, buried) << near;

        // However they are laid out, the triangles are those of the grid.
        const auto triangles = [](const std::vector<std::uint32_t>& indices) {
            std::vector<std::array<std::uint32_t, 3>> all;
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                all.push_back({indices[i], indices[i + 1], indices[i + 2]});
            // Sorting removes the order of the triangles but not that of the corners within each,
            // so a flipped triangle would still be noticed.
            std::ranges::sort(all);
            return all;
        };
        const auto laid = triangles(mesh.indices);
        mesh.indices.clear();
        mesh.AddGrid(static_cast<int>(mesh.positions.size() / (near ? 70 : 22)), near ? 70 : 22);
        EXPECT_EQ(laid, triangles(mesh.indices)) << near;
    }
}

TEST_F(Headlands, EachRunOfFallenRockIsNoLargerThanItSays)
{
    MeshData mesh;
    std::size_t first = 0;
    for (const auto [count, across] : AddFallenRock(mesh, Default, head)) {
        for (std::size_t i = first; i < first + count; i += 3)
            for (int corner = 0; corner < 3; ++corner)
                ASSERT_LT(distance(mesh.positions[mesh.indices[i + corner]],
                                   mesh.positions[mesh.indices[i + (corner + 1) % 3]]),
                          across);
        first += count;
    }
    // The runs must cover the whole index list, or some rock would never be drawn.
    EXPECT_EQ(first, mesh.indices.size());
    EXPECT_GT(first, 0u);
}

TEST_F(Headlands, FallenRockIsOnlyAnkleHighWhereTheWalkerCanGo)
{
    MeshData mesh;
    AddFallenRock(mesh, Default, head);
    float tallest = 0;
    float tallestInTheWay = 0;
    for (const Vec3 corner : mesh.positions) {
        const Vec3 world = head.origin + corner;
        // Corners within 0.6 m of the blocking rock are out of the walker's way and may be tall;
        // the others are where he can walk. The reference picks which of the two maxima is raised.
        float& record = EndlessHeadlands::InRock(Default, Flat(world), 0.6f) ? tallest : tallestInTheWay;
        record = std::max(record, world.y - Height(Default, Flat(world)));
    }
    EXPECT_GT(tallest, 1.5f);
    EXPECT_LT(tallestInTheWay, 0.35f);
}

TEST_F(Headlands, GainDetailAsTheCameraNearsWithoutEverVanishingAndGoWhenFarBehind)
{
    auto& headlands = Scene::Create("Headlands").Add<EndlessHeadlands>();
    headlands.material = Material::Load("Rock");
    headlands.range = 300;
    headlands.nearDistance = 100;
    auto& camera = Scene::Create("Camera").Add<Camera>();
    // Each call draws one frame, so calling it twice from the same place can give different
    // counts.
    const auto trianglesFrom = [&](float s) {
        const Vec3 eye = AtHeight(WaterlinePoint(Default, s, false), 2);
        camera.Object().SetPose(eye, LookRotation(head.origin - 100.0f * AtHeight(Sea, 0) - eye));
        Draw();
        return Graphics::Stats().triangles;
    };

    // At 250 m along the shore the headland is within the range of 300 but beyond the near
    // distance of 100.
    const auto coarse = trianglesFrom(site.c - 250);
    EXPECT_GT(coarse, 2000);
    // In the first frame up close the coarse mesh is still drawn while the fine one is not yet
    // shown, so the rock never disappears; the next frame has the detail.
    EXPECT_EQ(trianglesFrom(site.c), coarse);
    EXPECT_GT(trianglesFrom(site.c), 3 * coarse);

    const int meshes = LiveResources.meshes;
    // With no range left, the headland's meshes must be released and not merely go undrawn.
    headlands.range = 0;
    trianglesFrom(-400);
    EXPECT_LT(LiveResources.meshes, meshes);
}

}  // namespace
}  // namespace Quillmarsh::Testing
