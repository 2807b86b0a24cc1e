#pragma once

#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::LookDev {

enum class WeatherKind : std::int32_t { Clear, Overcast, Mist, Rain, Golden, Storm, Windy };

inline constexpr int WeatherKindCount = 7;

constexpr std::array<std::string_view, WeatherKindCount> EnumNames(WeatherKind)
{
    return {"Clear", "Overcast", "Mist", "Rain", "Golden", "Storm", "Windy"};
}

/// What a weather does to the look. As it stands it is the clear weather, which does nothing.
struct WeatherLook {
    float cloud = 0;       ///< The cover is at least this.
    float sun = 1;         ///< The share of sunlight that gets through.
    float shadow = 1;      ///< A factor on the shadows' strength.
    float skyGrey = 0;     ///< How far sky, clouds and light are greyed.
    float fog = 0;         ///< The fog's density is at least this.
    float haze = 0;        ///< Added to the haze's density.
    float silhouette = 1;  ///< The silhouettes' haze is at most this.
    float wet = 0;         ///< Everything is at least this wet.
    float rain = 0;        ///< Up to `Weather::FullRain`.
    float surf = 0;        ///< 0 to 1: a longer swash, more foam, louder waves.
    float wind = 0;        ///< 0 to 1: drifting clouds, blowing sand, shorter-lived prints.

    // Added to the grade.
    float exposure = 0;
    float contrast = 0;
    float saturation = 0;
    float temperature = 0;
    float bloom = 0;

    Color filter = Colors::White;  ///< Multiplied into the colour filter.
    Color warm = Colors::Clear;    ///< Tints the sun and the horizon, as strongly as its alpha says.

    QUILLMARSH_FIELDS(cloud, sun, shadow, skyGrey, fog, haze, silhouette, wet, rain, surf, wind, exposure, contrast,
                      saturation, temperature, bloom, filter, warm)

    static WeatherLook Lerp(const WeatherLook& a, const WeatherLook& b, float t);
};

/// The weather of each game day, drawn from the day's number and a seed, so that it is the same for all who share a
/// beach. Main thread only.
namespace Weather {

inline constexpr float Persist = 0.3f;          ///< The chance that a day repeats the one before.
inline constexpr float StormAfterRain = 0.35f;  ///< The chance that a storm follows a day of rain.
inline constexpr float TurnHour = 5;            ///< When one day's weather gives way to the next.
inline constexpr float TurnHours = 0.6f;        ///< How long that takes.
inline constexpr float FullRain = 0.7f;
inline constexpr std::array<float, WeatherKindCount> Chance{0.35f, 0.17f, 0.12f, 0.10f, 0.13f, 0.05f, 0.08f};

/// The weather in force and the day's kind; only the weather driver writes them.
inline WeatherLook Current;
inline WeatherKind Today = WeatherKind::Clear;

WeatherLook Look(WeatherKind kind);

std::uint32_t Hash(std::int64_t day, std::int32_t salt, std::int32_t seed);
/// In [0, 1).
float Rand(std::int64_t day, std::int32_t salt, std::int32_t seed);
/// A day's kind before storms follow rain.
WeatherKind Drawn(std::int64_t day, std::int32_t seed);
WeatherKind OfDay(std::int64_t day, std::int32_t seed);
/// The look at a time in game days, and in `today` that day's kind.
WeatherLook At(double days, std::int32_t seed, WeatherKind& today);

// How lively the beach is under `Current`, each from 0 to 1.
float Birds();
float Small();  ///< Crabs and the like.
float People();
float Surf();
float Wind();
float Muffle();  ///< How much the fog dulls sound.

/// Moves a colour towards a cool grey of its own brightness.
Color Grey(Color color, float amount);
/// Lays a weather over a look.
void Apply(LookDevProfile& p, const WeatherLook& w);

}  // namespace Weather
}  // namespace Quillmarsh::LookDev
