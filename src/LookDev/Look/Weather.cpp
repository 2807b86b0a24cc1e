/*
 * Draws a weather for each day by hashing the day's number with a seed, and turns it into a look.
 * `At` finds the day, has `OfDay` settle its kind and blends in the look of the day before while
 * the weather turns. These steps keep nothing between calls, so days can be asked for in any
 * order. The activity functions read `Current` instead, which is not written here.
 */
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::LookDev {

WeatherLook WeatherLook::Lerp(const WeatherLook& a, const WeatherLook& b, float t)
{
    WeatherLook look;
    ForEachField(a, b, look, [t](std::string_view /*name*/, const auto& ofA, const auto& ofB, auto& blended) {
        blended = Engine::Lerp(ofA, ofB, t);
    });
    return look;
}

namespace Weather {
namespace {

// Each question about a day has its own salt, so that its rolls do not move together. Changing a
// salt redraws the weather of existing beaches.
enum Salt { RepeatSalt = 1, KindSalt, StormSalt };

constexpr int LongestRepeat = 6;
constexpr float MistFog = 0.035f;
constexpr float RainFog = 0.05f;

// clang-format off
constexpr std::array<WeatherLook, WeatherKindCount> Looks{{
//   cloud  sun    shadow grey   fog      haze      silh.  wet    rain      surf  wind   expos.  con. sat. temp. bloom
    {},
    {0.95f, 0.2f,  0.35f, 0.75f, 0,       0.002f,   0.85f, 0,     0,        0,    0,     -0.15f, -5,  -15, -4,   0},
    {1,     0.1f,  0.3f,  0.9f,  MistFog, 0.004f,   0.55f, 0.45f, 0,        0,    0,     -0.3f,  -8,  -30, -12,  0,
     {0.86f, 0.94f, 1}},
    {1,     0.05f, 0.3f,  0.9f,  RainFog, 0.003f,   0.6f,  0.9f,  FullRain, 0,    0,     -0.4f,  10,  -28, -14,  0,
     {0.8f, 0.92f, 1}},
    {0.3f,  1,     1,     0,     0,       0.002f,   0.8f,  0,     0,        0,    0,     0,      0,   4,   6,    0.3f,
     {1, 0.96f, 0.9f}, {1, 0.72f, 0.42f, 0.35f}},
    {0.62f, 0.85f, 0.9f,  0.25f, 0,       -0.0006f, 1,     0.6f,  0,        1,    0.35f, 0,      8,   5,   -3,   0},
    {0.35f, 1,     1,     0.05f, 0,       0.0015f,  0.9f,  0,     0,        0.6f, 1,     0,      3,   0,   -2,   0},
}};
// clang-format on

/// What is left of some activity, given the shares that stay out in full rain and in mist.
float Activity(float inRain, float inMist)
{
    // The two shares multiply: with rain at 0.35, half of full, and no fog, `Birds` gives 0.625.
    return Lerp(1, inRain, Current.rain / FullRain) * Lerp(1, inMist, Current.fog / MistFog);
}

}  // namespace

WeatherLook Look(WeatherKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index, so this one test catches bad values at both ends.
    return index < Looks.size() ? Looks[index] : WeatherLook();
}

std::uint32_t Hash(std::int64_t day, std::int32_t salt, std::int32_t seed)
{
    // The first cast keeps only the low half of the day, so the high half is mixed in separately.
    // Unsigned products wrap, which makes negative days valid too.
    std::uint32_t h = static_cast<std::uint32_t>(day) * 0x9E3779B1u ^ static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du ^
                      static_cast<std::uint32_t>(day >> 32) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(seed) * 0x27D4EB2Fu;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    return h ^ h >> 15;
}

float Rand(std::int64_t day, std::int32_t salt, std::int32_t seed)
{
    // A float holds 24 bits exactly, so the largest result is just below 1. More bits could round
    // up to 1.
    return static_cast<float>(Hash(day, salt, seed) & 0xFFFFFF) * 0x1p-24f;
}

WeatherKind Drawn(std::int64_t day, std::int32_t seed)
{
    // Walks back to the day whose kind is repeated, at most six days. If days 12 and 11 roll below
    // 0.3 and day 10 does not, all three take the kind of day 10.
    for (int back = 0; back < LongestRepeat && Rand(day, RepeatSalt, seed) < Persist; ++back)
        --day;

    float r = Rand(day, KindSalt, seed);
    // A roll of 0.6 falls to 0.25, 0.08 and then -0.04, which picks Mist. Should rounding leave a
    // remainder after the last kind, the day is clear.
    for (int kind = 0; kind < WeatherKindCount; ++kind) {
        r -= Chance[kind];
        if (r < 0) return static_cast<WeatherKind>(kind);
    }
    return WeatherKind::Clear;
}

WeatherKind OfDay(std::int64_t day, std::int32_t seed)
{
    // Yesterday is asked for as drawn, not through `OfDay`, which would recurse without end. A
    // rainy draw that became a storm therefore still counts as rain, and two storms can follow
    // each other.
    const bool stormFollows = Drawn(day - 1, seed) == WeatherKind::Rain && Rand(day, StormSalt, seed) < StormAfterRain;
    return stormFollows ? WeatherKind::Storm : Drawn(day, seed);
}

WeatherLook At(double days, std::int32_t seed, WeatherKind& today)
{
    // Weather days start at five in the morning, so 10.1, which is 02:24 on day 10, still belongs
    // to day 9.
    const double sinceFirstTurn = days - static_cast<double>(TurnHour) / 24;
    const auto day = FloorToInt<std::int64_t>(sinceFirstTurn);
    const auto hours = static_cast<float>(Fract(sinceFirstTurn) * 24);
    today = OfDay(day, seed);
    if (hours >= TurnHours) return Look(today);
    // `today` is already the new kind when the blend begins. At 05:18 the two looks are mixed half
    // and half, and from 05:36 the new one stands alone.
    return WeatherLook::Lerp(Look(OfDay(day - 1, seed)), Look(today), Smoothstep(hours / TurnHours));
}

float Birds()
{
    return Activity(0.25f, 0.6f);
}

float Small()
{
    return Activity(0.3f, 1);
}

float People()
{
    return Activity(0.15f, 0.6f);
}

float Surf()
{
    return Current.surf;
}

float Wind()
{
    return Current.wind;
}

float Muffle()
{
    return Clamp01(Current.fog / RainFog);
}

}  // namespace Weather
}  // namespace Quillmarsh::LookDev
