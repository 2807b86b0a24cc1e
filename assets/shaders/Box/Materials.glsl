// What the box is made of. Points are metres in the set; relief is metres too.

#ifdef FRAGMENT
uniform sampler2D _Noise;

struct Finish {
    vec3 tone;  // times the material's colour
    float relief;
    float gloss;  // added to its smoothness
};

// Soft noise about zero, with four cells and their finer octaves to the unit.
vec2 Blotch(vec2 p)
{
    return texture(_Noise, p).rg - 0.5;
}

// Single specks about zero, 256 to the unit.
float Speck(vec2 p)
{
    return texture(_Noise, p).a - 0.5;
}

// A board sawn from a log. `p.x` runs along the grain, and `piece` sets one board apart from the next.
Finish Wood(vec3 p, float piece)
{
    vec2 shift = fract(vec2(0.37, 0.61) * piece);
    float girth = p.y + p.z;
    // The pith lies off to one side and wanders, so the rings surface as long arches on one face and lines on the next.
    vec2 wander = Blotch(vec2(p.x * 0.55, girth * 2.0) + shift);
    vec2 fromPith = p.yz + vec2(0.05, -0.035) + (shift - 0.5) * 0.05 + wander * 0.012 + p.x * vec2(0.012, 0.03);
    float radius = length(fromPith);
    float year = radius * 330.0 + 5.0 * Blotch(vec2(radius * 7.0, piece * 0.13)).x;
    float ring = fract(year);
    float lateWood = smoothstep(0.35, 0.9, ring) * (1.0 - smoothstep(0.9, 1.0, ring));
    lateWood = mix(lateWood, 0.33, smoothstep(0.2, 0.6, fwidth(year)));

    float streak = Blotch(vec2(p.x * 0.9, girth * 22.0) + shift.yx).y;
    float fibre = Speck(vec2(p.x * 0.35, (girth + wander.x * 0.003) * 11.0) + shift);
    float pore = smoothstep(0.18, 0.45, Speck(vec2(p.x * 1.6, girth * 15.0) - shift)) * (1.0 - 0.7 * ring);

    vec3 tone = mix(vec3(1.14, 1.15, 1.14), vec3(0.7, 0.62, 0.55), lateWood);
    tone *= (0.92 + 0.16 * shift.x) * (1.0 + 0.75 * streak + 0.3 * fibre) * (1.0 - 0.4 * pore);
    return Finish(tone, 2e-5 * (lateWood + fibre) - 3e-5 * pore, 0.25 * streak + 0.1 * lateWood - 0.25 * pore);
}

// Rag paper: cloudy pulp, fibres lying every way, and the odd spot of age.
Finish Paper(vec2 p, float sheet)
{
    p += fract(vec2(0.37, 0.61) * sheet);
    vec2 cloud = Blotch(p * 3.1);
    float pulp = Blotch(p * 31.0).x;
    vec2 bent = p + 0.004 * Blotch(p * 9.0);
    float fibres = 0.0;
    for (int i = 0; i < 3; ++i) {
        vec2 along = vec2(cos(1.05 * float(i) + 0.4), sin(1.05 * float(i) + 0.4));
        fibres += Speck(vec2(dot(bent, along) * 1.7, dot(bent, vec2(-along.y, along.x)) * 11.0));
    }
    float foxing = smoothstep(0.2, 0.34, Blotch(p * 12.0).y + 0.5 * cloud.x);
    vec3 tone = (1.0 + 0.16 * cloud.y + 0.1 * pulp + 0.06 * fibres) * mix(vec3(1.0), vec3(0.9, 0.82, 0.68), 0.5 * foxing);
    return Finish(tone, 1.4e-4 * pulp + 1.6e-5 * fibres + 9e-4 * cloud.x, 0.0);
}

// Painted plaster: the sweeps of the trowel, and the sand in it.
Finish Plaster(vec2 p)
{
    vec2 sweep = Blotch(p * vec2(1.1, 1.5) + 0.06 * Blotch(p * 2.3));
    float stipple = Blotch(mat2(0.8, 0.6, -0.6, 0.8) * p * 13.0).y;
    float sand = Speck(p * 3.7);
    return Finish(vec3(1.0 + 0.1 * sweep.y + 0.04 * stipple + 0.03 * sand), 2.2e-3 * sweep.x + 4e-4 * stipple + 4e-5 * sand, 0.0);
}
#endif
