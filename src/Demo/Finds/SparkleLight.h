#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Quillmarsh::LookDev {
struct LookDevProfile;
}

namespace Quillmarsh::Demo {

/// The brightness of a look's sun on the sand and of its sky, before exposure.
float SunLight(const LookDev::LookDevProfile& look);
float SkyLight(const LookDev::LookDevProfile& look);

/// A light that makes things glint.
struct SparkleLight {
    float strength = 1;   ///< 0 to 1.
    Vec3 direction = Up;  ///< Towards the light.
};

struct DaylightRules {
    float lightRef = 2;     ///< The `SunLight` at which glints reach their full rate.
    float skyRef = 0.3f;    ///< The `SkyLight` at which the softer glints of fog and rain are strongest,
    float skyShare = 0.6f;  ///< and the share of full sun's that they then reach.
};

/// The sun or the sky, whichever gives more glints.
SparkleLight Daylight(const DaylightRules& rules, const LookDev::LookDevProfile& look);

/// How readily a find glints, from 1 for glass down to next to nothing for wood.
float Shininess(std::string_view type, std::string_view asset);

}  // namespace Quillmarsh::Demo
