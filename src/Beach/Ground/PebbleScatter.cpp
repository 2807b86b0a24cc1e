/*
 * Scatters pebbles around each game or scene view camera on the GPU and draws them without the
 * positions ever coming back to the CPU. Before a camera draws, its view, the holes and the ground
 * go into `_values`, the kernels fill the instance records and draw arguments, and Draw submits
 * one indirect call per bucket, that is, per level and shape. Only two things are read back, both
 * some time later: the candidates of a pick, which go to its callback, and the instance counts.
 */
#include "Beach/Ground/PebbleScatter.h"

#include "Beach/Ground/GroundTiles.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "LookDev/Look/LookDevProfileApplier.h"

#include <cstring>

namespace Quillmarsh::Beach {
namespace {

constexpr int GroupSide = 8;                         ///< Cells per side of one work group.
constexpr float PickPatience = 1;                    ///< Seconds after which a pick that has not answered gives way.
constexpr float TanHalfReferenceView = 0.52056706f;  ///< The detail thresholds are given for a 55 degree view.

/// What the "Pick" kernel says of one cell.
struct Candidate {
    // The bytes are copied straight from the buffer that the kernel writes, so the order and sizes
    // of these fields must match the shader's.
    Vec3 centre;
    float yaw;
    Vec3 halfSize;
    float shape;
    float score;  ///< Lower is better.
    Vec2 cell;
    float valid;
};

using Candidates = std::array<Candidate, std::size_t{PebbleScatter::PickDim} * PebbleScatter::PickDim>;
using Commands = std::array<IndirectCommand, PebbleScatter::Buckets>;

template <class T>
std::optional<T> FromBytes(std::span<const std::uint8_t> bytes)
{
    // An answer of any other size counts as none. Copying the bytes avoids reading a T through a
    // pointer that may not be aligned for it.
    if (bytes.size() != sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

std::optional<PebbleScatter::Picked> Best(const Candidates& candidates)
{
    const Candidate* best = nullptr;
    // On equal scores the earlier candidate stays. The kernel gives flags and whole numbers as
    // floats, hence the 0.5 here and the rounding below.
    for (const Candidate& candidate : candidates)
        if (candidate.valid > 0.5f && (!best || candidate.score < best->score)) best = &candidate;
    if (!best) return std::nullopt;
    return {{{RoundToEven(best->cell.x), RoundToEven(best->cell.y)},
             best->centre,
             best->halfSize,
             best->yaw,
             RoundToEven(best->shape)}};
}

Int2 CellAt(Vec2 point, float cellSize)
{
    return {FloorToInt(point.x / cellSize), FloorToInt(point.y / cellSize)};
}

}  // namespace

// Returns false while another pick is waiting, unless that one has waited a second. Replacing a
// pick that was already dispatched does not cancel it: its callback has moved into the read-back
// and still gets its own answer.
bool PebbleScatter::Pick(const Ray& ray, Vec3 groundHit, PickDone done)
{
    if (!Live() || (_pick.busy && Time::Unscaled() - _pick.acceptedAt < PickPatience)) return false;
    _pick = {ray, groundHit, std::move(done), Time::Unscaled(), _pick.number + 1, true};
    Graphics::RequestHooks();
    return true;
}

void PebbleScatter::OnEnable()
{
    _beforeCamera = Graphics::BeginCamera().Connect([this](Camera& camera) { BeforeCamera(camera); });
}

void PebbleScatter::OnDisable()
{
    _beforeCamera.Disconnect();
    // The buffers are entered in `_values` only when EnsureBuffers creates them, so both must be
    // dropped together.
    _values = {};
    _args = _instances = _pickOut = nullptr;
    _pick.busy = false;
}

void PebbleScatter::BeforeCamera(Camera& camera)
{
    if ((camera.type != CameraType::Game && camera.type != CameraType::SceneView) || !EnsureBuffers()) return;
    // The extra cell is for a disc that starts partway into one. A radius of 10 m with cells of
    // 0.3 m gives 67 + 1 = 68 cells, and rounding up gives 9 groups of 8.
    const int gridDim = CeilToInt(2 * radius / cellSize) + 1;
    const int groups = (gridDim + GroupSide - 1) / GroupSide;
    _values.Set("_GridDim", gridDim);
    SetView(camera);
    SetHoles(Flat(camera.Object().Position()));
    SetGround();

    // Every camera reuses the same buffers, so all three kernels run anew for each one, in this
    // order and before Draw, which takes its instance counts from `_Args`.
    scatter->Dispatch("ResetArgs", {1, 1, 1}, _values);
    scatter->Dispatch("Scatter", {groups, groups, 1}, _values);
    scatter->Dispatch("ClampArgs", {1, 1, 1}, _values);
    // Dispatching empties `done`, so a pick that is still busy is not sent twice.
    if (_pick.busy && _pick.done && camera.type == CameraType::Game) DispatchPick();
    Draw(camera);
    CountVisible();
}

bool PebbleScatter::EnsureBuffers()
{
    if (!scatter || !material || !meshes) return false;
    const std::size_t instanceBytes = DrawCall::InstanceRecordSize * Buckets * maxPerBucket;
    // A changed `maxPerBucket` changes this size and so has the buffers made again.
    if (_instances && _instances->Size() == instanceBytes) return true;

    Commands commands;
    // Buckets are numbered like the meshes, level * Shapes + shape, and Draw undoes this: bucket
    // 10 is level 1, shape 2.
    for (int bucket = 0; bucket < Buckets; ++bucket)
        commands[bucket].indexCount = static_cast<std::uint32_t>(meshes->meshes[bucket]->Data().indices.size());
    _args = GpuBuffer::Create(sizeof commands, commands.data());
    _instances = GpuBuffer::Create(instanceBytes);
    _values.Set("_Args", _args);
    _values.Set("_Instances", _instances);
    _values.Set("_Buckets", Buckets);
    _values.Set("_MaxPerBucket", maxPerBucket);
    return true;
}

void PebbleScatter::SetView(const Camera& camera)
{
    const Vec3 eye = camera.Object().Position();
    // 1 at a view of 55 degrees and about 1.94 at 30, where pebbles look larger. The least angle
    // of 1 degree keeps the tangent away from zero.
    const float zoom = TanHalfReferenceView / std::tan(std::max(camera.fieldOfView, 1.0f) * Deg2Rad / 2);
    _values.Set("_CellOrigin", CellAt(Flat(eye) - radius, cellSize));
    _values.Set("_CameraPos", eye);
    _values.Set("_Planes", camera.ViewFrustum().planes);
    _values.Set("_Radius", radius);
    _values.Set("_LodAngular", Vec3(lodAngular, zoom));
}

void PebbleScatter::SetGround()
{
    _values.Set("_CellSize", cellSize);
    _values.Set("_Density", density);
    _values.Set("_LeastCover", leastCover);
    _values.Set("_Bedding", bedding);
    _values.Set("_BF_Coast", beach.CoastVector());
    _values.Set("_BF_Shape", beach.ShapeVector());
    _values.Set("_BF_Head", beach.HeadVector());

    const bool mapped = useShoreMap && applier && applier->shoreMap;
    // Without a map, the unit square keeps the division by its size below finite.
    const Rect area = mapped ? applier->shoreMapRect : Rect{0, 0, 1, 1};
    _values.Set("_ShoreMap", mapped ? applier->shoreMap->AsTexture() : nullptr);
    _values.Set("_ShoreMapRect", Vec4(area.Min(), 1.0f / area.Size()));
    _values.Set("_UseShoreMap", mapped ? 1 : 0);

    const bool tiled = tiles && tiles->Live() && tiles->ShoreArray();
    _values.Set("_TileShore", tiled ? tiles->ShoreArray() : nullptr);
    // The last place of TilesVector is 1 only when there is a shore array, so zeros here mean no
    // tiles, and the texels and table can stay unset.
    _values.Set("_Tiles", tiled ? tiles->TilesVector() : Vec4(0));
    if (!tiled) return;
    _values.Set("_TileTexels", tiles->TexelsVector());
    _values.Set("_TileCoords", tiles->Coords());
}

void PebbleScatter::DispatchPick()
{
    if (!_pickOut) _pickOut = GpuBuffer::Create(sizeof(Candidates));
    // Puts the hit near the middle of the square of PickDim by PickDim cells that is searched.
    _values.Set("_PickOrigin", CellAt(Flat(_pick.groundHit), cellSize) - PickDim / 2);
    _values.Set("_PickRayOrigin", _pick.ray.origin);
    _values.Set("_PickRayDir", Normalized(_pick.ray.direction));
    _values.Set("_PickTolerance", pickTolerance * Deg2Rad);
    _values.Set("_PickOut", _pickOut);
    scatter->Dispatch("Pick", {1, 1, 1}, _values);

    _pickOut->ReadBack(
        [self = Ref<PebbleScatter>(*this), number = _pick.number, done = std::exchange(_pick.done, {})](auto bytes) {
            // A scatter that has been destroyed drops the answer without calling `done`. Otherwise
            // `done` is called even if nothing was found or the answer is unusable.
            if (!self) return;
            // An answer so late that another pick has been accepted must not call that one off.
            if (self->_pick.number == number) self->_pick.busy = false;
            const auto candidates = FromBytes<Candidates>(bytes);
            done(candidates ? Best(*candidates) : std::nullopt);
        });
}

void PebbleScatter::Draw(Camera& camera)
{
    // The CPU does not know where the pebbles lie, so a box around the camera stands for all of
    // them in each bucket's call.
    constexpr float HalfHeight = 10;
    material->Set("_CellSize", cellSize);
    for (int bucket = 0; bucket < Buckets; ++bucket)
        Graphics::Submit({.mesh = meshes->Get(bucket / Shapes, bucket % Shapes),
                          .material = material,
                          .worldBounds = Bounds{camera.Object().Position(), {radius, HalfHeight, radius}},
                          .camera = camera,
                          .layer = Object().layer,
                          .commands = _args,
                          .command = bucket,
                          .records = _instances,
                          .firstRecord = bucket * maxPerBucket});
}

void PebbleScatter::CountVisible()
{
    // At most one read-back is under way, so the count lags behind and some frames are not
    // counted. The flag is cleared before the answer is checked, or one unusable answer would stop
    // the counting for good.
    if (std::exchange(_counting, true)) return;
    _args->ReadBack([self = Ref<PebbleScatter>(*this)](auto bytes) {
        if (!self) return;
        self->_counting = false;
        const auto commands = FromBytes<Commands>(bytes);
        if (!commands) return;
        self->_visibleCount = 0;
        for (const IndirectCommand& command : *commands)
            self->_visibleCount += static_cast<int>(command.instanceCount);
    });
}

}  // namespace Quillmarsh::Beach
