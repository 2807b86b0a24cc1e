/*
 * Counts the finds of this run in memory and the runs themselves in the preferences. `FindGlow`
 * follows from the first count, `StormMorning` from the second.
 */
#include "Demo/Collection/PlayerProgress.h"

#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Preferences.h"

namespace Quillmarsh::Demo::PlayerProgress {
namespace {

constexpr float GlowDecayPerKeep = 0.268f;
constexpr int KeepsUntilNoGlow = 12;

struct Run {
    int kept = 0;
    bool counted = false;
};

PerRun<Run> s_run;

}  // namespace

int Kept()
{
    return s_run->kept;
}

void AddKept()
{
    ++s_run->kept;
}

void SetKept(int count)
{
    s_run->kept = count;
}

float FindGlow()
{
    // One keep leaves about 0.76 and eleven about 0.05; the cut to 0 at twelve is therefore hardly
    // visible.
    return Kept() < KeepsUntilNoGlow ? std::exp(-GlowDecayPerKeep * Kept()) : 0;
}

int Sessions()
{
    if (!s_run->counted) {
        s_run->counted = true;
        // Adding 1.0 makes the sum a double, so a huge stored count can't overflow an int.
        Preferences::SetInt(SessionsKey, ToInt(Preferences::GetInt(SessionsKey) + 1.0));
        Preferences::Flush();
    }
    return Preferences::GetInt(SessionsKey, 1);
}

bool StormMorning()
{
    return Sessions() < 2;
}

void Reset()
{
    // Clearing `s_run` as well lets the next `Sessions` count this run anew, as the first.
    for (const std::string_view key : {SessionsKey, KeptKey, OpeningKeptKey})
        Preferences::Delete(key);
    PlayerStart::Reset();
    Preferences::Flush();
    *s_run = {};
}

}  // namespace Quillmarsh::Demo::PlayerProgress
