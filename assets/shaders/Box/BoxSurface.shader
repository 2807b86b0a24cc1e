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
    float radius = _Kind == KindWood ? (IsDivider() ? 0.0008 : 0.0014) : 0.0003;
    vec3 over = clamp(1.0 - (vHalfSize - abs(vInBlock)) / radius, 0.0, 1.0) * (1.0 - abs(vNormal));
    if (_Kind == KindWood && IsDivider()) over[_GrainAxis] = 0.0;
    return over;
}

Finish FinishHere()
{
    vec2 onFace = vPoint.xy;
    if (_Kind == KindPlaster) return Plaster(onFace);
    if (_Kind == KindPaper) return Paper(onFace, _Seed);

    // Blocks in one line are one board.
    vec3 centre = vPoint - vInBlock;
    float line = round(centre[1 - _GrainAxis] * 40.0 + 0.25);
    return Wood(vec3(vPoint[_GrainAxis], vInBlock[1 - _GrainAxis], vPoint.z), _Seed * 1.7 + line * 2.3);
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
    vec3 normal = normalize(vNormal + over * sign(vInBlock) - Slope(finish.relief));
    float worn = max(over.x, max(over.y, over.z));
    vec3 albedo = _BaseColor.rgb * finish.tone * (_Kind == KindWood ? 1.0 + 0.35 * worn : 1.0 - 0.3 * worn);
    float roughness = clamp(_Roughness - finish.gloss, 0.25, 1.0);

    Place place = PlaceOf(vPoint, vNormal);
    vec3 toEye = normalize(_CameraPosition.xyz - _Origin - vPoint);
    float window = SoftShadow(vPoint, vNormal, place) * Pool(vPoint.xy);
    vec3 indirect = IndirectLight(vPoint, vNormal, place);
    vec3 gloss = SunSpecular(normal, toEye, roughness, 0.035) * window +
                 indirect * SkyFresnel(dot(normal, toEye), roughness, 0.02) * (1.0 - roughness);
    outColor = vec4(albedo * (SunDiffuse(normal) * window + indirect) + gloss, 1.0);
}
#endif
