// What draws the eye to a find: the rim of the one looked at, a beginner's glow, and sharp shadows in the hand.

#include "Demo/Collection/PlayerProgress.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/SparkleLight.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float GlanceRange = 3.5f;
constexpr float GlanceCosine = 0.9702957f;  ///< 14 degrees from the middle of the view.
constexpr float GlowPulseRate = 2;          ///< Radians per second.

DemoFind* FindLookedAt(const Transform& head)
{
    DemoFind* best = nullptr;
    // The bar rises with each match, so the find closest to the middle of the view wins, not the
    // one closest to the walker. At 10 degrees (0.985) a find beats one at 12 (0.978); one at 15
    // (0.966) never qualifies.
    float bestCosine = GlanceCosine;
    for (DemoFind& find : Scene::All<DemoFind>()) {
        const Vec3 offset = find.Position() - head.Position();
        if (length(offset) > GlanceRange) continue;
        const float cosine = dot(head.ForwardAxis(), Normalized(offset));
        if (cosine <= bestCosine) continue;
        bestCosine = cosine;
        best = &find;
    }
    return best;
}

}  // namespace

void DemoFinds::UpdateGlance()
{
    // Picking up a find makes this null, which gives the last one its ordinary rim back.
    const Ref<DemoFind> glanced = !Busy() && WalkBegun::Started() ? FindLookedAt(*player->head) : nullptr;
    if (glanced == _glanced) return;
    if (_glanced) _glanced->SetRim(rim);
    if (glanced) glanced->SetRim(glanceRim);
    _glanced = glanced;
}

void DemoFinds::UpdateGlows()
{
    for (const DemoFind& find : Scene::All<DemoFind>()) {
        auto* disc = find.glow ? find.glow->Get<MeshRenderer>() : nullptr;
        if (!disc) continue;
        if (!_glowMat) _glowMat = Material::Create(glowShader);
        // The material is shared by all discs, so each disc's own intensity goes in a block of its
        // own.
        if (!disc->block) disc->block = std::make_shared<PropertyBlock>();
        disc->material = _glowMat;

        const LookDev::LookDevProfile* look = CurrentProfile();
        // `glowLightFollow` sets how far the glow follows the daylight: at 0.5, light at half the
        // reference gives 0.75.
        const float light = look ? Lerp(1, (SunLight(*look) + SkyLight(*look)) / glowLightRef, glowLightFollow) : 1;
        // Swings between 0.5 and 1, about once in 3.1 seconds. `glowPhase` shifts each find's
        // swing.
        const float pulse = 0.75f + 0.25f * std::sin(Time::Now() * GlowPulseRate + find.glowPhase);
        // A held find keeps its disc at zero intensity.
        const float strength = IsHeld(&find) ? 0 : PlayerProgress::FindGlow() * pulse;
        const float away = distance(find.restPos, player->head->Position());
        disc->block->Set("_Intensity", glowIntensity * light * strength);
        // Far discs grow so that they don't shrink from view. With a size of 0.3 and 0.05 per
        // metre, growth starts beyond 6 m and gives 0.5 at 10 m.
        find.glow->SetLocalScale(Vec3(std::max(glowSize, glowSizePerMetre * away)));
    }
}

void DemoFinds::UpdateShadowDistance()
{
    if (!_held || _lift <= 0.5f)
        RestoreShadowDistance();
    else if (!_savedShadowDistance)
        _savedShadowDistance = std::exchange(Environment::Current().shadowDistance, heldShadowDistance);
}

void DemoFinds::RestoreShadowDistance()
{
    // Forgetting the saved value makes further calls do nothing, so this can run every frame.
    if (_savedShadowDistance) Environment::Current().shadowDistance = *_savedShadowDistance;
    _savedShadowDistance.reset();
}

}  // namespace Quillmarsh::Demo
