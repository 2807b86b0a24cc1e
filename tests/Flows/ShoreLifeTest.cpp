/*
 * Checks the shore's animals by the renderers they show: how many are out by hour and weather, how
 * they keep to the water's edge, and whether they are the same when the walker comes back. A test
 * stands the walker somewhere and steps a few frames, since what is shown depends on where the
 * walker is. Expected places come from BeachFunction and from the shader globals rather than from
 * the animals. BeachFunction::TideLevel is shared and moves with the clock, so distances from the
 * water hold only for the moment at which they are taken.
 */
#include "Beach/Critters/Birds/GroundGulls.h"
#include "Beach/Critters/Birds/Sanderlings.h"
#include "Beach/Critters/Birds/SkyGulls.h"
#include "Beach/Critters/Crabs/GhostCrabs.h"
#include "Beach/Critters/Shore/Habitat.h"
#include "Beach/Critters/Small/BeachHoppers.h"
#include "Beach/Critters/Small/SwashCritters.h"
#include "Beach/Model/WorldClock.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Quillmarsh::Beach {
namespace {

using LookDev::WeatherKind;

constexpr BeachParams TheBeach = BeachParams::Default();

/// The renderers that a kind of life shows now.
template <class Life>
std::vector<const MeshRenderer*> ShownBy()
{
    std::vector<const MeshRenderer*> shown;
    // Renderers that are not in use stay in the scene with their object inactive, so they have to
    // be left out here.
    Scene::First<Life>()->Object().template ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (renderer.Object().Active()) shown.push_back(&renderer);
    });
    return shown;
}

/// Metres up the beach from the water's front, by the values that the shaders are given.
float AboveTheDrawnSwash(Vec3 at)
{
    const Vec4 swash = ShaderGlobals().GetVector("_LD_Swash");  // period, reach, run-up
    const float s = BeachFunction::AlongShore(Flat(at));
    // The phase runs from 0 to 1 over one period and is shifted along the shore, by a whole wave
    // every 125 metres, since 0.008 times 125 is 1.
    const float position = Fract(0.008f * s + ShaderGlobals().GetFloat("_LD_Time") / swash.x);
    // The share of the reach that is under water. It rises fast and slows towards the top: halfway
    // through the run-up it is 1 - 0.25 = 0.75. From 1 at the end of the run-up it falls smoothly
    // back to 0, so the two branches meet.
    const float covered =
        position < swash.z ? 1 - Square(1 - position / swash.z) : 1 - Smoothstep(InverseLerp(swash.z, 1, position));
    // Negative where the water covers the point.
    return BeachFunction::SwashDistance(TheBeach, Flat(at)) - swash.y * covered;
}

class ShoreLifeTest : public Testing::GameTest {
protected:
    ShoreLifeTest()
    {
        game.SetWeather(WeatherKind::Clear);
        Start();
    }

    // The two steps let the animals follow the walker's move before a test looks at them.
    void StandAt(float s, float up)
    {
        ASSERT_TRUE(game.Stand(s, up, 20, 10));
        game.Step(2);
    }

    // The numbers are not all of one kind. Hoppers are added up over many frames, sky gulls are
    // read once at the last place, and the others are the sum of one look at each of the three
    // places.
    struct Census {
        int crabs = 0;
        int gulls = 0;
        int sanderlings = 0;
        int skyGulls = 0;
        int hoppers = 0;
        int coquinas = 0;
        int sandCrabs = 0;
    };

    /// Over three stretches of shore.
    Census Count(float hour, WeatherKind weather)
    {
        game.SetWeather(weather);
        // An hour lasts 100 seconds of this clock, so noon is 1200 seconds after the epoch and 23
        // o'clock 2300.
        game.SetClock(WorldClock::Epoch + 100 * hour);
        game.Wait(10);
        Census census;
        for (const float s : {0.0f, 300.0f, 600.0f}) {
            // The tide's level over the slope is how far the water line has moved up the beach.
            // With it taken off, the walker stands on the same sand at each hour: a tide of 0.1 on
            // a slope of 0.05 moves the line by 2 metres, and up becomes 2 instead of 4.
            StandAt(s, 4 - BeachFunction::TideLevel / BeachFunction::Slope(TheBeach, s));
            // Looking at 180 frames catches hoppers that are shown only briefly. One that is shown
            // throughout adds 180.
            for (int frame = 0; frame < 180; ++frame, game.Step())
                census.hoppers += Scene::First<BeachHoppers>()->Shown();
            census.crabs += Scene::First<GhostCrabs>()->Shown();
            census.gulls += Scene::First<GroundGulls>()->Shown();
            census.sanderlings += Scene::First<Sanderlings>()->Shown();
            for (const MeshRenderer* critter : ShownBy<SwashCritters>()) {
                const bool coquina = critter->mesh->Name() == "Coquina";
                ++(coquina ? census.coquinas : census.sandCrabs);
                // Half as large again as coquinas of 1.4 to 2.4 cm and sand crabs of 1.8 to 3 cm.
                const Vec2 sizes = 1.5f * (coquina ? Vec2(0.014f, 0.024f) : Vec2(0.018f, 0.03f));
                const float size = critter->Object().LocalScale().x;
                EXPECT_TRUE(size >= sizes.x - 1e-6f && size <= sizes.y + 1e-6f) << size;
            }
        }
        census.skyGulls = Scene::First<SkyGulls>()->Shown();
        return census;
    }
};

TEST_F(ShoreLifeTest, WhoIsOutAtNoonAtNightAndInRain)
{
    const Census noon = Count(12, WeatherKind::Clear);
    const Census night = Count(23, WeatherKind::Clear);
    const Census wetNoon = Count(12, WeatherKind::Rain);
    const Census wetNight = Count(23, WeatherKind::Rain);

    EXPECT_EQ(noon.skyGulls, 16);
    EXPECT_EQ(noon.hoppers, 0);
    EXPECT_LT(noon.crabs, 5);
    EXPECT_GT(noon.coquinas, 0);

    EXPECT_EQ(night.skyGulls, 1);
    EXPECT_EQ(night.sanderlings, 0);
    EXPECT_EQ(night.coquinas, 0);
    EXPECT_GT(night.sandCrabs, 0);
    EXPECT_GT(night.hoppers, 0);
    EXPECT_GT(night.crabs, 20);

    // Rain is measured against the dry count of the same hour, in whole numbers: of 16 sky gulls
    // at most 7 may stay.
    EXPECT_LT(wetNoon.skyGulls, noon.skyGulls / 2);
    EXPECT_LT(wetNoon.gulls, noon.gulls * 2 / 3);
    EXPECT_LT(wetNoon.sanderlings, noon.sanderlings / 2);
    EXPECT_LT(wetNight.crabs, night.crabs * 2 / 3);
}

TEST_F(ShoreLifeTest, SanderlingsKeepJustAheadOfTheSwashThatIsDrawn)
{
    StandAt(500, 14);
    game.Wait(2);
    ASSERT_GT(ShownBy<Sanderlings>().size(), 10u);
    std::vector<float> leads;
    // A hundred looks, 0.2 seconds apart, cover twenty seconds of waves.
    for (int glance = 0; glance < 100; ++glance, game.Wait(0.2))
        for (const MeshRenderer* bird : ShownBy<Sanderlings>())
            leads.push_back(AboveTheDrawnSwash(bird->Object().Position()));

    // Each keeps 0.12 to 0.6 m from the front, give or take where that is most ragged.
    std::ranges::sort(leads);
    // The lowest and highest fiftieth are set aside for the narrow bounds: of 1100 leads, the
    // entries at 22 and 1078 are tested. The very first and last only have to keep the wider ones.
    EXPECT_GT(leads[leads.size() / 50], 0.08f);
    EXPECT_LT(leads[leads.size() * 49 / 50], 0.65f);
    EXPECT_GT(leads.front(), -0.4f);
    EXPECT_LT(leads.back(), 1.2f);
}

TEST_F(ShoreLifeTest, SwashCreaturesFollowTheTide)
{
    StandAt(500, 8);
    const float tide = BeachFunction::TideLevel;
    game.Wait(80);
    ASSERT_GT(std::abs(BeachFunction::TideLevel - tide), 0.18f) << "nearly three metres of beach";
    ASSERT_FALSE(ShownBy<SwashCritters>().empty());
    // This allows -0.4 to 2 metres from the present water line. The line has moved by nearly three
    // metres, so creatures that had stayed behind would fall outside.
    for (const MeshRenderer* critter : ShownBy<SwashCritters>())
        EXPECT_NEAR(BeachFunction::SwashDistance(TheBeach, Flat(critter->Object().Position())), 0.8f, 1.2f);
}

TEST_F(ShoreLifeTest, ComingBackFindsTheSameAnimalsAndSignsAndMakesNothingNew)
{
    WorldClock::SetPinned(WorldClock::Epoch + 1900);  // at dusk, when all are about
    const auto visit = [&](float s) {
        StandAt(s, 30);
        // An animal or sign is known by its name and its place, with the coordinates doubled so
        // that a cell is half a metre wide. A multiset keeps two that share a cell. Sky gulls,
        // sanderlings and swash creatures are left out because they move with the walker or the
        // water.
        std::multiset<std::tuple<std::string, int, int>> seen;
        Scene::Find("Life")->ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
            const SceneObject& object = renderer.Object();
            if (object.Active() && !object.GetInParents<SkyGulls>() && !object.GetInParents<Sanderlings>() &&
                !object.GetInParents<SwashCritters>())
                seen.emplace(object.name, ToInt(object.Position().x * 2), ToInt(object.Position().z * 2));
        });
        return seen;
    };
    const auto renderers = [] {
        int count = 0;
        Scene::Find("Life")->ForEachInChildren<MeshRenderer>([&](const MeshRenderer&) { ++count; });
        return count;
    };

    visit(0);
    const auto first = visit(500);
    EXPECT_GT(first.size(), 40u);
    // Shows that the comparison can tell two places apart; without it the equality below would
    // prove little.
    EXPECT_NE(visit(0), first);
    visit(500);
    // Counted only after both places have been visited twice, when the renderers they need exist.
    // Another round must add none.
    const int warm = renderers();
    visit(0);
    EXPECT_EQ(visit(500), first);
    EXPECT_EQ(renderers(), warm);
}

TEST_F(ShoreLifeTest, AnimalsCanBeLookedUpAndDealtAgainForAnotherHour)
{
    StandAt(500, 30);
    const Vec3 here = OnTheGround(TheBeach, UpTheBeach(TheBeach, 500, ShoreLine::Tide, 3));
    auto& crabs = *Scene::First<GhostCrabs>();
    auto& gulls = *Scene::First<GroundGulls>();
    auto& sanderlings = *Scene::First<Sanderlings>();
    for (const std::optional<Vec3> found :
         {gulls.NearestGroup(here), sanderlings.NearestFlock(here), Scene::First<SwashCritters>()->NearestPatch(here)})
        EXPECT_LT(distance(found.value_or(Vec3(0)), here), 70);

    std::vector<Vec3> whole, halves;
    crabs.BurrowsBetween(470, 530, whole);
    // The cut at 500.5 must neither lose a burrow nor list one twice: the two halves together have
    // to equal the whole.
    crabs.BurrowsBetween(470, 500.5f, halves);
    crabs.BurrowsBetween(500.5f, 530, halves);
    EXPECT_THAT(halves, testing::UnorderedElementsAreArray(whole));
    EXPECT_THAT(whole, testing::Contains(crabs.NearestBurrow(here)));

    game.SetClock(WorldClock::Epoch + 2300);
    game.Step(3);
    // The new hour is set first, since the animals are dealt for the hour that holds when these
    // are called.
    crabs.Scatter();
    gulls.Regroup();
    sanderlings.Regroup();
    game.Step();
    // Dealing again moves the crabs but not their burrows: a crab that is out is still found at
    // one of those listed before.
    EXPECT_THAT(whole, testing::Contains(crabs.NearestOutCrab(here)));
    EXPECT_GT(crabs.Shown(), 5);
    EXPECT_EQ(sanderlings.Shown(), 0);
}

TEST_F(ShoreLifeTest, SkyGullsStayAroundTheWalkerAndLendTheirCalls)
{
    StandAt(600, 3);
    const Vec3 feet = OnTheGround(TheBeach, UpTheBeach(TheBeach, 600, ShoreLine::Tide, 3));
    for (int second = 0; second < 30; ++second, game.Wait(1)) {
        for (const MeshRenderer* gull : ShownBy<SkyGulls>()) {
            const Vec3 at = gull->Object().Position();
            ASSERT_LT(distance(at, feet), 130);
            // Five metres above the ground, less a centimetre for rounding. This is also why no
            // bird can be picked within 3 metres of the feet below.
            ASSERT_GT(at.y, BeachFunction::Height(TheBeach, Flat(at)) + 4.99f);
        }
    }

    const Audio::IGullSky& sky = *Scene::First<SkyGulls>();
    EXPECT_FALSE(sky.PickBird(feet, 0, 3));
    const Ref<Transform> caller = sky.PickBird(feet, 10, 80);
    ASSERT_TRUE(caller);
    // Asked at the caller's own place and within a centimetre, the sky must give back the same
    // bird.
    EXPECT_EQ(sky.PickBird(caller->Position(), 0, 0.01f), caller);
}

}  // namespace
}  // namespace Quillmarsh::Beach
