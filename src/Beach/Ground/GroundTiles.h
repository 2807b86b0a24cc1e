#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Quillmarsh::Beach {

class PebbleScatter;

/// Holds the scene's beach, and keeps a ring of square tiles of it baked around the camera, so that shaders look
/// the ground up (Beach/Tiles.glsl) instead of working it out for every pixel.
///
/// The ring is a cache that wraps around: a tile keeps its slot while the camera moves, and one that enters takes
/// the slot of one that has left.
class GroundTiles : public Component {
public:
    static constexpr int MaxSlots = 25;  ///< The length of the shaders' table of slots.

    ShaderPtr groundBake;      ///< Its passes draw map A and map B.
    ShaderPtr tileBake;        ///< Its passes draw the pebble cells and the shore map.
    MaterialPtr sandMaterial;  ///< Gives the scales of the ground maps' patterns.
    Ref<PebbleScatter> pebbles;
    BeachParams beach = BeachParams::Default();
    float tileSize = 16;   ///< Metres.
    int slotsPerSide = 4;  ///< Forced to 2 or 4, so that shaders can mask instead of divide.
    int shoreResolution = 512;
    int mapResolution = 384;
    int maxBakesPerFrame = 1;  ///< While playing; otherwise the whole ring is baked at once.

    /// Raised with the tile and its slot whenever a shore map has been drawn afresh.
    Signal<Int2, int> TileBaked;

    /// Bakes up to `budget` of the tiles that are missing around a point, nearest first, and publishes the ring.
    void BakeAround(Vec3 centre, int budget);
    /// Draws a held tile's shore map again, which wipes whatever was stamped into it.
    void RebakeNow(Int2 tile);
    /// Has every tile baked again; call it after changing a setting.
    void Invalidate();

    Int2 TileAt(Vec3 point) const;
    /// Whether a tile is baked. `slot` gets its slot in any case, or -1 before there are any.
    bool Holds(Int2 tile, int& slot) const;
    bool SlotHolds(int slot, Int2& tile) const;
    /// The ground that a tile's shore map covers, with its apron of one texel.
    Rect ShoreRect(Int2 tile) const { return LayerRect(tile, shoreResolution); }
    /// Full bakes so far.
    int TilesBaked() const { return _tilesBaked; }

    const TexturePtr& ShoreArray() const { return _shore; }
    const TexturePtr& MapAArray() const { return _mapA; }
    Vec4 TilesVector() const { return {tileSize, 1 / tileSize, slotsPerSide, _shore ? 1 : 0}; }
    Vec4 TexelsVector() const { return {shoreResolution, mapResolution, 0, 0}; }
    /// Per slot: its tile, and 1 once that is baked.
    std::span<const Vec4> Coords() const { return _coords; }

private:
    struct Slot {
        Int2 tile{0};
        bool ready = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool EnsureResources();
    void Release();
    void ListMissing(Vec2 centre);
    void Bake(Int2 tile);
    void BakeShore(Int2 tile);
    void Publish();

    int SlotOf(Int2 tile) const;
    Rect LayerRect(Int2 tile, int resolution) const;
    Vec4 CellParams() const;

    TexturePtr _shore;
    TexturePtr _mapA;
    TexturePtr _mapB;
    TexturePtr _cells;
    MaterialPtr _groundMaterial;
    MaterialPtr _tileMaterial;
    PropertyBlock _block;
    std::vector<Slot> _slots;
    std::vector<Int2> _missing;
    std::array<Vec4, MaxSlots> _coords{};
    int _tilesBaked = 0;
    Connection _beforeCamera;
};

}  // namespace Quillmarsh::Beach
