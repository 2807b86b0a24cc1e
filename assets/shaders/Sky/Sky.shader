// The sky and all that is too far away to be a mesh, from the back to the front.

#pragma shader "Quillmarsh/LookDev/Sky"
#pragma keywords LD_SKYLINE LD_SKY_CUBE
#pragma property sampler2D _CloudMap black
#pragma property sampler2D _PuffMap grey
#pragma property sampler2D _NoiseMap grey
#pragma property sampler2D _ShipMap black
#pragma pass Sky cull=Off zwrite=Off

#include "Engine/FullScreen.glsl"

#ifdef FRAGMENT
#include "Sky/Clouds.glsl"
#include "Sky/Heavens.glsl"
#include "Sky/Ships.glsl"
#include "Sky/Skyline.glsl"

out vec4 outColor;

void main()
{
    vec3 direction = ViewRay(vUv);
    vec3 above = vec3(direction.x, max(direction.y, 0.0), direction.z);

#ifdef LD_SKY_CUBE
    // Two taps a texel apart even out the chequer in which the clouds were traced.
    vec3 halfTexel = vec3(0.0, 0.9 / (SkyCubeStretch * float(textureSize(_LD_SkyCube, 0).x)), 0.0);
    vec4 clouds = 0.5 * (CubeClouds(above + halfTexel) + CubeClouds(above - halfTexel));
#else
    vec4 clouds = _LD_Clouds.x > 0.0 ? TraceClouds(above) : vec4(0.0);
#endif
    float open = (1.0 - clouds.w) * (1.0 - clouds.w) * step(0.0, direction.y);
    vec3 color = CloudedSky(above, clouds) + (Disc(direction) + Stars(direction)) * open;
    color = mix(color, _LD_SkyGround.rgb, smoothstep(0.0, 0.15, -direction.y));
    color = mix(color, _LD_Fog.rgb, Ablated(AblateFog) ? 0.0 : SkyFog(direction));
    color = mix(color, 1.2 * color + vec3(1.0, 0.8, 0.5) * Luminance(_LD_SkyHorizon.rgb), SunArc(direction));

    color = DrawShips(color, direction);
#ifdef LD_SKYLINE
    color = DrawSkyline(color, direction);
#endif
    outColor = vec4(color, 1.0);
}
#endif
