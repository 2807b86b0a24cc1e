#pragma once

#include "LookDev/Look/LookDevProfile.h"

/// Where the sun and the moon stand at any hour, for one place on the Earth and one day of late summer.
namespace Quillmarsh::LookDev::SunPath {

inline constexpr float Latitude = 48.5f;
inline constexpr float Declination = 13.5f;
inline constexpr float NoonHour = 12.25f;
inline constexpr float NoonAzimuth = -40;
inline constexpr float HighWaterHour = 12;

/// The celestial pole, and the sun's distance from it in radians.
inline constexpr Vec3 Pole{0.42592397f, 0.7489557f, -0.50759643f};
inline constexpr float Radius = 1.3351768f;

/// In degrees; an azimuth of 0 looks towards +z, one of 90 towards +x.
struct Bearing {
    float elevation;
    float azimuth;
};

/// Of a body at an hour angle and a declination, both in degrees.
Bearing OnCircle(float hourAngle, float declination);
Bearing ElevAz(float hour);
/// The moon is always full: it stands opposite the sun.
Bearing MoonElevAz(float hour);
Vec3 FromElevAz(float elevation, float azimuth);
/// The unit vector towards the sun.
Vec3 Dir(float hour);

/// Places a look's key light and its disc: the sun by day, handing over to the moon at dusk.
void Apply(LookDevProfile& p, float hour);
/// Publishes the sun's daily arc for the sky to draw, faded in from 0 to 1.
void SetGlobals(float fade);

}  // namespace Quillmarsh::LookDev::SunPath
