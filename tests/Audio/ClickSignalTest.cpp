/*
 * Feeds rows of click strengths to the shared click signal and checks that one take gives the
 * strongest and the next gives 0.
 */
#include "Audio/ClickSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Quillmarsh::Testing {
namespace {

using Audio::ClickSignal;

TEST(ClickSignal, MergesClicksIntoTheStrongestTakenOnceAndIgnoresNoStrength)
{
    const struct {
        std::vector<float> strengths;
        float taken;
    } cases[] = {
        {{0.4f, 0.9f, 0.6f}, 0.9f},      {{1, 0.4f}, 1}, {{0.7f, 0, -1, NAN}, 0.7f}, {{NAN, -0.5f, 0.5f}, 0.5f},
        {{0, -0.4f, NAN, -INFINITY}, 0}, {{}, 0},
    };
    // The signal is shared by the whole program, so a click still pending from elsewhere is taken
    // first; it could otherwise outdo the first row's 0.9.
    ClickSignal::TakeClick();
    for (const auto& [strengths, taken] : cases) {
        for (const float strength : strengths)
            ClickSignal::Click(strength);
        EXPECT_EQ(ClickSignal::TakeClick(), taken) << strengths.size() << " clicks to " << taken;
        EXPECT_EQ(ClickSignal::TakeClick(), 0) << strengths.size() << " clicks to " << taken;
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
