// A wave is a swell, a thump, a roar and a long fizz. A rattle is the shingle that its backwash drags down.

#include "Sounds.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int SampleRate = 32000;

/// Nothing before 0, then up within `attack` and away over `decay`.
float Burst(float t, float attack, float decay)
{
    return Smoothstep(t / attack) * std::exp(-std::max(t - attack, 0.0f) / decay);
}

struct Breaker {
    float size;   ///< From 0, a lapping wavelet, to 1, storm surf.
    float crash;  ///< When its lip lands.
    float peel;   ///< -1 or 1: the way that it goes on breaking along the shore.
};

void AddRoar(Track& track, SeededRandom& random, const Breaker& wave)
{
    // The lower a band, the sooner it is over: the big pockets of air burst first, and the foam hisses on.
    struct Band {
        float hertz, small, large, decay;
    };
    constexpr Band Bands[] = {{110, 0.1f, 0.75f, 0.55f}, {230, 0.3f, 0.9f, 0.7f},    {460, 0.55f, 0.95f, 0.9f},
                              {900, 0.6f, 0.8f, 1.15f},  {1800, 0.42f, 0.52f, 1.5f}, {3600, 0.26f, 0.3f, 1.9f},
                              {7400, 0.14f, 0.15f, 2.3f}};
    const float attack = Lerp(0.34f, 0.22f, wave.size);
    const std::array<float, 2> later{wave.crash + random.Range(0.3f, 0.6f), wave.crash + random.Range(0.85f, 1.5f)};
    const float turn = wave.crash + random.Range(3, 3.8f);
    const Wander surging(random, 2.5f, track.Seconds());

    for (const Band& band : Bands) {
        const Wander churn(random, 9 + band.hertz / 160, track.Seconds());
        const float level = Lerp(band.small, band.large, wave.size) * random.Range(0.8f, 1.2f);
        const float decay = band.decay * Lerp(0.75f, 1.2f, wave.size);
        const float height = InverseLerp(std::log(110.0f), std::log(7400.0f), std::log(band.hertz));
        track.AddNoise(random, band.hertz, 1.1f, [&](float t) {
            const float until = (wave.crash - t) / wave.crash;
            const float swell =
                0.42f * std::exp(-(2.4f + 3 * height) * std::max(until, 0.0f)) * std::exp(std::min(until, 0.0f) * 5);
            const float since = t - wave.crash + attack;
            const float crash = 0.62f * Burst(since, attack, decay) + 0.32f * Burst(since, attack, 0.18f);
            const float backwash = 0.11f * height * Burst(t - turn + 1.2f, 1.6f, 1.3f);
            const Vec2 sum = (swell + crash) * Track::Panned(-0.2f * wave.peel) + backwash +
                             0.2f * Burst(t - later[0], 0.15f, decay) * Track::Panned(0.5f * wave.peel) +
                             0.16f * Burst(t - later[1], 0.25f, decay) * Track::Panned(0.85f * wave.peel);
            const float settled = Smoothstep(std::abs(t - wave.crash) / 0.4f);
            return sum * level * (1 + settled * (0.24f * churn.At(t) + 0.16f * surging.At(t)));
        });
    }
    track.AddNoise(random, Lerp(120.0f, 62.0f, wave.size), 1.6f,
                   [&](float t) { return Lerp(0.15f, 0.9f, wave.size) * Burst(t - wave.crash + 0.05f, 0.05f, 0.2f); });
}

/// What only storm surf has: the broken water crashes again as its bore re-forms, tumbles on in a long, heavy roar, and
/// booms low. Nothing below a size of 0.6, and all of it at 1.
void AddTurmoil(Track& track, SeededRandom& random, const Breaker& wave)
{
    const float rough = InverseLerp(0.6f, 1, wave.size);
    if (rough <= 0) return;
    const float again = wave.crash + random.Range(1.2f, 1.9f);
    const Wander tumbling(random, 3.5f, track.Seconds());
    struct Band {
        float hertz, level;
    };
    constexpr Band Bands[] = {{160, 0.7f}, {340, 0.8f}, {700, 0.6f}, {1400, 0.4f}, {2900, 0.22f}};
    for (const Band& band : Bands)
        track.AddNoise(random, band.hertz, 0.9f, [&](float t) {
            const float tumble = 1 + 0.35f * tumbling.At(t);
            const Vec2 reform = 0.45f * Burst(t - again + 0.12f, 0.12f, 0.6f) * Track::Panned(0.4f * wave.peel);
            const float whitewater = 0.3f * Burst(t - wave.crash, 0.5f, 2.6f);
            return rough * band.level * tumble * (reform + whitewater);
        });
    track.AddNoise(random, 48, 1.4f, [&](float t) {
        return rough * (0.8f * Burst(t - wave.crash + 0.06f, 0.06f, 0.45f) + 0.5f * Burst(t - again, 0.08f, 0.35f));
    });
}

/// A bubble rings at a pitch that its size decides, and rises as it nears the surface (van den Doel, "Physically based
/// models for liquid sounds").
void AddBubble(Track& track, SeededRandom& random, float time, float hertz, float level)
{
    const float decay = 0.043f * hertz + 0.0014f * std::pow(hertz, 1.5f);
    const float rise = random.Range(0.03f, 0.16f) * decay;
    const float depth = std::pow(random.Value(), 3.5f);
    track.AddPing(time, hertz, decay, rise, level * depth * Track::Panned(random.Range(-0.95f, 0.95f)));
}

void AddFizz(Track& track, SeededRandom& random, const Breaker& wave)
{
    const auto gurgle = [&](float t) { return Burst(t - wave.crash + 0.15f, 0.35f, 1.0f); };
    track.Scatter(
        random, [&](float t) { return 420 * gurgle(t); },
        [&](float t) {
            const float hertz = 330 * std::exp2(random.Range(0, 2.6f));
            AddBubble(track, random, t, hertz, 1.0f * std::sqrt(gurgle(t)));
        });

    const auto foam = [&](float t) { return Burst(t - wave.crash, 1.1f, Lerp(1.8f, 2.6f, wave.size)); };
    track.Scatter(
        random, [&](float t) { return 5200 * foam(t); },
        [&](float t) {
            const float hertz = 1500 * std::exp2(Clamp01((t - wave.crash) / 5) * 0.9f + random.Range(0, 2.1f));
            AddBubble(track, random, t, hertz, 0.42f * std::sqrt(foam(t)));
        });
}

}  // namespace

Take Wave(SeededRandom& random, int number, int count)
{
    const float size = (number + random.Value()) / count;
    const Breaker wave{size, Lerp(1.1f, 2.1f, size) + random.Range(-0.2f, 0.2f), number % 2 == 0 ? -1.0f : 1.0f};
    Track track(SampleRate, wave.crash + Lerp(6, 7.5f, size));
    AddRoar(track, random, wave);
    AddTurmoil(track, random, wave);
    AddFizz(track, random, wave);
    track.Amplify(Lerp(0.5f, 1, size));
    track.Fade(0.6f, 2);
    return {track, 3 * number < count ? "calm" : 3 * number < 2 * count ? "normal" : "rough"};
}

Take Rattle(SeededRandom& random, int number, int count)
{
    const float peak = random.Range(0.5f, 0.9f);
    const float coarse = Lerp(1500.0f, 950.0f, static_cast<float>(number) / count);  // the pitch of its largest stones
    Track track(SampleRate, peak + random.Range(2.4f, 3.2f));
    const Wander slides(random, 7, track.Seconds());
    const auto drag = [&](float t) { return Burst(t, peak, 0.75f) * (1 + 0.45f * slides.At(t)); };

    track.Scatter(
        random, [&](float t) { return 330 * drag(t); },
        [&](float t) {
            const float octaves = 2.2f * std::sqrt(random.Value());
            const float hertz = coarse * std::exp2(octaves);
            const float force =
                (0.15f + Square(random.Value())) * std::exp2(-0.45f * octaves) * (0.3f + 0.7f * drag(t));
            Vec2 level = force * Track::Panned(random.Range(-0.9f, 0.9f));
            // A stone knocks, and chatters to rest.
            float gap = random.Range(0.012f, 0.05f);
            for (int knocks = random.RangeInt(1, 4); knocks > 0; --knocks, t += gap, gap *= 0.6f, level *= 0.55f) {
                track.AddPing(t, hertz, hertz * 0.32f, 0, level);
                track.AddPing(t, hertz * 1.73f, hertz * 0.6f, 0, level * 0.6f);
            }
        });
    track.AddNoise(random, 2600, 0.7f, [&](float t) { return 0.018f * drag(t); });
    track.Fade(0.05f, 0.6f);
    return {track, "rattle", coarse};
}

}  // namespace Quillmarsh::Forge
