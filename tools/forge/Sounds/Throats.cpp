// Gulls and people: a buzzing source, heard through the resonances of a throat.

#include "Engine/Core/Curve.h"
#include "Sounds.h"

namespace Quillmarsh::Forge {
namespace {

/// One cry of a herring gull.
struct Note {
    float start;
    float seconds;
    Curve pitch;  ///< Hertz, over the note from 0 to 1.
    float level;
    float rasp;  ///< From 0, a clean wail, to 1, a croak.
};

// Adds one cry to what the track already holds. A sum of harmonics and some noise drives three
// resonators side by side, whose pitches scale with the throat and the opening of the bill.
void AddNote(Track& track, SeededRandom& random, const Note& note, float throat)
{
    constexpr float Formants[][3] = {{1900, 3, 1}, {3200, 4, 0.9f}, {4400, 5, 0.4f}};  // hertz, q, gain
    const Wander tremble(random, 70, note.seconds);
    const Wander flutter(random, 170, note.seconds);
    std::array<Resonator, std::size(Formants)> resonators;

    const auto first = RoundToEven<std::size_t>(note.start * track.sampleRate);
    float phase = 0;
    // The second test cuts the note off at the end of the track rather than writing past it.
    for (std::size_t i = 0; track.TimeOf(i) < note.seconds && first + i < track.frames.size(); ++i) {
        const float t = track.TimeOf(i);
        const float along = t / note.seconds;
        const float hertz = note.pitch.Evaluate(along) * (1 + (0.006f + 0.02f * note.rasp) * tremble.At(t));
        // Wraps after two cycles because the half-rate sine below needs both to repeat. Wrapping
        // at Tau would flip its sign and click.
        phase = std::fmod(phase + Tau * hertz / track.sampleRate, 2 * Tau);

        // At either end of a cry the voice breaks, and every other pulse is weaker.
        const float breaking = note.rasp * (0.25f + 0.75f * Square(2 * along - 1));
        float source = 0;
        // Stopping at 0.4 of the sample rate stays below the half at which harmonics fold back as
        // false tones. At 32000 samples a second, a 1000 Hz cry gets 12 of them.
        for (int harmonic = 1; harmonic * hertz < 0.4f * track.sampleRate; ++harmonic)
            source += std::sin(harmonic * phase) / std::pow(static_cast<float>(harmonic), 0.8f);
        // The half-rate sine has opposite signs in neighbouring cycles, which makes one pulse
        // stronger and the next weaker.
        source = source * (1 + breaking * (0.7f * std::sin(phase / 2) + 0.5f * flutter.At(t))) +
                 (0.1f + 0.7f * breaking) * random.Range(-1, 1);

        // The power moves the widest opening forward to about 0.31 of the note, and the resonances
        // are highest there.
        const float gape = std::sin(Pi * std::pow(along, 0.6f));  // the bill opens and closes
        float heard = 0.08f * source;
        for (std::size_t k = 0; k < resonators.size(); ++k) {
            resonators[k].Tune(Formants[k][0] * throat * (0.82f + 0.22f * gape), Formants[k][1], track.sampleRate);
            heard += Formants[k][2] * resonators[k].Pass(source);
        }
        // Fades in over 20 ms and out over the last 35% of the note, so neither end clicks.
        track.frames[first + i] += note.level * heard * Smoothstep(t / 0.02f) * Smoothstep((1 - along) / 0.35f);
    }
}

/// The leap and fall of the plain call.
Note Kyow(SeededRandom& random, float start, float seconds, float top, float level)
{
    // The pitch climbs from 0.6 of the top within the first tenth to fifth of the note. The last
    // key lies past the end, so the pitch is still falling when the note stops.
    const float leap = random.Range(0.1f, 0.2f);
    return {start,
            seconds,
            {{{0, 0.6f * top}, {leap, top}, {0.5f, 0.9f * top}, {1.15f, 0.56f * top}}},
            level,
            random.Range(0.3f, 0.7f)};
}

// Lays notes one after another, with t as the start of the next. Every kind yields at least one
// note, which Gull relies on when it reads the last.
std::vector<Note> Phrase(SeededRandom& random, int kind, float top)
{
    std::vector<Note> notes;
    float t = 0.03f;
    const auto add = [&](const Note& note, float pause) {
        notes.push_back(note);
        t += note.seconds + pause;
    };
    if (kind == 0) {  // once or twice, in passing
        // Counting down lowers each call: a pair goes from 1.03 to 0.99 of the top.
        for (int left = random.RangeInt(1, 3); left > 0; --left)
            add(Kyow(random, t, random.Range(0.3f, 0.46f), top * (0.95f + 0.04f * left), 1), 0.28f);
    } else if (kind == 1) {  // the long mew
        add({t,
             random.Range(0.7f, 1),
             {{{0, 0.5f * top}, {0.12f, 0.84f * top}, {0.6f, 0.8f * top}, {1.1f, 0.58f * top}}},
             0.8f,
             0.2f},
            0);
    } else if (kind == 2) {  // the anxious chuckle
        for (int left = random.RangeInt(3, 6); left > 0; --left) {
            add(Kyow(random, t, random.Range(0.09f, 0.12f), top * (0.56f + 0.015f * left), 0.6f), 0.07f);
            // Replaces the rasp that Kyow drew; the draw itself still advances the stream.
            notes.back().rasp = 1;
        }
    } else {  // the trumpeting long call, which winds down
        add(Kyow(random, t, 0.5f, 1.1f * top, 0.9f), 0.12f);
        // Each note is longer, lower and softer than the one before: from 0.19 s at 1.02 of the
        // top and full level to, for a seventh, 0.262 s at 0.888 and 0.58.
        for (int i = 0, count = random.RangeInt(4, 8); i < count; ++i)
            add(Kyow(random, t, 0.19f + 0.012f * i, top * (1.02f - 0.022f * i), 1 - 0.07f * i), 0.07f + 0.012f * i);
    }
    return notes;
}

/// Someone talking, laughing or calling, in syllables that are no words.
void AddTalker(Track& track, SeededRandom& random, float pitch, float level)
{
    constexpr Vec2 Vowels[] = {{730, 1090}, {530, 1840}, {300, 2200}, {570, 840}, {320, 900}, {660, 1700}, {490, 1350}};
    // Higher voices get higher resonances, but far more slowly than the pitch: 120 Hz gives 1, and
    // 480 Hz about 1.41.
    const float throat = std::pow(pitch / 120, 0.25f);
    const Vec2 place = level * Track::Panned(random.Range(-0.8f, 0.8f));
    const Wander melody(random, 3.5f, track.Seconds());
    const Wander talking(random, 0.7f, track.Seconds());

    std::array<Resonator, 2> resonators;
    Vec2 vowel = Vowels[0], nextVowel = vowel;
    // Starting the syllable at 1 makes the first sample draw a real one.
    float phase = 0, syllable = 1, syllableSeconds = 0.2f, stress = 0;
    for (std::size_t i = 0; i < track.frames.size(); ++i) {
        const float t = track.TimeOf(i);
        if (syllable += 1 / (syllableSeconds * track.sampleRate); syllable >= 1) {
            syllable = 0;
            syllableSeconds = random.Value() < 0.07f ? random.Range(0.4f, 0.8f) : random.Range(0.11f, 0.26f);
            // Pauses are decided as a syllable begins, so none is cut off in the middle.
            stress = talking.At(t) > -0.1f ? random.Range(0.35f, 1) : 0;
            nextVowel = Vowels[random.RangeInt(0, std::size(Vowels))];
        }
        // Glides to the next vowel with a time constant of 1/40 s, as a jump in the resonances
        // would be heard.
        vowel = Lerp(vowel, nextVowel, 40.0f / track.sampleRate);
        // Retunes every 16th sample, which is 1 ms at Crowd's rate. Sample 0 is included, so the
        // resonators are tuned before their first use.
        for (int k = 0; i % 16 == 0 && k < 2; ++k)
            resonators[k].Tune(vowel[k] * throat, 6, track.sampleRate);

        // Here the phase counts cycles from 0 to 1, not radians. The exponent is in octaves, and
        // each syllable sinks by a tenth of one.
        phase = Fract(phase + pitch * std::exp2(0.3f * melody.At(t) + 0.1f * (0.5f - syllable)) / track.sampleRate);
        const float source =
            (1 - 2 * phase + 0.25f * random.Range(-1, 1)) * stress * std::sqrt(std::abs(std::sin(Pi * syllable)));
        track.frames[i] += place * (resonators[0].Pass(source) + 0.7f * resonators[1].Pass(source));
    }
}

}  // namespace

Take Gull(SeededRandom& random, int number, int count)
{
    constexpr int Flyovers = 4;
    constexpr int CallKinds[] = {0, 1, 3, 0, 2};
    // The last four numbers are flyovers: of 18 takes, 14 to 17, which alternate between the
    // passing call and the long one. The rest cycle through CallKinds.
    const bool flying = number >= count - Flyovers;
    const float top = random.Range(950, 1300);
    const float throat = random.Range(0.9f, 1.12f);
    const std::vector<Note> notes =
        Phrase(random, flying ? 3 * (number % 2) : CallKinds[number % std::size(CallKinds)], top);

    // The extra 0.6 s leaves room for the echoes, which are added before the fade so that their
    // tail ends in silence too.
    Track track(32000, notes.back().start + notes.back().seconds + 0.6f);
    for (const Note& note : notes)
        AddNote(track, random, note, throat);
    track.AddEchoes(random, 0.5f, 0.14f);
    track.Fade(0.01f, 0.2f);
    return {track, flying ? "flyover" : "call", top};
}

Take Crowd(SeededRandom& random, int number, int /*count*/)
{
    const bool lead = number == 0;
    Track track(16000, random.Range(22, 27));
    for (int adult = 0; adult < 22; ++adult) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and the stream depends on it.
        const float pitch = adult % 2 == 0 ? random.Range(100, 145) : random.Range(185, 250);
        AddTalker(track, random, pitch, random.Range(0.3f, 0.8f));
    }
    for (int child = 0; child < (lead ? 5 : 2); ++child) {
        const float pitch = random.Range(340, 520);
        AddTalker(track, random, pitch, random.Range(0.4f, 0.9f));
    }
    track.AddEchoes(random, 0.7f, 1);
    // The shortest track is 22 s, so at least 16 s remain at full level between the two fades.
    track.Fade(3, 3);
    return {track, lead ? "lead" : "background"};
}

}  // namespace Quillmarsh::Forge
