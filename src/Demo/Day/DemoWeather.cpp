/*
 * Picks the weather first and then acts on it: the choice goes into the shared `Weather::Current`,
 * from which the look's modifier, the rain and the wind all read. The rain and sand systems are
 * made when first needed, then kept and steered by their rates alone. Disabling puts the shared
 * weather back to clear.
 */
#include "Demo/Day/DemoWeather.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"

namespace Quillmarsh::Demo {
namespace {

namespace Weather = LookDev::Weather;
using LookDev::WeatherKind;
using LookDev::WeatherLook;

constexpr float ReviewSeconds = 120;
constexpr float ReviewFadeFrom = 0.92f;  ///< Of each kind's turn.

constexpr float Trace = 0.001f;     ///< Rain or wind up to this is none.
constexpr float RainLead = 0.55f;   ///< Seconds that a drop falls before it passes the eye.
constexpr float DriftRate = 0.02f;  ///< Per second of full wind.
constexpr float SandBelowEye = 1.55f;
constexpr float SandVeilWidth = 0.08f;
constexpr float SandLiftingWind = 0.4f;
constexpr float WindOffShoreNormal = 25;  ///< Degrees.

WeatherKind ReviewedKind(int turn)
{
    // Turn 0 gives rain, and the remainder wraps the later turns round the list of kinds.
    return static_cast<WeatherKind>(Mod(turn + static_cast<int>(WeatherKind::Rain), LookDev::WeatherKindCount));
}

void FollowCamera(ParticleSystem& particles, float above)
{
    if (const Camera* camera = Camera::Main()) particles.Object().SetPosition(camera->Object().Position() + Up * above);
}

}  // namespace

void DemoWeather::OnEnable()
{
    // The first finds are dealt before the first update, and a storm brings more of them.
    ChooseWeather();
    if (!applier) return;
    // The handler reads `Current` whenever it runs, so a change of weather needs no new
    // connection.
    _modifier =
        applier->modifier.Connect([](LookDev::LookDevProfile& look) { Weather::Apply(look, Weather::Current); });
}

void DemoWeather::Update()
{
    ChooseWeather();
    Rain(Weather::Current.rain);
    Blow(Weather::Current.wind);
}

void DemoWeather::OnDisable()
{
    _modifier.Disconnect();
    Weather::Today = WeatherKind::Clear;
    Weather::Current = Weather::Look(WeatherKind::Clear);
}

void DemoWeather::ChooseWeather() const
{
    if (reviewCycle) {
        // At 290 seconds `turns` is about 2.42, so turn 2 shows unmixed. The last 8% of a turn,
        // 9.6 seconds, blends into the next kind, which the following turn then starts with, so
        // nothing jumps.
        const float turns = Time::Now() / ReviewSeconds;
        const int turn = ToInt(turns);
        Weather::Today = ReviewedKind(turn);
        Weather::Current = WeatherLook::Lerp(Weather::Look(Weather::Today), Weather::Look(ReviewedKind(turn + 1)),
                                             Smoothstep(InverseLerp(ReviewFadeFrom, 1, Fract(turns))));
    } else if (force) {
        Weather::Today = forced;
        Weather::Current = Weather::Look(forced);
    } else {
        Weather::Current = Weather::At(Beach::WorldClock::Days(), seed, Weather::Today);
    }
}

void DemoWeather::Rain(float rain)
{
    // Only the making waits for rain. Once made, the system must be updated in dry weather too, or
    // its rate would never return to 0.
    if (!_rain && rain <= Trace) return;
    if (!_rain) _rain = MakeRain();
    // At 9 metres a second this is 4.95 metres above the camera, half of what a drop falls in its
    // 1.1 seconds.
    FollowCamera(*_rain, fallSpeed * RainLead);
    _rain->rate = Clamp01(rain / Weather::FullRain) * dropsPerSecond;
}

void DemoWeather::Blow(float wind)
{
    // Summing the drift step by step lets a change of wind alter the clouds' speed without making
    // them jump.
    _drift += wind * Time::Delta() * DriftRate;
    ShaderGlobals().Set("_LD_CloudDrift", _drift);

    if (!_sand && wind <= Trace) return;
    if (!_sand) _sand = MakeSand();
    FollowCamera(*_sand, -SandBelowEye);
    // A wind of 0.7 is halfway from 0.4 to 1 and gives 700 grains a second.
    _sand->rate = InverseLerp(SandLiftingWind, 1, wind) * grainsPerSecond;
}

ParticleSystem& DemoWeather::AddStreaks(const std::string& name)
{
    auto& streaks = Object().AddChild(name).Add<ParticleSystem>();
    streaks.material = Material::Create(rainShader, name);
    return streaks;
}

ParticleSystem& DemoWeather::MakeRain()
{
    ParticleSystem& rain = AddStreaks("Rain");
    rain.maxParticles = maxDrops;
    rain.boxSize = {area.x, 0.5f, area.y};
    rain.lifetime = {1.1f};
    rain.size = {0.012f};
    rain.velocity = {Vec3(0.6f, -fallSpeed, 0.3f)};
    rain.color = {0.85f, 0.9f, 1};
    rain.velocityScale = 0.045f;
    return rain;
}

ParticleSystem& DemoWeather::MakeSand()
{
    // This is the bearing that the wind comes from; the minus sign below turns it into the way the
    // sand travels.
    const float from = (YawOf(Beach::BeachFunction::Sea) + WindOffShoreNormal) * Deg2Rad;
    const Vec2 wind = Vec2(std::sin(from), std::cos(from)) * -windSpeed;

    ParticleSystem& sand = AddStreaks("Blowing sand");
    sand.maxParticles = maxGrains;
    // With its height of 0.25, the box reaches from about 1.55 to 1.3 metres below the camera.
    sand.boxCentre = {0, 0.12f, 0};
    sand.boxSize = {14, 0.25f, 14};
    sand.lifetime = {0.8f, 1.8f};
    sand.size = {0.004f, 0.009f};
    sand.velocity = {AtHeight(wind * 0.7f, -0.05f), AtHeight(wind * 1.2f, 0.15f)};
    sand.color = {0.95f, 0.85f, 0.68f, 0.7f};
    sand.velocityScale = 0.03f;
    if (sand.material) sand.material->Set("_Veil", SandVeilWidth);
    return sand;
}

}  // namespace Quillmarsh::Demo
