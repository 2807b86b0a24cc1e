#include "Beach/Ground/Footprints.h"
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Ground/PebbleScatter.h"
#include "Beach/Model/Cove.h"
#include "Beach/Scenery/EndlessGround.h"
#include "Beach/Scenery/EndlessSea.h"
#include "Beach/Scenery/WaveRibbons.h"
#include "Demo/Walker/DemoGround.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using namespace Beach;

/// The sea's plane is the surface of the shallows too, so it begins inland of the deepest bay.
constexpr float SeaFrom = -50;
/// The beach is smooth enough for this to follow it closely, and slivers of triangles are dear to shade.
constexpr GroundGrid Grid{.nearStep = 0.4f, .nearHalf = 10, .growth = 1.09f};

/// Sand paints the pebbles that are too far away to be drawn, so it must know their grid.
MaterialPtr LoadSand(std::string_view name)
{
    MaterialPtr sand = Material::Load(name);
    if (sand) sand->Set("_PebbleCellSize", PebbleScatter::DefaultCellSize);
    return sand;
}

GroundTiles& AddEndlessBeach(SceneObject& root)
{
    const MaterialPtr sand = LoadSand("Sand");
    auto& tiles = root.Add<GroundTiles>();
    tiles.groundBake = Shader::Find("Hidden/Quillmarsh/Beach/GroundBake");
    tiles.tileBake = Shader::Find("Hidden/Quillmarsh/Beach/TileBake");
    tiles.sandMaterial = sand;

    auto& ground = root.Add<EndlessGround>();
    ground.sand = sand;
    static_cast<GroundGrid&>(ground) = Grid;

    auto& sea = root.Add<EndlessSea>();
    sea.material = Material::Load("Sea");
    sea.nearOffset = SeaFrom;
    sea.clearAbsorb = {0.72f, 0.33f, 0.34f};  // A northern sea is green.

    auto& breakers = root.Add<WaveRibbons>();
    breakers.material = Material::Load("Breakers");
    breakers.behind = 4.5f;
    breakers.ahead = 2.2f;
    return tiles;
}

void AddCovePart(SceneObject& root, const std::string& name, MeshData data, MaterialPtr material)
{
    MeshPtr mesh = Mesh::Create(name, std::move(data));
    mesh->SetLocalBounds({mesh->LocalBounds().centre, mesh->LocalBounds().extents + Up * 20.0f});
    root.AddChild(name).Add<MeshRenderer>(std::move(mesh), std::move(material)).castShadows = false;
}

/// The triangles of a grid that lie on the cove's maps, or the others.
MeshData PartOf(const MeshData& grid, bool mapped)
{
    MeshData part{.positions = grid.positions};
    for (auto corner = grid.indices.begin(); corner != grid.indices.end(); corner += 3)
        if (Cove::Mapped.Contains(Flat(grid.positions[*corner])) == mapped)
            part.AddTriangle(corner[0], corner[1], corner[2]);
    return part;
}

void AddCove(SceneObject& root, LookDev::LookDevProfileApplier& applier)
{
    applier.shoreMap = DataMap::Load(Cove::ShoreMapFile);
    applier.shoreMapRect = Cove::Mapped;
    applier.groundMapA = Texture::Load(Cove::GroundMapAFile);
    applier.groundMapB = Texture::Load(Cove::GroundMapBFile);
    applier.groundDetail = Texture::Load(Cove::GroundDetailFile);
    applier.groundTile = 7;
    Cove::Shape.SetGlobals();

    const MaterialPtr sand = LoadSand("CoveSand");
    const MeshData grid = Grid.Build();
    AddCovePart(root, "Beach", PartOf(grid, true), sand);
    AddCovePart(root, "FarBeach", PartOf(grid, false), sand);
    AddCovePart(root, "FarSea", SeaPlane{.nearOffset = SeaFrom}.Build(), Material::Load("CoveSea"));
}

}  // namespace

void AddGround(Shore shore)
{
    SceneObject& root = Scene::Create("Ground");
    auto& ground = root.Add<Demo::DemoGround>();
    ground.applier = Scene::First<LookDev::LookDevProfileApplier>();
    if (shore == Shore::Endless)
        ground.tiles = AddEndlessBeach(root);
    else if (ground.applier)
        AddCove(root, *ground.applier);
}

void AddFootprints()
{
    auto* tiles = Scene::First<GroundTiles>();
    if (!tiles) return;
    auto& prints = tiles->Object().Add<Footprints>();
    prints.tiles = tiles;
    prints.applier = Scene::First<LookDev::LookDevProfileApplier>();
    prints.stampShader = Shader::Find("Hidden/Quillmarsh/Beach/FootprintStamp");
    prints.walker = Scene::First<Demo::WalkerBody>()->Object();
}

}  // namespace Quillmarsh::Scenes
