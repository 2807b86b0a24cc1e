// The vertices of a mesh and the placement of its object. What the mesh lacks reads as a constant: the normal up,
// the colour white, the rest zero.

#include "Engine/Camera.glsl"

#ifdef VERTEX
// So that a depth pass and the pass after it agree on every pixel.
invariant gl_Position;

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inUv;
layout(location = 5) in vec4 inUv2;
layout(location = 6) in vec4 inJoints;
layout(location = 7) in vec4 inWeights;
layout(location = 8) in mat3x4 inObjectRows;
layout(location = 11) in vec4 inRecordA;
layout(location = 12) in vec4 inRecordB;

#ifdef SKINNED
uniform vec4 _JointRows[3 * 64];

mat3x4 JointRows(float joint)
{
    int row = 3 * int(joint);
    return mat3x4(_JointRows[row], _JointRows[row + 1], _JointRows[row + 2]);
}
#endif

// Multiply by vec4(point, 1) or vec4(direction, 0).
mat4x3 ObjectToWorld()
{
#ifdef SKINNED
    return transpose(JointRows(inJoints.x) * inWeights.x + JointRows(inJoints.y) * inWeights.y +
                     JointRows(inJoints.z) * inWeights.z + JointRows(inJoints.w) * inWeights.w);
#else
    return transpose(inObjectRows);
#endif
}

// Without going through world coordinates, whose rounding would ripple a small thing far from the origin.
vec4 ObjectToClip(mat4x3 m, vec3 point)
{
    return EyeToClip(mat3(m) * point + (m[3] - _CameraPosition.xyz));
}

// By the cofactors, which keep a normal perpendicular under uneven scale.
vec3 NormalToWorld(mat4x3 m, vec3 normal)
{
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}
#endif
