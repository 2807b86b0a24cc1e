#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string_view>

namespace Quillmarsh::inline Engine {

enum class Tonemapping { None, Neutral, Aces };

constexpr std::array<std::string_view, 3> EnumNames(Tonemapping)
{
    return {"none", "neutral", "aces"};
}

/// What is done to a camera's picture, in this order.
struct PostSettings {
    float bloomIntensity = 0;  ///< 0 switches bloom off.
    float bloomThreshold = 1;  ///< The brightness, in gamma space, at which it begins.
    float postExposure = 0;    ///< Stops.
    float temperature = 0;     ///< -100 (cool) to 100 (warm).
    float tint = 0;            ///< -100 (green) to 100 (magenta).
    float contrast = 0;        ///< -100 to 100.
    Color colorFilter = Colors::White;
    float saturation = 0;  ///< -100 to 100.
    Tonemapping tonemapping = Tonemapping::None;
};

/// Post-processing for every camera that wants it. The enabled volume of the highest priority holds.
class PostVolume : public Component {
public:
    float priority = 0;
    PostSettings settings;
};

}  // namespace Quillmarsh::inline Engine
