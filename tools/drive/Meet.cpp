/*
 * Finds the nearest shown animal or sign of a kind and places the walker a set distance from it,
 * facing it. SoughtOf turns the word into a scene object and perhaps a mesh name, NearestShown
 * searches the renderers below that object, and Meet works out where to stand and look. The walker
 * is left alone until both searches have succeeded.
 */
#include "Meet.h"

#include "Beach/Critters/Birds/GroundGulls.h"
#include "Beach/Critters/Birds/Sanderlings.h"
#include "Beach/Critters/Crabs/GhostCrabs.h"
#include "Beach/Critters/Signs/BeachSigns.h"
#include "Beach/Critters/Small/BeachHoppers.h"
#include "Beach/Critters/Small/SwashCritters.h"
#include "Beach/Ground/GroundTiles.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Drive {
namespace {

using namespace Beach;

/// What `meet` looks for: the renderers under one kind of life, all but burrows, or only those of one mesh.
struct Sought {
    const SceneObject* life = nullptr;
    std::string_view mesh;  ///< Empty for any animal.
};

Sought SoughtOf(std::string_view kind)
{
    // Null when the scene has none of that life, so Meet gives the same answer for an unknown kind
    // and an absent one.
    const auto object = [](const auto* life) { return life ? &life->Object() : nullptr; };
    if (kind == "crab") return {object(Scene::First<GhostCrabs>())};
    if (kind == "gull") return {object(Scene::First<GroundGulls>())};
    if (kind == "sanderling") return {object(Scene::First<Sanderlings>())};
    if (kind == "hopper") return {object(Scene::First<BeachHoppers>())};
    if (kind == "swash") return {object(Scene::First<SwashCritters>())};
    if (kind == "burrow") return {object(Scene::First<GhostCrabs>()), "Burrow"};
    if (kind == "cast") return {object(Scene::First<BeachSigns>()), "Lugworm cast"};
    return {};
}

/// The middle of the nearest thing shown that is sought; a burrow is no animal.
std::optional<Vec3> NearestShown(const Sought& sought, Vec3 from)
{
    std::optional<Vec3> nearest;
    sought.life->ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.Object().Active()) return;
        const std::string_view mesh = renderer.mesh->Name();
        // Crabs and burrows are sought under the same object: "crab" skips the burrow meshes,
        // "burrow" skips all others.
        if (sought.mesh.empty() ? mesh == "Burrow" : mesh != sought.mesh) return;
        const Vec3 at = renderer.WorldBounds().centre;
        if (!nearest || distance(at, from) < distance(*nearest, from)) nearest = at;
    });
    return nearest;
}

}  // namespace

Result<> Meet(GameDriver& game, std::string_view kind, float metres, std::optional<float> eye)
{
    auto* walker = Scene::First<Demo::WalkerBody>();
    if (!walker) return Failure{"the scene has no walker"};
    const Sought sought = SoughtOf(kind);
    if (!sought.life) return Failure{"there is no life '" + std::string(kind) + "'"};
    const std::optional<Vec3> animal = NearestShown(sought, walker->Feet());
    if (!animal) return Failure{"no " + std::string(kind) + " is shown"};

    const Vec2 towards = Flat(*animal) - Flat(walker->Feet());
    // Feet within a millimetre of the animal give no direction to normalize, so Sea stands in for
    // it.
    const Vec2 way = length(towards) > 1e-3f ? normalize(towards) : BeachFunction::Sea;
    const Vec2 feet = Flat(*animal) - way * metres;
    if (eye) walker->eyeHeight = *eye;
    const auto* tiles = Scene::First<GroundTiles>();
    const float ground = BeachFunction::Height(tiles ? tiles->beach : BeachParams::Default(), feet);
    // Positive when the eyes are above the animal's middle: 1 m above it at 1 m away gives 45
    // degrees. The eye height must be set before this.
    const float pitch = std::atan2(ground + walker->eyeHeight - animal->y, metres) * Rad2Deg;
    walker->Place(AtHeight(feet, ground), YawOf(way), pitch);
    game.Step();
    return {};
}

}  // namespace Quillmarsh::Drive
