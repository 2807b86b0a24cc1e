// forge-sounds FOLDER writes the four banks. What a bank says of an event is measured from its sound.

#include "Audio/SoundBank.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Kit/Jobs.h"
#include "Sounds.h"

namespace Quillmarsh::Forge {
namespace {

using Audio::SoundBank;

struct Recipe {
    std::string_view name;
    Take (*make)(SeededRandom&, int number, int count);
    int count;
    float loudestDb;  ///< Each event's loudest moment is brought to this, where that does not clip it.
};

constexpr Recipe Recipes[] = {
    {"waves", Wave, 21, -12}, {"pebbles", Rattle, 8, -18}, {"gulls", Gull, 18, -11}, {"crowds", Crowd, 3, -18}};

/// Levels a take, and describes it. `strength` is for now its natural level, in decibels.
SoundBank::Event Finish(Take take, const Recipe& recipe, int number)
{
    // Full scale is 1, so this leaves a little headroom above the highest sample.
    constexpr float Ceiling = 0.95f;
    constexpr float DiedAway = 0.05f;
    Track& track = take.track;
    const std::vector<float> envelope = track.Envelope();
    const auto loudest = std::ranges::max_element(envelope);
    // Searching from the back finds the last level above a twentieth of the loudest. The distance
    // to rend() counts the levels up to and including it, and the division by 1000 below takes
    // them as one per millisecond: a last index of 2499 gives 2.5 seconds.
    const auto washEnd =
        std::find_if(envelope.rbegin(), envelope.rend(), [&](float level) { return level > *loudest * DiedAway; });
    // Must be read before Amplify, which evens out the very differences that strength is to
    // record.
    const float naturalDb = 20 * std::log10(track.Loudness());
    // The smaller gain wins. For -12 dB with a loudest level of 0.1 the target asks for about
    // 2.51, but a highest sample of 0.5 allows 1.9.
    track.Amplify(std::min(DbToGain(recipe.loudestDb) / *loudest, Ceiling / track.Highest()));

    return {.clip = std::make_shared<AudioClip>(
                AudioClip::FromFloats({&track.frames[0].x, 2 * track.frames.size()}, track.sampleRate, 2)),
            .file = fmt::format("{}/{}_{:02}.wav", recipe.name, take.role, number + 1),
            .role = std::string(take.role),
            .source = number,
            .duration = track.Seconds(),
            .peak = static_cast<float>(loudest - envelope.begin()) / 1000,
            .washEnd = static_cast<float>(envelope.rend() - washEnd) / 1000,
            .strength = naturalDb,
            .pitchHz = take.pitchHz};
}

Result<> Write(const Recipe& recipe, const Path& folder)
{
    // Sized beforehand, so that each job fills its own slot and the vector never moves.
    SoundBank bank{std::string(recipe.name), recipe.loudestDb, std::vector<SoundBank::Event>(recipe.count)};
    RunJobs(recipe.count, [&](int number) {
        // The seed depends on the recipe's first letter and the number alone, so a take comes out
        // the same whichever job runs first. Recipes that share a first letter would share their
        // streams.
        SeededRandom random(1000 * recipe.name.front() + number);
        bank.events[number] = Finish(recipe.make(random, number, recipe.count), recipe, number);
    });

    // These are copies, so rewriting the strengths below does not shift the ends of the scale.
    // Between -30 and -20 dB, -27 becomes 0.3.
    const auto [softest, strongest] = std::ranges::minmax(bank.events, {}, &SoundBank::Event::strength);
    for (SoundBank::Event& event : bank.events) {
        event.strength = InverseLerp(softest.strength, strongest.strength, event.strength);
        if (Result<> written = Files::WriteBytes(folder / event.file, event.clip->EncodeWav()); !written)
            return written;
    }
    // Written last, after every clip has been saved; an earlier failure returns without it.
    return Files::WriteText(folder / (bank.bankName + ".json"), ToJson(bank).dump(4) + "\n");
}

}  // namespace
}  // namespace Quillmarsh::Forge

int main(int argc, char** argv)
{
    using namespace Quillmarsh;
    // Banks are made one after another, and the first failure ends the run, so a wrong argument
    // count is reported once.
    for (const Forge::Recipe& recipe : Forge::Recipes) {
        const Result<> written =
            argc == 2 ? Forge::Write(recipe, Path(argv[1]) / "banks") : Failure{"usage: forge-sounds FOLDER"};
        if (written) continue;
        Log::Error("{}", written.Reason());
        return EXIT_FAILURE;
    }
}
