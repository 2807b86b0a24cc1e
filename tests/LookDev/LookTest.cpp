/*
 * Checks how looks are blended, how a day cycle picks and mixes them by the hour, where the sun
 * path puts the light, and whether the packaged look files read. The blend, cycle and path tests
 * work on plain values and need no engine. The LookAssets tests run in the engine fixture, whose
 * destructor fails a test that leaves "[Look]" lines in the log.
 */
#include "Engine/Platform/Folders.h"
#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Look/LookFiles.h"
#include "LookDev/Look/SunPath.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::LookDev {
namespace {

using Testing::Near;

LookDevProfilePtr LookWithSun(float intensity)
{
    return std::make_shared<LookDevProfile>(LookDevProfile{.sunIntensity = intensity});
}

TEST(LookBlend, TurnsTheShorterWayAndSwitchesWhatIsNoNumberHalfway)
{
    // From 170 to -170 the shorter way is 20 degrees across 180, so a quarter of it gives 175.
    // Without an override a's disc stands at its sun, (0, 170), and a quarter of the way to (40,
    // 90) is (10, 150).
    const LookDevProfile a{.sunElevation = 0, .sunAzimuth = 170, .tonemapping = Tonemapping::Aces};
    const LookDevProfile b{.sunAzimuth = -170, .overrideSkyDisc = true, .skyDiscElevation = 40, .skyDiscAzimuth = 90};
    LookDevProfile into;

    LookDevProfile::Blend(a, b, 0.25f, into);
    EXPECT_FLOAT_EQ(into.sunAzimuth, 175);
    EXPECT_EQ(into.tonemapping, Tonemapping::Aces);
    EXPECT_TRUE(Near(into.SkyDiscDirection(), LookDevProfile::Dir(10, 150)));

    // A weight of 3 counts as 1. The azimuth ends at 170 + 20 = 190, which is -170 but not wrapped
    // back.
    LookDevProfile::Blend(a, b, 3, into);
    EXPECT_FLOAT_EQ(into.sunAzimuth, 190);
    EXPECT_EQ(into.tonemapping, Tonemapping::Neutral);
}

TEST(DayCycle, EasesBetweenItsKeysAndThroughMidnight)
{
    LookDevDayCycle cycle;
    // The keys are out of order, one has no look and is passed over, and two share hour 12. The
    // first of those ends the morning, (1 + 3) / 2 = 2 at 9, and the second holds from 12 on, (5 +
    // 0) / 2 = 2.5 at 16.
    cycle.keys = {{20, LookWithSun(0)}, {7, nullptr}, {6, LookWithSun(1)}, {12, LookWithSun(3)}, {12, LookWithSun(5)}};
    // The night runs 10 hours from 20 to 6, so 23 is 0.3 of the way, eased to 3 * 0.09 - 2 * 0.027
    // = 0.216. Hours outside the day wrap: 30 is 6 and -1 is 23.
    const std::pair<float, float> cases[] = {{6, 1},       {9, 2},      {12, 5}, {16, 2.5f},
                                             {23, 0.216f}, {3, 0.784f}, {30, 1}, {-1, 0.216f}};
    for (const auto& [hour, intensity] : cases) {
        LookDevProfile look;
        cycle.Evaluate(hour, look);
        EXPECT_NEAR(look.sunIntensity, intensity, 1e-5f) << hour;
    }
}

TEST(DayCycle, AKeyMovesTheSunAndItsDiscWithoutChangingTheLook)
{
    const LookDevProfilePtr shared = LookWithSun(1);
    LookDevDayCycle cycle;
    // Both keys point to one look, so a key's sun must go into the result and never into the
    // shared profile. Halfway, at 12, the sun stands at elevation (10 + 30) / 2 = 20 and azimuth
    // (-90 + 50) / 2 = -20.
    cycle.keys = {{6, shared, true, 10, -90}, {18, shared, true, 30, 50}};
    LookDevProfile look;
    cycle.Evaluate(12, look);
    EXPECT_TRUE(Near(look.SkyDiscDirection(), LookDevProfile::Dir(20, -20)));
    EXPECT_EQ(shared->sunElevation, LookDevProfile().sunElevation);
}

TEST(SunPath, HandsTheLightToTheMoonWithoutAJump)
{
    EXPECT_NEAR(SunPath::ElevAz(12.25f).elevation, 55, 1e-3f);
    EXPECT_NEAR(SunPath::ElevAz(12.25f).azimuth, -40, 1e-3f);

    LookDevProfile look;
    SunPath::Apply(look, 0);
    EXPECT_TRUE(Near(look.SunDirection(), -SunPath::Dir(0)));
    // Steps of 36 seconds. Switching at once from the sun to the point opposite would turn the
    // light by 180 degrees in one step, so the limit of 5 forces a gradual handover.
    for (float hour = 0; hour < 24; hour += 0.01f) {
        const Vec3 before = look.SunDirection();
        SunPath::Apply(look, hour);
        EXPECT_LT(AngleBetween(before, look.SunDirection()), 5) << hour;
        if (SunPath::ElevAz(hour).elevation < -10) EXPECT_GE(look.sunElevation, 12) << hour;
    }
}

using LookAssets = Testing::EngineTest;

TEST_F(LookAssets, TheSunRunsOnItsPublishedArc)
{
    SunPath::SetGlobals(0);
    const PropertyBlock& globals = ShaderGlobals();
    const Vec4 pole = globals.GetVector("_LD_SunPath");
    // 18.25 is a quarter turn after 12.25, so the direction has only a part along the pole and a
    // part along the west axis, weighed by the angle in w.
    const Vec3 sixHoursOn =
        Vec3(pole) * std::cos(pole.w) + Vec3(globals.GetVector("_LD_SunPathWest")) * std::sin(pole.w);
    EXPECT_TRUE(Near(sixHoursOn, SunPath::Dir(18.25f)));
}

TEST_F(LookAssets, AllReadAndKeepOneSwashRhythm)
{
    const std::vector<Path> files = Files::List(Folders::Packaged() / "looks", ".json");
    EXPECT_FALSE(files.empty());
    for (const Path& file : files) {
        const auto look = LookFiles::ReadLook(file.stem().string());
        EXPECT_TRUE(look) << look.Reason();
    }

    const auto cycle = LookFiles::ReadCycle("day");
    ASSERT_TRUE(cycle) << cycle.Reason();
    // These values must be the same at every key, or blending between keys would change them in
    // the course of the day.
    const auto rhythm = [](const LookDevProfile& p) {
        return std::tuple(p.swashPeriod, p.swashRunupFraction, p.foamLaceScale, p.cloudScale);
    };
    for (const LookDevDayCycle::Key& key : (*cycle)->keys)
        EXPECT_EQ(rhythm(*key.profile), rhythm(*(*cycle)->keys[0].profile)) << key.hour;
}

TEST_F(LookAssets, ABadOneIsReportedWithItsNameAndTheReason)
{
    const Testing::TempFolder package;
    Folders::PretendPackaged(package.Root(), true);
    ASSERT_TRUE(Files::WriteText(package / "looks/cycles/day.json", R"({"keys": [{"hour": 9, "profile": "bad"}]})"));

    // The cycle names the look "bad", so loading it reads the text under test. The complaint may
    // name another file, as where the base is missing.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"sunColour": [1, 1, 1]})", "looks/bad.json: \"sunColour\" is not a known key"},
        {R"({"sunColor": [1, 1]})", "looks/bad.json: \"sunColor\" has a value of the wrong kind"},
        {R"({"basedOn": "bad"})", "looks/bad.json: is based on itself"},
        {R"({"basedOn": "missing"})", "looks/missing.json: "},
        {"[]", "looks/bad.json: not a JSON object"},
        {"{", "looks/bad.json: "},
    };
    for (const auto& [text, complaint] : cases) {
        ASSERT_TRUE(Files::WriteText(package / "looks/bad.json", text));
        // The last complaint is also the beginning of earlier ones, so only the increase counts.
        const int before = log.Count(complaint);
        EXPECT_FALSE(LookFiles::LoadCycle("day")) << text;
        EXPECT_EQ(log.Count(complaint), before + 1) << text;
    }
    // Exactly one line per case, taken out of the log here because the fixture expects none at the
    // end.
    EXPECT_EQ(log.Forget("[Look] "), std::ssize(cases));
}

}  // namespace
}  // namespace Quillmarsh::LookDev
