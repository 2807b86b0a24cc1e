/*
 * Decides where a player stands at the start and keeps positions in the preferences as "x,z,yaw"
 * text. Start prefers the stored start. Failing that, it draws one from a generator seeded with
 * the player's id, then writes it down so that later calls return the same place. Save and TryLoad
 * use a separate key for the position reached since.
 */
#include "Demo/Walker/PlayerStart.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Demo/Shore/ShoreClient.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace Quillmarsh::Demo::PlayerStart {
namespace {

using namespace Beach;

// With 40 draws a shore that is mostly rock can still yield a place, and the search is sure to
// end.
constexpr int Tries = 40;
constexpr float MostSediment = 0.2f;
constexpr float RockMargin = 12;
constexpr float FirstSteps = 6;         ///< Metres ahead that must be clear of rock as well.
constexpr float FarthestStored = 5e5f;  ///< Nobody has walked this far; a position beyond it is damaged.

std::optional<float> ReadNumber(std::string_view part)
{
    const std::string trimmed = Utf8::Trim(part);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus
    // and is refused.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++begin;

    float number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Trailing characters are refused, as in "12m", and so are "inf" and "nan", which
    // std::from_chars would accept.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Needs exactly three numbers, and one bad part discards the whole entry. The height is not
// stored, so it comes back as 0.
std::optional<Position> TryRead(std::string_view key)
{
    const std::string stored = Preferences::GetText(key);
    const std::string_view text = stored;
    if (std::ranges::count(text, ',') != 2) return std::nullopt;

    const std::size_t first = text.find(',');
    const std::size_t last = text.rfind(',');
    const auto x = ReadNumber(text.substr(0, first));
    const auto z = ReadNumber(text.substr(first + 1, last - first - 1));
    const auto yaw = ReadNumber(text.substr(last + 1));
    if (!x || !z || !yaw || std::hypot(*x, *z) > FarthestStored) return std::nullopt;
    // A huge yaw would swallow every turn that is added to it.
    return Position{{*x, 0, *z}, std::remainder(*yaw, 360.0f)};
}

/// With at most that many decimals, and no trailing zeros.
std::string Decimal(float number, int decimals)
{
    std::string text = fmt::format("{:.{}f}", number, decimals);
    // "1.500" becomes "1.5", and "2.000" becomes "2." and then "2". `decimals` must be at least 1,
    // for without a point the zeros of "10" would be cut as well. A tiny negative number ends as
    // "-0" and is written "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

void Write(std::string_view key, Vec3 feet, float yaw)
{
    Preferences::SetText(key, fmt::format("{},{},{}", Decimal(feet.x, 3), Decimal(feet.z, 3), Decimal(yaw, 1)));
}

Vec2 DrySand(const BeachParams& beach, float s)
{
    // The tide's rise divided by the slope is the level distance that it covers: a rise of 2 on a
    // slope of 0.1 takes 20 metres. The margin is added on top of that.
    const float inland = WorldClock::TideRange / BeachFunction::Slope(beach, s) + AboveHighWater;
    return BeachFunction::WaterlinePoint(beach, s, false) - BeachFunction::Sea * inland;
}

bool Inviting(const BeachParams& beach, float s)
{
    return std::abs(s) >= AvoidOrigin && BeachFunction::Sediment(beach, s) <= MostSediment &&
           !EndlessHeadlands::InRock(beach, DrySand(beach, s), RockMargin) &&
           !EndlessHeadlands::InRock(beach, DrySand(beach, s + FirstSteps), RockMargin);
}

/// Along the shore, with the sea on the right.
float Heading()
{
    return YawOf(BeachFunction::Along);
}

}  // namespace

// A 32-bit FNV-1a hash, but over UTF-16 units instead of bytes. The product wraps around, as
// unsigned numbers do. Any change to the hash gives players without a stored start a different
// place.
std::uint32_t SeedOf(std::string_view player)
{
    constexpr char32_t FirstPaired = 0x10000, HighHalf = 0xD800, LowHalf = 0xDC00;
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::uint32_t unit) { hash = (hash ^ unit) * 16777619u; };
    for (const char32_t character : Utf8::Decode(player)) {
        if (character < FirstPaired) {
            mix(character);
        } else {
            // Characters above U+FFFF are split into their surrogate pair: U+1F41A is mixed in as
            // 0xD83D and then 0xDC1A.
            mix(HighHalf + ((character - FirstPaired) >> 10));
            mix(LowHalf + ((character - FirstPaired) & 0x3FF));
        }
    }
    return hash;
}

// The same beach and player lead to the same place, since the seed is the only source of chance.
// If no draw is inviting, the spot stays at the origin, without the checks that a drawn one
// passes.
Position Choose(const BeachParams& beach, std::string_view player)
{
    SeededRandom random(SeedOf(player));
    Vec2 spot{0};
    for (int i = 0; i < Tries; ++i) {
        const auto s = static_cast<float>((2 * random.NextDouble() - 1) * Range);
        if (!Inviting(beach, s)) continue;
        spot = DrySand(beach, s);
        break;
    }
    return {AtHeight(spot, BeachFunction::Height(beach, spot)), Heading()};
}

Position Start(const BeachParams& beach)
{
    if (const auto stored = TryRead(StartKey)) return *stored;
    const Position chosen = Choose(beach, ShoreClient::PlayerId());
    Write(StartKey, chosen.feet, chosen.yaw);
    // Flushed at once, so that the start survives even if the game ends abruptly soon after.
    Preferences::Flush();
    return chosen;
}

std::optional<Position> TryLoad()
{
    return TryRead(PosKey);
}

void Save(Vec3 feet, float yaw)
{
    Write(PosKey, feet, yaw);
    // Unlike the start, this is written out in the background, so the walk need not wait for it.
    Preferences::FlushInBackground();
}

void Reset()
{
    // With the start forgotten too, the next Start chooses again, and on the same beach the same
    // player gets the same place.
    for (const std::string_view key : {PosKey, StartKey, OpeningKey})
        Preferences::Delete(key);
}

bool OpeningAsked()
{
    return Preferences::GetInt(OpeningKey) != 0;
}

void SetOpeningAsked(bool asked)
{
    Preferences::SetInt(OpeningKey, asked ? 1 : 0);
    Preferences::Flush();
}

float AlongShore(Vec3 point)
{
    return BeachFunction::AlongShore(Flat(point));
}

}  // namespace Quillmarsh::Demo::PlayerStart
