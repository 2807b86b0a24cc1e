/*
 * Checks how events are picked from a sound bank, what the beach soundscape lets the listener
 * hear, and what loaded banks hold. The picking tests use small banks of tones and need no scene.
 * The soundscape tests share a fixture that joins a look with a 9 s swash, a listener on a
 * straight shore and the soundscape itself; a test gives it the banks and rates it needs, lets
 * time run and measures the recorded output. The bank tests look at the samples of the loaded
 * clips and at what loading does with bad files.
 */
#include "Audio/BeachSoundscape.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Sound/SoundOutput.h"
#include "Support/EngineTest.h"
#include "Support/Listening.h"

#include <set>

namespace Quillmarsh::Testing {
namespace {

using namespace Audio;

float Alike(const SoundBank::Event&)
{
    return 1;
}

SoundBankPtr BankOf(std::vector<AudioClipPtr> clips)
{
    // An event's `source` is its place in the list, read from the size before the event is added,
    // so a test can tell from it which event was picked. A null clip keeps its place and makes an
    // event that cannot play.
    auto bank = std::make_shared<SoundBank>();
    for (AudioClipPtr& clip : clips)
        bank->events.push_back({.clip = std::move(clip), .source = static_cast<int>(bank->events.size())});
    return bank;
}

TEST(EventPicking, NeverRepeatsWithinItsMemoryNorPicksWhatCannotPlay)
{
    const AudioClipPtr clip = Tone(100, 0.01f);
    EventPicker picker(BankOf({nullptr, clip, clip, clip, clip, clip, nullptr}), 2);
    std::vector<int> picks;
    // Events 0 and 6 have no clip and event 1 weighs NaN, which leaves 2 to 5. With a memory of
    // two, at least two of these four stay open to each pick, so the picker need not fall back on
    // a recent one.
    for (int i = 0; i < 200; ++i)
        picks.push_back(picker.Pick([](const auto& event) { return event.source == 1 ? NAN : 1; })->source);

    EXPECT_EQ(std::set(picks.begin(), picks.end()), (std::set{2, 3, 4, 5}));
    // Three picks in a row must differ, which is what a memory of two promises.
    for (std::size_t i = 2; i < picks.size(); ++i)
        ASSERT_EQ(std::set({picks[i], picks[i - 1], picks[i - 2]}).size(), 3u);
    EXPECT_EQ(picker.Pick([](const auto&) { return -1.0f; }), nullptr);
    EXPECT_EQ(EventPicker(BankOf({}), 3).Pick(Alike), nullptr);
}

// Two weights that split the whole at the very point drawn, which belongs to the first.
TEST(EventPicking, TakesTheFirstEventAtWhichTheDrawIsUsedUp)
{
    constexpr float Whole = 0x1p24f;  // a draw is a whole number of 2^-24ths, so this splits it exactly
    Quillmarsh::Random::Seed(7);
    // This reads the draw that the seed gives first; seeding again below makes the picker draw the
    // same value. Scaled by `Whole` it is a whole number, so both weights and their sum are exact
    // and the draw falls precisely on the border between the events.
    const float first = Quillmarsh::Random::Value() * Whole;
    ASSERT_GT(first, 0);
    Quillmarsh::Random::Seed(7);

    const AudioClipPtr clip = Tone(100, 0.01f);
    EventPicker picker(BankOf({clip, clip}), 0);
    EXPECT_EQ(picker.Pick([&](const auto& event) { return event.source == 0 ? first : Whole - first; })->source, 0);
}

TEST(EventPicking, GoesOnWhenAllThatCanPlayIsRecent)
{
    const AudioClipPtr clip = Tone(100, 0.01f);
    EventPicker picker(BankOf({nullptr, clip, nullptr, clip, nullptr}), 4);
    const int first = picker.Pick(Alike)->source;
    // Just events 1 and 3 can play, fewer than the memory of four holds. The picker must then take
    // the one played longest ago, so the picks alternate: after 1 comes 4 - 1 = 3, and after 3
    // comes 1.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(picker.Pick(Alike)->source, i % 2 == 0 ? first : 4 - first);
}

/// A straight shore with the sea at +x, and one gull.
struct Stage : Component, IBeachListener, IGullSky {
    float focus = 0;
    Ref<Transform> gull;

    Vec3 Position() const override { return Object().Position(); }
    float WalkSpeed() const override { return 0; }
    float Focus() const override { return focus; }
    float Presence() const override { return 1; }
    // Positive up the beach and negative in the sea: a listener at x = 4.5 stands at -4.5, which
    // is 4.5 m out.
    float ShoreDistance(Vec2 point) const override { return -point.x; }
    float GroundHeight(Vec2 point) const override { return -0.07f * point.x; }
    float Activity(float) const override { return 1; }
    // Ignores where and how far to look; until a test sets `gull`, there is no bird to give.
    Ref<Transform> PickBird(Vec3, float, float) const override { return gull; }
};

class Soundscape : public EngineTest {
protected:
    Soundscape()
    {
        // The listener and the soundscape, though declared further down, already exist here, since
        // members are made before the constructor's body runs.
        auto& applier = Scene::Create("Look").Add<LookDev::LookDevProfileApplier>();
        applier.profile = std::make_shared<LookDev::LookDevProfile>();
        applier.profile->swashPeriod = 9;
        stage.Object().Add<AudioListener>();
        scape.applier = applier;
        scape.listener = stage;
    }

    // Records what is played while `seconds` pass. Time moves on with it, so calls one after
    // another hear adjoining stretches.
    std::vector<float> Listen(float seconds)
    {
        SoundOutput::Current().BeginRecording();
        Wait(seconds);
        return SoundOutput::Current().EndRecording();
    }

    Stage& stage = Scene::Create("Listener").Add<Stage>();
    BeachSoundscape& scape = Scene::Create("Soundscape").Add<BeachSoundscape>();
};

TEST_F(Soundscape, EachCrashPeaksAsTheSwashBreaksAtItsVoice)
{
    stage.Object().SetPosition({-2, 0, 40});
    scape.waves = SoundBank::Load("waves");
    scape.waveVoices = 1;
    // The voice sits at (0.3, 40), which is 37.7 m along the shore and so 0.3016 of a cycle ahead.
    const double firstCrash = 9 * (1.03 - 0.3016);

    // The first crash is due at 9 * 0.7284 = 6.56 s. Starting 3 s before it puts a crash 3 s into
    // each window of 9 s, well clear of both ends, so the loudest moment belongs to one wave.
    Wait(static_cast<float>(firstCrash) - 3);
    for (int wave = 0; wave < 12; ++wave) {
        const double from = Time::Now();
        EXPECT_NEAR(from + LoudestMoment(Listen(9)), firstCrash + 9 * wave, 0.03) << "wave " << wave;
    }
}

TEST_F(Soundscape, AGullIsHeardFromWhereItFlies)
{
    scape.gulls = SoundBank::Load("gulls");
    scape.gullSky = stage;
    scape.fromSkyChance = 1;
    scape.gullCallsPerMinute = 60;
    stage.gull = Scene::Create("Gull");

    for (const Side side : {RightEar, LeftEar}) {
        stage.gull->SetPosition({side == RightEar ? 20 : -20, 8, 3});
        // Gives calls that began while the gull was on the other side time to end before the
        // recording starts.
        Wait(6);
        const std::vector<float> heard = Listen(10);
        EXPECT_GT(LevelDb(heard, side), -50);
        EXPECT_GT(LevelDb(heard, side), LevelDb(heard, side == RightEar ? LeftEar : RightEar) + 6);
    }
}

TEST_F(Soundscape, GullsFlyOverByDayWhereNoneIsSeenAndNightIsQuiet)
{
    scape.gulls = SoundBank::Load("gulls");
    scape.crowds = SoundBank::Load("crowds");
    scape.applier->useDayCycle = true;
    scape.applier->hour = 3;
    // Nothing sets `gullSky` in this test, so no gull is in sight; the 100 s at 3 o'clock must be
    // silent although both banks are loaded.
    EXPECT_LT(LevelDb(Listen(100), LeftEar), -120);

    scape.applier->hour = 18.5f;
    const AudioSource& flyer = *scape.Object().FindBelow("GullFlyer")->Get<AudioSource>();
    EXPECT_TRUE(WaitUntil([&] { return flyer.Playing(); }, 700));
}

TEST_F(Soundscape, TheCrowdGoesOnFromBedToBedAndDucksForAHeldFind)
{
    scape.crowds = BankOf({Tone(300, 8), Tone(400, 8)});
    Listen(1);
    const float plain = LevelDb(Listen(1), LeftEar);
    stage.focus = 1;
    Listen(0.5f);
    EXPECT_NEAR(LevelDb(Listen(1), LeftEar) - plain, -6, 0.1f);
    // These 20 s outlast the 8 s of both beds together, so they take in a change of bed. A gap or
    // a dip there would pull a second below the ducked level, which has 0.2 dB of room.
    for (int second = 0; second < 20; ++second)
        EXPECT_GT(LevelDb(Listen(1), LeftEar), plain - 6.2f);
}

TEST_F(Soundscape, AWaderHearsTheBoresPassOnlyWhereThereAreBores)
{
    scape.waves = SoundBank::Load("waves");
    scape.debugLog = true;
    stage.Object().SetPosition({4.5f, 0, 0});
    Wait(2);
    EXPECT_EQ(scape.Wading(), 0);
    EXPECT_EQ(scape.PassPhase(), -1);

    ShaderGlobals().Set("_LD_Bore", Vec4(0.35f, 9, 1, 0));
    // Three waves of 9 s pass in 27 s, hence the three passes expected in the log.
    Wait(27);
    EXPECT_EQ(scape.Wading(), 1);
    EXPECT_NEAR(scape.PassPhase(), 0.825f, 1e-5f);
    EXPECT_EQ(log.Count("wave passing at 4.5 m out"), 3);
    EXPECT_NEAR(Scene::Find("WaveVoice1")->Position().x, 9.3f, 0.1f);
}

using Banks = EngineTest;

TEST_F(Banks, EveryForgedClipBeginsAndEndsInSilenceAndNeverClips)
{
    for (const char* name : {"waves", "pebbles", "gulls", "crowds"}) {
        const SoundBankPtr bank = SoundBank::Load(name);
        ASSERT_TRUE(bank && !bank->events.empty()) << name;
        for (const SoundBank::Event& event : bank->events) {
            ASSERT_TRUE(event.clip) << event.file;
            const auto& samples = event.clip->samples;
            // A clip that started or stopped at a high sample would click. The first and last
            // magnitudes together must stay below 8, while the peak has to exceed 3000, so a
            // nearly silent clip fails too.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 8) << event.file;
            const auto [low, high] = std::ranges::minmax(samples);
            EXPECT_TRUE(low > -32000 && high < 32000 && high > 3000) << event.file;
        }
    }
}

TEST_F(Banks, AMissingOrDamagedClipIsAnEventWithoutOne)
{
    // This has to come before the load, which then finds `banks/own.json` in the test's own data
    // folder.
    Folders::PretendPackaged(data.Root(), true);
    ASSERT_TRUE(Files::WriteText(data / "banks/own.json",
                                 R"({"events": [{"file": "a.wav"}, {"file": "b.wav"}, {"file": "c.wav"}]})"));
    ASSERT_TRUE(Files::WriteBytes(data / "banks/a.wav", Tone(100, 0.1f)->EncodeWav()));
    ASSERT_TRUE(Files::WriteText(data / "banks/b.wav", "RIFF, but not for long"));

    const SoundBankPtr bank = SoundBank::Load("own");
    EXPECT_TRUE(bank->events[0].clip && !bank->events[1].clip && !bank->events[2].clip);
    // One complaint is for the damaged `b.wav` and one for `c.wav`, which does not exist. They are
    // counted before the missing bank is asked for, so that load cannot change the number.
    EXPECT_EQ(log.Complaints().size(), 2u);
    EXPECT_EQ(SoundBank::Load("none"), nullptr);
}

}  // namespace
}  // namespace Quillmarsh::Testing
