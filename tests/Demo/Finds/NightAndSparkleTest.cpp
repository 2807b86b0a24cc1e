/*
 * Checks when the torch burns and what it lights, when finds and sand glint, where daylight comes
 * from, and how long sampled glint points are remembered. SparkleTest puts torch and sparkles on
 * the walker; its tests set the hour on the global clock, let frames pass and then read the
 * result. Daylight and GlintPoints are called directly, with made-up looks and models.
 */
#include "Beach/Model/WorldClock.h"
#include "Demo/Finds/FindSparkles.h"
#include "Demo/Finds/GlintPoints.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Support/WalkTest.h"

namespace Quillmarsh::Demo {
namespace {

class SparkleTest : public Testing::WalkTest {
protected:
    SparkleTest()
    {
        torch = walker->Object().Add<DemoFlashlight>();
        torch->player = walker;
        sparkles = walker->Object().Add<FindSparkles>();
        sparkles->finds = finds;
        sparkles->player = walker;
        // No glints from the sand, so that Count speaks for the finds alone until a test raises
        // the rate.
        sparkles->sandRate = 0;
    }

    // An hour of the beach's day lasts 100 s, so noon is 1200 s after the epoch.
    static void SetHour(float hour) { Time::SetUtc(Beach::WorldClock::Epoch + hour * 100); }
    bool Glints()
    {
        // Returns as soon as one glint lives. A test that expects none has to sit out the whole
        // wait.
        return WaitUntil([this] { return sparkles->Count() > 0; }, 15);
    }

    Ref<DemoFlashlight> torch;
    Ref<FindSparkles> sparkles;
};

TEST_F(SparkleTest, TheTorchBurnsAtNightOnceTheWalkHasBegun)
{
    // Pairs of hour and expected strength. The torch fades in, being half on at 19.75, and stays
    // on across midnight.
    const std::pair<float, float> cases[] = {{12, 0},   {19.2f, 0}, {19.75f, 0.5f}, {23, 1},
                                             {4.2f, 1}, {5.3f, 0},  {1, 1}};
    for (const auto& [hour, on] : cases) {
        SetHour(hour);
        Step();
        EXPECT_NEAR(torch->On(), on, 0.001f) << hour;
    }

    const Transform& head = *walker->head;
    // Straight ahead the light is down to half at 4.5 and gone by 9.1. At 30 degrees to the side
    // there is none even at a distance of 1.
    EXPECT_NEAR(torch->Lit(torch->Position() + head.ForwardAxis() * 4.5f), 0.5f, 0.001f);
    EXPECT_EQ(torch->Lit(torch->Position() + AngleAxis(30, head.UpAxis()) * head.ForwardAxis()), 0);
    EXPECT_EQ(torch->Lit(torch->Position() + head.ForwardAxis() * 9.1f), 0);

    // The last hour set was 1, when the torch burned, so only the walk's not having begun can put
    // it out.
    WalkBegun::SetStarted(false);
    Step();
    EXPECT_EQ(ShaderGlobals().GetVector("_LD_TorchPos").w, 0);
}

TEST_F(SparkleTest, ANearFindGlintsByDayAndInTheTorchButNotWhileOneIsHeld)
{
    LoadFinds();
    DemoFind& find = *Finds().at(0);
    StandBefore(find.Position(), 2);
    EXPECT_TRUE(Glints());

    Hold(find);
    // Gives the glints that already live time to die; otherwise Glints would count one of them.
    Wait(1.5f);
    EXPECT_FALSE(Glints());

    finds->PutBack();
    SetHour(23);
    EXPECT_TRUE(Glints());
    // Daylight adds nothing at this hour, so the glint just seen is owed to the torch.
    EXPECT_EQ(sparkles->LightFactor(), 0);

    walker->Face(35);  // still in view, but out of the beam
    Wait(1.5f);
    EXPECT_FALSE(Glints());
}

TEST_F(SparkleTest, NoMoreThanTwoDozenGlintsLive)
{
    sparkles->ground = walker->ground;
    // Asks for far more glints in 0.75 s than may live, so the limit decides the count.
    sparkles->sandRate = 1000;
    Wait(0.75f);
    EXPECT_EQ(sparkles->Count(), 24);
    Draw();
}

TEST(Daylight, ComesFromTheSkyOnceTheSunHasSet)
{
    LookDev::LookDevProfile look;
    look.sunColor = look.ambientSky = Colors::White;
    look.sunIntensity = 1.5f;
    look.ambientIntensity = 0.15f;
    look.sunElevation = 30;
    // The strength is 1.5 * sin(30°) = 0.75 and the direction rises by sin(30°) = 0.5; the ambient
    // light is not added.
    EXPECT_NEAR(Daylight({}, look).strength, 0.75f, 0.001f);
    EXPECT_NEAR(Daylight({}, look).direction.y, 0.5f, 0.001f);

    look.sunElevation = -1;
    // Below the horizon the sky takes over from straight above, at twice the ambient intensity: 2
    // * 0.15 = 0.3.
    EXPECT_NEAR(Daylight({}, look).strength, 0.3f, 0.001f);
    EXPECT_EQ(Daylight({}, look).direction, Up);
}

/// A model whose surface is one point, facing up.
MeshPtr PointAt(Vec3 point)
{
    // With three equal corners, wherever the triangle is sampled the result is this point. It has
    // no area to work a normal out from, so the normals are given.
    return Mesh::Create("Point", MeshData{.positions = {point, point, point},
                                          .normals = std::vector(3, Up),
                                          .uv = std::vector(3, Vec2(0)),
                                          .indices = {0, 1, 2}});
}

using GlintPointsTest = Testing::EngineTest;

TEST_F(GlintPointsTest, AllModelsAreForgottenOnceMoreThanFourHundredAreKnown)
{
    GlintPoints glints;
    const auto seek = [&](const SceneObject& model) { return glints.Seek(model, Up, Up * 10.0f, 0); };
    // Swaps the mesh of a model that may be remembered. A seek that still gives the old point used
    // its stored samples; one that gives (0, 1, 0) sampled afresh.
    const auto moved = [](SceneObject& model) {
        model.Get<MeshRenderer>()->mesh = PointAt(Vec3(0, 1, 0));
        return &model;
    };
    std::vector<SceneObject*> models;
    // `<=` makes one model more than the limit. The next loop seeks all but the last, which fills
    // the memory without overflowing it.
    for (std::size_t i = 0; i <= GlintPoints::MostModels; ++i) {
        SceneObject& model = Scene::Create("Find");
        model.Add<MeshRenderer>(PointAt(Vec3(0)), nullptr);
        models.push_back(&model);
    }
    for (std::size_t i = 0; i < GlintPoints::MostModels; ++i)
        ASSERT_EQ(seek(*models[i]), Vec3(0));
    EXPECT_EQ(seek(*moved(*models.front())), Vec3(0)) << "four hundred are all remembered";

    // The first seek of the extra model, which is what overflows the memory.
    EXPECT_EQ(seek(*models.back()), Vec3(0)) << "the samples that overflowed still serve";
    EXPECT_EQ(seek(*moved(*models.front())), Vec3(0, 1, 0));
    EXPECT_EQ(seek(*moved(*models.back())), Vec3(0, 1, 0)) << "the overflowing model is forgotten too";
}

}  // namespace
}  // namespace Quillmarsh::Demo
