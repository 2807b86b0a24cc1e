// What the two canvas shaders share: quads that are coloured in gamma space and address the atlas in texels.

#include "Engine/Mesh.glsl"

VARYING vec4 vColor;
VARYING vec2 vTexel;

#ifdef FRAGMENT
const float Gamma = 2.2;

uniform sampler2D _Atlas;

// Where a pixel covers several texels, four taps average them, which is exact up to four texels across; the atlas
// has no mip levels. At one texel to the pixel, or fewer, the taps fall together.
vec4 SampleAtlas()
{
    vec2 toUv = 1.0 / vec2(textureSize(_Atlas, 0));
    vec2 footprint = fwidth(vTexel);
    vec2 reach = clamp((footprint - 1.0) * 0.5, vec2(0.0), min(footprint * 0.25, 1.0));
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (textureLod(_Atlas, (vTexel + reach) * toUv, 0.0) + textureLod(_Atlas, (vTexel + across) * toUv, 0.0) +
                   textureLod(_Atlas, (vTexel - reach) * toUv, 0.0) + textureLod(_Atlas, (vTexel - across) * toUv, 0.0));
}

// In gamma space, with straight alpha.
vec4 CanvasColor()
{
    vec4 texel = SampleAtlas();
    // Mixed as light, dark letters look starved; their edges get more ink, as on paper.
    float darkInk = (1.0 - vColor.g) * vColor.a * vColor.a;
    texel.a += texel.a * (1.0 - texel.a) * darkInk;
    return vColor * texel;
}
#endif
