#pragma once

#include "Engine/Core/Image.h"

#include <string>

namespace Quillmarsh::Forge {

/// An encoded map, ready to go into a model. One without bytes stands for no map.
struct Picture {
    std::string mimeType;
    Bytes bytes;
};

/// Colour is kept at half resolution unless `sharpColour` is set, as a normal map needs it to be.
Picture Jpeg(const Image& image, int quality = 90, bool sharpColour = false);
Picture Png(const Image& image, PngChannels channels = PngChannels::Rgb);

}  // namespace Quillmarsh::Forge
