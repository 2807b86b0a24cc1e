#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Beach {

/// The twelve numbers that the whole endless beach follows from. Lengths are metres. Begin from `Default`.
struct BeachParams {
    std::uint32_t seed = 0;        ///< Reaches the GPU as a float, so keep it below 2^24.
    float coastAmplitude = 0;      ///< How far the long bays swing in and out.
    float coastWavelength = 0;     ///< Their length along the shore.
    float coastAmplitude2 = 0;     ///< The swing of the short bays.
    float coastWavelength2 = 0;    ///< Their length.
    float sedimentWavelength = 0;  ///< The length of the sandy and the pebbly stretches.
    float sandySlope = 0;          ///< The gradient of pure sand.
    float pebblySlope = 0;         ///< The gradient of pure pebbles.
    float headlandSpacing = 0;     ///< One headland may stand in each cell of this length.
    float headlandChance = 0;      ///< That a cell holds one; 0 means none anywhere.
    float headlandReach = 0;       ///< How far the largest reaches out to sea.
    float headlandHalfLength = 0;  ///< Half the largest one's length along the shore.

    static constexpr BeachParams Default() { return {1, 12, 240, 3, 80, 350, 0.07f, 0.11f, 900, 0.6f, 60, 190}; }

    Vec4 CoastVector() const { return {static_cast<float>(seed), coastAmplitude, coastWavelength, coastAmplitude2}; }
    Vec4 ShapeVector() const { return {coastWavelength2, sedimentWavelength, sandySlope, pebblySlope}; }
    Vec4 HeadVector() const { return {headlandSpacing, headlandChance, headlandReach, headlandHalfLength}; }

    /// Publishes the three vectors to the shaders (Beach/Shape.glsl).
    void SetGlobals() const;
};

}  // namespace Quillmarsh::Beach
