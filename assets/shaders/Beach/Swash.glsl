// The clock of the waves on the sand, the twin of SwashClock.h; a test holds the two together.
// A `position` is the fraction of a phase, and a `share` a swash distance as a part of the reach.

#include "LookDev/Globals.glsl"

const float AlongLag = 0.008;

float SwashPeriod()
{
    return max(_LD_Swash.x, 0.5);
}

float SwashReach()
{
    return max(_LD_Swash.y, 0.01);
}

float SwashPhase(float s)
{
    return s * AlongLag + _LD_Time / SwashPeriod();
}

// The share that is under water.
float Reach(float position)
{
    float rising = 1.0 - position / _LD_Swash.z;
    return rising > 0.0 ? 1.0 - rising * rising : 1.0 - smoothstep(_LD_Swash.z, 1.0, position);
}

float CoverPhase(float share)
{
    return _LD_Swash.z * (1.0 - sqrt(clamp(1.0 - share, 0.0, 1.0)));
}

float LeavePhase(float share)
{
    // The smoothstep's inverse, by trisecting an angle.
    return mix(_LD_Swash.z, 1.0, 0.5 - sin(asin(2.0 * clamp(share, 0.0, 1.0) - 1.0) / 3.0));
}

// How dark with water the ground is at a swash distance, from 0 to 1.
float Wetness(float swashDistance)
{
    float edge = SwashReach() + _LD_Wet.x;
    return max(1.0 - smoothstep(edge - _LD_Wet.w, edge + _LD_Wet.w, swashDistance), _LD_GlobalWet);
}

// How glossy the water has left a place: 1 while it is covered, then draining away.
float Sheen(float swashDistance, float s)
{
    float share = swashDistance / SwashReach();
    float position = fract(SwashPhase(s));
    float sinceLeft = SwashPeriod() * fract(position - LeavePhase(share));
    return share < Reach(position) ? 1.0 : exp(-sinceLeft / _LD_Wet.z) * (1.0 - smoothstep(1.0, 1.08, share));
}
