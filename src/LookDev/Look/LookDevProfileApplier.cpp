/*
 * Picks one look on enabling and at each update, and pushes it out to the shader globals, the
 * scene's lights and a post volume. The override comes first, then the day cycle if it is in use,
 * then the plain profile. A cycle's look is built in the shared scratch profile, so the next call
 * that evaluates the cycle overwrites it. Apply therefore fetches the look once and hands it to
 * each step; with no look it returns early and leaves what was published before.
 */
#include "LookDev/Look/LookDevProfileApplier.h"

#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Look/LookDevExamineFocus.h"
#include "LookDev/Look/LookGlobals.h"

namespace Quillmarsh::LookDev {
namespace {

constexpr float VolumePriority = 100;

/// A rectangle as a shader turns ground points into texture coordinates: (p - xy) * zw.
Vec4 MapTransform(const Rect& rect)
{
    // With x = -10 and a width of 40, a ground x of 10 gives (10 + 10) / 40 = 0.5. Neither side of
    // the rectangle may be zero, as both are divided by.
    return {rect.x, rect.y, 1 / rect.width, 1 / rect.height};
}

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

const LookDevProfile* LookDevProfileApplier::Current() const
{
    if (overrideProfile) return overrideProfile.get();
    if (!useDayCycle || !dayCycle) return profile.get();

    // Afresh, so that the modifiers never pile up on a cycle that has no look to give.
    _scratch = {};
    dayCycle->Evaluate(hour, _scratch);
    // Listeners change the blend in place, so this has to follow Evaluate.
    modifier(_scratch);
    // Written last, so it wins over a value from the cycle or a listener; without a profile, -1
    // keeps the shaders on the live clock.
    _scratch.timeOverride = profile ? profile->timeOverride : -1;
    return &_scratch;
}

void LookDevProfileApplier::Apply()
{
    const LookDevProfile* look = Current();
    if (!look) return;

    PublishLook(*look);
    ApplyMaps();
    Show(creatures, look->creatureGlow > 0);
    Show(objects, showObjects);
    ApplyLight(*look);
    ApplyPost(*look);
}

void LookDevProfileApplier::OnDisable()
{
    // Null if no look was ever applied. Clearing the reference below lets the next ApplyPost build
    // a new volume after the component is enabled again.
    if (!_volume) return;
    _volume->SetEnabled(false);
    _volume->Object().Destroy();
    _volume = nullptr;
}

void LookDevProfileApplier::ApplyMaps() const
{
    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_ObjectsOn", objects && showObjects ? 1 : 0);
    if (objectContact) {
        globals.Set("_LD_ObjectContact", objectContact);
        globals.Set("_LD_ObjectContactRect", MapTransform(objectContactRect));
    }
    if (shoreMap) {
        globals.Set("_LD_ShoreMap", shoreMap->AsTexture());
        globals.Set("_LD_ShoreMapRect", MapTransform(shoreMapRect));
    }

    // The three maps count only together: if one is missing the flag goes to 0 and none of them is
    // published.
    const bool baked = groundMapA && groundMapB && groundDetail && !forceProceduralGround;
    globals.Set("_LD_GroundBaked", baked ? 1 : 0);
    if (!baked) return;
    globals.Set("_LD_GroundMapA", groundMapA);
    globals.Set("_LD_GroundMapB", groundMapB);
    globals.Set("_LD_GroundDetail", groundDetail);
    globals.Set("_LD_GroundTile", groundTile);
}

void LookDevProfileApplier::ApplyLight(const LookDevProfile& look) const
{
    if (sun) {
        // A light that turned every frame would sweep the shadow map's texels over the sand, and long shadows would
        // flicker. The shading follows the sun smoothly all the same.
        const Quat target = LookRotation(-look.SunDirection());
        // The comparison is with the light's own rotation and not with the last frame's sun, so
        // small moves add up. At the default step of 0.25, a sun that has moved 0.1 degrees leaves
        // the light alone, and it turns once the gap reaches 0.25.
        if (AngleBetween(sun->Object().Rotation(), target) >= sunShadowStep) sun->Object().SetRotation(target);
        sun->color = look.sunColor;
        sun->intensity = look.sunIntensity;
        sun->shadowStrength = look.shadowStrength;
    }

    Environment& environment = Environment::Current();
    if (skyMaterial) environment.skybox = skyMaterial;
    environment.ambientSky = look.ambientSky * look.ambientIntensity;
    environment.ambientEquator = look.skyHorizon * look.ambientIntensity;
    environment.ambientGround = look.ambientGround * look.ambientIntensity;
}

void LookDevProfileApplier::ApplyPost(const LookDevProfile& look)
{
    if (!_volume) {
        _volume = Object().AddChild("LookDev Post (runtime)").Add<PostVolume>();
        _volume->priority = VolumePriority;
    }
    _volume->settings = {.bloomIntensity = look.bloomIntensity,
                         .bloomThreshold = look.bloomThreshold,
                         .postExposure = look.postExposure,
                         .temperature = look.temperature,
                         .tint = look.tint,
                         .contrast = look.contrast,
                         .colorFilter = look.colorFilter,
                         .saturation = look.saturation,
                         .tonemapping = look.tonemapping};

    LookDevExamineFocus::Ensure();
    LookDevExamineFocus::active = examineDistance > 0;
    // Called at distance 0 too, so that the rim and the light of the last find are cleared.
    PublishExamination(look, examineDistance);
}

}  // namespace Quillmarsh::LookDev
