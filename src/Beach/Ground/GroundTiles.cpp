/*
 * Bakes the ground around the game camera into the layers of three texture arrays and tells the
 * shaders which tile each layer holds. Before such a camera draws, BakeAround makes the resources
 * if need be, lists the missing tiles, bakes as many as the budget allows and publishes the table
 * of slots. A slot's index is also its layer in all three arrays, so `_slots` and the arrays must
 * be made and dropped together. Listeners to `TileBaked` can add their own marks to a fresh shore
 * layer.
 */
#include "Beach/Ground/GroundTiles.h"

#include "Beach/Ground/PebbleScatter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Beach {
namespace {

// These values are passed to DrawFullScreen as pass numbers, so their order must match the passes
// in the shaders.
enum TilePass { CellsPass, ShorePass };
enum GroundPass { MapAPass, MapBPass };

TexturePtr MakeArray(std::string name, int side, TextureFormat format, int layers)
{
    return Texture::Create({.name = std::move(name),
                            .width = side,
                            .height = side,
                            .format = format,
                            .kind = TextureKind::Array,
                            .layers = layers});
}

MaterialPtr MakeGroundMaterial(const ShaderPtr& groundBake, const Material& sand)
{
    MaterialPtr material = Material::Create(groundBake, "Ground bake");
    material->Set("_BakeRippleDir", sand.GetVector("_RippleDir"));
    material->Set("_BakeRippleScale", sand.GetFloat("_RippleScale"));
    material->Set("_BakeCrackScale", sand.GetFloat("_CrackScale"));
    material->Set("_BakeColorVarScale", sand.GetFloat("_ColorVarScale"));
    return material;
}

}  // namespace

void GroundTiles::OnEnable()
{
    _beforeCamera = Graphics::BeginCamera().Connect([this](Camera& camera) {
        if (camera.type != CameraType::Game) return;
        // MaxSlots is more than the 16 slots of the largest ring, so outside play no tile is left
        // over.
        BakeAround(camera.Object().Position(), Scene::Playing() ? maxBakesPerFrame : MaxSlots);
    });
    Graphics::RequestHooks();
}

void GroundTiles::OnDisable()
{
    _beforeCamera.Disconnect();
    Release();
}

void GroundTiles::BakeAround(Vec3 centre, int budget)
{
    if (!EnsureResources()) return;
    beach.SetGlobals();
    ListMissing(Flat(centre));
    for (int i = 0; i < budget && i < std::ssize(_missing); ++i)
        Bake(_missing[i]);
    if (budget > 0 && std::ssize(_missing) > budget) Graphics::RequestHooks();
    Publish();
}

// Maps A and B stay as they are. The signal lets Footprints stamp its live prints into the wiped
// layer.
void GroundTiles::RebakeNow(Int2 tile)
{
    int slot = 0;
    if (!Holds(tile, slot)) return;
    BakeShore(tile);
    TileBaked(tile, slot);
}

void GroundTiles::Invalidate()
{
    for (Slot& slot : _slots)
        slot.ready = false;
    Graphics::RequestHooks();
}

// Rounds down, not towards zero: x = -0.5 is in tile -1, so tile 0 does not stretch over both
// sides of the origin.
Int2 GroundTiles::TileAt(Vec3 point) const
{
    return {FloorToInt(point.x / tileSize), FloorToInt(point.z / tileSize)};
}

bool GroundTiles::Holds(Int2 tile, int& slot) const
{
    slot = _shore ? SlotOf(tile) : -1;
    Int2 held{0};
    // Tiles a whole ring apart share a slot, so the slot must also name this very tile.
    return SlotHolds(slot, held) && held == tile;
}

bool GroundTiles::SlotHolds(int slot, Int2& tile) const
{
    if (slot < 0 || slot >= std::ssize(_slots)) return false;
    tile = _slots[slot].tile;
    return _slots[slot].ready;
}

bool GroundTiles::EnsureResources()
{
    slotsPerSide = slotsPerSide < 3 ? 2 : 4;
    const int slots = slotsPerSide * slotsPerSide;
    if (_shore && _shore->Desc().layers == slots) return true;
    if (!groundBake || !tileBake || !sandMaterial) return false;

    // Clears the slots as well, so that the resize below leaves each one not ready and no new,
    // empty layer passes for a baked one.
    Release();
    _shore = MakeArray("Tile shore", shoreResolution, TextureFormat::Rgba16F, slots);
    _mapA = MakeArray("Tile map A", mapResolution, TextureFormat::Rgba8, slots);
    _mapB = MakeArray("Tile map B", mapResolution, TextureFormat::Rgba8, slots);
    _groundMaterial = MakeGroundMaterial(groundBake, *sandMaterial);
    _tileMaterial = Material::Create(tileBake, "Tile bake");
    _slots.resize(slots);
    return true;
}

void GroundTiles::Release()
{
    _shore = _mapA = _mapB = _cells = nullptr;
    _groundMaterial = _tileMaterial = nullptr;
    _block = {};
    _slots.clear();
    Publish();
    // Publish has already sent a 0 in the last place, as `_shore` is null; this clears the tile
    // size and slot count too.
    ShaderGlobals().Set("_LD_Tiles", Vec4(0));
}

void GroundTiles::ListMissing(Vec2 centre)
{
    // Picks the ring whose middle is nearest. For x = 20 with 16 m tiles and 4 per side, 1.25 - 2
    // = -0.75 rounds to -1, so tiles -1 to 2 cover -16 to 48 m.
    const Vec2 corner = centre / tileSize - static_cast<float>(slotsPerSide) / 2;
    const Int2 first{RoundToEven(corner.x), RoundToEven(corner.y)};
    _missing.clear();
    for (int x = 0; x < slotsPerSide; ++x)
        for (int z = 0; z < slotsPerSide; ++z)
            if (int slot = 0; !Holds(first + Int2(x, z), slot)) _missing.push_back(first + Int2(x, z));
    std::ranges::sort(_missing, {}, [&](Int2 tile) { return distance(centre, (Vec2(tile) + 0.5f) * tileSize); });
}

void GroundTiles::Bake(Int2 tile)
{
    const int slot = SlotOf(tile);
    BakeShore(tile);

    const Rect rect = LayerRect(tile, mapResolution);
    _block.Set("_BakeRect", Vec4(rect.Min(), rect.Size()));
    Graphics::DrawFullScreen({_mapA, slot}, *_groundMaterial, MapAPass, &_block);
    Graphics::DrawFullScreen({_mapB, slot}, *_groundMaterial, MapBPass, &_block);

    // Set before the signal, so that a listener that calls Holds already finds the new tile.
    _slots[slot] = {tile, true};
    ++_tilesBaked;
    TileBaked(tile, slot);
}

void GroundTiles::BakeShore(Int2 tile)
{
    const Rect rect = ShoreRect(tile);
    const Vec4 cellParams = CellParams();
    if (const int side = ToInt(cellParams.w); !_cells || _cells->Width() != side)
        _cells = Texture::Create({.name = "Pebble cells",
                                  .width = side,
                                  .height = side,
                                  .format = TextureFormat::Rgba16F,
                                  .filter = TextureFilter::Point});

    _block.Set("_TileRect", Vec4(rect.Min(), rect.Size()));
    _block.Set("_CellOrigin", floor(rect.Min() / cellParams.x) - 1.0f);
    _block.Set("_CellParams", cellParams);
    // `_cells` is the target of the next pass, so it must not be bound as its input; the shore
    // pass then reads what was drawn.
    _block.Set("_PebbleCells", TexturePtr());
    Graphics::DrawFullScreen({_cells}, *_tileMaterial, CellsPass, &_block);
    _block.Set("_PebbleCells", _cells);
    Graphics::DrawFullScreen({_shore, SlotOf(tile)}, *_tileMaterial, ShorePass, &_block);
}

void GroundTiles::Publish()
{
    // The table has more entries than there are slots, so the rest must be cleared. An empty slot
    // also names tile (0, 0), and only its `ready` of 0 tells it from the real one.
    _coords.fill(Vec4(0));
    std::ranges::transform(_slots, _coords.begin(), [](const Slot& slot) { return Vec4(slot.tile, slot.ready, 0); });

    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_Tiles", TilesVector());
    globals.Set("_LD_TileTexels", TexelsVector());
    globals.Set("_LD_TileCoords", Coords());
    globals.Set("_LD_TileShore", _shore);
    globals.Set("_LD_TileA", _mapA);
    globals.Set("_LD_TileB", _mapB);
}

int GroundTiles::SlotOf(Int2 tile) const
{
    const int side = _slots.size() == 4 ? 2 : 4;  // As the arrays were made, whatever `slotsPerSide` is by now.
    // For 4 per side, tile (5, -1) gives 3 + 4 * 1 = 7, the same slot as tile (1, 3). Any run of
    // `side` tiles along an axis gets different slots, so the tiles of one ring never collide.
    return Mod(tile.y, side) + side * Mod(tile.x, side);
}

Rect GroundTiles::LayerRect(Int2 tile, int resolution) const
{
    // All but two texels of a side span the tile itself: at 512 texels and 16 m, the apron is 16 /
    // 510, about 0.031 m. It depends on the resolution, so the shore map and maps A and B cover
    // slightly different ground.
    const float apron = tileSize / static_cast<float>(resolution - 2);
    const Vec2 corner = Vec2(tile) * tileSize - apron;
    return {corner.x, corner.y, tileSize + 2 * apron, tileSize + 2 * apron};
}

/// The pebbles' cell size, density and bedding, and the cells per side that a shore layer can touch.
Vec4 GroundTiles::CellParams() const
{
    constexpr Vec3 WithoutPebbles{PebbleScatter::DefaultCellSize, 1, 0.12f};
    const Vec3 rule = pebbles ? Vec3(pebbles->cellSize, pebbles->density, pebbles->bedding) : WithoutPebbles;
    // With cells of 0.5 m, a layer 16.06 m wide spans 32.1 cells, which can touch 34. One more on
    // each side makes 36 = 33 + 3, and BakeShore starts its grid one cell early to match.
    return {rule, std::ceil(ShoreRect({0, 0}).width / rule.x) + 3};
}

}  // namespace Quillmarsh::Beach
