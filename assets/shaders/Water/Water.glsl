// The state of the water at a point: how deep it is, how it is rippled, and what foam it carries.

#include "Ground/Site.glsl"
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

// Patches of the sea that the wind ruffles more or less, 0 to 1.
float Gusts(View view, Site site)
{
    return 0.5 + 0.5 * Noise2(vec2(site.s * 0.012, dot(view.world.xz, Sea) * 0.035 + 0.03 * _LD_Time), 351u);
}

// In a strong wind the steepest waves out at sea wear white caps.
float WhiteCaps(Water water, float gusts)
{
    float surf = _WR_Origin.z;
    float steep = dot(water.ripples.swell, -Sea) + 2.5 * (water.clouds - 0.5) + 1.5 * (gusts - 0.5);
    return smoothstep(3.0, 4.0, steep + 1.4 * surf) * surf * smoothstep(0.8, 1.6, water.depth);
}

// The streaks into which the backwash is combed, as a rise.
vec2 Combing(View view, Site site, Water water, float position)
{
    float draining = smoothstep(0.0, 0.2, position - _LD_Swash.z) * water.present * smoothstep(-1.5, 0.3, site.swash);
    float streaks = Noise2(vec2(site.s * 11.0 + 9.0 * water.clouds, site.swash * 1.6 + 2.2 * _LD_Time), 352u);
    return Along * (0.05 * draining * streaks * Resolved(view, 0.15));
}

Water WaterAt(View view, Site site)
{
    const float CloudMetres = 23.0;
    float position = fract(SwashPhase(site.s));
    float front = SwashReach() * Reach(position);
    // The water moves most at the front, and hardly at all beyond the surf.
    vec2 carried = view.local + Sea * (front * smoothstep(-9.0, 1.0, site.swash) * 0.85);
    View afloat = Needed(view, site.swash < front + 0.5);

    Water water;
    water.clouds = Detail(_FoamMap, afloat, Lay(carried, CloudMetres, vec2(0.6, 0.8)), 2.0 * CloudMetres).a;
    float swash = site.swash + 0.45 * (water.clouds - 0.5);
    water.pattern = FoamPattern(afloat, carried, floor(SwashPhase(site.s) - min(PassPhase(swash), position)));
    water.behind = front - swash + 0.05 * (water.pattern.y + water.pattern.z - 1.0);
    water.present = Ablated(AblateWater) ? 0.0 : smoothstep(0.0, 0.012 + Blur(view), water.behind);
    float sheet = _LD_Swash.w * clamp(water.behind, 0.0, SwashReach() + 1.0);
    water.depth = (max(_LD_TideLevel - site.height, 0.0) + sheet) * water.present;

    float gusts = Gusts(view, site);
    water.wake = WakeAt(site.s, swash, Blur(view));
    water.ripples = RipplesAt(view, carried, water.depth, water.wake.fresh, gusts);
    water.ripples.rise += Combing(view, site, water, position);
    water.wake.cover *= 1.0 + 1.5 * (water.clouds - 0.5) * (1.0 - 0.6 * water.wake.cover);
    water.wake.cover += WhiteCaps(water, gusts);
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
