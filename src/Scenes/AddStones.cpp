/*
 * Adds the pebble scatter to either shore, and headlands to the endless one. It follows AddGround,
 * whose tiles and beach shape it picks up.
 */
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Ground/PebbleScatter.h"
#include "Beach/Model/Cove.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

using namespace Beach;

void AddStones(Shore shore)
{
    // Null in the cove, which has no tiles. The pebbles then take the cove's own shape.
    auto* tiles = Scene::First<GroundTiles>();

    auto& pebbles = Scene::Create("Pebbles").Add<PebbleScatter>();
    pebbles.scatter = Shader::Find("Hidden/Quillmarsh/Beach/PebbleScatter");
    pebbles.material = Material::Load("Pebble");
    pebbles.meshes = PebbleMeshSet::Make();
    pebbles.applier = Scene::First<LookDev::LookDevProfileApplier>();
    pebbles.lodAngular = {0.017f, 0.09f};
    pebbles.bedding = 0.2f;
    pebbles.tiles = tiles;
    pebbles.beach = tiles ? tiles->beach : Cove::Shape;
    // The link goes both ways: the tiles must know the pebbles as well.
    if (tiles) tiles->pebbles = pebbles;

    if (shore == Shore::Endless) {
        auto& headlands = Scene::Create("Headlands").Add<EndlessHeadlands>();
        headlands.material = Material::Load("Rock");
        headlands.tiles = tiles;
    }
}

}  // namespace Quillmarsh::Scenes
