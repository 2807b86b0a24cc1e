/*
 * Turns a look's angles into unit vectors and mixes two looks field by field; the disc's direction
 * and the blend both take its angles from one helper, so a look without an override counts as
 * having its disc at the key light.
 */
#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::LookDev {
namespace {

/// The elevation and the azimuth at which a profile draws its disc.
Vec2 DiscAngles(const LookDevProfile& p)
{
    return p.overrideSkyDisc ? Vec2(p.skyDiscElevation, p.skyDiscAzimuth) : Vec2(p.sunElevation, p.sunAzimuth);
}

}  // namespace

Vec3 LookDevProfile::SkyDiscDirection() const
{
    const Vec2 disc = DiscAngles(*this);
    return Dir(disc.x, disc.y);
}

Vec3 LookDevProfile::Dir(float elevation, float azimuth)
{
    const float e = elevation * Deg2Rad;
    const float a = azimuth * Deg2Rad;
    return Normalized(Vec3(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)));
}

void LookDevProfile::Blend(const LookDevProfile& a, const LookDevProfile& b, float t, LookDevProfile& into)
{
    ForEachField(a, b, into, [t]<class T>(std::string_view /*name*/, const T& ofA, const T& ofB, T& blended) {
        if constexpr (std::same_as<T, bool> || std::is_enum_v<T>)
            blended = t < 0.5f ? ofA : ofB;
        else
            blended = Lerp(ofA, ofB, t);
    });
    // The loop above has lerped this as a plain number, so it is written again: halfway from 170
    // to -170 that gives 0, while the shorter way passes through 180.
    into.sunAzimuth = LerpAngle(a.sunAzimuth, b.sunAzimuth, t);

    into.overrideSkyDisc = true;
    into.skyDiscElevation = Lerp(DiscAngles(a).x, DiscAngles(b).x, t);
    into.skyDiscAzimuth = LerpAngle(DiscAngles(a).y, DiscAngles(b).y, t);
}

}  // namespace Quillmarsh::LookDev
