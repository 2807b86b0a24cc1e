// The shore's frame, in which the skyline and the ships are placed.

#include "Engine/Camera.glsl"

// The shore's axes, as in Beach/Shape.glsl: a ground point or direction times this is (along, seaward).
const mat2 ToShore = mat2(0.34, 0.94, 0.94, -0.34);

vec2 EyeOnShore()
{
    return _CameraPosition.xz * ToShore - vec2(0.0, 1.0);
}
