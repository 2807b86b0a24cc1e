// What only the shore's small life and its signs ask of the find shader, each behind properties that are 0 for every
// find: wet sand that clings to a creature lying in it, a shell's growth lines and its colours bleached, the beach's
// own grains on what is made of sand, and a ragged outline and crumbs for a mark dug into it.

#include "Beach/Hash.glsl"
#include "LookDev/Lighting.glsl"

#ifdef FRAGMENT
// A tilt along v for growth lines: low ridges, each a little different, that fade out before they are finer than a
// pixel.
float GrowthTilt(vec2 uv)
{
    if (_GrowthLines <= 0.0) return 0.0;
    float line = uv.y * _GrowthLines + 0.35 * Noise1(7.0 * uv.x, 3u);
    // Where the lines crowd together, near the point where they start, they are too fine to see.
    float resolved = (1.0 - smoothstep(0.2, 0.45, fwidth(line))) * smoothstep(0.05, 0.15, uv.y);
    float strength = 0.55 + 0.45 * Noise1(0.4 * line, 5u);
    return _GrowthRelief * strength * resolved * sin(6.2831853 * line);
}

// Sun and sand take the colour out of a shell towards chalk of the same lightness, which keeps its pattern.
vec3 Bleached(vec3 colour)
{
    const vec3 Chalk = vec3(0.80, 0.76, 0.70);
    return mix(colour, Chalk * min(1.2 * Luminance(colour) / Luminance(Chalk), 1.0), _Bleach);
}

// A noise of sand grains over a thing of one unit, -1 to 1, that fades out before they are finer than a pixel.
float ClingingGrains(vec3 own)
{
    vec3 at = own * 110.0;
    float resolved = 1.0 - smoothstep(0.4, 0.9, length(fwidth(at)));
    return (Noise2(at.xy, 9u) + Noise2(at.yz, 10u) + Noise2(at.zx, 11u)) * 0.6 * resolved;
}

// The share of wet sand that clings at a point `aboveGround` metres up a thing that lies in it, up to a ragged line
// about `top` metres high.
float Clinging(vec3 own, float aboveGround, float top, float grains)
{
    if (top <= 0.0 || aboveGround > 1.5 * top) return 0.0;
    float ragged = Noise2(own.xz * 24.0 + own.y * 13.0, 7u);
    float above = aboveGround / (top * (1.0 + 0.3 * ragged)) - 0.15 * grains;
    return 1.0 - smoothstep(0.45, 1.0, above);
}

// Wet sand gets darker and richer in colour the way the beach does.
vec3 SandAsWet(vec3 sand, float wet)
{
    return mix(sand, sand * (vec3(0.345, 0.325, 0.295) + 0.45 * sand), wet);
}

// As on the ground: light and dark grains, and specks of other minerals.
vec3 Grained(vec3 colour, vec4 grain)
{
    float specks = 0.9 * grain.w;
    return colour * (1.0 + 0.46 * grain.z) * (1.0 + max(specks * (specks > 0.0 ? 1.1 : 0.8), -0.8));
}

// Lays the wet sand that clings onto a surface, grained and lit as the ground beside it is, and gives its share
// there. `grainAt` is the point in grain maps.
float AddClingingSand(inout Surface surface, vec3 own, vec3 grainAt, float aboveGround, float top, float wet)
{
    float grains = top > 0.0 ? ClingingGrains(own) : 0.0;
    float cling = Clinging(own, aboveGround, top, grains);
    if (cling <= 0.0) return 0.0;
    vec3 sand = Grained(_ClingColor.rgb * (1.0 + 0.15 * grains), 2.0 * texture(_GrainMap, grainAt.xz) - 1.0);
    surface.albedo = mix(surface.albedo, SandAsWet(sand, wet), cling);
    surface.normal = normalize(mix(surface.normal, vec3(0.0, 1.0, 0.0), cling));
    surface.smoothNormal = normalize(mix(surface.smoothNormal, vec3(0.0, 1.0, 0.0), cling));
    return cling;
}

// The base map's coordinates, with u shifted by a noise over the mark at `grainAt` (in grain maps).
vec2 RaggedUv(vec2 uv, vec3 grainAt)
{
    if (_Ragged <= 0.0) return uv;
    // Kept within the middles of the end texels, so that it never reaches round to the far end.
    float halfTexel = 0.5 / float(textureSize(_BaseMap, 0).x);
    float shift = _Ragged * (Noise2(grainAt.xz * 35.0, 21u) + 0.5 * Noise2(grainAt.xz * 90.0, 22u));
    return vec2(clamp(uv.x + shift, halfTexel, 1.0 - halfTexel), uv.y);
}

// The beach's grains at `grainAt`, laid on from the three sides that a surface faces most, and the coarser crumbs of
// dug sand where the base map's u is over a quarter: slopes, brightness and specks, each -1 to 1.
vec4 SandGrain(vec3 grainAt, vec3 normal, float u)
{
    vec4 grain = vec4(0.0);
    if (_SandGrain > 0.0) {
        vec3 facing = normal * normal / dot(normal, normal);
        vec4 laid = texture(_GrainMap, grainAt.xz) * facing.y + texture(_GrainMap, grainAt.xy) * facing.z +
                    texture(_GrainMap, grainAt.zy) * facing.x;
        grain += (2.0 * laid - 1.0) * _SandGrain;
    }
    if (_Crumbs > 0.0)
        grain += (2.0 * texture(_GrainMap, 0.25 * grainAt.xz) - 1.0) * (_Crumbs * smoothstep(0.25, 0.45, u));
    return grain;
}

// The grains' slopes on a normal, along the tangent and the bitangent.
vec3 TiltedByGrain(vec3 normal, vec4 grain, vec3 tangent, vec3 smoothNormal)
{
    if (_SandGrain <= 0.0 && _Crumbs <= 0.0) return normal;
    return normalize(normal + 0.4 * (grain.x * tangent + grain.y * cross(smoothNormal, tangent)));
}

#endif
