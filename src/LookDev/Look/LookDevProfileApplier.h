#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/DataMap.h"
#include "Engine/Render/Lighting.h"
#include "LookDev/Look/LookDevDayCycle.h"

namespace Quillmarsh::LookDev {

/// Decides which look is in force and hands it to the renderer every frame: the shaders' globals
/// (LookDev/Globals.glsl), the key light, the fill light, the sky and the grade.
///
/// Everyone else who needs the look asks `Current` and keeps nothing.
class LookDevProfileApplier : public Component {
public:
    /// Keeps the baked ground maps from the shaders, to measure what they save.
    static inline bool forceProceduralGround = false;

    LookDevProfilePtr profile;  ///< The look without a day cycle; its `timeOverride` governs the cycle's too.
    LookDevDayCyclePtr dayCycle;
    bool useDayCycle = false;
    float hour = 12;
    Signal<LookDevProfile&> modifier;   ///< Raised on the day cycle's blend, for the sun's path and the weather.
    LookDevProfilePtr overrideProfile;  ///< Replaces everything else while it is set.

    Ref<DirectionalLight> sun;
    float sunShadowStep = 0.25f;  ///< Degrees that the sun moves before the light follows; 0 is every frame.
    MaterialPtr skyMaterial;

    Ref<SceneObject> creatures;  ///< Shown while the look's `creatureGlow` is above 0.
    Ref<SceneObject> objects;    ///< Shown while `showObjects` is set.
    bool showObjects = false;
    TexturePtr objectContact;  ///< The contact shadows of `objects`.
    Rect objectContactRect;    ///< The ground that it covers, in metres of x and z.

    // The baked maps of a fixed scene, which all cover `shoreMapRect`.
    std::shared_ptr<DataMap> shoreMap;
    Rect shoreMapRect;
    TexturePtr groundMapA;
    TexturePtr groundMapB;
    TexturePtr groundDetail;
    float groundTile = 2;  ///< Metres after which `groundDetail` repeats.

    float examineDistance = 0;  ///< Metres from the eye to what is held; above 0 blurs what lies behind.

    /// The look in force, worked out anew at every call and good until the next; null when there is none.
    const LookDevProfile* Current() const;
    /// Publishes `Current` now.
    void Apply();

private:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void OnDisable() override;

    void ApplyMaps() const;
    void ApplyLight(const LookDevProfile& look) const;
    void ApplyPost(const LookDevProfile& look);

    mutable LookDevProfile _scratch;
    Ref<PostVolume> _volume;
};

}  // namespace Quillmarsh::LookDev
