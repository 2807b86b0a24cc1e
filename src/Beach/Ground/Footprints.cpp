/*
 * Lays prints behind the walker and keeps their marks in the ground tiles up to date. A new print
 * is stamped at once into the tiles under it, while prints that are fading, washed away or over
 * the limit queue their tiles for a rebake. A few queued tiles are rebaked per frame, and the
 * `TileBaked` signal brings each bake back here, where the prints still in `_prints` are drawn
 * again. So a print must leave the list before its tile is rebaked, or its mark returns.
 */
#include "Beach/Ground/Footprints.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/SwashClock.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float PrintRadius = 0.2f;  ///< Metres from its middle within which a print marks the sand.
constexpr float FreshShare = 0.25f;  ///< Of its life, before a print begins to fade.
constexpr int RebakesPerFrame = 2;

// A print near an edge marks more than one tile: with 16 m tiles, one at x = 15.9 reaches from
// 15.7 to 16.1 and so visits tiles 0 and 1. The 64-bit counters let the loops end even if `high`
// is the largest int.
void ForEachTileUnder(const GroundTiles& tiles, const Footprints::Print& print, auto&& visit)
{
    const Int2 low = tiles.TileAt(print.pos - PrintRadius);
    const Int2 high = tiles.TileAt(print.pos + PrintRadius);
    for (std::int64_t x = low.x; x <= high.x; ++x)
        for (std::int64_t z = low.y; z <= high.y; ++z)
            visit(Int2(x, z));
}

// The sign of the last number tells the foot and its size the depth, so a left print at half depth
// sends -0.5.
Vec4 BatchElement(const Footprints::Print& print)
{
    return {print.pos.x, print.pos.z, print.yaw, print.side * print.Depth(Time::Now())};
}

}  // namespace

float Footprints::Print::Depth(float now) const
{
    return 1 - Smoothstep(((now - made) / std::max(life, 0.001f) - FreshShare) / (1 - FreshShare));
}

void Footprints::OnEnable()
{
    if (tiles) _tileBaked = tiles->TileBaked.Connect([this](Int2 tile, int slot) { Restamp(tile, slot); });
}

void Footprints::OnDisable()
{
    _tileBaked.Disconnect();
}

void Footprints::LateUpdate()
{
    if (!walker || !EnsureMaterial()) return;
    FollowWalker();
    Age();
    RebakeSome();
}

void Footprints::AddOthers(std::span<const float> flat)
{
    constexpr std::size_t RecordSize = 5;
    if (!EnsureMaterial()) return;
    for (; flat.size() >= RecordSize; flat = flat.subspan(RecordSize)) {
        // One bad number drops its own record but not those after it. A rest of fewer than five
        // numbers is ignored.
        if (!std::ranges::all_of(flat.first(RecordSize), [](float value) { return std::isfinite(value); })) continue;
        const Vec2 ground{flat[0], flat[1]};
        const float age = std::max(flat[4], 0.0f);
        const Vec3 pos = AtHeight(ground, BeachFunction::Height(tiles->beach, ground));
        const Print print = MakePrint(pos, flat[2], flat[3] > 0 ? 1 : -1, age);
        if (print.life > age && print.washAt > Time::Now()) Add(print);
    }
}

float Footprints::WashTime(Vec3 point, float age) const
{
    constexpr float FarthestShare = 0.97f;
    const auto* profile = applier && tiles ? applier->Current() : nullptr;
    if (!profile) return Never;

    const auto swash = LookDev::SwashClock::Of(*profile, Time::Now());
    const float share = BeachFunction::SwashDistance(tiles->beach, Flat(point)) / std::max(swash.reach, 0.1f);
    if (share >= FarthestShare) return Never;

    const float cover = swash.CoverPhase(share);
    const float phase = swash.Phase(BeachFunction::AlongShore(Flat(point)));
    // The first run-up to cover the point after the mark was made. At a period of 10 s, phase 3.5
    // and cover 0.2, a new mark gets wave 4 and is covered in 7 s; one made 5 s ago gets wave 3,
    // which came 3 s ago, so AddOthers drops it.
    const float wave = std::floor(phase - age / swash.period - cover) + 1;
    return Time::Now() + swash.period * (wave + cover - phase);
}

void Footprints::FollowWalker()
{
    constexpr float Jump = 1.5f;
    constexpr float StandingStill = 0.0001f;

    const Vec3 feet = walker->Position();
    const Vec2 move = Flat(feet) - _lastPosition.value_or(Flat(feet));
    const float moved = length(move);
    _lastPosition = Flat(feet);
    if (moved > Jump) _walked = 0;
    // A jump leaves no print and starts the stride anew. Standing still has to return here, before
    // the division by `moved`.
    if (moved > Jump || moved <= StandingStill) return;

    _walked += moved;
    if (_walked < stride) return;
    // The rest is carried over to keep the spacing even: 0.40 m walked at a stride of 0.36 m
    // leaves 0.04 m for the next print.
    _walked -= stride;

    const Vec2 ahead = move / moved;
    const Vec3 aside = Vec3(ahead.y, 0, -ahead.x) * (_nextSide * gauge * 0.5f);
    const Print print = MakePrint(feet + aside, std::atan2(ahead.x, ahead.y), _nextSide, 0);
    _nextSide = -_nextSide;
    Add(print);
    PrintMade(print.pos, print.yaw, print.side);
}

Footprints::Print Footprints::MakePrint(Vec3 pos, float yaw, float side, float age) const
{
    return {pos, yaw, side, WashTime(pos, age), Time::Now() - age, LifeAt(pos)};
}

// A full wind cuts the life on dry sand to 240 * 0.35 = 84 s; on wet sand the wind changes
// nothing.
float Footprints::LifeAt(Vec3 point) const
{
    constexpr float LostToFullWind = 0.65f;
    const auto* profile = applier ? applier->Current() : nullptr;
    const float reach = profile ? profile->swashReach : LookDev::SwashClock().reach;
    if (BeachFunction::SwashDistance(tiles->beach, Flat(point)) < reach + wetBand) return wetLife;
    return dryLife * (1 - LostToFullWind * Clamp01(LookDev::Weather::Wind()));
}

void Footprints::Add(const Print& print)
{
    _prints.push_back(print);
    if (std::ssize(_prints) > maxPrints) {
        QueueRebake(_prints.front());
        _prints.pop_front();
    }
    Stamp(print);
}

void Footprints::Age()
{
    const float now = Time::Now();
    const bool fadePass = now >= _nextFade;
    if (fadePass) _nextFade = now + fadeEvery;

    const auto gone = [now](const Print& print) { return now >= print.washAt || now - print.made >= print.life; };
    // Prints that are gone queue their tiles at once, fading ones only on a fade pass. This comes
    // before the erase, which forgets where the gone prints lay.
    for (auto print = _prints.rbegin(); print != _prints.rend(); ++print)
        if (gone(*print) || (fadePass && now - print->made > FreshShare * print->life)) QueueRebake(*print);
    std::erase_if(_prints, gone);
}

void Footprints::QueueRebake(const Print& print)
{
    ForEachTileUnder(*tiles, print, [&](Int2 tile) {
        if (std::ranges::find(_rebakeQueue, tile) == _rebakeQueue.end()) _rebakeQueue.push_back(tile);
    });
}

void Footprints::RebakeSome()
{
    // A tile that is no longer held uses up a turn without being drawn; Restamp gives it its
    // prints when it is next baked.
    for (int i = 0; i < RebakesPerFrame && !_rebakeQueue.empty(); ++i) {
        const Int2 tile = _rebakeQueue.front();
        _rebakeQueue.erase(_rebakeQueue.begin());
        tiles->RebakeNow(tile);
    }
}

bool Footprints::EnsureMaterial()
{
    if (!_material && tiles) _material = Material::Create(stampShader, "Footprints");
    return _material && tiles;
}

void Footprints::Stamp(const Print& print)
{
    _batch[0] = BatchElement(print);
    ForEachTileUnder(*tiles, print, [&](Int2 tile) {
        if (int slot = 0; tiles->Holds(tile, slot)) DrawBatch(tile, slot, 1);
    });
}

void Footprints::Restamp(Int2 tile, int slot)
{
    if (_prints.empty() || !EnsureMaterial()) return;
    const Rect layer = tiles->ShoreRect(tile);
    // Widened so that a print whose middle lies outside the layer but whose edge reaches in is
    // drawn too.
    const Rect within = Rect::Between(layer.Min() - PrintRadius, layer.Max() + PrintRadius);
    int count = 0;
    for (const Print& print : _prints) {
        if (!within.Contains(Flat(print.pos))) continue;
        _batch[count++] = BatchElement(print);
        // 150 prints go out as 64, 64 and 22.
        if (count == BatchSize) DrawBatch(tile, slot, std::exchange(count, 0));
    }
    if (count > 0) DrawBatch(tile, slot, count);
}

void Footprints::DrawBatch(Int2 tile, int slot, int count)
{
    const Rect layer = tiles->ShoreRect(tile);
    _block.Set("_TileRect", Vec4(layer.Min(), layer.Size()));
    _block.Set("_Prints", std::span<const Vec4>(_batch));
    _block.Set("_PrintCount", count);
    Graphics::DrawFullScreen({tiles->ShoreArray(), slot}, *_material, 0, &_block);
}

}  // namespace Quillmarsh::Beach
