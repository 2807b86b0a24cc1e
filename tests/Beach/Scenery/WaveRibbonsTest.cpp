#include "Beach/Scenery/WaveRibbons.h"
#include "LookDev/Look/Weather.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Beach {
namespace {

TEST(WaveStrip, LiesClosestAtTheCrestAndEndsExactlyAhead)
{
    struct Case {
        float behind, ahead, crestStep;
        std::size_t count;  // worked out in single precision, apart from the code
    };
    const Case cases[] = {
        {9, 3, 0.12f, 38},         // seaward beyond 5 m, then closing in on the crest and opening again
        {4.5f, 2.2f, 0.12f, 28},   // the beach's own breakers
        {20, -6, 0.12f, 25},       // all more than 5 m seaward of the crest: even 0.6 m
        {0.3f, -0.1f, 0.125f, 3},  // begins on the crest line
        {2, 2, 1, 6},              // coarser than 0.6 at the crest, so finer towards the edges
        {9, 3, 0.6f, 22},          // the last step falls a hair short of ahead, which is still kept
    };
    // The spacing that a position's distance from the crest line at -0.3 m asks for.
    const auto stepAt = [](float c, float crestStep) {
        return crestStep + std::min(std::abs(c + 0.3f) / 5, 1.0f) * (0.6f - crestStep);
    };
    for (const auto& [behind, ahead, crestStep, count] : cases) {
        const WaveStrip strip{.behind = behind, .ahead = ahead, .crestStep = crestStep};
        const std::vector<float> across = strip.Across();
        SCOPED_TRACE(testing::Message() << behind << " behind, " << ahead << " ahead, " << crestStep
                                        << " at the crest");
        ASSERT_EQ(across.size(), count);
        EXPECT_EQ(across.front(), -behind);
        EXPECT_EQ(across.back(), ahead);
        for (std::size_t j = 0; j + 2 < across.size(); ++j)
            EXPECT_NEAR(across[j + 1] - across[j], stepAt(across[j], crestStep), 1e-5f) << across[j];
        EXPECT_LT(across[count - 2], ahead);
        EXPECT_LE(ahead - across[count - 2], stepAt(across[count - 2], crestStep) + 1e-5f);
    }
}

TEST(WaveStrip, CoversItsLengthInWholeStepsAndJoinsNeighboursIntoQuads)
{
    struct Case {
        float length, alongStep;
        std::vector<float> columns;
    };
    const Case cases[] = {
        {0.5f, 0.5f, {-0.25f, 0.25f}},
        {1.2f, 0.5f, {-0.6f, -0.1f, 0.4f, 0.9f}},  // the last step runs past the half length
        {2, 1, {-1, 0, 1}},
    };
    for (const auto& [length, alongStep, columns] : cases) {
        const WaveStrip strip{
            .length = length, .alongStep = alongStep, .behind = 0.3f, .ahead = -0.1f, .crestStep = 0.125f};
        const std::vector<float> across = strip.Across();
        const MeshData mesh = strip.Build();
        SCOPED_TRACE(testing::Message() << length << " m in steps of " << alongStep);
        ASSERT_EQ(mesh.positions.size(), columns.size() * across.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            for (std::size_t j = 0; j < across.size(); ++j)
                EXPECT_TRUE(Testing::Near(mesh.positions[i * across.size() + j], {columns[i], 0, across[j]}, 1e-6f))
                    << i << ", " << j;
        EXPECT_EQ(mesh.indices.size(), (columns.size() - 1) * (across.size() - 1) * 6);
    }

    // Two columns of three: one quad for each gap across the crest, each cut along the same diagonal.
    const WaveStrip pair{.length = 0.5f, .alongStep = 0.5f, .behind = 0.3f, .ahead = -0.1f, .crestStep = 0.125f};
    const std::vector<std::uint32_t> quads = {0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5};
    EXPECT_EQ(pair.Build().indices, quads);
}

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

TEST_F(WaveRibbonsTest, TheOriginIsTheNearestWholeStepAlongTheShoreWithHalvesToTheEvenStep)
{
    // Twice the shore's x weight, so that a camera on the x axis lands on exact halves of a step.
    constexpr float Stride = 0.34f * 2;
    struct Case {
        Vec3 eye;
        float origin;
    };
    const Case cases[] = {
        {{1, 2, 0}, 0},                                // half a step: down to step 0
        {{-1, 2, 0}, 0},                               // and up to it from below
        {{3, 2, 0}, Stride * 2},                       // one and a half: up to 2
        {{-3, 2, 0}, -Stride * 2},                     // and down to -2
        {{5, 2, 0}, Stride * 2},                       // two and a half: down to 2
        {{10, 2, 0}, Stride * 5},                      // x weighs 0.34 along the shore ...
        {{0, 2, 10}, Stride * 14},                     // ... and z 0.94
        {{0, 50, 10}, Stride * 14},                    // the height does not count
        {AtHeight(BeachFunction::Sea * 40.0f, 2), 0},  // nor does the way out to sea
    };
    ribbons->SetEnabled(false);
    ribbons->alongStep = Stride;
    ribbons->SetEnabled(true);
    for (const auto& [eye, origin] : cases) {
        camera->Object().SetPosition(eye);
        Draw();
        EXPECT_EQ(Origin(), Vec4(origin, 50, 0, 1)) << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

TEST_F(WaveRibbonsTest, FollowAWalkerAlongTheShoreOnlyInWholeStepsAndNeverFallBehind)
{
    std::vector<float> origins;
    for (int cm = -150; cm <= 150; cm += 3) {
        const Vec2 at = BeachFunction::Along * (static_cast<float>(cm) / 100);
        camera->Object().SetPosition(AtHeight(at, 1.7f));
        Draw();
        const float origin = Origin().x;
        EXPECT_EQ(origin, 0.5f * std::round(origin / 0.5f)) << cm;
        EXPECT_LE(std::abs(origin - BeachFunction::AlongShore(at)), 0.25f + 1e-6f) << cm;
        if (origins.empty() || origins.back() != origin) origins.push_back(origin);
    }
    EXPECT_EQ(origins, (std::vector<float>{-1.5f, -1, -0.5f, 0, 0.5f, 1, 1.5f}));
}

TEST_F(WaveRibbonsTest, PublishTheDaysSurfAsItChanges)
{
    for (const float surf : {0.7f, 0.2f, 1.0f}) {
        LookDev::Weather::Current.surf = surf;
        Draw();
        EXPECT_EQ(Origin().z, surf);
    }
}

TEST_F(WaveRibbonsTest, DrawFiveCopiesForEachGameAndSceneViewCameraOnlyWithAMaterial)
{
    EXPECT_EQ(TrianglesDrawn(), FiveDefaultStrips);

    // Far beyond the mesh's own bounds the draw still follows the camera.
    camera->Object().SetPosition(AtHeight(BeachFunction::Along * 80000.0f, 2));
    EXPECT_EQ(TrianglesDrawn(), FiveDefaultStrips);
    camera->Object().SetPosition({0, 2, 0});

    auto& sceneView = Scene::Create("Scene view").Add<Camera>();
    sceneView.type = CameraType::SceneView;
    EXPECT_EQ(TrianglesDrawn(), 2 * FiveDefaultStrips);
    for (const CameraType type : {CameraType::Preview, CameraType::Reflection}) {
        sceneView.type = type;
        EXPECT_EQ(TrianglesDrawn(), FiveDefaultStrips) << static_cast<int>(type);
    }
    sceneView.Object().SetActive(false);

    ribbons->SetEnabled(false);
    Draw();
    const std::int64_t without = Graphics::Stats().triangles;
    ribbons->material = nullptr;
    ribbons->SetEnabled(true);
    Draw();
    EXPECT_EQ(Graphics::Stats().triangles, without);
    EXPECT_EQ(Origin(), Vec4(0));
}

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
