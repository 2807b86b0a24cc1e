#include "Beach/Critters/Small/SwashCritter.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Beach/Critters/Small/SmallBodies.h"

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;
using Kind = SwashCritter::Kind;

constexpr HourKnot Daylight[] = {{5.5f, 0}, {7, 1}, {18, 1}, {21, 0}};
constexpr float LeastDryTime = 1.2f;  ///< Seconds between waves, without which it stays buried.

/// How a kind of creature is built and how it digs in.
struct Manner {
    Vec2 sizes;  ///< Metres.
    int colours;
    float lyingPitch;   ///< Degrees.
    float uprightRoll;  ///< Degrees.
    float lyingLift;    ///< Body lengths from the ground to its middle,
    float uprightLift;  ///< and how many more when it is upright.
    float rightingTime;
    Vec2 diggingTimes;
    float wobble;      ///< Degrees.
    float wobbleRate;  ///< Radians per second.
};

// Each rests on the sand: a shell lying flat on half its thickness of 0.4 lengths and on edge on half its height of
// 0.62, a crab on its flat underside and then tipped end-first.
constexpr Manner Coquina{{0.014f, 0.024f}, std::size(CoquinaColours), 90, -25, 0.20f, 0.11f, 0.45f, {1.6f, 3}, 14, 9};
constexpr Manner Crab{{0.018f, 0.03f}, std::size(SandCrabColours), 0, 50, 0.12f, 0.18f, 0.25f, {0.8f, 1.4f}, 6, 16};

const Manner& MannerOf(Kind kind)
{
    return kind == Kind::Coquina ? Coquina : Crab;
}

/// What one wave does with one creature.
class Ride {
public:
    Ride(const SwashCritter& critter, std::uint32_t waveHash, float length)
        : _manner(MannerOf(critter.kind)),
          _home(critter.home),
          _length(length),
          _delay(Lerp(0.1f, 0.6f, Draw(waveHash, 1))),
          _upLuck(Draw(waveHash, 2)),
          _backLuck(Draw(waveHash, 3)),
          _heading(critter.yaw + 120 * (Draw(waveHash, 4) - 0.5f))
    {}

    /// `age` seconds after the water came, which rises for `rise` of the `wet` seconds that it stays.
    std::optional<SwashCritter::Showing> Tumbling(float age, float rise, float wet) const
    {
        if (age < _delay) return std::nullopt;
        const float turn = std::max(rise, _delay);
        const float risen = rise > 0.01f ? Clamp01((age - _delay) / std::max(rise - _delay, 0.2f)) : 1;
        const float drained = Smoothstep((age - turn) / std::max(wet - turn, 0.3f));
        const float up = CarriedUp() * (1 - Square(1 - risen));
        const float back = CarriedBack() * drained;
        const float bob = 0.15f * std::abs(std::sin(7 * age + 6 * _upLuck)) * (1 - 0.7f * drained);
        return {{_home + Sea * (back - up), _length * (_manner.lyingLift + bob), Rolled((up + back) / Girth())}};
    }

    /// `age` seconds after the water left, which stays away for `dry` seconds.
    std::optional<SwashCritter::Showing> Stranded(float age, float dry) const
    {
        const float lying = Lerp(0.2f, 0.9f, _upLuck);
        const float digging =
            std::min(Lerp(_manner.diggingTimes.x, _manner.diggingTimes.y, _backLuck), dry - lying - 0.6f);
        if (digging < 0.4f) return std::nullopt;
        const float dug = Clamp01((age - lying - _manner.rightingTime) / digging);
        if (dug >= 1) return std::nullopt;

        const float upright = Clamp01((age - lying) / _manner.rightingTime);
        const float wobble = dug > 0 ? _manner.wobble * std::sin(age * _manner.wobbleRate) * (1 - dug) : 0;
        const Quat landed = Rolled(RoundToEven(2 * (CarriedUp() + CarriedBack()) / Girth()) / 2.0f);
        const Quat rest = Euler(0, _heading, _manner.uprightRoll);
        return {{_home + Sea * (CarriedBack() - CarriedUp()),
                 _length * (_manner.lyingLift + upright * _manner.uprightLift - 1.1f * dug),
                 Slerp(landed, rest, Smoothstep(upright)) * AngleAxis(wobble, Right)}};
    }

private:
    float CarriedUp() const { return Lerp(0.05f, 0.18f, _upLuck); }
    float CarriedBack() const { return Lerp(0.12f, 0.35f, _backLuck); }
    float Girth() const { return 0.6f * Pi * _length; }

    Quat Rolled(float turns) const
    {
        return AngleAxis(360 * turns, AtHeight(Along, 0)) * Euler(_manner.lyingPitch, _heading, 0);
    }

    const Manner& _manner;
    Vec2 _home;
    float _length;
    float _delay;  ///< Seconds under water before it pops out.
    float _upLuck;
    float _backLuck;
    float _heading;
};

}  // namespace

std::vector<SwashCritter> SwashCritter::MakeCell(const BeachParams& b, const SwashHabits& habits, int cell, float reach)
{
    std::vector<SwashCritter> critters;
    const auto addPatch = [&](Kind kind, float chance, Int2 counts) {
        const Manner& manner = MannerOf(kind);
        const std::uint32_t patch = Hash2(cell, static_cast<int>(kind) + 17, b.seed + 401);
        const int count = Unit(patch) > chance ? 0 : RoundToEven(HowMany(counts, Draw(patch, 1)));
        for (int i = 0; i < count; ++i) {
            const std::uint32_t h = Hash2(cell, i, patch);
            const float s = WellInsideCell(cell, habits.cellLength, Draw(patch, 2)) + 1.3f * (Unit(h) + Draw(h, 7) - 1);
            const float up = reach * Lerp(0.15f, 0.8f, 0.5f * Draw(patch, 3) + 0.6f * Draw(h, 1));
            const Vec2 home = UpTheBeach(b, s, ShoreLine::SwashEdge, up, 4);
            const float dist = SwashDistance(b, home);
            if (dist < 0.05f || dist > 0.9f * reach) continue;
            critters.push_back({kind, home, dist, AlongShore(home), Lerp(manner.sizes.x, manner.sizes.y, Draw(h, 2)),
                                static_cast<int>(Pcg(h + 3) % manner.colours), Pcg(h + 4), 360 * Draw(h, 5)});
        }
    };
    addPatch(Kind::Coquina, habits.coquinaPatchChance, habits.coquinasPerPatch);
    addPatch(Kind::Crab, habits.crabPatchChance, habits.crabsPerPatch);
    return critters;
}

float SwashCritter::CoquinaActivity(float hour)
{
    return AtHour(Daylight, hour);
}

int SwashCritter::Wave(const LookDev::SwashClock& swash) const
{
    return FloorToInt(swash.Phase(along) - swash.CoverPhase(dist / swash.reach));
}

std::optional<SwashCritter::Showing> SwashCritter::At(const LookDev::SwashClock& swash, float washOut,
                                                      float length) const
{
    const std::uint32_t waveHash = Hash2(Wave(swash), static_cast<int>(seed & 0xFFFF), seed);
    if (Unit(waveHash) >= washOut) return std::nullopt;

    const float cover = swash.CoverPhase(dist / swash.reach);
    const float wet = swash.period * (swash.LeavePhase(dist / swash.reach) - cover);
    const float dry = swash.period - wet;
    if (dry < LeastDryTime) return std::nullopt;

    const Ride ride(*this, waveHash, length);
    const float age = swash.period * Fract(swash.Phase(along) - cover);
    return age < wet ? ride.Tumbling(age, swash.period * std::max(swash.runup - cover, 0.0f), wet)
                     : ride.Stranded(age - wet, dry);
}

}  // namespace Quillmarsh::Beach
