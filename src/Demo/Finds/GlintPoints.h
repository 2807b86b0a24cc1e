#pragma once

#include "Engine/Scene/SceneObject.h"

#include <map>
#include <optional>

namespace Quillmarsh::Demo {

/// Finds the place on a model that mirrors a light towards the eye, among a few dozen points of its surface that
/// are sampled once per model.
class GlintPoints {
public:
    /// So many models are remembered; one more, and all are forgotten.
    static constexpr std::size_t MostModels = 400;

    /// The best of a few points tried, if its normal and the half-way direction have a cosine above `leastFacing`.
    std::optional<Vec3> Seek(const SceneObject& model, Vec3 toLight, Vec3 eye, float leastFacing);

private:
    /// In the model's own space.
    struct Sample {
        Vec3 point;
        Vec3 normal;
    };

    static std::vector<Sample> SampleMeshes(const SceneObject& model);
    static std::vector<Sample> SampleBounds(const SceneObject& model);
    const std::vector<Sample>& SamplesOf(const SceneObject& model);

    std::map<Identity, std::vector<Sample>> _samples;
    std::vector<Sample> _overflow;  ///< The last model's, made as the others were forgotten.
};

}  // namespace Quillmarsh::Demo
