#include "LookDev/Look/SunPath.h"

#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::LookDev::SunPath {
namespace {

constexpr float SinLatitude = 0.7489557f;
constexpr float CosLatitude = 0.66262007f;
constexpr float DegreesPerHour = 15;

/// The key light passes to the moon while the sun sinks between these elevations.
constexpr float HandoverBegins = -4;
constexpr float HandoverEnds = -10;
/// The night keeps a usable key light however low the moon is.
constexpr float LowestMoonlight = 12;

float HourAngle(float hour)
{
    return (hour - NoonHour) * DegreesPerHour;
}

/// The part of a direction that lies in the plane of the sun's arc.
Vec3 InArcPlane(Vec3 direction)
{
    return direction - Pole * dot(Pole, direction);
}

}  // namespace

Bearing OnCircle(float hourAngle, float declination)
{
    const float h = hourAngle * Deg2Rad;
    const float d = declination * Deg2Rad;
    const float height = std::sin(d) * SinLatitude + std::cos(h) * (std::cos(d) * CosLatitude);
    const float westOfSouth = std::atan2(std::sin(h), std::cos(h) * SinLatitude - std::tan(d) * CosLatitude);
    return {std::asin(Clamp(height, -1, 1)) * Rad2Deg, westOfSouth * Rad2Deg + NoonAzimuth};
}

Bearing ElevAz(float hour)
{
    return OnCircle(HourAngle(hour), Declination);
}

Bearing MoonElevAz(float hour)
{
    return OnCircle(HourAngle(hour) + 180, -Declination);
}

Vec3 FromElevAz(float elevation, float azimuth)
{
    return LookDevProfile::Dir(elevation, azimuth);
}

Vec3 Dir(float hour)
{
    const Bearing sun = ElevAz(hour);
    return FromElevAz(sun.elevation, sun.azimuth);
}

void Apply(LookDevProfile& p, float hour)
{
    const Bearing sun = ElevAz(hour);
    Bearing light = sun;
    Bearing disc = sun;
    if (sun.elevation < HandoverBegins) {
        disc = MoonElevAz(hour);
        const float handed = Smoothstep(InverseLerp(HandoverBegins, HandoverEnds, sun.elevation));
        // The moon is exactly opposite, so the shorter way to it would be left or right as the rounding falls.
        light = {Lerp(HandoverBegins, std::max(disc.elevation, LowestMoonlight), handed), sun.azimuth + 180 * handed};
    }
    p.sunElevation = light.elevation;
    p.sunAzimuth = light.azimuth;
    p.overrideSkyDisc = true;
    p.skyDiscElevation = disc.elevation;
    p.skyDiscAzimuth = disc.azimuth;
}

void SetGlobals(float fade)
{
    const Vec3 noon = Normalized(InArcPlane(Dir(NoonHour)));
    const Vec3 across = Normalized(cross(Pole, noon));
    const Vec3 west = dot(InArcPlane(Dir(NoonHour + 1)), across) < 0 ? -across : across;

    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_SunPath", Vec4(Pole, Radius));
    globals.Set("_LD_SunPathNoon", Vec4(noon, NoonHour));
    globals.Set("_LD_SunPathWest", Vec4(west, HighWaterHour));
    globals.Set("_LD_SunPathFade", fade);
}

}  // namespace Quillmarsh::LookDev::SunPath
