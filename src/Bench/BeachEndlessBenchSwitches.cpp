// Switches the endless beach's scenery off, part by part.

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Ground/PebbleScatter.h"
#include "Beach/Scenery/EndlessGround.h"
#include "Beach/Scenery/EndlessSea.h"
#include "Beach/Scenery/WaveRibbons.h"
#include "Bench/BeachEndlessBench.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Bench {
namespace {

using namespace Beach;

/// Relief, cracks, cobbles, water and colour variation.
constexpr int AllSandFeatures = 31;
constexpr float CoarseStep = 0.5f;
constexpr std::string_view DepthPass = "SRPDefaultUnlit";

// A new step does not alter a mesh that is already built, so the ground is switched off and on to
// build it again, now and once more on undo. The ground may be absent or gone by then, hence the
// check in `rebuild`.
void Coarsen(Ref<EndlessGround> ground, Switches& switches)
{
    const auto rebuild = [ground] {
        if (!ground) return;
        ground->SetEnabled(false);
        ground->SetEnabled(true);
    };
    switches.Set(ground.Get(), &EndlessGround::nearStep, CoarseStep);
    rebuild();
    switches.OnUndo(rebuild);
}

void DropDepthPass(const MaterialPtr& material, Switches& switches)
{
    if (!material) return;
    // This acts on the material, so it holds for whatever is drawn with it. The undo step keeps
    // its own pointer to the material, which therefore lives until then.
    material->SetPassEnabled(DepthPass, false);
    switches.OnUndo([material] { material->SetPassEnabled(DepthPass, true); });
}

}  // namespace

// The flags combine freely, and the caller must call `Undo` on the result to get the scenery back.
// A part that the scene lacks may come out null here.
Switches BeachEndlessBench::SwitchOff(unsigned off) const
{
    auto* ground = Scene::First<EndlessGround>();
    auto* waves = Scene::First<WaveRibbons>();

    Switches switches;
    if (off & Off::Pebbles) switches.Disable(Scene::First<PebbleScatter>());
    // Without a `trivialGround` the flag does nothing, and the ground keeps its own material.
    if (off & Off::GroundLit && trivialGround) switches.Set(ground, &EndlessGround::sand, trivialGround);
    if (off & Off::SandFeatures) switches.Ablate(AllSandFeatures);
    // The far sea can be an object of its own or a plane that `EndlessSea` draws, so both are
    // switched off.
    if (off & Off::FarSea) {
        switches.Deactivate("FarSea");
        switches.Set(Scene::First<EndlessSea>(), &EndlessSea::drawPlane, false);
    }
    if (off & Off::FineGrid) Coarsen(ground, switches);
    if (off & Off::Tiles) switches.Disable(Scene::First<GroundTiles>());
    if (off & Off::Waves) switches.Disable(waves);
    if (off & Off::WaveDepthPass && waves) DropDepthPass(waves->material, switches);
    return switches;
}

}  // namespace Quillmarsh::Bench
