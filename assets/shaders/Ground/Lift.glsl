// The vertex stage of the ground: lifts a flat grid to the beach, and behind it to the dunes.

#include "Engine/Mesh.glsl"
#include "Ground/Fields.glsl"
#include "Ground/View.glsl"
#include "LookDev/Atmosphere.glsl"

VARYING vec3 vFromEye;
VARYING vec3 vProfile;
VARYING vec4 vAir;
VARYING vec2 vRise;  // per metre of x and z

const float DunesFrom = 29.0;  // Metres inland; nobody walks this far.

#ifdef VERTEX
float DuneHeight(vec2 p, float inland)
{
    float hummocks = 0.55 + 0.3 * Noise2(p * mat2(0.03, 0.02, -0.02, 0.03), 311u) + 0.17 * Noise2(p * 0.085, 312u);
    return 6.0 * hummocks * smoothstep(DunesFrom, DunesFrom + 42.0, inland);
}

// The dunes' height and its rise. They give way to the rock of a headland.
vec3 Dunes(vec2 p, float inland)
{
    float here = DuneHeight(p, inland);
    vec2 rise =
        vec2(DuneHeight(p + vec2(1.0, 0.0), inland - Sea.x), DuneHeight(p + vec2(0.0, 1.0), inland - Sea.y)) - here;
    return vec3(here, rise) * (1.0 - smoothstep(0.0, 0.1, HeadlandInfluence(dot(p, Along)).y));
}

void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vec2 fromEye = (toWorld[3].xz - _CameraPosition.xz) + inPosition.xz;
    vec2 p = toWorld[3].xz + inPosition.xz;
    Profile profile = ProfileAt(p);
    vec3 dunes = profile.inland > DunesFrom ? Dunes(p, profile.inland) : vec3(0.0);

    // Far off the seabed sinks away, or at low water the depth buffer could not keep it under the sea.
    float seabed = Seabed - 0.02 * max(length(fromEye) - 40.0, 0.0);
    float height = max(profile.height, seabed) + dunes.x;
    float tilted =
        smoothstep(Seabed - 0.1, Seabed + 0.1, profile.height) * (1.0 - smoothstep(1.0, 1.25, profile.height));

    vFromEye = vec3(fromEye.x, height - _CameraPosition.y, fromEye.y);
    vProfile = vec3(profile.inland, profile.sediment, profile.height);
    vRise = dunes.yz - Sea * SlopeOfSediment(profile.sediment) * tilted;
    vAir = AirTo(vec3(p.x, height, p.y), 1.0);
#ifdef PASS_ShadowCaster
    gl_Position = WorldToClip(vec3(p.x, height, p.y));
#else
    gl_Position = EyeToClip(vFromEye);
#endif
}
#endif
