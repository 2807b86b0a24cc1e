#include "Beach/Scenery/WaveRibbons.h"
#include "LookDev/Look/Weather.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Beach {
namespace {

/// Breakers alone in the scene, over the ground tiles' camera.
class WaveRibbonsTest : public Testing::GroundTest {
protected:
    WaveRibbonsTest()
    {
        tiles->SetEnabled(false);
        ribbons = Scene::Create("Breakers").Add<WaveRibbons>();
        ribbons->material = Material::Load("Breakers");
    }

    ~WaveRibbonsTest() override { LookDev::Weather::Current = {}; }

    Vec4 Origin() const { return ShaderGlobals().GetVector("_WR_Origin"); }

    /// The triangles that the breakers add to a drawn frame.
    std::int64_t TrianglesDrawn()
    {
        Draw();
        const std::int64_t with = Graphics::Stats().triangles;
        const MaterialPtr material = std::exchange(ribbons->material, nullptr);
        Draw();
        ribbons->material = material;
        return with - Graphics::Stats().triangles;
    }

    Ref<WaveRibbons> ribbons;
};

/// Five copies of 200 columns of quads by 37 across the crest, drawn once to lay their depth and once more to shade.
constexpr std::int64_t FiveDefaultStrips = std::int64_t{2} * 5 * 200 * 37 * 2;

TEST_F(WaveRibbonsTest, HoldTheirMeshOnlyWhileEnabledAndTakeNewSettingsAtTheNextEnable)
{
    camera->Object().SetPosition({10, 2, 0});
    Draw();
    ASSERT_EQ(Origin(), Vec4(3.5f, 50, 0, 1));
    const int meshes = LiveResources.meshes;

    ribbons->length = 40;
    ribbons->alongStep = 1;
    ribbons->behind = 0.3f;
    ribbons->ahead = -0.1f;
    ribbons->crestStep = 0.125f;
    Draw();
    EXPECT_EQ(Origin(), Vec4(3.5f, 50, 0, 1));
    EXPECT_EQ(TrianglesDrawn(), FiveDefaultStrips);

    ribbons->SetEnabled(false);
    EXPECT_EQ(LiveResources.meshes, meshes - 1);
    EXPECT_EQ(Origin(), Vec4(0));
    Draw();
    EXPECT_EQ(Origin(), Vec4(0));

    ribbons->SetEnabled(true);
    EXPECT_EQ(LiveResources.meshes, meshes);
    Draw();
    EXPECT_EQ(Origin(), Vec4(3, 20, 0, 1));
    EXPECT_EQ(TrianglesDrawn(), 2 * 5 * 40 * 2 * 2);
}

}  // namespace
}  // namespace Quillmarsh::Beach
