#pragma once

#include <string_view>

/// How far along the player is: the finds kept in this run, and the number of runs.
namespace Quillmarsh::Demo::PlayerProgress {

inline constexpr std::string_view SessionsKey = "qm.sessions";
/// Reserved for a count of all the finds ever kept.
inline constexpr std::string_view KeptKey = "qm.kept";
/// Its bits say which opening finds have been kept.
inline constexpr std::string_view OpeningKeptKey = "qm.openingKept";
/// `Kept` starts at 0 in every run.
inline constexpr bool KeepLifetimeFinds = false;

int Kept();
void AddKept();
void SetKept(int count);
/// How strongly finds glow to be noticed: 1 before the first keep, fading to none from the twelfth.
float FindGlow();

/// The number of runs, this one included. The first call of a run is what counts it.
int Sessions();
bool StormMorning();

/// Makes the player a newcomer again, but leaves the collection and the box.
void Reset();

}  // namespace Quillmarsh::Demo::PlayerProgress
