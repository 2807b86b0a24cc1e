// The cross-section of a wave on its way in. Lengths are metres; x runs shoreward from the crest.

#include "Water/Surf.glsl"

struct Section {
    float height;
    float strength;  // 1, falling to 0 as it spends itself
    float steep;     // 0 a swell, 1 about to tip over
    float curl;      // rises to 1 as the lip is thrown, and falls as it lands
    float bore;      // 0 to 1 as it collapses into white water
};

Section SectionOf(Wave wave, float metresOut)
{
    float broken = Broken(wave, metresOut - 0.8);
    Section section;
    section.strength = wave.leads ? smoothstep(-0.5, 0.4, metresOut) : 0.8 * smoothstep(0.0, 3.5, metresOut);
    section.steep = 1.0 - smoothstep(0.0, 7.0, metresOut - wave.breaksAt);
    section.bore = smoothstep(0.45, 1.0, broken);
    section.curl = smoothstep(0.0, 0.6, broken) * (1.0 - section.bore);

    float grown = mix(0.4, 1.0, section.steep * section.steep);
    float left = mix(1.0, 0.3 + 0.5 * metresOut / max(wave.breaksAt, 1.0), section.bore);
    section.height = wave.height * grown * left * smoothstep(-0.5, 1.2, metresOut);
    return section;
}

// How far the wave reaches behind its crest and before it.
vec2 Extent(Section section)
{
    float face = mix(2.0, 0.5 + 1.3 * section.height, section.steep);
    return vec2(2.4, mix(face, 0.3 + 1.2 * section.height, section.bore));
}

// The point of the surface that lies at `across`, from -1 at the wave's back to 1 at its foot: x, and metres up.
vec2 Outline(Section section, float across)
{
    float x = across * (across > 0.0 ? Extent(section).y : Extent(section).x);
    float sharp = mix(0.5, 0.12, section.steep * (1.0 - section.bore));
    float hump = exp(2.2 * (sharp - sqrt(sharp * sharp + across * across))) * (1.0 - smoothstep(0.3, 1.0, abs(across)));
    float lip = section.curl * exp(-x * x / 0.025);
    float lean = 0.45 * section.steep * (1.0 - section.bore) * hump * hump;
    return vec2(x + section.height * (lean + 0.85 * lip), section.height * (hump - 0.5 * lip * lip * section.curl));
}
