// The layer of light that the water lays over whatever is beneath, with its alpha multiplied in.
//
// The swash is a sheet on the sand, so the ground draws it. Once the water is a few centimetres deep the sea's own
// transparent surface takes over, and the breakers stand on that. All three shade it here.

#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"
#include "Water/Water.glsl"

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
    vec2 onSky =
        vec2(0.55 * (view.toEye.x * _LD_SunDir.z - view.toEye.z * _LD_SunDir.x), 0.95 * view.toEye.y) / PixelAngle();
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
    float fresnel = mix(mix(0.055, _LD_Rain.z, _LD_Rain.x) * (1.0 - 1.5 * roughness), 1.0 - roughness,
                        glancing * glancing * glancing * glancing);

    // A slope's variance is half the square of the lobe's width, which is the square of its roughness.
    float lobe = sqrt(sqrt(roughness * roughness * roughness * roughness +
                           mix(0.5, 1.5, smoothstep(2.0, 12.0, view.range)) * ripples.unseen + 1e-4));
    vec3 sky = Ablated(AblateSkyReflection) ? vec3(0.0) : SkyReflection(mirrored, min(2.0 * lobe - 0.2, 0.9));
    vec3 normal = NormalOf(ripples.rise);
    vec3 toTorch;
    vec3 torch = TorchBeam(view.world, toTorch);
    vec3 glints =
        SunSpecular(normal, view.toEye, lobe, 0.02) *
            (shadow * mix(1.0, Twinkle(view),
                          min(700.0 * ripples.unseen, 1.0) * (1.0 - 0.6 * smoothstep(30.0, 200.0, view.range)))) +
        torch * Highlight(normal, view.toEye, toTorch, max(lobe, 0.25), 0.02);
    return vec4(sky * fresnel + glints / (1.0 + 0.25 * Luminance(glints)), fresnel);
}

vec3 FoamColor(View view, Water water, vec3 normal, float shadow)
{
    // Light wanders far inside foam, so its shading is soft.
    vec3 sun = SunLight() * (shadow * clamp(0.62 * dot(normal, _LD_SunDir.xyz) + 0.2, 0.0, 1.0));
    vec3 fill = mix(FillLight(normal), Luminance(FillLight(normal)) * vec3(0.97, 1.02, 0.98), 0.5);
    // By night the foam is grey where it is thin, and what the waves stir up glows faintly: most where they have
    // just broken, in specks among the bubbles.
    float night = smoothstep(0.0, 0.12, _LD_Bio.w);
    float body = mix(1.0, 0.35 + 0.8 * water.pattern.y * water.pattern.y + 0.3 * water.pattern.z, 0.8 * night);
    vec3 lit = (1.3 * fill + sun) * (0.4 + 0.17 * water.pattern.y + 0.2 * water.pattern.z) * body +
               TorchLight(view.world, normal) * (0.4 + 0.17 * water.pattern.y + 0.2 * water.pattern.z);
    float specks = smoothstep(0.45, 0.85, water.pattern.z) * (0.4 + water.pattern.y * water.pattern.y);
    float stirred = 0.12 + 0.9 * water.wake.fresh;
    return lit + _LD_Bio.rgb * (_LD_Bio.w * stirred * (0.06 + 2.2 * specks * specks));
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
    mirror.rgb *= 1.0 - clamp(7.0 * dot(rings, view.toEye.xz) - 9.0 * dot(rings, rings), -1.8, 0.55);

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
