/*
 * Checks how the applier turns a look into shader globals, a sun light and drawn frames. The
 * fixture shares one profile with the applier, so a test changes the look and steps or draws to
 * see the effect. Results are read from the current profile, the globals, the number of draws, or
 * the pixels of a capture.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/SkyCube.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::LookDev {
namespace {

using Testing::Near;

class ApplierTest : public Testing::EngineTest {
protected:
    ApplierTest() { applier.profile = look; }

    /// The draws of one frame.
    int Draws()
    {
        Draw();
        return Graphics::Stats().draws;
    }

    LookDevProfilePtr look = std::make_shared<LookDevProfile>();
    LookDevProfileApplier& applier = Scene::Create("Look").Add<LookDevProfileApplier>();
    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

TEST_F(ApplierTest, ModifiersShapeTheCycleButNeitherAPlainLookNorAnOverride)
{
    const Connection doubling = applier.modifier.Connect([](LookDevProfile& p) { p.sunIntensity *= 2; });
    look->timeOverride = 7;
    EXPECT_EQ(applier.Current()->sunIntensity, 3);

    applier.dayCycle = std::make_shared<LookDevDayCycle>();
    applier.dayCycle->keys = {{0, std::make_shared<LookDevProfile>(LookDevProfile{.sunIntensity = 1})}};
    applier.useDayCycle = true;
    Step(2);
    // The key's 1 is doubled once. If the modifier worked on its own last result, the value would
    // keep growing.
    EXPECT_EQ(applier.Current()->sunIntensity, 2);
    // The time still comes from the look's override, although the cycle now gives the light.
    EXPECT_EQ(ShaderGlobals().GetFloat("_LD_Time"), 7);

    applier.overrideProfile = std::make_shared<LookDevProfile>();
    // Compares the pointers: the override is handed out itself, not as a modified copy.
    EXPECT_EQ(applier.Current(), applier.overrideProfile.get());
}

TEST_F(ApplierTest, TheShadowsTurnInStepsWhileTheShadingFollowsTheSun)
{
    applier.sun = Scene::Create("Sun").Add<DirectionalLight>();
    Step();
    const Vec3 first = look->SunDirection();

    look->sunElevation += 0.2f;
    Step();
    // The light's forward axis points away from the sun, hence the minus. After 0.2 it still has
    // the first direction, while after 0.4 in all it has caught up, so the step lies between the
    // two.
    EXPECT_TRUE(Near(applier.sun->Object().ForwardAxis(), -first));
    EXPECT_TRUE(Near(Vec3(ShaderGlobals().GetVector("_LD_SunDir")), look->SunDirection()));

    look->sunElevation += 0.2f;
    Step();
    EXPECT_TRUE(Near(applier.sun->Object().ForwardAxis(), -look->SunDirection()));
}

TEST_F(ApplierTest, TheSkyCubeIsDrawnWholeWhenCloudsComeOrTheSunLeapsAndThenFaceByFace)
{
    Scene::Assemble([] { Scene::Create("Cube").Add<SkyCube>().size = 8; });
    // The draws of a cloudless frame are the baseline; what a later frame has beyond them are
    // faces of the cube.
    const int without = Draws();
    EXPECT_EQ(ShaderGlobals().GetFloat("_LD_SkyCubeOn"), 0);

    look->cloudCover = 0.5f;
    EXPECT_EQ(Draws() - without, 6);
    EXPECT_EQ(ShaderGlobals().GetFloat("_LD_SkyCubeOn"), 1);
    int faces = 0;
    for (int frame = 0; frame < 8; ++frame)
        faces += Draws() - without;
    // Two faces in eight frames, so a full round of six takes about 24.
    EXPECT_EQ(faces, 2);

    look->sunAzimuth += 90;
    EXPECT_EQ(Draws() - without, 6);
}

TEST_F(ApplierTest, ExaminingDimsTheBackgroundAndLeavesTheObjectWithoutAHalo)
{
    const Result<ShaderPtr> red = Shader::FromText("Red.shader", R"(
#pragma shader "Red"
#pragma pass Forward
#include "Engine/Mesh.glsl"
#ifdef VERTEX
void main() { gl_Position = WorldToClip(ObjectToWorld() * vec4(inPosition, 1.0)); }
#else
out vec4 outColor;
void main() { outColor = vec4(1.0, 0.0, 0.0, 1.0); }
#endif
)");
    ASSERT_TRUE(red) << red.Reason();
    SceneObject& held = Scene::Create("Held");
    held.Add<MeshRenderer>(Mesh::Quad(), Material::Create(*red));
    held.SetPosition({0, 0, 2});
    camera.background = Color{0, 0, 0.6f};

    const Image plain = app->Capture();
    // The same distance as the quad's, so the quad is what is being examined.
    applier.examineDistance = 2;
    const Image examined = app->Capture();

    // The quad reaches 39 pixels from the middle.
    EXPECT_EQ(examined.At(195, 90), plain.At(195, 90));
    // This pixel lies just past the quad's edge, where the blue of the background must drop.
    EXPECT_LT(examined.At(204, 90)[2], plain.At(204, 90)[2] - 10);
    // The quad is pure red, so more red out here would be its colour spilling over the edge.
    EXPECT_LE(examined.At(204, 90)[0], plain.At(204, 90)[0] + 8);
}

}  // namespace
}  // namespace Quillmarsh::LookDev
