/*
 * Compares drawn pictures of the shore to see that the ground does not visibly change where its
 * parts are swapped or moved. SeenFrom sets the main camera by hand and captures without letting
 * time pass, so waves and light stay as they are between two pictures. What differs then comes
 * from the camera's tiny move or from the tiles being switched off.
 */
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"

namespace Quillmarsh {
namespace {

/// The share of the pixels that plainly differ.
double Changed(const Image& a, const Image& b)
{
    // Judged by the green channel, and only differences above 12 count. The pictures must be of
    // one size.
    constexpr int Plainly = 12;
    int changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        changed += std::abs(a.pixels[i][1] - b.pixels[i][1]) > Plainly;
    return static_cast<double>(changed) / static_cast<double>(a.pixels.size());
}

class ShoreLookTest : public Testing::GameTest {
protected:
    /// A picture along the shore from the water line's point at that z. No time passes.
    Image SeenFrom(float z, float nudge = 0)
    {
        const Vec2 p = Beach::BeachFunction::WaterlinePoint(Scene::First<Beach::GroundTiles>()->beach, z / 0.94f, true);
        // The shore runs by 0.34 in x for each 0.94 in z. The point found need not lie exactly at
        // the z asked for, so x is carried along that line for the rest and then moved by 1.5
        // metres. The nudge goes into the camera's z alone and leaves x as it is.
        const float x = p.x + (z - p.y) * 0.34f / 0.94f - 1.5f;
        Camera::Main()->Object().SetPose({x, 1.7f, z + nudge}, Euler(20, 35, 0));
        return game.App().Capture();
    }
};

TEST_F(ShoreLookTest, NothingPopsAsTheSceneryFollowsTheEye)
{
    game.SetWeather(LookDev::WeatherKind::Clear);
    StartWalk();
    const std::pair<const char*, float> lines[] = {
        {"the ground's grid steps", 481}, {"the ring of tiles moves", 488}, {"the maps' anchor moves", 512}};
    for (const auto& [what, z] : lines)
        EXPECT_LT(Changed(SeenFrom(z, -0.0001f), SeenFrom(z, 0.0001f)), 0.002) << what;
}

TEST_F(ShoreLookTest, TheGroundLooksTheSameBeyondTheTiles)
{
    game.SetWeather(LookDev::WeatherKind::Clear);
    StartWalk();
    const Image baked = SeenFrom(470);
    // Two pictures of the same view must be identical. Only then can the small difference below be
    // put down to the tiles.
    EXPECT_EQ(Changed(baked, SeenFrom(470)), 0);
    Scene::First<Beach::GroundTiles>()->SetEnabled(false);
    EXPECT_LT(Changed(baked, SeenFrom(470)), 0.01);
}

}  // namespace
}  // namespace Quillmarsh
