#pragma once

#include "Engine/Core/Image.h"

/// The small maps that the sand and the water are drawn from. All hold linear data and repeat; a slope is the rise
/// along u and v, with 0.5 for level.
namespace Quillmarsh::Forge {

/// About 1.3 m of sand: rg slope, b brightness, a specks of dark mineral (below 0.5) and of shell (above).
Image GrainMap();
/// About 4 m of sand: r the ripples' slope along u, g their height, ba the slope of trodden and weathered lumps.
Image ReliefMap();
/// A right foot's print, 0.4 m each way with the toes towards +v: rg slope / 2, b height, a the sole's outline.
Image FootprintMap();
/// About 2 m of gravel: rgb the square root of the colour, a the cover at which each stone appears.
Image GravelColorMap();
/// The same gravel: rg slope / 2, b height, a openness to the sky.
Image GravelShapeMap();

/// 18 wavelengths of waves that run along u: rg slope in deviations / 4, ba the same a quarter of a cycle later.
Image WaveMap();
/// r lace, which foam covers from the highest values down, g froth, b caustics / 4, a clouds.
Image FoamMap();

}  // namespace Quillmarsh::Forge
