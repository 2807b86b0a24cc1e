// Every solid of the box and its wall. Each is a stretched unit cube, whose edges this shader eases as a plane would.
#pragma shader "CornellBox/BoxSurface"
#pragma property color _BaseColor 1 1 1 1
#pragma property int _Kind 0
#pragma property int _GrainAxis 0
#pragma property float _Roughness 0.5
#pragma property float _Seed 0
#pragma pass Forward
#pragma pass ShadowCaster

#include "Box/Materials.glsl"
#include "Box/RoomLight.glsl"
#include "Engine/Mesh.glsl"

const int KindWood = 0;
const int KindPaper = 1;
const int KindPlaster = 2;
const int KindGlow = 3;

VARYING vec3 vPoint;    // in the set; so far above the beach, the world's own numbers are too coarse
VARYING vec3 vInBlock;  // metres from the block's centre
flat VARYING vec3 vHalfSize;
flat VARYING vec3 vNormal;

bool IsDivider()
{
    return min(vHalfSize.x, vHalfSize.y) < 0.005;
}

#ifdef VERTEX
// Where dividers cross, their fronts would fight for the same pixels; the upright ones stand this much proud.
const float Proud = 0.0003;

void main()
{
    mat4x3 toWorld = ObjectToWorld();
    vHalfSize = 0.5 * vec3(length(toWorld[0]), length(toWorld[1]), length(toWorld[2]));
    vInBlock = 2.0 * inPosition * vHalfSize;
    vNormal = NormalToWorld(toWorld, inNormal);
    vec3 corner = inPosition;
    if (_Kind == KindWood && _GrainAxis == 1 && IsDivider() && corner.z < 0.0) corner.z -= 0.5 * Proud / vHalfSize.z;
    vPoint = mat3(toWorld) * corner + (toWorld[3] - _Origin);
    gl_Position = ObjectToClip(toWorld, corner);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;

// From 0 on a face to 1 at its edge, for each axis. Dividers run on into one another, so their ends are left sharp.
vec3 OverEdge()
{
    float radius = _Kind == KindWood ? (IsDivider() ? 0.0011 : 0.0022) : 0.0003;
    vec3 over = clamp(1.0 - (vHalfSize - abs(vInBlock)) / radius, 0.0, 1.0) * (1.0 - abs(vNormal));
    if (_Kind == KindWood && IsDivider()) over[_GrainAxis] = 0.0;
    return over;
}

Finish FinishHere()
{
    vec2 onFace = vPoint.xy;
    if (_Kind == KindPlaster) return Plaster(onFace);
    if (_Kind == KindPaper) return Paper(onFace, _Seed);

    // Blocks in one line are one board, or one strip of the dividers.
    vec3 centre = vPoint - vInBlock;
    float line = round(centre[1 - _GrainAxis] * 40.0 + 0.25);
    if (IsDivider()) {
        // Each strip has a tone of its own. It is seen so much at a slant that its rings blur away, so its grain is
        // drawn as well by long streaks of darker and paler wood.
        float strip = fract(sin(line * 12.9898 + float(_GrainAxis) * 78.233) * 43758.5453);
        Finish wood = Wood(vec3(vPoint[_GrainAxis], vInBlock[1 - _GrainAxis], vPoint.z), _Seed + 7.3 * strip);
        float across = vInBlock[1 - _GrainAxis] + vPoint.z + strip;
        float broad = Blotch(vec2(vPoint[_GrainAxis] * 2.0, across * 45.0)).x;
        float fine = Blotch(vec2(vPoint[_GrainAxis] * 4.0 + strip, across * 160.0)).y;
        wood.tone *= mix(vec3(0.86, 0.84, 0.82), vec3(1.07, 1.04, 0.98), strip) * (1.0 + 0.45 * broad + 0.3 * fine);
        wood.gloss += 0.15 * broad;
        return wood;
    }
    Finish wood = Wood(vec3(vPoint[_GrainAxis], vInBlock[1 - _GrainAxis], vPoint.z), _Seed * 1.7 + line * 2.3);
    return Aged(Pinned(wood, abs(onFace) - 0.5 * (_Case.x + _Case.y), vNormal.z < -0.5), vPoint);
}

// Mikkelsen, "Bump mapping unparametrized surfaces on the GPU".
vec3 Slope(float relief)
{
    vec3 across = dFdx(vPoint), up = dFdy(vPoint);
    vec3 a = cross(up, vNormal), b = cross(vNormal, across);
    float area = dot(across, a);
    return (dFdx(relief) * a + dFdy(relief) * b) * (sign(area) / max(abs(area), 1e-14));
}

void main()
{
    if (_Kind == KindGlow) {
        outColor = vec4(_BaseColor.rgb * 1.6, 1.0);
        return;
    }

    Finish finish = FinishHere();
    vec3 over = OverEdge();
    vec3 normal = normalize(vNormal + 1.5 * over * over * sign(vInBlock) - Slope(finish.relief));
    // Edges are rubbed pale here and there, and dirt sits in the joints where they meet.
    float edge = max(over.x, max(over.y, over.z));
    float worn = edge * smoothstep(-0.1, 0.2, Blotch(vPoint.xy * 7.0 + vPoint.z * 5.0).y);
    float joint = _Kind == KindWood && !IsDivider() && abs(vPoint.x) > _Case.x
                      ? 1.0 - smoothstep(0.0001, 0.0005, abs(abs(vPoint.y) - _Case.x)) : 0.0;
    vec3 albedo = _BaseColor.rgb * finish.tone * (_Kind == KindWood ? 1.0 + 0.9 * worn : 1.0 - 0.25 * edge);
    albedo *= 1.0 - 0.75 * joint;
    float roughness = clamp(_Roughness - finish.gloss, 0.25, 1.0);

    Place place = PlaceOf(vPoint, vNormal);
    vec3 toEye = normalize(_CameraPosition.xyz - _Origin - vPoint);
    vec3 window = WindowLight(vPoint, vNormal, place);
    vec3 indirect = IndirectLight(vPoint, vNormal, place);
    // Under a grey sky the window is too broad a source to glint.
    vec3 gloss = SunSpecular(normal, toEye, roughness, 0.035) * (window * (1.0 - _GreySky)) +
                 indirect * SkyFresnel(dot(normal, toEye), roughness, 0.06) * (1.0 - roughness);
    outColor = vec4(albedo * (SunDiffuse(normal) * window + indirect) + gloss, 1.0);
}
#endif
