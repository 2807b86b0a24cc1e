#pragma once

#include <cstdint>

/// The clocks, in seconds. The host advances them once per frame, by the real time passed or by a script's step,
/// so nothing in the game ever reads a clock of the system.
namespace Quillmarsh::inline Engine::Time {

/// A frame counts for no more game time than this, however long it took.
inline constexpr float MaxDelta = 1.0f / 3;

/// Game time since the run began.
float Now();
/// Game time from the last frame to this one.
float Delta();
/// Game time since the scene was loaded.
float SinceSceneLoad();
/// Real time since the run began, as of this frame; unlike game time it counts a stall in full.
float Unscaled();
float UnscaledDelta();
std::int64_t FrameCount();
/// The device's clock as Unix seconds.
double Utc();

/// For the host: begins a frame that comes `seconds` after the last.
void Advance(double seconds);
/// For the host: restarts `SinceSceneLoad`.
void MarkSceneLoad();
/// For scripts and tests: sets the device's clock, which from then on runs with the frames.
void SetUtc(double unixSeconds);

}  // namespace Quillmarsh::inline Engine::Time
