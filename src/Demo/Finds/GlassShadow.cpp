/*
 * Replaces the shadow of a piece of sea glass with a tinted one that a material draws.
 * Measurements of the whole find go into one property block, which the added shadow renderers
 * share.
 */
#include "Demo/Finds/GlassShadow.h"

#include "Demo/Walker/DemoGround.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {

Color GlassLight(std::string_view asset)
{
    constexpr std::pair<std::string_view, Color> Tints[] = {
        {"green", {0.45f, 0.85f, 0.5f}}, {"brown", {0.85f, 0.55f, 0.3f}}, {"blue", {0.4f, 0.6f, 1}},
        {"red", {1, 0.4f, 0.35f}},       {"aqua", {0.5f, 0.95f, 0.9f}},   {"purple", {0.75f, 0.5f, 0.95f}},
    };
    for (const auto& [word, tint] : Tints)
        if (word == SecondWord(asset)) return tint;
    // Any other word, clear glass among them, gives a nearly white light.
    return {0.95f, 0.97f, 1};
}

void AddGlassShadow(const DemoFind& find, const MaterialPtr& material, const DemoGround& ground, float groundY)
{
    // World bounds, so the find must already be in its final pose; moving it later does not update
    // the block.
    const Bounds bounds = LookDev::LookDevObjectSeating::WorldBounds(find.Object());
    const auto block = std::make_shared<PropertyBlock>();
    block->Set("_Tint", GlassLight(find.asset));
    block->Set("_GroundY", groundY);
    block->Set("_Radius", std::max(bounds.extents.x, bounds.extents.z));
    // Never negative, even if the piece is sunk wholly below `groundY`.
    block->Set("_Height", std::max(bounds.Max().y - groundY, 0.0f));
    block->Set("_Centre", bounds.centre);
    block->Set("_GroundNormal", ground.Normal(Flat(bounds.centre)));

    find.beachChild->ForEachInChildren<MeshRenderer>([&](MeshRenderer& glass) {
        // Neither renderer casts a shadow of its own: the glass would bring back the black one,
        // and the added copy of its mesh would do the same.
        glass.castShadows = false;
        auto& shadow = glass.Object().AddChild("GlassShadow").Add<MeshRenderer>(glass.mesh, material);
        shadow.block = block;
        shadow.castShadows = false;
        shadow.receiveShadows = false;
    });
}

}  // namespace Quillmarsh::Demo
