// What the two canvas shaders share: quads that are coloured in gamma space and address the atlas in texels.

#include "Engine/Mesh.glsl"

VARYING vec4 vColor;
VARYING vec2 vTexel;

#ifdef FRAGMENT
const float Gamma = 2.2;

uniform sampler2D _Atlas;

// The colour in gamma space, with straight alpha. Where a pixel covers several texels, four taps average them,
// which is exact up to four texels across; the atlas has no mip levels.
vec4 CanvasColor()
{
    vec2 toUv = 1.0 / vec2(textureSize(_Atlas, 0));
    vec2 footprint = fwidth(vTexel);
    vec2 reach = clamp((footprint - 1.0) * 0.5, vec2(0.0), min(footprint * 0.25, 1.0));
    if (max(reach.x, reach.y) < 0.02) return vColor * textureLod(_Atlas, vTexel * toUv, 0.0);

    vec2 across = vec2(reach.x, -reach.y);
    vec4 sum = textureLod(_Atlas, (vTexel + reach) * toUv, 0.0) + textureLod(_Atlas, (vTexel - reach) * toUv, 0.0) +
               textureLod(_Atlas, (vTexel + across) * toUv, 0.0) + textureLod(_Atlas, (vTexel - across) * toUv, 0.0);
    return vColor * sum * 0.25;
}
#endif
