/*
 * Checks the recorder against a real ffmpeg, which has to decode the WAV it writes and draw the
 * caption filter it builds. Files go into a temporary folder that lasts as long as the test. The
 * last test makes the encoder fail, or names one that does not exist, and looks at the message.
 */
#include "Bench/ClipRecorder.h"

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Image.h"
#include "Engine/Platform/Process.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Quillmarsh::Testing {
namespace {

using Bench::ClipRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ClipRecorder, TheEncoderReadsItsWavSampleForSample)
{
    const TempFolder folder;
    const Path wav = folder / "a $(name); no shell would pass.wav";
    const Path raw = folder / "decoded.pcm";
    ASSERT_TRUE(ClipRecorder::WriteWav(wav, std::array{0.5f, -0.5f, 2.0f, -2.0f, NAN, INFINITY}, 2, 22050));

    // Another rate or channel count than the file's would have the samples mixed.
    ASSERT_TRUE(ClipRecorder::Ffmpeg({"-i", wav, "-ac", "2", "-ar", "22050", "-f", "s16le", raw}));

    const Bytes decoded = *Files::ReadBytes(raw);
    std::array<std::int16_t, 6> samples{};
    ASSERT_EQ(decoded.size(), sizeof samples);
    std::memcpy(samples.data(), decoded.data(), sizeof samples);
    // Half of 32767 is 16383.5 and loses its fraction. Values beyond 1 and infinity are held at
    // full scale, and NAN becomes silence.
    EXPECT_THAT(samples, ElementsAre(16383, -16383, 32767, -32767, 0, 32767));
}

TEST(ClipRecorder, TheEncoderDrawsItsCaptionInTheLowerLeftCorner)
{
    const TempFolder folder;
    const std::string filter = ClipRecorder::Label("06:30, the day's first light");
    // In a filter a colon separates options and an apostrophe ends the quoted text, so the first
    // is escaped and the second dropped.
    EXPECT_THAT(filter, HasSubstr(R"(:text='06\:30, the days first light':)"));

    ASSERT_TRUE(ClipRecorder::Ffmpeg(
        {"-f", "lavfi", "-i", "color=black:size=640x200", "-vf", filter, "-frames:v", "1", folder / "frame.png"}));

    const Result<Image> frame = LoadPng(folder / "frame.png");
    ASSERT_TRUE(frame);
    const Rect corner{30, 20, 400, 45};
    int inside = 0, outside = 0;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x)
            if (frame->At(x, y)[0] > 100) ++(corner.Contains(Vec2(x, y)) ? inside : outside);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

TEST(ClipRecorder, AFailedEncoderIsLoggedWithWhatItSaid)
{
    const LogWatch log;
    EXPECT_FALSE(ClipRecorder::Ffmpeg({"-i", "no-such-clip.wav"}));
    EXPECT_THAT(log.Complaints(), ElementsAre(AllOf(HasSubstr("[Clips] ffmpeg failed: "), HasSubstr("no-such-clip"))));

    EXPECT_THAT(Process::Run("no-such-encoder", {}).Reason(), HasSubstr("no-such-encoder: "));
}

}  // namespace
}  // namespace Quillmarsh::Testing
