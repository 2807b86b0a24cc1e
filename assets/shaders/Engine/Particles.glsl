// The streaks of a ParticleSystem. inUv is the corner, from -1 to 1 across and along; inUv2 the streak from its tail
// to its head, and in w its width.

#include "Engine/Mesh.glsl"

#ifdef VERTEX
// Where this corner lies when the streak is turned to face the eye.
vec3 StreakCorner(vec3 streak, float width)
{
    vec3 across = cross(streak, inPosition - _CameraPosition.xyz);
    return inPosition + 0.5 * (streak * inUv.y + across / max(length(across), 1e-6) * width * inUv.x);
}
#endif
