// The ground, wet or dry, with the swash that runs over it and what the sea takes of its light.

#include "Engine/Shadows.glsl"
#include "Ground/Growth.glsl"
#include "Ground/Lift.glsl"
#include "Ground/Marks.glsl"
#include "Ground/Shingle.glsl"
#include "Water/Bed.glsl"
#include "Water/Layer.glsl"

#if defined(FRAGMENT) && defined(PASS_ShadowCaster)
void main() {}
#elif defined(FRAGMENT)
out vec4 outColor;

// How soaked the sand is: wholly up to a ragged edge above the swash, and in damp patches that dry out beyond.
float Soaked(View view, Site site, Surface surface, vec4 patterns)
{
    float ragged =
        _LD_Wet.y * (0.7 * site.ragged + 0.25 * (patterns.w - 0.5) - 0.25 * surface.dip + 0.3 * surface.grain);
    float beyond = site.swash + ragged - SwashReach() - _LD_Wet.x;
    float soft = _LD_Wet.w + 0.5 * Blur(view);
    float damp = 0.62 * (1.0 - smoothstep(-0.7, 2.0, beyond + 1.5 * (0.5 - patterns.y)));
    return max(mix(1.0, damp, smoothstep(-soft, soft, beyond)), _LD_GlobalWet * (0.85 + 0.15 * patterns.y));
}

// Single grains that happen to mirror the sun, on a jittered grid whose cells stay a few pixels wide.
float Glint(View view)
{
    float level = log2(max(2.5 * Blur(view), 0.002));
    vec2 grid = view.local / exp2(floor(level));
    uint grain = Hash2(ivec2(floor(grid)), uint(floor(level) + 32.0));
    vec4 draws = FourDraws(grain);
    vec3 facet = normalize(vec3(2.4 * draws.xy - 1.2, 1.0).xzy);
    float aligned = smoothstep(0.9975, 1.0, dot(facet, normalize(view.toEye + _LD_SunDir.xyz)));
    float spot = 1.0 - smoothstep(0.1, 0.35, distance(fract(grid), 0.3 + 0.4 * draws.zw));
    return aligned * spot * 4.0 * fract(level) * (1.0 - fract(level)) * Resolved(view, 0.04);
}

vec3 LightGround(View view, Surface surface, float wet, float sun)
{
    vec3 normal = NormalOf(vRise + surface.rise);
    // Water between the grains lets the light in deeper, so less comes back, and in a richer colour.
    vec3 albedo = mix(surface.albedo, surface.albedo * (vec3(0.345, 0.325, 0.295) + 0.45 * surface.albedo), wet);
    // Loose grains throw light back towards the sun and hide it in their own shadows from the far side.
    float backwards = 1.0 + 0.2 * (1.0 - wet) * dot(view.toEye.xz, _LD_SunDir.xz);
    // A slope in its own shade is still lit by the sunny one that faces it.
    vec3 sunlight = mix(SunDiffuse(normal) * surface.sunlit, SunDiffuse(NormalOf(vRise)), 0.2);
    vec3 light =
        FillLight(normal) * surface.open + sunlight * (sun * backwards) + TorchLight(view.world, normal) * surface.open;
    return albedo * light + SunLight() * (0.6 * Glint(view) * sun * surface.sandy * _LD_DirectSpecular);
}

// What the water has left on bare ground: a mirror at first, breaking up as it drains to a dull gloss.
Film FilmOn(Site site, Surface surface, float wet)
{
    float puddles = _LD_GlobalWet * (0.25 + 0.6 * _LD_Rain.x);
    // Low on the beach the sand stays full of water, but holds only a dull gloss unless a wave has just left it.
    float saturated = 0.6 * (1.0 - smoothstep(0.3, 1.25, site.swash / SwashReach()));
    float standing = max(max(Sheen(site.swash, site.s), saturated), puddles);
    // The film sinks out of the crests first and lingers in the troughs, so it breaks up as it goes.
    float mirror = smoothstep(0.3, 0.85, standing + 0.9 * surface.dip * standing * (1.0 - standing) +
                                             0.08 * surface.grain * (1.0 - standing));
    return Film(wet * wet * mix(0.35, 2.2, mirror), mix(0.4, 0.03, mirror),
                vRise + surface.rise * mix(0.8, 0.05, mirror * surface.sandy));
}

void main()
{
    View view = ViewOf(vFromEye);
    bool underSea = view.world.y < _LD_TideLevel && _CameraPosition.y > _LD_TideLevel;
    float toTop = underSea ? (_LD_TideLevel - _CameraPosition.y) / vFromEye.y : 1.0;
    View top = ViewOf(vFromEye * toTop);

    // Under the sea the maps are read where the eye's ray enters it, as the sea's own surface reads them.
    Profile profile = Profile(vProfile.x, vProfile.y, vProfile.z);
    profile.height += dot(vRise, top.local - view.local);
    Site site = SiteAt(top.world.xz, profile);
    vec4 patterns =
        PatternsAt(top.world.xz, profile, FieldScales(_RippleDir, _RippleScale, _CrackScale, _ColorVarScale));
    Water water = WaterAt(top, site);
    view.local += Refraction(water);

    Surface surface = BareSand(view, site, patterns);
    AddGrain(surface, view, site, patterns);
    if (!Ablated(AblateRelief)) AddRelief(surface, view, site, patterns);
    if (!Ablated(AblateCracks)) AddWaterMarks(surface, view, site, patterns);
    if (!Ablated(AblateCobbles)) AddShingle(surface, view, site, profile.inland, vRise);
    if (!Ablated(AblateColorVariation)) AddWrack(surface, view, site, patterns);
    AddGrass(surface, view, site, patterns, profile.inland, vRise);
    float wet = Soaked(view, site, surface, patterns);
    float trodden = AddMarks(surface, view, wet);

    float shadow = Ablated(AblateShadows) ? 1.0 : SunShadow(view.world, NormalOf(vRise));
    vec3 color = LightGround(view, surface, wet * (1.0 - 0.5 * smoothstep(0.0, 0.25, water.depth)),
                             shadow * Caustics(view, water));
    // At night, plankton glows where a foot has pressed the wet sand.
    color += _LD_Bio.rgb * (0.12 * _LD_Bio.w * trodden * wet * wet * (1.0 + surface.grain));

    if (!Ablated(AblateWater)) {
        vec4 layer = WaterLayer(top, water, FilmOn(site, surface, wet), shadow);
        layer = LeftToGround(layer, underSea ? SeaShare(top, site) : 0.0);
        color = color * BedTint(top, water) * BedShade(top, water) * (1.0 - layer.a) + layer.rgb;
    }
    outColor = vec4(color * vAir.a + vAir.rgb, 1.0);
}
#endif
