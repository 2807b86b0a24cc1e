#pragma shader "Quillmarsh/Beach/HeldPebble"
#pragma pass Forward
#pragma pass ShadowCaster

// A pebble that has been lifted. Where it lay says which pebble it is.

#include "Pebbles/Shading.glsl"

VARYING vec3 vOwnNormal;

#ifdef VERTEX
uniform vec4 _RestOrigin;
uniform mat4 _RestMatrix;

void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vec3 halfSize = vec3(length(_RestMatrix[0].xyz), length(_RestMatrix[1].xyz), length(_RestMatrix[2].xyz));
    float slope = _BF_Shape.z > 0.0 ? SlopeOfSediment(Sediment(dot(_RestOrigin.xz, Along))) : 0.07;
    float stillDistance = (_RestOrigin.y - 0.6 * halfSize.y) / slope + ShoreIrregular(_RestOrigin.xz);

    vWorld = toWorld * vec4(inPosition, 1.0);
    vNormal = NormalToWorld(toWorld, inNormal);
    vOwnNormal = inNormal / halfSize;
    DescribePebble(_RestOrigin.xyz, halfSize, stillDistance, smoothstep(0.0, 0.15, distance(toWorld[3], _RestOrigin.xyz)));
    gl_Position = ObjectToClip(toWorld, inPosition);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

// From three sides, of which the top is the one that the scattered pebble shows.
vec4 GrainAllRound(vec3 place, vec3 share, float metres)
{
    vec4 sum = (Grain(place.zy, metres) - 0.5) * share.x + (Grain(place.xz, metres) - 0.5) * share.y + (Grain(place.xy, metres) - 0.5) * share.z;
    return 0.5 + sum / length(share);
}

// Tilts a normal by the slope of a height, from the screen's derivatives (Mikkelsen, "Bump mapping unparametrized
// surfaces on the GPU").
vec3 Bump(vec3 normal, float height)
{
    vec3 toRight = cross(dFdy(vWorld), normal);
    vec3 toUp = cross(normal, dFdx(vWorld));
    float area = dot(dFdx(vWorld), toRight);
    return normalize((abs(area) + 1e-14) * normal - sign(area) * (dFdx(height) * toRight + dFdy(height) * toUp));
}

void main()
{
    vec3 share = pow(abs(normalize(vOwnNormal)), vec3(4.0));
    vec4 coarse = GrainAllRound(vStone, share, 0.16);
    vec4 fine = GrainAllRound(vStone.zyx, share.zyx, 0.2);
    vec4 finest = GrainAllRound(vStone, share, 0.07);
    fine.a = mix(fine.a, finest.a, 0.4);

    vec3 normal = Bump(normalize(vNormal), 0.0009 * coarse.b + 0.00035 * finest.b);
    vec3 toEye = normalize(_CameraPosition.xyz - vWorld);
    vec3 heldLight = _LD_ExamineLight.rgb * max(dot(normal, normalize(toEye + vec3(0.0, 0.6, 0.0))), 0.0);
    vec3 rim = _LD_AmbientSky.rgb * (0.3 * _LD_ExamineRim * FifthPower(1.0 - max(dot(normal, toEye), 0.0)));
    outColor = vec4(ShadePebble(normal, coarse, fine, heldLight) + rim, 1.0);
}
#endif
