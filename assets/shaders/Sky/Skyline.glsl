// The far land and the sea stacks that EndlessSkyline describes.

#include "Beach/Hash.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"
#include "Sky/ShoreFrame.glsl"

layout(std140) uniform SkylineGlobals {
    vec4 _LD_SkylineGeo[4];    // metres seaward, lowest height, amplitude, wavelength
    vec4 _LD_SkylineLook[4];   // colour, extra haze
    vec4 _LD_SkylineShape[4];  // 0 for a ridge or 1 for stacks, trees, seed, least distance
    float _LD_Skyline;
    float _LD_SkylineCount;
};

// Where a line of sight meets a layer.
struct Land {
    float metres;  // from the eye
    float along;   // metres across the view
    float top;     // the land's height there
    float flank;   // how steeply it rises to the right
};

// `heading` is the level direction as (along the shore, towards the layer); `gap` the metres to the layer.
Land Ridge(vec2 heading, float gap, vec4 geo, vec4 shape)
{
    // The far ranges swing out a little, to close the bay as capes.
    float towards = max(heading.y + min(gap * 7e-5, 0.1), 1e-3);
    float metres = gap / towards;
    // Hills are as wide as they are long, so seen at a slant they shrink without being squeezed.
    float along = EyeOnShore().x * min(gap / 400.0, 1.0) + gap * asinh(heading.x / towards);

    vec2 uv = vec2(along / geo.w * 0.25, shape.z * 0.173);
    float broad = textureLod(_NoiseMap, uv, 0.0).r;
    float fine = textureLod(_NoiseMap, uv * 5.3, 0.0).g;
    float top = geo.y + geo.z * (1.25 * broad - 0.2 + 0.08 * (fine - 0.5));
    return Land(metres, along, top * smoothstep(shape.w, 1.4 * shape.w + 1.0, metres), 0.0);
}

float Hump(float x, float shoulder, float foot)
{
    return 1.0 - smoothstep(shoulder, foot, abs(x));
}

Land SeaStack(vec2 heading, float gap, vec4 geo, vec4 shape)
{
    float eye = EyeOnShore().x;
    float stretch = floor((eye + gap * heading.x / max(heading.y, 0.05)) / geo.w);
    uint h = Hash2(ivec2(stretch, 0), uint(shape.z));
    vec2 site = vec2((stretch + 0.4 + 0.2 * Draw(h, 1u)) * geo.w - eye, gap);
    float metres = length(site);
    float height = geo.y + geo.z * Draw(h, 2u) * Draw(h, 3u);
    float across = site.x * heading.y - site.y * heading.x;

    // A sheer tower, a stump beside it, and the skerry that both stand on.
    float x = across / (9.0 + 0.3 * height) * sign(Draw(h, 4u) - 0.5);
    float rough = textureLod(_NoiseMap, vec2(x * 0.13, Unit(h)), 0.0).r;
    float tower = Hump(x, 0.45, 1.0) * (0.55 + 0.7 * rough + 0.1 * x);
    float stump = Hump(x - 1.55, 0.1, 0.55) * rough * 0.8;
    float skerry = Hump(x - 0.4, 0.8, 2.8) * rough * 0.35;
    bool stands = Unit(h) < 0.3 && heading.y > 0.25 && metres > shape.w && abs(x) < 3.0;
    float sunk = smoothstep(0.25, 0.35, gap / metres);
    float top = stands ? height * max(max(tower, stump), skerry) * sunk : 0.0;
    return Land(metres, across, top, clamp(across * 0.1, -1.0, 1.0));
}

// The face of a hill: spurs and gullies, the shadows of clouds, and woods on the lower ground.
struct Slope {
    vec3 tint;
    float flank;
    float sun;
    float wood;
    float crowns;  // of the trees, which roughen the skyline
};

// `at` is metres across and up, `tallest` the layer's greatest height, and `pixel` the metres that one covers.
Slope SlopeAt(vec2 at, float tallest, float pixel, vec4 shape)
{
    vec2 uv = vec2(at.x + 0.5 * at.y, 1.5 * at.y) / (8.0 * tallest) + shape.z * 0.31;
    vec4 ground = textureLod(_NoiseMap, uv, 0.0);
    vec4 beside = textureLod(_NoiseMap, uv + vec2(0.008, 0.0), 0.0);

    Slope slope;
    slope.crowns = textureLod(_NoiseMap, at * vec2(1.0, 1.5) / 90.0, 0.0).b;
    slope.crowns = mix(slope.crowns, 0.6, smoothstep(1.0, 3.0, pixel));
    float shelter = 0.45 * shape.y + 0.2 - ground.g + 0.1 * slope.crowns - 0.2 * at.y / tallest;
    slope.wood = smoothstep(0.0, 0.06, shelter) * min(shape.y * 10.0, 1.0);
    slope.flank = 12.0 * (ground.r - beside.r) + 2.0 * (ground.b - beside.b);
    slope.sun = smoothstep(-0.1, 0.1, ground.r - 0.25 - 0.6 * _LD_Clouds.x);
    slope.tint = mix(vec3(0.7, 0.9, 0.7), vec3(1.3, 1.1, 1.1), ground.g) * (0.65 + 0.5 * ground.b);
    slope.tint *= mix(vec3(1.0), vec3(0.3, 0.42, 0.35) * (0.4 + slope.crowns), slope.wood);
    return slope;
}

// Air thins with height. It scatters blue first, and the horizon's pallor only over a long way.
vec3 ThroughAir(vec3 color, vec3 direction, float metres, float height, float extraHaze)
{
    vec3 raised = normalize(vec3(direction.x, 0.22 * exp(-0.25 * _LD_Haze.x * metres), direction.z));
    vec4 air = AirAlong(raised, metres / (1.0 + max(height, 0.0) / 150.0), _LD_Haze.z);
    return mix(color, ClearSky(raised), 0.35 * extraHaze) * air.a + air.rgb;
}

vec3 DrawLayer(vec3 behind, vec3 direction, int layer)
{
    vec4 geo = _LD_SkylineGeo[layer];
    vec4 shape = _LD_SkylineShape[layer];
    float side = geo.x < 0.0 ? -1.0 : 1.0;
    float gap = max((geo.x - EyeOnShore().y) * side, 15.0);
    float level = max(length(direction.xz), 1e-3);
    vec2 heading = direction.xz / level * ToShore * vec2(1.0, side);
    Land land;
    if (shape.x < 0.5)
        land = Ridge(heading, gap, geo, shape);
    else
        land = SeaStack(heading, gap, geo, shape);

    float height = land.metres * direction.y / level;
    float pixel = land.metres * PixelAngle();

    Slope slope = SlopeAt(vec2(land.along, height), geo.y + geo.z, pixel, shape);
    float top = land.top + slope.wood * min(land.top, 5.0) * (slope.crowns - 0.5);
    float cover = clamp((top - height) / pixel + 0.5, 0.0, 1.0) * clamp(land.top / pixel, 0.0, 1.0);

    vec2 facing = -0.6 * direction.xz / level + ToShore[0] * (land.flank + slope.flank);
    vec3 normal = normalize(vec3(facing.x, mix(1.0, 0.3, shape.x), facing.y));
    vec3 color = _LD_SkylineLook[layer].rgb * slope.tint * (FillLight(normal) + SunDiffuse(normal) * slope.sun);
    color = ThroughAir(color, direction, land.metres, height, _LD_SkylineLook[layer].a);
    // The haze alone would leave a flat cut-out, so it keeps a trace of the land's form until fog hides all.
    float form = clamp(slope.flank, -1.0, 1.0) * 0.09 + 0.12 * slope.sun - 0.1 * slope.wood + 0.2 * (slope.tint.r - 0.9);
    return mix(behind, color * (1.0 + form / (1.0 + land.metres * (FogDensity() + 1e-4))), cover);
}

vec3 DrawSkyline(vec3 sky, vec3 direction)
{
    const float HighestLand = 0.3;
    int layers = direction.y > -0.01 && direction.y < HighestLand ? int(_LD_SkylineCount * _LD_Skyline) : 0;
    for (int layer = 0; layer < layers; ++layer)
        sky = DrawLayer(sky, direction, layer);
    return sky;
}
