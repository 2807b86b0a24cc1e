// The light in and around the box. Its shape is known exactly, so the shade in its corners is worked out and not
// guessed from the picture. Points are metres in the set: the front is at z = 0 and the viewer before it, at -z.

#include "Engine/Shadows.glsl"
#include "LookDev/Lighting.glsl"

uniform vec3 _Origin;
uniform vec3 _Case;  // half the inside, half the outside, depth

#ifdef FRAGMENT
uniform vec4 _Openings[9];    // per compartment: its least x and y, its greatest x and y
uniform vec4 _FindShades[9];  // per compartment: the centre and half the size of its find
uniform vec4 _FindGlass[9];   // per compartment: the light that gets through its find
uniform float _GreySky;       // 0 for sun through the window, 1 for a grey sky, whose light is broad and soft

const int ShadowTaps = 24;

// The room's fill light. A grey sky is brighter overhead than a clear one, by as much as FillLight's sheet of cloud.
vec3 RoomFill(vec3 normal)
{
    return FillLight(normal) + 0.4 * _GreySky * _LD_AmbientSky.rgb * (normal.y * 0.5 + 0.5);
}

// The tangent of half the angle that the light's source takes up: the sun, or under cloud the whole window.
float WindowSpread()
{
    return mix(0.075, 0.35, _GreySky);
}

struct Place {
    bool inside;
    vec4 opening;
    vec4 find;
    vec3 glass;
};

Place PlaceOf(vec3 p, vec3 normal)
{
    vec3 air = p + normal * 0.0015;
    Place place = Place(false, vec4(-1.0, -1.0, 1.0, 1.0), vec4(0.0), vec3(0.0));
    for (int i = 0; i < 9; ++i)
        if (air.z > 0.0 && clamp(air.xy, _Openings[i].xy, _Openings[i].zw) == air.xy)
            place = Place(true, _Openings[i], _FindShades[i], _FindGlass[i].rgb);
    return place;
}

// The share of a surface's view that an opening in the front takes up (Lambert's formula for a polygon).
float ViewThrough(vec4 opening, vec3 p, vec3 normal)
{
    vec4 edges = opening - p.xyxy;
    float z = -max(p.z, 1e-4);
    vec3 corners[4] = vec3[](normalize(vec3(edges.xy, z)), normalize(vec3(edges.zy, z)),
                             normalize(vec3(edges.zw, z)), normalize(vec3(edges.xw, z)));
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec3 across = cross(corners[i], corners[(i + 1) & 3]);
        float sine = max(length(across), 1e-5);
        sum += atan(sine, dot(corners[i], corners[(i + 1) & 3])) * dot(across, normal) / sine;
    }
    return min(abs(sum) / 6.2832, 1.0);
}

float DistanceFromCase(vec2 p)
{
    return length(max(abs(p) - _Case.y, 0.0));
}

// The window's shadows, which blur with the distance from what casts them. The taps lie in the surface's own
// plane, so that it never shadows itself however wide they spread.
float SoftShadow(vec3 p, vec3 normal, Place place)
{
    float thrown = place.inside ? 0.7 * p.z : 2.2 * DistanceFromCase(p.xy);
    float radius = WindowSpread() * min(thrown, 0.16) + _ShadowShape.w;
    vec3 across = abs(normal.z) > 0.5 ? vec3(1, 0, 0) : vec3(0, 0, 1);
    mat3 toMap = mat3(_EyeToShadowFar);
    vec3 stepA = toMap * across * radius, stepB = toMap * cross(normal, across) * radius;
    vec3 lifted = p + (normal * 1.2 + _ShadowToSun.xyz * 0.5) * _ShadowShape.w;
    vec3 centre = (_EyeToShadowFar * vec4(_Origin - _CameraPosition.xyz, 1.0)).xyz + toMap * lifted;

    // Each pixel turns the spiral its own way, so that a wide blur shows as fine grain and not as copies of an edge.
    float twist = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    float lit = 0.0;
    for (int i = 0; i < ShadowTaps; ++i) {
        float turn = 2.39996 * float(i) + twist;  // the golden angle
        vec3 at = centre + (stepA * cos(turn) + stepB * sin(turn)) * pow((float(i) + 0.5) / float(ShadowTaps), 0.6);
        lit += textureLod(_ShadowMap, vec3(0.5 + 0.5 * at.x, at.yz), 0.0);
    }
    bool nearBox = DistanceFromCase(p.xy) < 0.2;
    return nearBox ? mix(1.0, lit / float(ShadowTaps), _ShadowShape.x) : 1.0;
}

// Where the ray from a point to the light crosses the plane of the front.
vec2 AtFront(vec3 p)
{
    return p.xy - _LD_SunDir.xy * (p.z / _LD_SunDir.z);
}

// The light comes through a window across the room. Its patch on the wall is brightest around the box, with
// edges and a glazing bar that are far out of focus.
float Pool(vec3 p)
{
    vec2 off = AtFront(p) - 0.1 * _LD_SunDir.xy;
    off.y += 0.8 * off.x * _LD_SunDir.x * -_LD_SunDir.y;
    // Under cloud the whole window glows, and neither its edges nor its bar are seen.
    vec2 patchEdge = mix(vec2(0.17, 0.2), vec2(0.0), _GreySky);
    vec2 inPatch = 1.0 - smoothstep(patchEdge, mix(vec2(0.42, 0.4), vec2(1.1), _GreySky), abs(off));
    float bar = mix(smoothstep(0.0, 0.07, abs(off.y - 0.26)), 1.0, _GreySky);
    return 0.18 + 0.42 * inPatch.x * inPatch.y * mix(0.5, 1.0, bar) * (1.0 + 1.5 * dot(off, _LD_SunDir.xy));
}

// The share of the light that arrives straight from the window, or through a piece of glass on its way.
vec3 WindowLight(vec3 p, vec3 normal, Place place)
{
    float lit = SoftShadow(p, normal, place);
    vec2 inside = min(AtFront(p) - place.opening.xy, place.opening.zw - AtFront(p));
    float clearOfWalls = smoothstep(0.0, 0.008, min(inside.x, inside.y));
    return (lit + place.glass * ((1.0 - lit) * clearOfWalls)) * Pool(p);
}

// Everything but the window's direct light: the room's, and what the sunlit surfaces nearby throw back.
vec3 IndirectLight(vec3 p, vec3 normal, Place place)
{
    // A whole room's worth of surfaces takes the edge off the light's colour.
    vec3 direct = SunDiffuse(vec3(0, 0, -1));
    vec3 onFront = 0.47 * mix(direct, Luminance(direct) * vec3(0.95, 1.0, 1.1), 0.75);
    vec3 room = RoomFill(normal) * (1.5 + dot(p.xy, _LD_SunDir.xy) / (0.6 + length(p.xy))) + 0.14 * onFront;
    if (!place.inside) {
        // The wall darkens towards the case, and the case towards the wall.
        float gap = normal.z < -0.5 ? DistanceFromCase(p.xy) + max(_Case.z - p.z, 0.0) * 9.0 : _Case.z + 0.008 - p.z;
        return room * (1.0 - 0.5 * exp(-gap / 0.035) - 0.3 * exp(-gap / 0.005));
    }

    const vec3 Warmth = vec3(0.44, 0.36, 0.28);  // of wood and paper together
    float open = ViewThrough(place.opening, p, normal);
    vec3 toWalls = vec3(min(p.xy - place.opening.xy, place.opening.zw - p.xy), _Case.z - p.z) + abs(normal);
    vec3 inCorner = 1.0 - 0.28 * exp(-max(toWalls, 0.0) / 0.01) - 0.3 * exp(-max(toWalls, 0.0) / 0.0012);
    // Under cloud the light comes from the whole window, and a find's shade behind it is broader and falls lower.
    vec2 fromFind = (p.xy - place.find.xy + vec2(0.0, mix(0.004, 0.008, _GreySky))) / (place.find.zw + 0.006);
    float spread = mix(1.1, 0.55, _GreySky);
    float behindFind = place.find.z > 0.0 && normal.z < -0.5 ? exp(-spread * dot(fromFind, fromFind)) : 0.0;
    vec3 bounced = Warmth * (0.5 * onFront + 0.4 * room) * (1.0 - open);
    return (room * open + bounced) * (inCorner.x * inCorner.y * inCorner.z * (1.0 - 0.6 * behindFind));
}
#endif
