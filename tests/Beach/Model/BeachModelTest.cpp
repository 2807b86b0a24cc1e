/*
 * Checks the world clock and the beach's shape function, the pure computations on which the
 * scenery rests. The clock tests set UTC, an offset or a pinned time and read hour, tide and day
 * from it. The shape tests compare heights and distances with fixed numbers, follow the tide, feed
 * in extreme coordinates, and finally run the GLSL version over thousands of points to hold it to
 * the C++ one. The tide level is shared state, so the test that raises it sets it back to 0.
 */
#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Shader.h"
#include "Support/EngineTest.h"

#include <cstring>

namespace Quillmarsh::Testing {
namespace {

using namespace Beach;
using namespace Beach::BeachFunction;

constexpr BeachParams Default = BeachParams::Default();

using SharedClock = EngineTest;

TEST_F(SharedClock, GivesTheHourAndTheTideAlsoBeforeItsEpoch)
{
    const struct {
        double sinceEpoch;
        float hour, tide;
        bool rising;
    } cases[] = {{0, 0, 0.5f, false},
                 {300, 3, 0, false},
                 {600, 6, -0.5f, true},
                 {-600, 18, -0.5f, true},
                 {2400 * 1e4 + 900, 9, 0, true}};
    for (const auto& [sinceEpoch, hour, tide, rising] : cases) {
        // The clock adds its offset to UTC, so taking 77 off here cancels the 77 set below.
        Time::SetUtc(WorldClock::Epoch + sinceEpoch - 77);
        WorldClock::SetOffset(77);
        EXPECT_NEAR(WorldClock::Hour(), hour, 1e-5f) << sinceEpoch;
        EXPECT_NEAR(WorldClock::TideLevel(), tide, 1e-5f) << sinceEpoch;
        EXPECT_EQ(WorldClock::TideRising(), rising) << sinceEpoch;
    }
}

TEST_F(SharedClock, StaysBelowMidnightAndTheTidesEndAtTheLastInstant)
{
    WorldClock::SetOffset(1000);
    // This is 1e-8 h before midnight, far less than the spacing of floats near 24, so plain
    // rounding would give 24. The tide's phase would likewise round to 1. The pinned time also
    // overrides the offset of 1000.
    WorldClock::SetPinned(WorldClock::Epoch + WorldClock::DayLength - 1e-6);
    EXPECT_LT(WorldClock::Hour(), 24);
    EXPECT_GT(WorldClock::Hour(), 23.99f);
    EXPECT_LT(WorldClock::TidePhase(), 1);
    EXPECT_EQ(WorldClock::Day(), 0);

    // NaN removes the pin, and the clock goes back to UTC plus offset: 300 - 1000 + 1000 = 300 s
    // after the epoch.
    WorldClock::SetPinned(NAN);
    Time::SetUtc(WorldClock::Epoch + 300 - 1000);
    EXPECT_EQ(WorldClock::Now(), WorldClock::Epoch + 300);
    EXPECT_NEAR(WorldClock::Hour(), 3, 1e-5f);
}

TEST(BeachShape, MatchesAnIndependentComputationInDoublePrecision)
{
    const struct {
        Vec2 point;
        float height, swashDistance;
    } cases[] = {
        {{0, 0}, 0.06662f, 0.9517f},       {{-3, 1}, 0.32701f, 4.5652f},      {{162, 472}, 0.28007f, 4.1874f},
        {{-120, -275}, 0.28515f, 2.6138f}, {{392, 1150}, 1.33359f, 19.0937f}, {{-50, 30}, 1.71297f, 24.3975f},
        {{40, 0}, -0.60000f, -8.4384f},
    };
    // The hash is integer arithmetic, so it must match exactly; the noise built on it would
    // otherwise be a different beach.
    EXPECT_EQ(Pcg(0), 129708002u);
    for (const auto& [point, height, swashDistance] : cases) {
        EXPECT_NEAR(Height(Default, point), height, 1e-4f) << point.x;
        EXPECT_NEAR(SwashDistance(Default, point), swashDistance, 2e-3f) << point.x;
    }
}

TEST(BeachShape, TheWaterLineFollowsTheTideOnlyWhenAskedTo)
{
    TideLevel = 0.4f;
    for (const float s : {-2000.0f, 0.0f, 500.0f, 1200.0f}) {
        EXPECT_NEAR(Height(Default, WaterlinePoint(Default, s, true)), 0.4f, 0.01f) << s;
        EXPECT_NEAR(Height(Default, WaterlinePoint(Default, s, false)), 0, 0.01f) << s;
    }
    TideLevel = 0;
}

// The sanitizers are the judge of this one.
TEST(BeachShape, AnswersForAnyCoordinateThatAServerMaySend)
{
    // The first value is 2^31, one more than a 32-bit int can hold, and converting such a float to
    // int is undefined behaviour. The results are dropped because just getting through without a
    // report counts.
    for (const float far : {2147483648.0f, -3e12f, 3e38f, INFINITY, -INFINITY, NAN}) {
        std::ignore = SwashDistance(Default, {far, -far});
        std::ignore = WaterlinePoint(Default, far, true);
        std::ignore = EndlessHeadlands::InRock(Default, {far, far}, 1);
    }
    EXPECT_LE(std::abs(Noise2({2147483648.0f, -2147483648.0f}, 1)), 1);
}

using BeachOnTheGpu = EngineTest;

TEST_F(BeachOnTheGpu, AgreesToATenthOfAMillimetreOverFiveKilometresEachWay)
{
    const ShaderPtr probe = *Shader::FromText("Probe.shader", R"(
#pragma shader "Probe"
#pragma kernel Probe
#include "Beach/Shape.glsl"
layout(local_size_x = 1) in;
layout(std430, binding = 0) buffer _Points { vec4 points[]; };
void main()
{
    vec2 p = points[gl_GlobalInvocationID.x].xy;
    points[gl_GlobalInvocationID.x].zw = vec2(BeachHeight(p), ShoreIrregular(p));
}
)");
    std::vector<Vec4> points;
    // One point per metre of shore, 10001 in all, from 10 m out at sea to 60 m inland. Squaring
    // crowds them towards the water: a Unit of 0.5 gives 10 - 70 * 0.25 = -7.5, which is 7.5 m
    // inland.
    for (int i = -5000; i <= 5000; ++i)
        points.emplace_back(
            WaterlinePoint(Default, static_cast<float>(i), false) + Sea * (10 - 70 * Square(Unit(Pcg(i)))), 0, 0);
    // The shader reads each point from xy and writes its results to zw of the same element, so one
    // buffer serves both ways.
    const GpuBufferPtr buffer = GpuBuffer::Create(points.size() * sizeof(Vec4), points.data());
    PropertyBlock values;
    values.Set("_Points", buffer);
    Default.SetGlobals();
    probe->Dispatch("Probe", {points.size(), 1, 1}, values);
    // The bytes arrive through a callback that overwrites the points; the step after it lets that
    // happen before they are compared.
    buffer->ReadBack([&](auto bytes) { std::memcpy(points.data(), bytes.data(), bytes.size()); });
    Step();

    for (const Vec4& point : points) {
        ASSERT_NEAR(point.z, Height(Default, point), 1e-4f) << point.x << ", " << point.y;
        ASSERT_NEAR(point.w, ShoreIrregular(point), 2e-3f) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
