#pragma once

#include "Engine/Core/Curve.h"

namespace Quillmarsh::Audio {

/// What can be tuned of the soundscape. Lengths are metres, and a pair is a range.
struct SoundscapeSettings {
    int waveVoices = 3;
    float voiceSpacing = 7;         ///< Along the shore, about the listener.
    float crashPhase = 0.03f;       ///< Of the swash's cycle, at which a crash peaks.
    float waterlineOffset = -0.3f;  ///< Where the voices sit; negative is out in the water.
    float calmWeight = 0.35f;       ///< This and the next two: how likely each kind of wave is in calm weather.
    float normalWeight = 0.6f;
    float roughWeight = 0.05f;
    float waveVolume = 0.9f;
    Vec2 strengthDb{-9, 0};  ///< The level of the softest and of the strongest event.
    float pitchJitter = 0.04f;
    float volumeJitterDb = 2;
    Vec2 dullDistance{3, 30};
    Vec2 dullCutoff{22000, 900};  ///< Hertz, at those two distances.
    float pebbleChance = 0.35f;   ///< That a crash brings a rattle.
    float pebbleVolume = 0.45f;

    Vec2 wadeRange{0.3f, 3};   ///< Out from the water line, where wading begins and is full.
    float passVolume = 0.55f;  ///< Of a bore rolling past the legs.
    float passCutoff = 9000;

    float gullCallsPerMinute = 7;
    /// By the hour, when there is no gull sky to ask.
    Curve gullActivity{{{0, 0},
                        {4.5f, 0},
                        {6.5f, 1},
                        {9, 0.6f},
                        {12.5f, 0.25f},
                        {16, 0.5f},
                        {18.5f, 1},
                        {20.5f, 0.15f},
                        {21.5f, 0},
                        {24, 0}}};
    Vec2 gullDistance{12, 55};  ///< Of a gull out of sight.
    Vec2 gullHeight{4, 22};
    float gullVolume = 0.7f;
    float burstChance = 0.3f;       ///< That a call is two or three.
    float fromSkyChance = 0.65f;    ///< That it comes from a gull in sight.
    Vec2 flyoverInterval{70, 160};  ///< Seconds, at full activity.
    float flyoverSpeed = 9;
    float disturbSpeed = 0.8f;  ///< Walking faster makes the gulls keep away,
    float disturbRecover = 25;  ///< for this many seconds.

    float crowdVolume = 0.3f;
    Curve crowdActivity{{{0, 0}, {8, 0}, {11, 1}, {16, 1}, {19.5f, 0}, {24, 0}}};
    Vec3 crowdDirection{0.34f, 0, 0.94f};
    float crowdDistance = 90;
    float crowdCutoff = 1500;
    float leadCrowdWeight = 0.7f;

    float focusDuckDb = -6;  ///< While something is held up to the eye.
    bool debugLog = false;   ///< Logs every event as it is scheduled.
};

}  // namespace Quillmarsh::Audio
