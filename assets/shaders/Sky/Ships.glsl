// The ships that EndlessShips sends along the horizon.

#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"
#include "Sky/ShoreFrame.glsl"

layout(std140) uniform ShipGlobals {
    vec4 _LD_ShipA[4];  // metres along the shore and out to sea, heading, kind
    vec4 _LD_ShipB[4];  // size, identity
    float _LD_ShipCount;
    float _LD_ShipScale;
    float _LD_ShipCurve;
};

// _ShipMap holds the kinds side by side, bows to the right, each in a square with the water at its foot.
const float ShipKinds = 5.0;
const float EarthRadius = 6.371e6;

// The metres that a kind's square stands for.
float ShipSquare(float kind)
{
    return kind < 1.5 ? 280.0 : kind < 2.5 ? 95.0 : kind < 3.5 ? 26.0 : 19.0;
}

vec3 DrawShip(vec3 behind, vec3 direction, vec4 place, vec4 look)
{
    vec2 heading = direction.xz * ToShore;
    vec2 offset = place.xy - EyeOnShore();
    float metres = offset.y / max(heading.y, 1e-3);
    float square = ShipSquare(place.w) * look.x * _LD_ShipScale;
    float hidden = _LD_ShipCurve * dot(offset, offset) / (2.0 * EarthRadius);
    vec2 uv = vec2((heading.x * metres - offset.x) * place.z, max(direction.y, 0.0) * metres + hidden) / square;
    uv.x += 0.5;

    float texels = float(textureSize(_ShipMap, 0).y);
    float lod = log2(metres * PixelAngle() / square * texels) - 0.5;
    vec2 inSquare = vec2(uv.x, max(uv.y, 0.5 * exp2(max(lod, 0.0) + 1.0) / texels));
    vec4 ship = textureLod(_ShipMap, vec2((place.w + inSquare.x) / ShipKinds, inSquare.y), lod);
    ship *= float(uv.x > 0.0 && uv.x < 1.0 && uv.y < 0.95);

    vec3 side = normalize(vec3(-0.94, 0.4, 0.34));
    vec3 paint = mix(ship.rgb, ship.bgr, step(0.5, fract(look.y * 0.618)));
    vec3 color = paint * (FillLight(side) + 0.7 * SunDiffuse(side));
    // Sea air is clearer than the surf's, or no ship would ever be seen.
    vec4 air = AirAlong(direction, 0.1 * metres, _LD_Haze.z);
    return behind * (1.0 - ship.a) + color * air.a + air.rgb * ship.a;
}

vec3 DrawShips(vec3 sky, vec3 direction)
{
    const float HighestMast = 0.04;
    int ships = direction.y > -0.002 && direction.y < HighestMast ? int(_LD_ShipCount) : 0;
    for (int i = 0; i < ships; ++i)
        sky = DrawShip(sky, direction, _LD_ShipA[i], _LD_ShipB[i]);
    return sky;
}
