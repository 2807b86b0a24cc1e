/*
 * Looks for a spot on a model where a highlight would appear for a given light and eye. `Seek`
 * tries random samples, which `SamplesOf` makes on first use and keeps by the model's identity.
 * They come from the mesh vertices, or from a dome over the bounds if no mesh can supply any.
 * Being in model space, they stay valid when the model moves or turns.
 */
#include "Demo/Finds/GlintPoints.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

constexpr std::size_t SamplesPerMesh = 48;
constexpr int SamplesOfBounds = 24;
constexpr int Tries = 6;

}  // namespace

std::optional<Vec3> GlintPoints::Seek(const SceneObject& model, Vec3 toLight, Vec3 eye, float leastFacing)
{
    const std::vector<Sample>& samples = SamplesOf(model);
    std::optional<Vec3> best;
    for (int i = 0; i < Tries; ++i) {
        // There is always something to draw from, because the dome fallback yields a fixed number
        // of samples.
        const Sample& sample = samples[Random::RangeInt(0, static_cast<int>(samples.size()))];
        const Vec3 point = model.ToWorld(sample.point);
        // A surface mirrors the light into the eye when its normal points half-way between the two
        // directions.
        const Vec3 halfWay = Normalized(toLight + Normalized(eye - point));
        const float facing = dot(Normalized(model.Rotation() * sample.normal), halfWay);
        if (facing <= leastFacing) continue;
        // Raising the bar to each success leaves the best of the tries at the end. If none passes,
        // the result is empty.
        leastFacing = facing;
        best = point;
    }
    return best;
}

// The reference may point into `_overflow` or the map, so use it before the next call, which can
// replace either.
const std::vector<GlintPoints::Sample>& GlintPoints::SamplesOf(const SceneObject& model)
{
    if (const auto known = _samples.find(model.Id()); known != _samples.end()) return known->second;
    std::vector<Sample> samples = SampleMeshes(model);
    std::vector<Sample>& kept = _samples[model.Id()] = samples.empty() ? SampleBounds(model) : std::move(samples);
    if (_samples.size() <= MostModels) return kept;
    // Forgetting them all is cheaper than knowing which is oldest; the new samples still serve this search.
    _overflow = std::move(kept);
    // This also destroys what `kept` refers to, hence the move beforehand. The newest model is no
    // longer in the map and will be sampled afresh next time.
    _samples.clear();
    return _overflow;
}

std::vector<GlintPoints::Sample> GlintPoints::SampleMeshes(const SceneObject& model)
{
    std::vector<Sample> samples;
    model.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& part) {
        if (!part.mesh) return;
        const MeshData& data = part.mesh->Data();
        // The loop below reads a normal for each position, so a mesh without matching normals is
        // left out.
        if (data.normals.size() != data.positions.size()) return;

        const Mat4 toModel = model.WorldToLocal() * part.Object().LocalToWorld();
        const Quat turn = inverse(model.Rotation()) * part.Object().Rotation();
        // Spreads the samples over the whole vertex list: 1000 vertices give a stride of 20 and 50
        // samples. Small meshes use every vertex.
        const std::size_t stride = std::max<std::size_t>(data.positions.size() / SamplesPerMesh, 1);
        for (std::size_t i = 0; i < data.positions.size(); i += stride)
            samples.push_back({TransformPoint(toModel, data.positions[i]), turn * data.normals[i]});
    });
    return samples;
}

/// A dome just inside the bounds.
std::vector<GlintPoints::Sample> GlintPoints::SampleBounds(const SceneObject& model)
{
    const Bounds bounds = LookDev::LookDevObjectSeating::WorldBounds(model);
    std::vector<Sample> samples;
    for (int i = 0; i < SamplesOfBounds; ++i) {
        Vec3 outwards = Random::OnUnitSphere();
        // Folds the lower half of the sphere upwards, since the underside of a find lies on the
        // sand.
        outwards.y = std::abs(outwards.y);
        const Vec3 point = bounds.centre + bounds.extents * outwards * 0.9f;
        samples.push_back({model.ToLocal(point), inverse(model.Rotation()) * outwards});
    }
    return samples;
}

}  // namespace Quillmarsh::Demo
