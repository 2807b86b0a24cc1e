// The pane before the box. Clean glass shows only by what it mirrors: the room, faintly, and a window out of focus.
#pragma shader "CornellBox/BoxGlass"
#pragma queue 3100
#pragma property color _Tint 1 1 1 1
#pragma property float _Reflection 0.12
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

// `_Reflection` rises from 0.05 to 0.12 as the light strengthens, reaching 0.12 in full sun. The pane's own
// reflectance is Schlick's, below, so the property here says only how bright the mirrored room is: this scale takes
// full sun to the room at the box's own brightness, a faint window in part of the pane and no grey veil over it.
const float ReflectionScale = 1.0 / 0.12;

// Four panes of a window across the room, behind the viewer and towards the light, far out of focus. They are
// placed from the pane's middle as the viewer sees it mirrored, so that whatever the view they cross its upper part.
float Window(vec3 direction)
{
    vec3 middle = reflect(normalize(_Origin - _CameraPosition.xyz), vec3(0.0, 0.0, -1.0));
    vec2 towardsLight = vec2(clamp(0.6 * _LD_SunDir.x / -_LD_SunDir.z, -0.14, 0.14), 0.15);
    vec2 fromMiddle = abs(direction.xy / -direction.z - middle.xy / -middle.z - towardsLight);
    vec2 soft = mix(vec2(0.025), vec2(0.07), _GreySky);
    vec2 inPane = (1.0 - smoothstep(vec2(0.1, 0.11) - soft, vec2(0.1, 0.11) + soft, fromMiddle)) *
                  (0.3 + 0.7 * smoothstep(0.0, 0.02, fromMiddle));
    return inPane.x * inPane.y;
}

void main()
{
    vec3 ray = normalize(vPoint + _Origin - _CameraPosition.xyz);
    // Old glass is not quite flat.
    vec3 normal = normalize(vec3(0.012 * Blotch(vPoint.xy * vec2(0.35, 0.8)), -1.0));
    vec3 mirrored = reflect(ray, normal);
    float reflectance = 0.04 + 0.96 * FifthPower(1.0 - abs(ray.z));  // Schlick's, for glass
    // The arcs of the cloth that last wiped it, and the odd speck, show only where something bright is mirrored.
    float wiped = 0.75 + 0.5 * Blotch(vPoint.xy * vec2(1.6, 0.7) + 0.3 * Blotch(vPoint.yx * 2.0)).x;
    float dust = smoothstep(0.42, 0.5, Speck(vPoint.xy * 6.0)) * smoothstep(0.05, 0.25, Blotch(vPoint.xy * 4.0).x);

    float window = Window(mirrored);
    // What the pane mirrors, in the light of the box: the dim room, and the window several times brighter.
    float seen = 0.22 + 0.1 * mirrored.y + mix(3.6, 2.2, _GreySky) * window * wiped + dust * (0.4 + 3.0 * window);
    outColor = vec4(_Tint.rgb * (_Reflection * ReflectionScale * reflectance * seen), reflectance);
}
#endif
