// The camera that is rendering. View space is the camera's own: x right, y up, z metres ahead.

layout(std140) uniform CameraGlobals {
    mat4 _EyeToClip;  // from a world offset from the eye
    mat4 _WorldToView;
    mat4 _WorldToClip;
    mat4 _ClipToDirection;  // from a point on the screen to the world direction of its ray
    vec4 _CameraPosition;   // w: 1 while the shadow map is drawn
    vec4 _CameraLens;       // near plane, far plane, tan(half the vertical field of view), aspect
    vec4 _ScreenSize;       // width, height, 1 / width, 1 / height
};

vec4 EyeToClip(vec3 fromEye)
{
    vec4 clip = _EyeToClip * vec4(fromEye, 1.0);
#ifdef PASS_ShadowCaster
    // What stands between the sun and the shadow map's box still casts into it.
    clip.z = max(clip.z, -clip.w);
#endif
    return clip;
}

vec4 WorldToClip(vec3 world)
{
    return EyeToClip(world - _CameraPosition.xyz);
}

// The world direction seen at a point of the screen, given from 0 to 1.
vec3 ViewRay(vec2 uv)
{
    return normalize((_ClipToDirection * vec4(uv * 2.0 - 1.0, 1.0, 0.0)).xyz);
}

// Metres ahead, from a value of the depth texture.
float EyeDepth(float depth)
{
    return _CameraLens.x * _CameraLens.y / (_CameraLens.y - depth * (_CameraLens.y - _CameraLens.x));
}

// The angle that one pixel covers in the middle of the screen, in radians.
float PixelAngle()
{
    return 2.0 * _CameraLens.z * _ScreenSize.w;
}
