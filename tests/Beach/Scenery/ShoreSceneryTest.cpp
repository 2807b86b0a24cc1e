/*
 * Checks the meshes of sand, sea and waves, and the values that the sea and the breakers hand to
 * the shaders. The first test needs no scene; the second adds both components to the tiles' object
 * and reads the shader globals before and after it is switched off.
 */
#include "Beach/Scenery/EndlessSea.h"
#include "Beach/Scenery/WaveRibbons.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Beach {
namespace {

TEST(ShoreMeshes, HaveTheirSizesAndFaceUp)
{
    const std::vector<float> axis = GroundGrid().Axis();
    EXPECT_EQ(axis.size(), 275u);
    // The negated axis must equal itself read backwards, so it is symmetric, and with an odd count
    // its middle value is 0.
    EXPECT_TRUE(std::ranges::equal(axis.begin(), axis.end(), axis.rbegin(), axis.rend(), {}, std::negate()));
    // Finds a neighbour that is not larger than the one before; none means that the axis rises
    // strictly and no cell has zero width.
    EXPECT_EQ(std::ranges::adjacent_find(axis, std::greater_equal()), axis.end());
    EXPECT_EQ(WaveStrip().Across().back(), 3);
    EXPECT_EQ(WaveStrip().Build().positions.size(), 201u * 38);

    for (MeshData mesh : {GroundGrid().Build(), SeaPlane().Build(), WaveStrip().Build()}) {
        // Normals worked out from the triangles show the winding as well: one wound the other way
        // would point down.
        mesh.RecalculateNormals();
        EXPECT_TRUE(std::ranges::all_of(mesh.normals, [](Vec3 normal) { return normal.y > 0.99f; }));
    }
}

using ShoreSceneryTest = Testing::GroundTest;

TEST_F(ShoreSceneryTest, SeaAndBreakersPublishTheirSettingsOnlyWhileEnabled)
{
    SceneObject& object = tiles->Object();
    tiles->SetEnabled(false);
    object.Add<EndlessSea>().drawPlane = false;
    object.Add<WaveRibbons>().material = Material::Load("Breakers");
    camera->Object().SetPosition(AtHeight(BeachFunction::Along * 10.4f, 2));
    Step();
    EXPECT_EQ(ShaderGlobals().GetVector("_LD_Bore"), Vec4(0.35f, 9, 1, 0));
    EXPECT_EQ(ShaderGlobals().GetVector("_LD_WaterDeep"), Vec4(0.6f, 0.2f, 0.18f, 0.02f));
    // The walker stands at 10.4 along the shore but 10.5 is published, so the strip's origin is
    // rounded and does not follow each small movement.
    EXPECT_EQ(ShaderGlobals().GetVector("_WR_Origin"), Vec4(10.5f, 50, 0, 1));

    object.SetActive(false);
    Draw();
    // Zeros take the place of the settings, so the shaders do not go on using values from
    // components that are switched off.
    for (const std::string_view name : {"_LD_Bore", "_LD_WaterDeep", "_WR_Origin"})
        EXPECT_EQ(ShaderGlobals().GetVector(PropertyId(name)), Vec4(0)) << name;
}

}  // namespace
}  // namespace Quillmarsh::Beach
