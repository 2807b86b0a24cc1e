/*
 * Plays a tone through the mixer and judges the recorded samples, the playing position and the
 * log. Listen records while game time passes, and GainDb turns such a recording into a level for
 * each ear, relative to the untouched tone. The samples of the two ears alternate, which is why
 * indices are halved or compared two apart. The device tests choose an SDL driver through the
 * environment before they connect.
 */
#include "Engine/Sound/AudioSource.h"
#include "Engine/Sound/SoundOutput.h"
#include "Support/EngineTest.h"
#include "Support/Listening.h"

#include <thread>

namespace Quillmarsh::Testing {
namespace {

class Mixing : public EngineTest {
protected:
    Mixing() { source.clip = Tone(500, 10); }

    std::vector<float> Listen(float seconds)
    {
        SoundOutput::Current().BeginRecording();
        Wait(seconds);
        return SoundOutput::Current().EndRecording();
    }

    /// After any change has settled, against the tone's own level.
    Vec2 GainDb()
    {
        // This first recording is thrown away; it only gives a change of settings time to fade in.
        Listen(0.4f);
        const std::vector<float> heard = Listen(0.2f);
        // The added 9.03 brings the unchanged tone to 0 dB, so results read directly as gain.
        return Vec2(LevelDb(heard, LeftEar), LevelDb(heard, RightEar)) + 9.03f;
    }

    AudioSource& source = Scene::Create("Source").Add<AudioSource>();
};

TEST_F(Mixing, AScheduledSoundCountsAsPlayingAndStartsOnItsVerySample)
{
    source.clip = Tone(500, 0.25f);
    Step(3);
    source.PlayScheduled(AudioSource::Clock() + 12345.0 / OutputSampleRate);
    EXPECT_TRUE(source.Playing());

    const std::vector<float> heard = Listen(0.5f);
    // Two samples make one moment in time, so half the index is the offset that was asked for.
    EXPECT_EQ((std::ranges::find_if(heard, [](float sample) { return sample > 0.01f; }) - heard.begin()) / 2, 12345);
    // The delay and the clip together run just past the half second recorded, so one more frame
    // ends it.
    EXPECT_TRUE(source.Playing());
    Step();
    EXPECT_FALSE(source.Playing());
}

TEST_F(Mixing, TimePassesAtThePitchAlsoWhenNobodyListens)
{
    source.pitch = 1.5f;
    source.Play(2);
    Wait(1);
    Listen(1);
    // It starts at 2 and runs for two seconds at 1.5, of which only the second is recorded: 2 + 2
    // * 1.5 = 5.
    EXPECT_NEAR(source.Position(), 5, 0.01f);
}

TEST_F(Mixing, DistanceBlendSpreadAndTheFilterShapeTheLevel)
{
    source.Play();
    source.minDistance = 2;
    source.maxDistance = 10;
    source.Object().SetPosition(4.0f * Forward);
    EXPECT_TRUE(Near(GainDb(), Vec2(0), 0.1f));
    source.spatialBlend = 1;
    // The level falls as minDistance over distance: 2 / 4 is a half, or -6 dB.
    EXPECT_TRUE(Near(GainDb(), Vec2(-6), 0.1f));
    source.rolloff = AudioSource::Rolloff::Linear;
    // Linear rolloff gives 1 - (4 - 2) / (10 - 2) = 0.75, or -2.5 dB.
    EXPECT_TRUE(Near(GainDb(), Vec2(-2.5f), 0.1f));

    SceneObject& ears = Scene::Create("Ears");
    // The ears now look along +x, with the source one unit away on their left and so within
    // minDistance, at full level.
    ears.SetPose(3.0f * Forward, Euler(0, 90, 0));
    ears.Add<AudioListener>();
    const Vec2 fromTheLeft = GainDb();
    EXPECT_GT(fromTheLeft.x, fromTheLeft.y + 8);
    source.spread = 180;
    source.cutoff = 500;
    // The full spread evens out the ears, and a cutoff at the tone's own 500 Hz takes 3 dB.
    EXPECT_TRUE(Near(GainDb(), Vec2(-3), 0.1f));
    source.cutoff = 125;
    // The tone is now four times the cutoff, and a second-order filter leaves one part in 1 + 4^4
    // = 257 of the power, or -24.1 dB.
    EXPECT_TRUE(Near(GainDb(), Vec2(-24.1f), 0.3f));
}

TEST_F(Mixing, WhatApproachesSoundsHigher)
{
    source.dopplerLevel = 1;
    source.Play();
    for (int frame = 0; frame < 60; ++frame) {
        // It nears by 34.3 a second, a tenth of the speed of sound, so a second of steps plays 1 /
        // (1 - 0.1) = 1.11 seconds of the clip.
        source.Object().SetPosition(Forward * (100 - 34.3f * frame / 60));
        Step();
    }
    EXPECT_NEAR(source.Position(), 1.11f, 0.01f);
}

TEST_F(Mixing, NoChangeClicks)
{
    source.clip = Tone(103, 10);
    // The order matters: destroying the object comes last, as the other changes use its source.
    const std::function<void()> changes[] = {
        [&] { source.Play(1.234f); }, [&] { source.volume = 0; },         [&] { source.volume = NAN; },
        [&] { source.volume = 1; },   [&] { source.Play(3.21f); },        [&] { source.Stop(); },
        [&] { source.Play(5); },      [&] { source.Object().Destroy(); },
    };
    SoundOutput::Current().BeginRecording();
    for (const auto& change : changes) {
        change();
        Step(7);
    }
    const std::vector<float> heard = SoundOutput::Current().EndRecording();
    for (std::size_t i = 2; i < heard.size(); ++i)
        ASSERT_LT(std::abs(heard[i] - heard[i - 2]), 0.02f) << "at " << i / 2;  // the tone's own steps are 0.007
}

TEST_F(Mixing, WithoutADeviceItSaysSoOnceAndClipsStillEnd)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SoundOutput::Current().Connect();
    source.Play(9);
    // The clip lasts 10 seconds and was started at 9, so it ends within this wait.
    Wait(1.1f);
    EXPECT_FALSE(source.Playing());
    EXPECT_EQ(log.Complaints().size(), 1u);
}

TEST_F(Mixing, WhenTheDeviceIsUnpluggedItSaysSoOnceAndClipsStillEnd)
{
    // A device that writes to a full disk gives up at its first buffer, as one pulled out does.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    SoundOutput::Current().Connect();
    if (!SoundOutput::Current().Connected()) GTEST_SKIP() << "this SDL has no disk driver";
    source.Play(9);
    // The device fails in real time, not in game time, so the loop sleeps between steps and gives
    // up after ten seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (SoundOutput::Current().Connected() && std::chrono::steady_clock::now() < giveUp) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(SoundOutput::Current().Connected());
    EXPECT_TRUE(source.Playing());

    Wait(1.1f);
    EXPECT_FALSE(source.Playing());
    EXPECT_EQ(log.Count("[Sound] the audio device is gone"), 1);
    EXPECT_EQ(log.Complaints().size(), 1u);
}

TEST(WavFiles, ReadBackAndAreRefusedWhenCutAnywhere)
{
    const AudioClip clip = AudioClip::FromFloats(std::array{0.5f, -2.0f, NAN, 1.0f}, 22050, 2);
    const Bytes file = clip.EncodeWav();
    // Values are clamped to the range from -1 to 1 and scaled by 32767, so -2 becomes -32767, and
    // NAN turns into silence.
    EXPECT_EQ(AudioClip::DecodeWav(file)->samples, (std::vector<std::int16_t>{16384, -32767, 0, 32767}));
    // Every shorter beginning of the file, the empty one included, has to be refused.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(AudioClip::DecodeWav(std::span(file).first(size))) << size;
}

}  // namespace
}  // namespace Quillmarsh::Testing
