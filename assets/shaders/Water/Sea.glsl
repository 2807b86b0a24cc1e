// The sea's surface: a plane that floats at the tide's level, over the seabed and whatever lies on it.

#include "Engine/Mesh.glsl"
#include "Water/Layer.glsl"

#ifdef VERTEX
void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vec3 fromEye = (toWorld[3] - _CameraPosition.xyz) + inPosition;
    gl_Position = EyeToClip(vec3(fromEye.x, _LD_TideLevel - _CameraPosition.y, fromEye.z));
}
#else
out vec4 outColor;

void main()
{
    // The plane's corners are too far apart to interpolate a point between them.
    vec3 ray = ViewRay(gl_FragCoord.xy * _ScreenSize.zw);
    View view = ViewOf(ray * abs(_LD_TideLevel - _CameraPosition.y) / max(-ray.y, 1e-4));
    Site site = SiteAt(view.world.xz);
    if (Ablated(AblateWater)) discard;
    outColor = ThroughAir(WaterLayer(view, WaterAt(view, site), NoFilm, 1.0), view.world) * SeaShare(view, site);
}
#endif
