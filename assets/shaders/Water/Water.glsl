// The water at a point, and the layer of light that it lays over whatever is beneath.
//
// The swash is a sheet on the sand, so the ground draws it. Once the water is a few centimetres deep the sea's own
// transparent surface takes over, and the breakers stand on that. All three shade it here.

#include "Ground/Site.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"
#include "Water/Foam.glsl"
#include "Water/Ripples.glsl"

struct Water {
    float present;  // 0 to 1 across the swash's front
    float behind;   // metres from that front; negative before it
    float depth;
    Ripples ripples;
    Wake wake;
    vec3 pattern;  // see FoamPattern
    float clouds;  // a noise with features of all sizes up to metres, 0 to 1
};

// The gloss of the ground where no water covers it.
struct Film {
    float share;
    float roughness;
    vec2 rise;
};

const Film NoFilm = Film(0.0, 0.0, vec2(0.0));

vec3 NormalOf(vec2 rise)
{
    return normalize(vec3(-rise.x, 1.0, -rise.y));
}

#ifdef FRAGMENT
Water WaterAt(View view, Site site)
{
    const float CloudMetres = 23.0;
    Water water;
    float position = fract(SwashPhase(site.s));
    float front = SwashReach() * Reach(position);
    // The water moves most at the front, and hardly at all beyond the surf.
    vec2 carried = view.local + Sea * (front * smoothstep(-9.0, 1.0, site.swash) * 0.85);

    water.clouds = Detail(_FoamMap, Needed(view, site.swash < front + 0.5), Lay(carried, CloudMetres, vec2(0.6, 0.8)), 2.0 * CloudMetres).a;
    float swash = site.swash + 0.45 * (water.clouds - 0.5);
    water.wake = WakeAt(site.s, swash, Blur(view));
    water.wake.cover *= 1.0 + 1.5 * (water.clouds - 0.5) * (1.0 - 0.6 * water.wake.cover);
    water.pattern = FoamPattern(Needed(view, swash < front + 0.2), carried, floor(SwashPhase(site.s) - min(PassPhase(swash), position)));

    float behind = front - swash + 0.05 * (water.pattern.y + water.pattern.z - 1.0);
    water.behind = behind;
    water.present = Ablated(AblateWater) ? 0.0 : smoothstep(0.0, 0.012 + Blur(view), behind);
    water.depth = (max(_LD_TideLevel - site.height, 0.0) + _LD_Swash.w * clamp(behind, 0.0, SwashReach() + 1.0)) * water.present;
    float gusts = 0.5 + 0.5 * Noise2(vec2(site.s * 0.012, dot(view.world.xz, Sea) * 0.035 + 0.03 * _LD_Time), 351u);
    water.ripples = RipplesAt(view, carried, water.depth, water.wake.fresh, gusts);

    // In a strong wind the steepest waves out at sea wear white caps.
    float capped = dot(water.ripples.swell, -Sea) + 2.5 * (water.clouds - 0.5) + 1.5 * (gusts - 0.5);
    water.wake.cover += smoothstep(3.0, 4.0, capped + 1.4 * _WR_Origin.z) * _WR_Origin.z * smoothstep(0.8, 1.6, water.depth);

    // The backwash is combed into streaks.
    float draining = smoothstep(0.0, 0.2, position - _LD_Swash.z) * water.present * smoothstep(-1.5, 0.3, swash);
    float streaks = Noise2(vec2(site.s * 11.0 + 9.0 * water.clouds, site.swash * 1.6 + 2.2 * _LD_Time), 352u);
    water.ripples.rise += Along * (0.05 * draining * streaks * Resolved(view, 0.15));
    return water;
}

// The share of the bed's light that comes through, down and up again.
vec3 Transmittance(View view, float depth)
{
    const vec4 Sheltered = vec4(0.75, 0.3, 0.28, 0.02);
    vec4 deep = _LD_Bore.z > 0.5 ? _LD_WaterDeep : Sheltered;
    float bentUp = sqrt(1.0 - (1.0 - view.toEye.y * view.toEye.y) / (1.33 * 1.33));
    float turbid = min(depth, deep.w);
    float murk = 0.35 * depth * depth;
    return exp(-(_LD_WaterAbsorb.rgb * turbid + deep.rgb * (depth - turbid) + murk) * (1.1 + 1.0 / bentUp));
}

float Brightest(vec3 color)
{
    return max(max(color.r, color.g), max(color.b, 1e-6));
}

// A layer has one alpha for all three colours; the bed makes up the difference.
vec3 BedTint(View view, Water water)
{
    vec3 through = Transmittance(view, min(water.depth, 2.0));
    return through / Brightest(through);
}

// Metres by which the ripples shift the bed.
vec2 Refraction(Water water)
{
    return water.ripples.rise * 0.22 * min(water.depth, 0.6);
}

// The sunlight on the bed, 1 on average: two nets of bright lines that cross.
float Caustics(View bed, Water water)
{
    const float Metres = 4.2;
    float strength = smoothstep(-0.02, 0.16, water.depth) * water.present * (1.0 - 0.8 * min(water.wake.cover, 1.0));
    bed = Needed(bed, strength > 0.0);
    if (strength < 1e-3 || Ablated(AblateCaustics)) return 1.0;
    vec2 at = bed.local + 0.08 * water.ripples.rise;
    vec2 drift = fract(_LD_Time * vec2(0.031, 0.023));
    float first = Detail(_FoamMap, bed, Lay(at, Metres, vec2(-0.96, 0.28)) - vec2(drift.x, 0.0), Metres).b;
    float second = Detail(_FoamMap, bed, Lay(at, 1.4 * Metres, vec2(-0.6, 0.8)) - vec2(drift.y, 0.0), 1.4 * Metres).b;
    return mix(1.0, 2.0 * (first + second), strength * smoothstep(0.0, 0.8, water.clouds));
}

// What else the water does to the bed's light: ripples gather and spread it, and foam shades it.
float BedShade(View view, Water water)
{
    float foam = Ablated(AblateFoam) ? 0.0 : smoothstep(-0.35, 0.1, FoamThickness(water.pattern, water.wake.cover)) * min(2.0 * water.wake.cover, 1.0);
    float underLip = smoothstep(-0.045, 0.0, water.behind) * Resolved(view, 0.1);
    return (1.0 - 0.26 * foam * underLip) * (1.0 + 1.5 * dot(water.ripples.rise, vec2(0.9, 0.45)) * (1.0 - min(4.0 * water.depth, 0.85)));
}

// What falls on level water.
vec3 Daylight(View view, float shadow)
{
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    return FillLight(Up) + SunDiffuse(Up) * shadow + TorchLight(view.world, Up);
}

// The light that deep water sends back up.
vec3 DeepColor(View view, float shadow)
{
    return _LD_WaterScatter.rgb * Daylight(view, shadow) * 0.26;
}

// The sun's highlight on waves too small to see is not an even glow but a crowd of flashes; this is 1 on average.
float Twinkle(View view)
{
    vec2 onSky = vec2(0.33 * (view.toEye.x * _LD_SunDir.z - view.toEye.z * _LD_SunDir.x), 0.7 * view.toEye.y) / PixelAngle();
    float drift = mod(2.5 * _LD_Time, 1024.0);
    float flash = (1.0 + Noise2(onSky + drift, 371u)) * (1.0 + Noise2(0.8 * onSky - drift, 372u));
    return 0.2 + 0.55 * flash * flash;
}

// The sky, the sun and the torch in the surface (rgb), and how much of what lies beneath that hides (a).
vec4 Reflection(View view, Ripples ripples, float roughness, float shadow)
{
    // Seen from low down, the slopes that face the eye hide the others. They show a higher, darker sky.
    float variance = ripples.unseen + 0.4 * dot(ripples.rise, ripples.rise);
    float leaning = variance / (abs(view.toEye.y) + 0.8 * sqrt(variance) + 1e-4);
    vec3 seen = NormalOf(ripples.rise - view.toEye.xz * leaning);
    vec3 mirrored = reflect(-view.toEye, seen);
    mirrored.y = abs(mirrored.y);

    // The drawn sky is dimmer beside the sunlit ground than a real one, so the reflectance rises sooner.
    float glancing = 1.0 - clamp(dot(seen, view.toEye), 0.03, 1.0);
    float fresnel = mix(mix(0.04, _LD_Rain.z, _LD_Rain.x), 1.0 - roughness, glancing * glancing * glancing * glancing);

    // A slope's variance is half the square of the lobe's width, which is the square of its roughness.
    float lobe = sqrt(sqrt(roughness * roughness * roughness * roughness + 1.5 * ripples.unseen + 1e-4));
    vec3 sky = Ablated(AblateSkyReflection) ? vec3(0.0) : SkyReflection(mirrored, min(2.0 * lobe - 0.2, 0.9));
    vec3 normal = NormalOf(ripples.rise);
    vec3 toTorch;
    vec3 torch = TorchBeam(view.world, toTorch);
    vec3 glints = SunSpecular(normal, view.toEye, lobe, 0.02) * (shadow * mix(1.0, Twinkle(view), min(700.0 * ripples.unseen, 1.0))) + torch * Highlight(normal, view.toEye, toTorch, max(lobe, 0.25), 0.02);
    return vec4(sky * fresnel + glints / (1.0 + 0.25 * Luminance(glints)), fresnel);
}

vec3 FoamColor(View view, Water water, vec3 normal, float shadow)
{
    // Light wanders far inside foam, so its shading is soft.
    vec3 sun = SunLight() * (shadow * clamp(0.62 * dot(normal, _LD_SunDir.xyz) + 0.2, 0.0, 1.0));
    vec3 fill = mix(FillLight(normal), Luminance(FillLight(normal)) * vec3(0.97, 1.02, 0.98), 0.5);
    vec3 lit = (1.3 * fill + sun + TorchLight(view.world, normal)) * (0.4 + 0.17 * water.pattern.y + 0.2 * water.pattern.z);
    float sparks = 0.3 + water.pattern.y * water.pattern.y * 1.4;
    return lit + _LD_Bio.rgb * (0.3 * _LD_Bio.w * (0.12 + water.wake.fresh) * sparks);
}

// `top` over `under`, both with their alpha multiplied in.
vec4 Over(vec4 top, vec4 under)
{
    return top + under * (1.0 - top.a);
}

// The surface and its foam, without the water beneath.
vec4 SurfaceLayer(View view, Water water, Film film, float shadow)
{
    vec2 level = film.rise * (1.0 - smoothstep(0.0, 0.012, water.depth));
    float roughness = mix(film.roughness, 0.05, water.present);
    vec2 rings = RainRise(view) * (1.0 - 1.5 * roughness);
    vec2 rise = level + water.ripples.rise + rings;
    vec4 mirror = Reflection(view, Ripples(rise, water.ripples.unseen, vec2(0.0)), roughness, shadow);
    mirror *= min(mix(film.share, 1.0, water.present), 1.0 / mirror.a);
    // Under an even grey sky only this shows the rings from above.
    mirror.rgb *= 1.0 - clamp(6.0 * dot(rings, view.toEye.xz), -0.9, 0.7);

    float foam = Ablated(AblateFoam) ? 0.0 : FoamOpacity(view, water.pattern, water.wake.cover) * water.present;
    return Over(vec4(FoamColor(view, water, NormalOf(rise), shadow), 1.0) * foam, mirror);
}

vec4 WaterLayer(View view, Water water, Film film, float shadow)
{
    vec3 through = Transmittance(view, water.depth);
    vec4 body = vec4(DeepColor(view, shadow), 1.0) * (1.0 - Brightest(through));
    // Bubbles and stirred sand cloud the water under the foam.
    float milk = 0.3 * min(water.wake.cover, 1.0) * smoothstep(0.0, 0.15, water.depth);
    body = Over(vec4(Daylight(view, shadow) * vec3(0.3, 0.36, 0.31), 1.0) * milk, body);
    return Over(SurfaceLayer(view, water, film, shadow), body);
}

// The share of the layer that the sea's surface draws. Far off the ground's grid is too coarse to go by the depth,
// and the surface draws all of it that shows.
float SeaShare(View view, Site site)
{
    return max(smoothstep(0.003, 0.03, _LD_TideLevel - site.height), smoothstep(20.0, 40.0, view.range));
}

// What the ground must draw, so that with the sea's share over it the layer is whole.
vec4 LeftToGround(vec4 layer, float seaShare)
{
    return layer * (1.0 - seaShare) / max(1.0 - seaShare * layer.a, 1e-4);
}

// The air before a layer. What shows through it has its own.
vec4 ThroughAir(vec4 layer, vec3 world)
{
    vec4 air = AirTo(world, 1.0);
    return vec4(layer.rgb * air.a + air.rgb * layer.a, layer.a);
}
#endif
