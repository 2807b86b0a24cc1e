// The pane before the box. Clean glass shows only by what it mirrors: the room, faintly, and a window out of focus.
#pragma shader "CornellBox/BoxGlass"
#pragma queue 3100
#pragma property color _Tint 1 1 1 1
#pragma property float _Reflection 0.1
#pragma pass Forward blend=One,OneMinusSrcAlpha zwrite=Off

#include "Box/Materials.glsl"
#include "Box/RoomLight.glsl"
#include "Engine/Mesh.glsl"

VARYING vec3 vPoint;

#ifdef VERTEX
void main()
{
    vPoint = ObjectToWorld() * vec4(inPosition, 1.0) - _Origin;
    gl_Position = ObjectToClip(ObjectToWorld(), inPosition);
}
#else
out vec4 outColor;

// Four panes, on the wall behind the viewer and towards the light.
float Window(vec3 direction)
{
    vec2 fromMiddle = abs(direction.xy / -direction.z - 0.62 * _LD_SunDir.xy / -_LD_SunDir.z);
    vec2 inPane = (1.0 - smoothstep(0.2, 0.3, fromMiddle)) * (0.35 + 0.65 * smoothstep(0.0, 0.04, fromMiddle));
    return inPane.x * inPane.y;
}

void main()
{
    vec3 ray = normalize(vPoint + _Origin - _CameraPosition.xyz);
    // Old glass is not quite flat.
    vec3 normal = normalize(vec3(0.012 * Blotch(vPoint.xy * vec2(0.35, 0.8)), -1.0));
    vec3 mirrored = reflect(ray, normal);
    float fresnel = 1.0 + 12.0 * FifthPower(1.0 - abs(ray.z));
    float dust = smoothstep(0.42, 0.5, Speck(vPoint.xy * 6.0)) * smoothstep(0.05, 0.25, Blotch(vPoint.xy * 4.0).x);

    float seen = 0.04 + 0.03 * mirrored.y + 0.4 * Window(mirrored) + 0.5 * dust;
    outColor = vec4(_Tint.rgb * (_Reflection * fresnel * seen), 0.03 * fresnel);
}
#endif
