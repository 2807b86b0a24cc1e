// The sun's path through the day, drawn as on an old chart: a fine line, a tick for each hour, and a ring at high
// water.

#include "Engine/Camera.glsl"
#include "LookDev/SkyColor.glsl"

layout(std140) uniform SunPathGlobals {
    vec4 _LD_SunPath;      // the pole, and the arc's distance from it in radians
    vec4 _LD_SunPathNoon;  // in the arc's plane, towards noon; its hour
    vec4 _LD_SunPathWest;  // in that plane, towards the evening; the hour of high water
    float _LD_SunPathFade;
};

const float RadiansPerHour = 0.2617994;

float Stroke(float offCentre, float halfWidth)
{
    return clamp((halfWidth - abs(offCentre)) / PixelAngle() + 0.5, 0.0, 1.0);
}

// How much ink lies in a direction.
float SunArc(vec3 direction)
{
    if (_LD_SunPathFade <= 0.0) return 0.0;
    float radius = sin(_LD_SunPath.w);
    float across = (dot(direction, _LD_SunPath.xyz) - cos(_LD_SunPath.w)) / radius;
    float turn = atan(dot(direction, _LD_SunPathWest.xyz), dot(direction, _LD_SunPathNoon.xyz));
    float hour = _LD_SunPathNoon.w + turn / RadiansPerHour;
    float fromHour = (hour - round(hour)) * RadiansPerHour * radius;
    float fromHighWater = length(vec2((hour - _LD_SunPathWest.w) * RadiansPerHour * radius, across));

    float pen = max(0.0007, 0.5 * PixelAngle());
    float tickLength = mod(round(hour), 3.0) == 0.0 ? 0.014 : 0.007;
    float line = max(0.4 * Stroke(across, pen), Stroke(fromHour, pen) * Stroke(across, tickLength));
    float ink = max(line, Stroke(fromHighWater - 0.024, pen));
    return ink * _LD_SunPathFade * smoothstep(0.0, 0.03, direction.y);
}
