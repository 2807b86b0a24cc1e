#pragma once

#include "Demo/Finds/FindDeal.h"
#include "Demo/Finds/TideDelivery.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Demo {

/// A beginner's aids: a pulsing disc under a find that has been given one, and a glint of its rim. The game
/// switches neither on.
struct GlowSettings {
    ShaderPtr glowShader;
    float glowSize = 0.35f;          ///< Metres across, at least.
    float glowSizePerMetre = 0.04f;  ///< Of distance from the eye.
    float glowIntensity = 0.6f;      ///< At the reference light.
    float glowRim = 0.6f;            ///< Extra rim at full glow.
    float glowLightRef = 2.2f;
    float glowLightFollow = 0.8f;  ///< How closely the glow follows the scene's light, 0 to 1.
    Vec2 glintInterval{3, 7};      ///< Seconds.
    float glintRim = 0.9f;
};

/// Everything about the finds that a scene may tune.
struct FindSettings : DealRules, DeliveryRules, GlowSettings {
    ShaderPtr objectShader;
    ShaderPtr focusShader;        ///< The examine blur's.
    ShaderPtr glassShadowShader;  ///< Without it, sea glass casts an ordinary shadow.
    ShaderPtr pebbleShader;       ///< Without it, pebbles cannot be lifted.

    /// The packaged models' names, for a platform that cannot list them.
    std::vector<std::string> library;
    /// The cove's spots. On the endless beach the first `openingSpots` are offsets from the start spot.
    std::vector<FindSpot> spots;
    int openingSpots = 5;
    int startCount = 30;        ///< Finds laid out in the cove.
    Vec2 respawnDelay{20, 45};  ///< Seconds until the cove replaces a kept find.

    float serverWait = 5;     ///< Seconds that the start waits for a server before it deals on the device.
    float loadRange = 80;     ///< Stretches within this many metres along the shore are loaded,
    float unloadRange = 130;  ///< and those beyond this many released.

    float displayScale = 2;
    float rim = 0.18f;                ///< Of a find on the sand.
    float glanceRim = 0.45f;          ///< Of the one that is looked at within reach.
    float examineZoomMin = 0.33f;     ///< The closest zoom, as a share of the hold distance.
    float heldShadowDistance = 1.5f;  ///< Metres; so short that a lifted find shadows itself sharply.
};

}  // namespace Quillmarsh::Demo
