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
    vec2 wander = Blotch(vec2(p.x * 0.7, girth * 2.5) + shift);
    vec2 fromPith = p.yz + vec2(0.012, -0.075) + (shift - 0.5) * 0.03 + wander * 0.016 + p.x * vec2(0.02, 0.035);
    float radius = length(fromPith);
    vec2 seasons = Blotch(vec2(radius * 9.0, piece * 0.13));
    float year = radius * 520.0 + 7.0 * seasons.x;
    float ring = fract(year);
    float lateWood = smoothstep(0.3, 0.85, ring) * (1.0 - smoothstep(0.85, 1.0, ring));
    lateWood = mix(lateWood, 0.35, smoothstep(0.2, 0.6, fwidth(year))) * clamp(0.75 + 2.5 * seasons.y, 0.2, 1.2);

    float figure = Blotch(vec2(p.x * 1.3, girth * 7.0) - shift).x;
    float streak = Blotch(vec2(p.x * 0.9, girth * 26.0) + shift.yx).y;
    float fibre = Speck(vec2(p.x * 0.5, (girth + wander.x * 0.003) * 13.0) + shift);
    float pore = smoothstep(0.15, 0.42, Speck(vec2(p.x * 2.2, girth * 17.0) - shift)) * (1.0 - 0.7 * ring);

    vec3 tone = mix(vec3(1.05, 1.1, 1.15), vec3(0.62, 0.58, 0.55), lateWood);
    tone *= (0.88 + 0.2 * shift.x) * (1.0 + 0.9 * figure + 0.55 * streak + 0.35 * fibre) * (1.0 - 0.45 * pore);
    return Finish(tone, 2e-5 * (lateWood + fibre) - 3e-5 * pore, 0.3 * figure + 0.1 * lateWood - 0.25 * pore);
}

// The frame has been oiled and handled for years: darker in patches, and dented.
Finish Aged(Finish wood, vec3 p)
{
    vec2 onFace = p.xy + p.z * vec2(0.7, 0.9);
    float patina = Blotch(onFace * 2.7).y;
    float dent = smoothstep(0.27, 0.42, Blotch(mat2(0.8, 0.6, -0.6, 0.8) * onFace * 13.0).x + 0.3 * patina);
    return Finish(wood.tone * (0.95 + 0.8 * patina) * (1.0 - 0.25 * dent), wood.relief - 8e-5 * dent,
                  wood.gloss + 0.08 - 0.4 * patina);
}

// A tarnished brass pin with a domed head, in the stain that it has left in the wood.
Finish Pinned(Finish wood, vec2 fromPin, bool onFront)
{
    const float HeadRadius = 0.0017;
    const vec3 Brass = vec3(1.9, 2.7, 2.0);  // over the frame's brown
    float radii = onFront ? length(fromPin) / HeadRadius : 9.0;
    float head = 1.0 - smoothstep(0.85, 1.0, radii);
    vec3 stained = wood.tone * (1.0 - 0.8 * exp(-0.35 * radii * radii));
    return Finish(mix(stained, Brass, head), mix(wood.relief, 7e-4 * (1.0 - radii * radii), head), wood.gloss + 0.2 * head);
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
    vec3 tone = (1.0 + 0.2 * cloud.y + 0.14 * pulp + 0.11 * fibres) * mix(vec3(1.0), vec3(0.9, 0.82, 0.68), 0.5 * foxing);
    return Finish(tone, 1.4e-4 * pulp + 1.6e-5 * fibres + 9e-4 * cloud.x, 0.0);
}

// Painted plaster: the sweeps of the trowel, and the sand in it.
Finish Plaster(vec2 p)
{
    vec2 sweep = Blotch(p * vec2(1.1, 1.5) + 0.06 * Blotch(p * 2.3));
    float stipple = Blotch(mat2(0.8, 0.6, -0.6, 0.8) * p * 13.0).y;
    float sand = Speck(p * 3.7);
    return Finish(vec3(1.0 + 0.1 * sweep.y + 0.04 * stipple + 0.03 * sand), 4e-3 * sweep.x + 6e-4 * stipple + 9e-5 * sand, 0.0);
}
#endif
